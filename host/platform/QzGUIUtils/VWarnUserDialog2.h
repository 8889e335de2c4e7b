#pragma once

#include "QzUtils/Resources.h"
#include "Windows/Dialog.h"

#include <string>
#include <vector>

/// A warning with an offer to take or leave, two optional lists of choices and a "Show this warning again" box.
class VWarnUserDialog2 : public CDialog
{
public:
    /// Beside these, IDYES and IDNO hold the labels of the two buttons.
    enum ControlId
    {
        kText = 1001,
        kQuestion,
        kHint,
        kShowAgain,
        kCombo1,
        kCombo2,
    };

    /// `showAgain` must outlive the dialog. Section and key name the option that it stands for.
    VWarnUserDialog2(bool& showAgain, const std::string& text, const std::string& question, const std::string& hint,
                     const std::string& section, const std::string& key, ResourceId acceptLabel,
                     ResourceId declineLabel);

    /// Takes the state of the box into `showAgain`, whichever button closes the dialog.
    int DoModal();

    /// "section/key".
    const std::string& GetOptionName() const { return mOptionName; }

    void SetCombo1(std::vector<std::string> entries) { SetCombo(kCombo1, std::move(entries)); }
    void SetCombo2(std::vector<std::string> entries) { SetCombo(kCombo2, std::move(entries)); }
    void SetCombo1Selection(int index) { GetDlgItem(kCombo1).mSelection = index; }
    void SetCombo2Selection(int index) { GetDlgItem(kCombo2).mSelection = index; }
    int GetCombo2Selection() { return GetDlgItem(kCombo2).mSelection; }

private:
    void SetCombo(ControlId id, std::vector<std::string> entries);

    bool& mbShowAgain;
    std::string mOptionName;
};
