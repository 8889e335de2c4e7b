/*
 * Keeps the file name in an edit control, where the user can change it, and builds the path from
 * it on request.
 */
#include "Windows/FileDialog.h"

#include "QzUtils/Path.h"

namespace
{
std::string TextOrEmpty(const char* text)
{
    return text ? text : "";
}
} // namespace

CFileDialog::CFileDialog(bool open, const char* defaultExtension, const char* fileName, uint32_t flags,
                         const char* filter)
    : mOptions{open, TextOrEmpty(defaultExtension), flags, TextOrEmpty(filter), {}}
{
    GetDlgItem(kFileNameControl).mText = TextOrEmpty(fileName);
}

std::string CFileDialog::GetPathName()
{
    std::string name = GetDlgItem(kFileNameControl).mText;
    // An empty name stays empty instead of turning into the initial folder.
    if (name.empty())
        return name;
    // With the default extension "txt", "report" becomes "report.txt", while "report.log" stays as
    // it is.
    if (!mOptions.mDefaultExtension.empty() && NPathUtils::SplitPath(name).mExtension.empty())
        name += '.' + mOptions.mDefaultExtension;
    return (NPathUtils::VPath(mOptions.mInitialFolder) / name).GetString();
}
