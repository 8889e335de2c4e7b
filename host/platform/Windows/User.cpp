/*
 * Passes message boxes and beeps to the one installed user, whose pointer is kept but not owned
 * here.
 */
#include "Windows/User.h"

#include "QzUtils/Product.h"

namespace
{
IUser* sUser = nullptr;
}

void SetUser(IUser* user)
{
    sUser = user;
}

IUser* GetUser()
{
    return sUser;
}

bool TovariIsInteractive()
{
    return sUser != nullptr;
}

int MessageBoxA(const std::string& text, const std::string& caption, uint32_t style)
{
    // Without a user the answer is IDCANCEL, so callers must treat it as a refusal.
    return sUser ? sUser->Answer({text, caption, style}) : IDCANCEL;
}

void MessageBeep(uint32_t type)
{
    if (sUser)
        sUser->HearBeep(type);
}

void PopupAppMsgBox(const std::string& text)
{
    MessageBoxA(text, GetProductLine(false), MB_OK | MB_ICONEXCLAMATION);
}
