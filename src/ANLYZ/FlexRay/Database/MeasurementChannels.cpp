/*
 * Reports the configured FlexRay channels with their hardware types, and tests single channels
 * against a bitmap of active ones; channel numbers count from 1, array places and bits from 0.
 */
#include "ANLYZ/FlexRay/Database/MeasurementChannels.h"

#include "ANLYZ/FlexRay/FlexRayDllInitialized.h"
#include "QzFrameworks/BusSystem/BusSystemMgr.h"
#include "QzFrameworks/Modules/ControlCallbacks.h"

#include <algorithm>

namespace VNsFlexRay
{

bool GetFlexRayMeasurementChannelInfo(uint16_t& count, int32_t (&hardware)[kMaxFlexRayChannels],
                                      uint32_t& activeChannels)
{
    QzAssertInitializedFlexRayDll();

    const VMBBusSystemMgr& busSystems = VMBBusSystemMgr::Instance();
    count = busSystems.GetConfiguredChannels(kFlexRayBusType);
    std::ranges::fill(hardware, -1);
    activeChannels = static_cast<uint32_t>(busSystems.GetActiveChannelsBitmap(kFlexRayBusType));

    // Count, bitmap and the -1 entries are set before this test, so they hold even when the result
    // is false.
    const IFlexRayChipConfigContainer* container = QzModules::GetChipConfigContainer();
    if (!container)
        return false;
    // The count itself is returned uncapped; the cap here keeps the writes inside the array.
    for (uint16_t channel = std::min(count, kMaxFlexRayChannels); channel >= 1; --channel)
        hardware[channel - 1] = container->GetHwType(channel);
    return true;
}

bool IsChannelActive(uint16_t appChannel, uint64_t activeChannels)
{
    QzAssertInitializedFlexRayDll();
    // The range test comes first because channel 0 would shift by -1. Channel 3 reads bit 2.
    return appChannel >= 1 && appChannel <= kMaxFlexRayChannels && (activeChannels >> (appChannel - 1) & 1);
}

} // namespace VNsFlexRay
