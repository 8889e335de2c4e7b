#pragma once

#include <compare>
#include <cstdint>

/// One slot assignment in 26 bits. Keys are ordered by channel mask, then repetition, base cycle and slot.
class FlexRaySlotKey
{
public:
    constexpr explicit FlexRaySlotKey(uint32_t value = 0) : mValue(value) {}
    constexpr FlexRaySlotKey(uint32_t slotId, uint32_t baseCycle, uint32_t cycleRepetition, uint32_t channelMask)
        : mValue(kSlotId.Pack(slotId) | kBaseCycle.Pack(baseCycle) | kCycleRepetition.Pack(cycleRepetition) |
                 kChannelMask.Pack(channelMask))
    {
    }

    constexpr uint32_t GetValue() const { return mValue; }
    constexpr uint32_t GetSlotId() const { return kSlotId.Unpack(mValue); }
    constexpr uint32_t GetBaseCycle() const { return kBaseCycle.Unpack(mValue); }
    constexpr uint32_t GetCycleRepetition() const { return kCycleRepetition.Unpack(mValue); }
    constexpr uint32_t GetChannelMask() const { return kChannelMask.Unpack(mValue); }

    constexpr auto operator<=>(const FlexRaySlotKey&) const = default;

private:
    struct TField
    {
        constexpr uint32_t Pack(uint32_t field) const { return (field & mMask) << mShift; }
        constexpr uint32_t Unpack(uint32_t key) const { return key >> mShift & mMask; }

        int mShift;
        uint32_t mMask;
    };

    static constexpr TField kSlotId{0, 0x7FF};
    static constexpr TField kBaseCycle{11, 0x3F};
    static constexpr TField kCycleRepetition{17, 0x7F};
    static constexpr TField kChannelMask{24, 0x3};

    uint32_t mValue;
};
