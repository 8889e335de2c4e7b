#pragma once

#include "QzFrameworks/Events/VIGeneralEvent.h"

#include <memory>

namespace VNsFlexRay
{

/// An event with a default record that is marked as not received; null when there is no event memory.
template <class Event>
std::unique_ptr<Event> MakePlaceholder(uint16_t channel)
{
    std::unique_ptr<Event> event(new Event);
    VIGeneralEvent* record = event ? event->GetRecord() : nullptr;
    if (!record)
        return nullptr;
    record->mTimeNS = 0;
    record->mAppChannel = channel;
    record->mChannelMask |= VIGeneralEvent::kPlaceholderBit;
    return event;
}

} // namespace VNsFlexRay
