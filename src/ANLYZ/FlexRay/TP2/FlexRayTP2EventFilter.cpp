/*
 * Provides the trace filter for FlexRay TP2 events, with one group element and elements for the
 * kinds of events. The factory creates it only if the TP2 observer can be accessed, and it offers
 * its elements only while the number of FlexRay channels is in range.
 */
#include "ANLYZ/FlexRay/TP2/FlexRayTP2EventFilter.h"

#include "ANLYZ/FlexRay/FlexRayDllInitialized.h"
#include "ANLYZ/FlexRay/TraceFilter/FlexRayTraceEventFilter.h"
#include "QzFrameworks/BusSystem/BusSystemMgr.h"
#include "QzFrameworks/TP2/FlexRayTP2Obs.h"

namespace
{
constexpr ResourceId kElementIds[] = {ResourceId::kTP2Filter, ResourceId::kTP2FilterFrames,
                                      ResourceId::kTP2FilterMessages, ResourceId::kTP2FilterOthers};
// Skips the group element, so kind n belongs to element n + 1. The order of kElementIds therefore
// has to follow that of EventKind.
constexpr size_t kFirstKindElement = 1;

class FlexRayTP2FilterFactory final : public VFilterFactory<FlexRayTP2EventFilter, TraceFilterId::kFlexRayTP2>
{
public:
    std::unique_ptr<VEventFilter> CreateFilter() const override
    {
        return GetFlexRayTP2ObsAccess() ? VFilterFactory::CreateFilter() : nullptr;
    }
};
} // namespace

FlexRayTP2EventFilter::FlexRayTP2EventFilter()
    : VEventFilter(kElementIds, DelayedDllLocation::kFlexRay), mbAvailable(IsAvailable())
{
    UpdateDelayedDllRegistration(false, mbAvailable);
}

std::unique_ptr<VEventFilter> FlexRayTP2EventFilter::Clone() const
{
    return std::make_unique<FlexRayTP2EventFilter>(*this);
}

void FlexRayTP2EventFilter::GetFilterControlElements(std::vector<VTraceFilterControlElement>& elements) const
{
    // The channel count is asked again here, not taken from mbAvailable.
    if (!IsAvailable())
        return;
    VEventFilter::GetFilterControlElements(elements);
    for (VTraceFilterControlElement& element : elements)
        element.mType = VTraceFilterControlElement::kTransportElement;
}

bool FlexRayTP2EventFilter::IsAvailable() const
{
    const uint16_t channels = GetFlexRayChannelCount();
    return channels >= 1 && channels <= kMaxFlexRayChannels;
}

bool FlexRayTP2EventFilter::IsKindShown(FlexRayTP2Obs::EventKind kind) const
{
    // Kinds after kOther have no element that could hide them, so they are shown.
    return kind > FlexRayTP2Obs::EventKind::kOther ||
           VFlexRayTraceEventFilter::IsElementShown(*this, kFirstKindElement + static_cast<size_t>(kind));
}

void InitFlexRayTP2Filters()
{
    QzAssertInitializedFlexRayDll();
    // Constructed on the first call and kept until the program ends; further calls create no
    // second factory.
    static const FlexRayTP2FilterFactory sFactory;
}
