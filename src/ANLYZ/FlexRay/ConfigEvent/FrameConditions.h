#pragma once

#include "QzFrameworks/BusSystem/FlexRayConstants.h"
#include "QzFrameworks/ConfigEvents/MetaTypes.h"
#include "QzFrameworks/Events/VIFrReceiveMsg.h"

// The tests of a frame record that the configuration events share.

namespace VNsFlexRay
{

/// The third value of a condition on a flag, beside 0 (clear) and 1 (set).
inline constexpr int32_t kDontCare = -1;
inline constexpr int32_t kAnyServiceType = -1;
inline constexpr int32_t kAnyFrameState = 0xFFFF;

constexpr bool IsValidRepetition(int32_t repetition)
{
    return repetition >= 1 && kCycleCount % repetition == 0;
}

/// Files and databases may hold a repetition of 0, which counts as 1.
constexpr int32_t ReduceCycle(int32_t cycle, int32_t repetition)
{
    return repetition == 0 ? 0 : cycle % repetition;
}

constexpr bool IsOnChannel(const VIGeneralEvent& record, uint16_t channel)
{
    return channel == kAnyAppChannel || channel == record.mAppChannel;
}

constexpr bool IsOnSide(const VIGeneralEvent& record, int32_t channelMask)
{
    return channelMask == kEitherSide || (channelMask & record.GetSides()) != 0;
}

constexpr bool MeetsCondition(int32_t condition, bool flag)
{
    return condition == kDontCare || condition == static_cast<int32_t>(flag);
}

struct TFrameConditions
{
    /// The reserved bit takes no part.
    constexpr bool AreMetBy(const VIFrReceiveMsg& record) const
    {
        return MeetsCondition(mNM, record.HasFlag(kFrNM)) && MeetsCondition(mNullFrame, record.HasFlag(kFrNullFrame)) &&
               MeetsCondition(mSync, record.HasFlag(kFrSync)) && MeetsCondition(mStartup, record.HasFlag(kFrStartup));
    }

    /// The member that a meta type stands for, or null.
    static constexpr int32_t TFrameConditions::* MemberOf(VConfigEventMetaType type)
    {
        switch (type)
        {
        case VConfigEventMetaType::sReserved:
            return &TFrameConditions::mReserved;
        case VConfigEventMetaType::sNM:
            return &TFrameConditions::mNM;
        case VConfigEventMetaType::sNullFrame:
            return &TFrameConditions::mNullFrame;
        case VConfigEventMetaType::sSync:
            return &TFrameConditions::mSync;
        case VConfigEventMetaType::sStartup:
            return &TFrameConditions::mStartup;
        default:
            return nullptr;
        }
    }

    template <class Archive, class Self>
    static void Serialize(Archive& archive, Self& self)
    {
        archive & self.mReserved & self.mNM & self.mNullFrame & self.mSync & self.mStartup;
    }

    bool operator==(const TFrameConditions&) const = default;

    int32_t mReserved = kDontCare;
    int32_t mNM = kDontCare;
    int32_t mNullFrame = kDontCare;
    int32_t mSync = kDontCare;
    int32_t mStartup = kDontCare;
};

} // namespace VNsFlexRay
