#pragma once

#include "QzFrameworks/Events/VEventType.h"

#include <cstddef>
#include <cstdint>

enum VEventDirection : uint8_t
{
    kDirectionRx = 0,
    kDirectionTx = 1,
    kDirectionTxRq = 2,
};

/// The header of every event record. It ends at 0x21, where the derived records go on: they use its tail padding.
struct VIGeneralEvent
{
    static constexpr uint8_t kSidesMask = 0x03;
    /// In `mChannelMask`: the event was made by a configuration event, not received.
    static constexpr uint8_t kPlaceholderBit = 0x80;

    constexpr explicit VIGeneralEvent(VEventType type = kNoEvent) : mType(type) {}

    /// The channel mask without the placeholder bit: 1 A, 2 B, 3 both.
    constexpr uint8_t GetSides() const { return mChannelMask & kSidesMask; }

    int64_t mTimeNS = 0;
    VEventType mType;
    uint8_t mReservedType[6] = {};
    int64_t mSecondTimeNS = 0;
    uint8_t mMessageFlags = 0;
    uint8_t mReservedFlags = 0;
    uint16_t mIndex = 0;
    uint16_t mAppChannel = 0;
    uint8_t mChannelMask = 0;
    uint8_t mDirection = kDirectionRx;
    uint8_t mCycle = 0;
};
static_assert(offsetof(VIGeneralEvent, mType) == 0x08);
static_assert(offsetof(VIGeneralEvent, mSecondTimeNS) == 0x10);
static_assert(offsetof(VIGeneralEvent, mIndex) == 0x1a);
static_assert(offsetof(VIGeneralEvent, mCycle) == 0x20);
