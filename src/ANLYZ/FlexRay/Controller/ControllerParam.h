#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

class VFlexRayController;

/// A current value that is not set, or a default that does not exist.
inline constexpr int32_t kRegisterNotSet = -1;

/// One configuration register of a communication controller.
class VControllerParam
{
public:
    VControllerParam() = default;
    VControllerParam(VFlexRayController* owner, int32_t defaultValue, int32_t address, std::string name,
                     std::string description, std::string command, std::string unit, bool fromDatabase);
    VControllerParam(const VControllerParam&) = default;
    VControllerParam& operator=(const VControllerParam&) = default;
    virtual ~VControllerParam() = default;

    /// 1 when the record was filled from a register line.
    int32_t mReadFlag = 0;
    int32_t mValue = kRegisterNotSet;
    int32_t mDefault = kRegisterNotSet;
    int32_t mAddress = -1;
    std::string mName = "-";
    std::string mDescription = "-";
    /// The statement that writes the register in a CHI script.
    std::string mCommand = "-";
    /// One unit for each bit field, separated by ";".
    std::string mUnit = "-";
    /// Why the register check last corrected the value.
    std::string mHint;
    VFlexRayController* mOwner = nullptr;
    bool mbFromDatabase = false;
};

/// The register line of a "VFrContr" block, without a line break. The reader drops the stored default.
std::ostream& operator<<(std::ostream& stream, const VControllerParam& param);
std::istream& operator>>(std::istream& stream, VControllerParam& param);
