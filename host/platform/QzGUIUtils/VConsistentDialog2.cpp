/*
 * Fills a dialog that shows a message with an old and a new text, and keeps the reason.
 */
#include "QzGUIUtils/VConsistentDialog2.h"

bool gCheckIncons = true;

VConsistentDialog2::VConsistentDialog2(uint32_t reason, const std::string& message, const std::string& oldText,
                                       const std::string& newText)
    : mReason(reason)
{
    GetDlgItem(kMessage).mText = message;
    GetDlgItem(kOldText).mText = oldText;
    GetDlgItem(kNewText).mText = newText;
}
