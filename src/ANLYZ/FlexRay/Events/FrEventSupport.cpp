/*
 * Helpers that the FlexRay event classes share for gathering, statistics, trace colours and trace
 * cells; none keeps state of its own.
 */
#include "ANLYZ/FlexRay/Events/FrEventSupport.h"

#include "QzFrameworks/BusSystem/FlexRayConstants.h"
#include "QzFrameworks/Modules/WindowsCallbacks.h"
#include "QzFrameworks/Trace/TraceProtocols.h"

void GatherEvent(const VEventAccessor& accessor, ISignalGathererNode& node)
{
    // A node that is not attached to its own gatherer is skipped, with no sign to the caller.
    VSignalGatherer& gatherer = node.GetGatherer();
    if (gatherer.IsAttachedTo(node))
        gatherer.GatherMessage(accessor);
}

HRESULT GetGatheredEventCount(const VEventAccessor& accessor, uint64_t& count)
{
    const HRESULT status =
        VSignalGatherer::GetInstance().GetLastStatSignal(accessor, GathererStatistic::kEventCount, count);
    // Success codes other than S_OK, such as S_FALSE, also become E_FAIL.
    return status == S_OK ? S_OK : E_FAIL;
}

bool IsSameTypeAndChannel(const VGeneralEvent& event, const VGeneralEvent& other)
{
    return event.GetEventType() == other.GetEventType() &&
           event.GetRecord()->mAppChannel == other.GetRecord()->mAppChannel;
}

VBool SetDisplayAttributes(const VGeneralEvent& event, TraceStyle style, VTNHLSystemFr::Kind kind,
                           VTraceDisplayAttributes& attributes)
{
    attributes.SetStyle(style);
    const VTNHLSystemRegistry& highlighting = QzModules::GetWindowsCallbacks().GetHighlightingSystems();
    // The operands stand in order of precedence: the registry is asked only when the first call
    // returns false.
    return VTraceColorsProtocol::GetDisplayAttributes(event, attributes) ||
           highlighting.GetDisplayAttributes(HighlightingSystemType::kFlexRay, kind, attributes);
}

VBool SetCycleItem(uint8_t cycle, VTraceControlLineItem& item)
{
    return cycle < kCycleCount ? item.SetCount(cycle) : item.SetNoValue();
}

uint32_t GetSublineIndex(const VTraceSublineInfo& info)
{
    // front() on an empty path is undefined, hence the separate value.
    return info.mPath.empty() ? UINT32_MAX : info.mPath.front();
}
