#pragma once

#include "QzFrameworks/BusSystem/BusType.h"

#include <cstdint>

/// Slots are numbered from 1.
inline constexpr int kMaxSlotId = 2047;
inline constexpr int kMaxStaticSlots = 1023;
/// Identifiers from here on name PDUs.
inline constexpr int kFirstPduId = 2048;
/// Cycles count from 0; this is also the largest cycle repetition.
inline constexpr int kCycleCount = 64;
inline constexpr int kMaxPayloadBytes = 254;
inline constexpr int kHeaderAndTrailerBytes = 8;

// The bits of a channel mask.
inline constexpr int kChannelMaskA = 1;
inline constexpr int kChannelMaskB = 2;
inline constexpr int kChannelMaskAB = kChannelMaskA | kChannelMaskB;
/// In place of a channel mask: the side does not matter.
inline constexpr int kEitherSide = -1;
