#pragma once

#include "QzFrameworks/BusSystem/FlexRayConstants.h"

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

namespace VERudIva
{
class IDBNetwork;
}

/// What both caches and the XCP tables share.
namespace NDbCache
{
constexpr bool IsChannel(uint32_t appChannel)
{
    return appChannel >= 1 && appChannel <= kMaxFlexRayChannels;
}

/// Negative arguments arrive here as large ones.
constexpr bool IsSlot(uint32_t slot)
{
    return slot >= 1 && slot <= kMaxSlotId;
}

constexpr bool IsCycle(uint32_t cycle)
{
    return cycle < kCycleCount;
}

enum Side : uint8_t
{
    kSideA,
    kSideB,
};
inline constexpr std::array kSides = {kSideA, kSideB};

constexpr bool HasSide(uint32_t channelMask, Side side)
{
    return (channelMask >> side & 1) != 0;
}

/// The one side that stands for a mask: both sides count as A.
constexpr Side GetSide(uint32_t channelMask)
{
    return channelMask == kChannelMaskB ? kSideB : kSideA;
}

/// The cycles of a timing, in ascending order.
class VCycleSet
{
public:
    struct Iterator
    {
        uint32_t operator*() const { return std::countr_zero(mRest); }
        void operator++() { mRest &= mRest - 1; }
        bool operator==(const Iterator&) const = default;

        uint64_t mRest;
    };

    /// Every cycle.
    VCycleSet() = default;
    /// A repetition of 0 gives the base cycle alone.
    VCycleSet(uint32_t baseCycle, uint32_t repetition);

    bool Contains(uint32_t cycle) const { return IsCycle(cycle) && (mBits >> cycle & 1) != 0; }
    /// Every cycle of the other set.
    bool Contains(VCycleSet cycles) const { return (cycles.mBits & ~mBits) == 0; }
    VCycleSet& operator|=(VCycleSet cycles)
    {
        mBits |= cycles.mBits;
        return *this;
    }
    Iterator begin() const { return {mBits}; }
    Iterator end() const { return {0}; }

private:
    uint64_t mBits = ~uint64_t{0};
};

/// A number for each application channel. Channels outside 1 to 32 read 0 and cannot be set.
class VChannelValues
{
public:
    uint32_t Get(uint16_t appChannel) const { return IsChannel(appChannel) ? mValues[appChannel - 1] : 0; }

    void Set(uint16_t appChannel, uint32_t value)
    {
        if (IsChannel(appChannel))
            mValues[appChannel - 1] = value;
    }

private:
    std::array<uint32_t, kMaxFlexRayChannels> mValues{};
};

/// From the chip configurations of the configured channels; 0 where there is none.
VChannelValues ReadStaticSlotCounts();

struct TMappedNetwork
{
    const VERudIva::IDBNetwork& mNetwork;
    uint16_t mAppChannel;
};

/// Every FlexRay network with each of its channels up to `lastChannel`, network by network.
std::vector<TMappedNetwork> GetMappedNetworks(uint16_t lastChannel);
} // namespace NDbCache
