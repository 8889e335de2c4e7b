#pragma once

#include <cstdint>

using VBusType = int32_t;
inline constexpr VBusType kFlexRayBusType = 7;

/// Application channels are numbered from 1; this value stands for any of them.
inline constexpr uint16_t kAnyAppChannel = 65535;
/// The most FlexRay application channels that can be configured.
inline constexpr uint16_t kMaxFlexRayChannels = 32;
