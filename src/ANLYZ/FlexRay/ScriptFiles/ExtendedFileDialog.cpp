/*
 * Asks the user for the path of a script to import or export. Both public functions go through
 * AskForFile, which sets up one dialog for either direction; the export then makes sure of the
 * file extension.
 */
#include "ANLYZ/FlexRay/ScriptFiles/ExtendedFileDialog.h"

#include "QzUtils/Ini.h"
#include "QzUtils/Text.h"

#include <locale>

namespace
{
std::optional<std::string> AskForFile(bool import, const std::string& extension)
{
    const std::string lower = ToLowerCase(extension);
    // "CHI" gives "CHI Files (*.chi)|*.chi|All Files (*.*)|*.*||", where the double bar ends the
    // list.
    const std::string filter = extension + " Files (*." + lower + ")|*." + lower + "|All Files (*.*)|*.*||";
    VExtendedFileDialog dialog(import, import ? nullptr : lower.c_str(), nullptr,
                               OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, filter.c_str());
    dialog.GetOptions().mInitialFolder = VGetPrivateProfileStringA("FlexRay", "ScriptFolder", gRelamoIniPath);
    // Has to precede DoModal, because OnInitDialog applies the caption while the dialog opens.
    dialog.SetCaption(import ? "Import" : "Export");
    if (dialog.DoModal() != IDOK)
        return std::nullopt;
    return dialog.GetPathName();
}
} // namespace

VExtendedFileDialog::~VExtendedFileDialog()
{
    // Shell extensions that run inside a file dialog are free to change the locale.
    std::locale::global(std::locale::classic());
}

bool VExtendedFileDialog::OnInitDialog()
{
    CFileDialog::OnInitDialog();
    // Without a caption the dialog keeps its standard title and button text.
    if (!mCaption.empty())
    {
        GetDlgItem(IDOK).mText = mCaption;
        SetWindowText(mCaption);
    }
    return true;
}

std::optional<NPathUtils::VPath> AskForImportFile(const std::string& extension)
{
    return AskForFile(true, extension);
}

std::optional<NPathUtils::VPath> AskForExportFile(const std::string& extension)
{
    auto path = AskForFile(false, extension);
    const std::string ending = "." + ToLowerCase(extension);
    // The comparison ignores case: for "CHI", "a.CHI" stays as it is and "a.txt" becomes
    // "a.txt.chi".
    if (path && !ToLowerCase(*path).ends_with(ending))
        *path += ending;
    return path;
}
