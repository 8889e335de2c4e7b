/*
 * Merges the clusters' streams by time: Next drops the record it handed out last, peeks at each
 * cluster and picks the earliest.
 */
#include "app/Measurement/SimulatedBus.h"

#include "QzFrameworks/BusSystem/BusSystemMgr.h"

VSimulatedBus::VSimulatedBus(uint64_t cycleCount)
{
    const uint64_t active = VMBBusSystemMgr::Instance().GetActiveChannelsBitmap(kFlexRayBusType);
    for (uint16_t channel = 1; channel <= kMaxFlexRayChannels; ++channel)
    {
        // Channel 1 is the lowest bit.
        if (active >> (channel - 1) & 1)
            mClusters.emplace_back(channel, cycleCount);
    }
}

TBusRecord* VSimulatedBus::Next()
{
    if (mDelivering)
        mDelivering->Pop();

    TBusRecord* earliest = nullptr;
    mDelivering = nullptr;
    for (VSimulatedCluster& cluster : mClusters)
    {
        TBusRecord* record = cluster.Peek();
        // On equal times the lower channel goes first.
        if (record && (!earliest || HeaderOf(*record).mTimeNS < HeaderOf(*earliest).mTimeNS))
        {
            earliest = record;
            mDelivering = &cluster;
        }
    }
    return earliest;
}
