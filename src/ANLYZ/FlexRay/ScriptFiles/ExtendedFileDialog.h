#pragma once

#include "QzUtils/Path.h"
#include "Windows/FileDialog.h"

#include <optional>

/// A file dialog whose title and OK button name the action.
class VExtendedFileDialog : public CFileDialog
{
public:
    using CFileDialog::CFileDialog;
    ~VExtendedFileDialog() override;

    void SetCaption(const std::string& caption) { mCaption = caption; }
    bool OnInitDialog() override;

private:
    std::string mCaption;
};

// Both take the extension in upper case and give nothing when the user cancels. They open in the folder that the
// ini key [FlexRay] ScriptFolder names.
std::optional<NPathUtils::VPath> AskForImportFile(const std::string& extension);
/// The path always ends in the extension.
std::optional<NPathUtils::VPath> AskForExportFile(const std::string& extension);
