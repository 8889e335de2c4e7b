/*
 * Runs a dialog without a window: the members fill the controls, the user works them, and OK moves
 * their state back.
 */
#include "Windows/Dialog.h"

int CDialog::DoModal()
{
    IUser* user = GetUser();
    if (!user)
        return IDCANCEL;
    OnInitDialog();
    const int button = user->Operate(*this);
    // Any other button skips OnOK, so the controls are not read back here.
    if (button == IDOK)
        OnOK();
    return button;
}

bool CDialog::OnInitDialog()
{
    UpdateData(false);
    return true;
}

void CDialog::OnCommand(int) {}

void CDialog::OnOK()
{
    UpdateData(true);
}

TControl* CDialog::FindDlgItem(int controlId)
{
    const auto found = mControls.find(controlId);
    return found == mControls.end() ? nullptr : &found->second;
}

void CDialog::DoDataExchange(bool) {}
