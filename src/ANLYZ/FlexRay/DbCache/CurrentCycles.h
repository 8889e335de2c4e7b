/*
 * Holds one atomic cycle number per application channel, so that readers need no lock; relaxed
 * order suffices for a lone number but orders no other data.
 */
#pragma once

#include "ANLYZ/FlexRay/DbCache/DbCacheCommon.h"
#include "ANLYZ/FlexRay/DbCache/IFlexRayCurrentTime.h"

#include <atomic>

/// The current cycle of each application channel. The chain's thread writes them and any thread may read.
class VCurrentCycles
{
public:
    explicit VCurrentCycles(uint32_t cycle) { SetAll(cycle); }

    uint32_t Get(uint16_t appChannel) const
    {
        return NDbCache::IsChannel(appChannel) ? mCycles[appChannel - 1].load(std::memory_order_relaxed)
                                               : IFlexRayCurrentTime::kNoCycle;
    }

    void Set(uint16_t appChannel, uint32_t cycle)
    {
        // Other channels are ignored here and read as kNoCycle.
        if (NDbCache::IsChannel(appChannel))
            mCycles[appChannel - 1].store(cycle, std::memory_order_relaxed);
    }

    void SetAll(uint32_t cycle)
    {
        // Channel by channel: a concurrent reader may see old and new cycles mixed.
        for (auto& current : mCycles)
            current.store(cycle, std::memory_order_relaxed);
    }

private:
    std::array<std::atomic<uint32_t>, kMaxFlexRayChannels> mCycles;
};
