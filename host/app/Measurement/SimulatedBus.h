#pragma once

#include "app/Measurement/RecordSource.h"
#include "app/Measurement/SimulatedCluster.h"

/// The clusters of all active channels, with their records in the order of time.
class VSimulatedBus final : public IRecordSource
{
public:
    explicit VSimulatedBus(uint64_t cycleCount);

    TBusRecord* Next() override;

private:
    std::vector<VSimulatedCluster> mClusters;
    /// The cluster whose record was handed out last.
    VSimulatedCluster* mDelivering = nullptr;
};
