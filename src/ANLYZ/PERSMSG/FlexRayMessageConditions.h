#pragma once

#include "ANLYZ/FlexRay/ConfigEvent/ConfigEventHelper.h"
#include "ANLYZ/FlexRay/ConfigEvent/FlexRayMetaTypes.h"
#include "ANLYZ/FlexRay/ConfigEvent/FrameConditions.h"
#include "QzFrameworks/ConfigEvents/VConfigBusEvent.h"

#include <algorithm>

namespace VNsFlexRay
{

/// The oldest records hold the sides A and B as the channels 1 and 2. Moves such a channel into the mask.
template <class Mask>
void TakeMaskFromChannel(VConfigBusEvent& event, Mask& mask, int32_t maskWithoutChannel)
{
    const uint16_t channel = event.GetChannel();
    mask = static_cast<Mask>(IsParticularChannel(channel) ? channel : maskWithoutChannel);
    if (IsParticularChannel(channel))
        event.SetChannel(1);
}

} // namespace VNsFlexRay

/// The cycle, side and flag conditions that the older message event and the slot range add to their host class.
/// Every setter that stores tells the observers.
template <class HostEvent>
class VFlexRayMessageConditions : public HostEvent, public VFlexRayPersistentBase
{
public:
    using HostEvent::HostEvent;

    int32_t GetCycleOffset() const { return mCycleOffset; }
    int32_t GetCycleRep() const { return mCycleRep; }
    int8_t GetChannelMask() const { return mChannelMask; }
    int32_t GetReserved() const { return mConditions.mReserved; }
    int32_t GetNM() const { return mConditions.mNM; }
    int32_t GetNullFrame() const { return mConditions.mNullFrame; }
    int32_t GetSync() const { return mConditions.mSync; }
    int32_t GetStartup() const { return mConditions.mStartup; }

    /// Takes -1 to 63, and reduces it to the repetition.
    bool SetCycleOffset(int32_t offset)
    {
        return offset >= -1 && offset < kCycleCount && Store(mCycleOffset, VNsFlexRay::ReduceCycle(offset, mCycleRep));
    }
    bool SetCycleRep(int32_t repetition)
    {
        return VNsFlexRay::IsValidRepetition(repetition) && Store(mCycleRep, repetition);
    }
    bool SetChannelMask(int8_t mask) { return Store(mChannelMask, mask); }

    // Only the sign of a condition counts.
    bool SetReserved(int32_t condition) { return StoreCondition(mConditions.mReserved, condition); }
    bool SetNM(int32_t condition) { return StoreCondition(mConditions.mNM, condition); }
    bool SetNullFrame(int32_t condition) { return StoreCondition(mConditions.mNullFrame, condition); }
    bool SetSync(int32_t condition) { return StoreCondition(mConditions.mSync, condition); }
    bool SetStartup(int32_t condition) { return StoreCondition(mConditions.mStartup, condition); }

    VConfigEventMetaTypeValues GetMetaTypeValues(VConfigEventMetaType type) const override
    {
        return VNsFlexRay::DescribeMetaType(*this, type);
    }

    bool IsMetaTypeWriteable(VConfigEventMetaType type) const override
    {
        return VNsFlexRay::IsWriteableFrameMetaType(*this, type);
    }

    VConfigEventMetaTypeVariant Get(VConfigEventMetaType type) const override
    {
        if (!this->HasMetaType(type))
            return {};
        if (const auto condition = VNsFlexRay::TFrameConditions::MemberOf(type))
            return mConditions.*condition;
        switch (type)
        {
        case VConfigEventMetaType::sChannelMask:
            return mChannelMask;
        case VConfigEventMetaType::sCycle:
            return mCycleOffset;
        case VConfigEventMetaType::sCycleRep:
            return mCycleRep;
        default:
            return HostEvent::Get(type);
        }
    }

    bool Set(VConfigEventMetaType type, const VConfigEventMetaTypeVariant& value) override
    {
        if (!this->HasMetaType(type))
            return false;
        const int32_t* number = value.GetInteger();
        if (const auto condition = VNsFlexRay::TFrameConditions::MemberOf(type))
            return number && StoreCondition(mConditions.*condition, *number);
        switch (type)
        {
        case VConfigEventMetaType::sName:
            return value.GetString() && this->SetName(*value.GetString());
        case VConfigEventMetaType::sChannelMask:
            return number && SetChannelMask(static_cast<int8_t>(*number));
        case VConfigEventMetaType::sCycle:
            return number && SetCycleOffset(*number);
        case VConfigEventMetaType::sCycleRep:
            return number && SetCycleRep(*number);
        default:
            return HostEvent::Set(type, value);
        }
    }

protected:
    int32_t mCycleOffset = 0;
    int32_t mCycleRep = 1;
    VNsFlexRay::TFrameConditions mConditions;
    int8_t mChannelMask = kChannelMaskA;

private:
    template <class T>
    bool Store(T& field, T value)
    {
        field = value;
        this->NotifyObservers();
        return true;
    }

    bool StoreCondition(int32_t& field, int32_t condition) { return Store(field, std::clamp(condition, -1, 1)); }
};
