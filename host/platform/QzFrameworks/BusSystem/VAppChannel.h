#pragma once

#include "QzFrameworks/BusSystem/BusType.h"

inline constexpr VBusType kAnyBusType = -1;

/// An application channel of one bus system; channel 0 is none.
struct VAppChannel
{
    uint16_t mChannel = 0;
    VBusType mBusType = kFlexRayBusType;

    bool operator==(const VAppChannel&) const = default;
};
