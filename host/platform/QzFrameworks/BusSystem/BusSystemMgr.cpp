#include "QzFrameworks/BusSystem/BusSystemMgr.h"

#include "QzUtils/Immortal.h"

#include <algorithm>

VMBBusSystemMgr& VMBBusSystemMgr::Instance()
{
    return Immortal<VMBBusSystemMgr>();
}

uint16_t VMBBusSystemMgr::GetConfiguredChannels(VBusType busType) const
{
    return busType == kFlexRayBusType ? mConfiguredChannels : 0;
}

void VMBBusSystemMgr::SetConfiguredChannels(VBusType busType, uint16_t count)
{
    if (busType == kFlexRayBusType)
        mConfiguredChannels = std::min(count, kMaxFlexRayChannels);
}

uint16_t VMBBusSystemMgr::GetMaximumChannels(VBusType busType) const
{
    return busType == kFlexRayBusType ? kMaxFlexRayChannels : 0;
}

uint64_t VMBBusSystemMgr::GetActiveChannelsBitmap(VBusType busType) const
{
    return ((uint64_t{1} << GetConfiguredChannels(busType)) - 1) & ~mInactiveChannels;
}

std::string VMBBusSystemMgr::GetName(VBusType busType) const
{
    return busType == kFlexRayBusType ? "FlexRay" : "";
}
