#include "ANLYZ/FlexRay/DbCache/DbCacheCommon.h"

#include "ANLYZ/FlexRay/ProtocolParameters/ChannelParameters.h"
#include "QzFrameworks/BusSystem/BusSystemMgr.h"
#include "VERudIvaUtils/DbLibUtils.h"

namespace NDbCache
{
VCycleSet::VCycleSet(uint32_t baseCycle, uint32_t repetition) : mBits(0)
{
    const uint32_t step = repetition == 0 ? kCycleCount : repetition;
    for (uint64_t cycle = baseCycle; cycle < kCycleCount; cycle += step)
        mBits |= uint64_t{1} << cycle;
}

VChannelValues ReadStaticSlotCounts()
{
    VChannelValues counts;
    for (uint16_t channel = 1; channel <= GetFlexRayChannelCount(); ++channel)
    {
        if (const auto parameters = FindChannelParameters(channel))
            counts.Set(channel, parameters->Get<ParamId::gNumberOfStaticSlots>());
    }
    return counts;
}

std::vector<TMappedNetwork> GetMappedNetworks(uint16_t lastChannel)
{
    std::vector<TMappedNetwork> mapped;
    for (const VERudIva::IDBNetwork* network : MakeNetworkRange())
    {
        for (uint16_t channel : VMappedAppChannels(gDBLibManager.GetAppChannelMapping(network)))
        {
            if (channel <= lastChannel)
                mapped.push_back({*network, channel});
        }
    }
    return mapped;
}
} // namespace NDbCache
