#include "ANLYZ/FlexRay/DbCache/DbCacheCommon.h"

#include "ANLYZ/FlexRay/ProtocolParameters/ChannelParameters.h"
#include "QzFrameworks/BusSystem/BusSystemMgr.h"
#include "VERudIvaUtils/DbLibUtils.h"

namespace NDbCache
{
namespace
{
/// For each step below the cycle count, the cycles from 0 on in that step. A cycle count of 64 makes each a word.
constexpr std::array<uint64_t, kCycleCount> kCyclesOfStep = []
{
    std::array<uint64_t, kCycleCount> cycles{};
    for (uint32_t step = 1; step < kCycleCount; ++step)
    {
        for (uint32_t cycle = 0; cycle < kCycleCount; cycle += step)
            cycles[step] |= uint64_t{1} << cycle;
    }
    return cycles;
}();
} // namespace

VCycleSet::VCycleSet(uint32_t baseCycle, uint32_t repetition)
{
    // A rebuild makes a set for every slot of every frame and PDU, so the set is shifted into place, not counted out.
    // The shift drops the cycles beyond the last one.
    const uint32_t step = repetition == 0 ? kCycleCount : repetition;
    const uint64_t fromCycle0 = step < kCycleCount ? kCyclesOfStep[step] : 1;
    mBits = IsCycle(baseCycle) ? fromCycle0 << baseCycle : 0;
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
