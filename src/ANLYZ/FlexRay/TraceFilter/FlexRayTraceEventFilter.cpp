/*
 * Filters FlexRay events in the trace with switches for frames and for PDUs. With PDU streaming
 * the PDU switch is left out and PDUs are always let through by this filter. The settings are kept
 * as a number of two bits, which ReadSettings turns into switches and WriteSettings puts together
 * again.
 */
#include "ANLYZ/FlexRay/TraceFilter/FlexRayTraceEventFilter.h"

#include "ANLYZ/FlexRay/Events/FrReceiveMsg.h"
#include "QzFrameworks/BusSystem/BusSystemMgr.h"
#include "QzFrameworks/Database/DBLibManager.h"
#include "QzFrameworks/PDU/PDULayer.h"
#include "VERudIvaUtils/DbLibUtils.h"

#include <algorithm>
#include <sstream>

namespace
{
constexpr ResourceId kElementIds[] = {ResourceId::kFlexRayFilter, ResourceId::kFlexRayFilterFrames,
                                      ResourceId::kFlexRayFilterPDUs};

// The bits of the stored number. With neither, the databases decide.
constexpr uint32_t kShowFrames = 1;
constexpr uint32_t kShowPDUs = 2;
constexpr uint32_t kShowBoth = kShowFrames | kShowPDUs;

uint32_t ParseSetting(const std::string& text)
{
    std::istringstream stream(text);
    uint32_t setting = 0;
    // Values above 3 are capped, so 7 becomes 3. Text that does not start with a number also gives
    // 3, which shows both.
    return stream >> setting ? std::min(setting, kShowBoth) : kShowBoth;
}

uint32_t DefaultSetting()
{
    // Picks exactly one of the two: PDUs if a FIBEX Plus network is loaded, otherwise frames.
    return HasFibexPlusNetwork(gDBLibManager.GetNetworks()) ? kShowPDUs : kShowFrames;
}

class VFlexRayEventTraceFilterFactory final : public VFilterFactory<VFlexRayTraceEventFilter, TraceFilterId::kFlexRay>
{
};
} // namespace

VFlexRayTraceEventFilter::VFlexRayTraceEventFilter()
    : VFlexRayTraceEventFilter(PDUUtils::IsPDUStreamingAvailable(kFlexRayBusType))
{
}

// Streaming takes only the elements before the PDU switch, which therefore has to stay last in
// kElementIds.
VFlexRayTraceEventFilter::VFlexRayTraceEventFilter(bool pduStreaming)
    : VEventFilter(std::span(kElementIds).first(pduStreaming ? kPDUs : std::size(kElementIds)),
                   DelayedDllLocation::kFlexRay),
      mbPDUStreaming(pduStreaming)
{
    UpdateDelayedDllRegistration(false, IsAvailable());
}

std::unique_ptr<VEventFilter> VFlexRayTraceEventFilter::Clone() const
{
    return std::make_unique<VFlexRayTraceEventFilter>(*this);
}

VBool VFlexRayTraceEventFilter::ReadSettings(const std::string& text)
{
    uint32_t setting = ParseSetting(text);
    if (mbPDUStreaming)
    {
        SetFilterControlElement(kMaster, true);
    }
    else
    {
        // Only here does 0 call for the default. With streaming it stays 0 and simply switches the
        // frames off.
        if (setting == 0)
            setting = DefaultSetting();
        SetFilterControlElement(kPDUs, (setting & kShowPDUs) != 0);
    }
    SetFilterControlElement(kFrames, (setting & kShowFrames) != 0);
    return kTrue;
}

VBool VFlexRayTraceEventFilter::WriteSettings(std::ostream& stream) const
{
    // Streaming always sets the PDU bit: frames on gives 1 | 2 = 3, frames off gives 2. A 0 is
    // thus written only without streaming, when both switches are off.
    const uint32_t setting =
        (IsElementEnabled(kFrames) ? kShowFrames : 0) | (mbPDUStreaming || IsElementEnabled(kPDUs) ? kShowPDUs : 0);
    stream << "VTNFlexRayConf Begin_Of_Object\n" << setting << "\nEnd_Of_Object VTNFlexRayConf\n";
    return kTrue;
}

void VFlexRayTraceEventFilter::GetFilterControlElements(std::vector<VTraceFilterControlElement>& elements) const
{
    // Without FlexRay channels the list is left as it came.
    if (!IsAvailable())
        return;
    VEventFilter::GetFilterControlElements(elements);
    for (VTraceFilterControlElement& element : elements)
        element.mType = VTraceFilterControlElement::kBusElement;
}

bool VFlexRayTraceEventFilter::IsAvailable() const
{
    return GetFlexRayChannelCount() > 0;
}

bool VFlexRayTraceEventFilter::IsFrameOrPDUShown(const VFrReceiveMsgBase& event) const
{
    if (!event.IsPDU())
        return IsElementShown(*this, kFrames);
    // The order matters: with streaming the filter has no PDU element that could be asked.
    return mbPDUStreaming || IsElementShown(*this, kPDUs);
}

void QzInitFlexRayEventFilters()
{
    QzAssertInitializedFlexRayDll();
    // The static is built on the first call and lives until the program ends, so further calls add
    // no second factory.
    static const VFlexRayEventTraceFilterFactory sFactory;
}
