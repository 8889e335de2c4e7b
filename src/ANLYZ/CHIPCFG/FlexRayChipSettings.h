#pragma once

#include <array>
#include <cstdint>
#include <string>

// A field that is named by its position has a meaning only to the host and the driver. The module stores it and hands
// it on.

namespace VNsFlexRay
{
inline constexpr int kTrigOutCount = 3;
inline constexpr int kKeySlotCount = 2;

/// The trigger output of the obsolete interfaces.
struct VFrTrigOutEx
{
    uint32_t mCondition = 0;
    std::array<int16_t, 3> mValues2To4{};
    uint32_t mValue5 = 0;

    bool operator==(const VFrTrigOutEx&) const = default;
};

struct VFrTrigOutQv
{
    /// Not 0: the output has a system variable.
    int32_t mEnabled = 0;
    int32_t mIdleLevel = 0;
    uint32_t mValue3 = 0;
    uint32_t mValue4 = 0;
    int32_t mValue5 = 0;
    std::array<int16_t, 8> mValues6To13{0, 1, 0, 1, 1, 0, 1, 1};
    uint32_t mValue14 = 0xFFFFFFFF;
    int16_t mValue15 = 1;
    std::string mSysVarName{};

    bool operator==(const VFrTrigOutQv&) const = default;
};

struct VFrTrigInQv
{
    /// Not 0: the input has a system variable.
    int32_t mEnabled = 0;
    int16_t mValue = 0;
    std::string mSysVarName{};

    bool operator==(const VFrTrigInQv&) const = default;
};
} // namespace VNsFlexRay

struct VIFlexRayColdstartSetup
{
    bool mbEnabled = false;
    std::array<int32_t, 4> mValues1To4{1, 0, 1, 1};
    /// Neither the configuration file nor the driver-level structure holds this one.
    int32_t mValue5 = 0;
    int32_t mValue6 = 0;

    bool operator==(const VIFlexRayColdstartSetup&) const = default;
};

struct VIFlexRayKeySlotConfig
{
    static constexpr int32_t kModeOff = 2;

    int32_t mMode = kModeOff;
    int32_t mValue2 = 0;
    uint32_t mValue3 = 0;
    int32_t mValue4 = 0;
    int32_t mValue5 = 0;

    bool operator==(const VIFlexRayKeySlotConfig&) const = default;
};

/// The key slot of a new configuration, and the answer for one that does not exist.
inline constexpr VIFlexRayKeySlotConfig kInitialKeySlot{0, 0, 1, 0, 1};

/// What a channel keeps for each hardware type.
struct VFrHwTypeSettings
{
    uint32_t mHwSubType = 0;
    int32_t mHwMode = 0;
    int32_t mHwModeCount = 0;
    /// The names of the hardware modes, separated by blanks.
    std::string mModeWords{};
    int32_t mFlags = 0;
    VNsFlexRay::VFrTrigOutEx mTrigOutCondition{};
    VIFlexRayColdstartSetup mColdstartSetup{};
    std::array<VIFlexRayKeySlotConfig, VNsFlexRay::kKeySlotCount> mKeySlots{kInitialKeySlot, kInitialKeySlot};
    std::array<uint8_t, 2> mDescBytes{};
    uint32_t mDescFlags = 0;
    std::string mRegisterHeadline{};
    std::string mFileExtension{};
};
