#pragma once

#include "ANLYZ/FlexRay/TraceEventHLFlexray.h"
#include "QzFrameworks/Events/SignalGatherer.h"
#include "QzFrameworks/Trace/TraceLineItem.h"

// What the FlexRay event classes do alike.

/// Clones an event into one block: the event, its record, the count and, if it has any, its analysis data.
template <class TEvent>
VEventClone CloneIntoOneBlock(const TEvent& source)
{
    using TRecord = std::remove_cvref_t<decltype(source.GetMsg())>;
    constexpr size_t kRecordOffset = sizeof(TEvent);
    constexpr size_t kCountOffset = kRecordOffset + sizeof(TRecord);
    constexpr size_t kDataOffset = kCountOffset + alignof(VAnlyzEventData);
    static_assert(sizeof(VEventClone::TCount) <= alignof(VAnlyzEventData) &&
                  kDataOffset % alignof(VAnlyzEventData) == 0);

    const VAnlyzEventData* sourceData = source.GetAnlyzData();
    const size_t size = kDataOffset + (sourceData ? sizeof(VAnlyzEventData) : 0);
    auto* block = static_cast<std::byte*>(NSystemBuffer::AllocateEventMemory(size));
    if (!block)
        return {};

    auto* record = ::new (block + kRecordOffset) TRecord(source.GetMsg());
    auto* data = sourceData ? ::new (block + kDataOffset) VAnlyzEventData(*sourceData) : nullptr;
    auto* event = ::new (block) TEvent(record, data);
    event->SetRecordEmbedded();
    return {event, ::new (block + kCountOffset) VEventClone::TCount(1)};
}

void GatherEvent(const VEventAccessor& accessor, ISignalGathererNode& node);
HRESULT GetGatheredEventCount(const VEventAccessor& accessor, uint64_t& count);

/// The same kind of event on the same application channel.
bool IsSameTypeAndChannel(const VGeneralEvent& event, const VGeneralEvent& other);

/// Sets the style, and the colours that a script gave the event or else those of its kind.
VBool SetDisplayAttributes(const VGeneralEvent& event, TraceStyle style, VTNHLSystemFr::Kind kind,
                           VTraceDisplayAttributes& attributes);

/// A cycle above 63 is an empty cell.
VBool SetCycleItem(uint8_t cycle, VTraceControlLineItem& item);

/// The index of a subline of the event itself; one that no subline has when the path is empty.
uint32_t GetSublineIndex(const VTraceSublineInfo& info);
