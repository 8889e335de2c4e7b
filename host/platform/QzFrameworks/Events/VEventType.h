#pragma once

#include <cstdint>
#include <utility>

/// The record type of an event, and its column in the routing table of the analysis chain.
enum VEventType : uint16_t
{
    kNoEvent = 0,
    kMeasurementStartEvent = 3,
    kMeasurementStopEvent = 4,
    kFlexRayTPAtomEvent = 518,
    kFlexRayTPMessageEvent = 519,
    kFlexRayTPOtherEvent = 520,
    kFlexRayFrameEvent = 1207, ///< frames and PDUs
    kFlexRayErrorEvent = 1211,
    kFlexRayStatusEvent = 1212,
    kFlexRayStartCycleEvent = 1213,
    kFlexRayStatisticEvent = 1214,
    kEventTypeCount = 2050,
};

/// The first record type and the one behind the last.
constexpr std::pair<VEventType, VEventType> GetAllEventTypes()
{
    return {kNoEvent, kEventTypeCount};
}
