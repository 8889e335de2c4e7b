#include "ANLYZ/FlexRay/ConfigEvent/FlexRayMetaTypes.h"

#include "QzFrameworks/BusSystem/FlexRayConstants.h"
#include "QzFrameworks/ConfigEvents/VConfigBusEvent.h"
#include "QzFrameworks/Trace/TraceString.h"

#include <cstdlib>
#include <utility>

using enum VConfigEventMetaType;

namespace VNsFlexRay
{

VConfigEventMetaTypeValues DescribeMetaType(const VConfigBusEvent& event, VConfigEventMetaType type)
{
    using Values = VConfigEventMetaTypeValues;
    if (!event.HasMetaType(type))
        return {};
    switch (type)
    {
    case sId:
        return Values::Range(0, kMaxSlotId);
    case sDlc:
        return Values::Range(0, kMaxPayloadBytes);
    case sChannelMask:
        return Values::Range(kChannelMaskA, kChannelMaskAB);
    case sCycle:
        return Values::Range(0, kCycleCount - 1);
    case sCycleRep:
        return Values::Range(0, kCycleCount);
    case sNM:
    case sSync:
    case sReserved:
    case sNullFrame:
    case sStartup:
    case sFlexRayPduUpdateBit:
        return Values::Range(0, 1);
    default:
        return event.VConfigBusEvent::GetMetaTypeValues(type);
    }
}

bool IsWriteableFrameMetaType(const VConfigBusEvent& event, VConfigEventMetaType type)
{
    return event.HasMetaType(type) && type != sName && type != sType && type != sDatabaseName;
}

bool SetIdFromVariant(VConfigBusEvent& event, const VConfigEventMetaTypeVariant& value)
{
    if (const int32_t* number = value.GetInteger())
        return event.SetId(*number);
    const long long id = std::strtoll(value.AsText().c_str(), nullptr, gIsHex ? 16 : 10);
    return id != 0 && std::in_range<uint32_t>(id) && event.SetId(static_cast<uint32_t>(id));
}

} // namespace VNsFlexRay
