#pragma once

#include "Windows/Dialog.h"

#include <cstdint>
#include <string>

/// Whether the user wants to hear of names that a database change has made inconsistent.
extern bool gCheckIncons;

/// Tells the user that something denotes another database object now, or none any more.
class VConsistentDialog2 : public CDialog
{
public:
    enum ControlId
    {
        kMessage = 1001,
        kOldText = 1002,
        kNewText = 1003,
    };

    /// `reason` is a VNotifiableObject::VReason.
    VConsistentDialog2(uint32_t reason, const std::string& message, const std::string& oldText,
                       const std::string& newText);

    uint32_t GetReason() const { return mReason; }

private:
    uint32_t mReason;
};
