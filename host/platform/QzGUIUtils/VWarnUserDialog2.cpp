/*
 * Fills the texts and button labels once, then copies the caller's flag into the box before each
 * modal run and back after it. Both lists start hidden; one that is given entries before `DoModal`
 * is shown.
 */
#include "QzGUIUtils/VWarnUserDialog2.h"

VWarnUserDialog2::VWarnUserDialog2(bool& showAgain, const std::string& text, const std::string& question,
                                   const std::string& hint, const std::string& section, const std::string& key,
                                   ResourceId acceptLabel, ResourceId declineLabel)
    : mbShowAgain(showAgain), mOptionName(section + '/' + key)
{
    GetDlgItem(kText).mText = text;
    GetDlgItem(kQuestion).mText = question;
    GetDlgItem(kHint).mText = hint;
    GetDlgItem(IDYES).mText = LoadResourceText(acceptLabel);
    GetDlgItem(IDNO).mText = LoadResourceText(declineLabel);
    SetCombo1({});
    SetCombo2({});
}

int VWarnUserDialog2::DoModal()
{
    GetDlgItem(kShowAgain).mbChecked = mbShowAgain;
    const int button = CDialog::DoModal();
    mbShowAgain = GetDlgItem(kShowAgain).mbChecked;
    return button;
}

void VWarnUserDialog2::SetCombo(ControlId id, std::vector<std::string> entries)
{
    TControl& combo = GetDlgItem(id);
    // Asked before the move below, after which `entries` no longer tells whether there were any.
    combo.mbVisible = !entries.empty();
    combo.mItems = std::move(entries);
}
