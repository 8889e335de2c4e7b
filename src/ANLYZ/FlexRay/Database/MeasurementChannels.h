#pragma once

#include "QzFrameworks/BusSystem/BusType.h"

namespace VNsFlexRay
{

/// The hardware type of a channel that is not configured is -1. False when the host has no chip configurations.
bool GetFlexRayMeasurementChannelInfo(uint16_t& count, int32_t (&hardware)[kMaxFlexRayChannels],
                                      uint32_t& activeChannels);

bool IsChannelActive(uint16_t appChannel, uint64_t activeChannels);

} // namespace VNsFlexRay
