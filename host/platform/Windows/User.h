#pragma once

#include <cstdint>
#include <string>

class CDialog;

// Answers, which are also the ids of the buttons.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Styles of a message box.
inline constexpr uint32_t MB_OK = 0x0;
inline constexpr uint32_t MB_YESNO = 0x4;
inline constexpr uint32_t MB_ICONERROR = 0x10;
inline constexpr uint32_t MB_ICONQUESTION = 0x20;
inline constexpr uint32_t MB_ICONEXCLAMATION = 0x30;
inline constexpr uint32_t MB_TASKMODAL = 0x2000;

struct TMessageBox
{
    std::string mText;
    std::string mCaption;
    uint32_t mStyle = MB_OK;
};

/// Whoever sits in front of the application.
class IUser
{
public:
    virtual ~IUser() = default;

    virtual int Answer(const TMessageBox& box) = 0;
    /// Works the controls of an open dialog and returns the button that closes it.
    virtual int Operate(CDialog& dialog) = 0;
    virtual void HearBeep(uint32_t type) = 0;
};

/// With no user the host is not interactive, and every question is cancelled.
void SetUser(IUser* user);
IUser* GetUser();
bool TovariIsInteractive();

// There are no windows, so a message box has no owner.
int MessageBoxA(const std::string& text, const std::string& caption, uint32_t style);
void MessageBeep(uint32_t type);
/// A warning box with the application's name as its caption.
void PopupAppMsgBox(const std::string& text);
