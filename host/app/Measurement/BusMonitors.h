#pragma once

#include "QzFrameworks/Statistics/ClusterMonitor.h"
#include "QzGUIFrameworks/Chain/VRuntimeNode.h"

#include <vector>

struct VIFrReceiveMsg;
class VFlexRayClusterMonitorDataAccumulator;

namespace NFLEXRAY::NStatisticsMonitor
{
class VFlexRayStatisticsManager;
}

/// The node that feeds the module's bus statistics and one cluster monitor for each channel.
class VBusMonitors final : public VRNTransferbox
{
public:
    explicit VBusMonitors(int32_t nodeId);

    void MainDispatcher(VGeneralEvent* event) override;

    uint16_t GetChannelCount() const { return static_cast<uint16_t>(mClusterMonitors.size()); }
    KviNet::IFlexRayClusterMonitorDataAccumulator& GetClusterMonitor(uint16_t appChannel) const
    {
        return *mClusterMonitors.at(appChannel - 1u).mAccumulator;
    }

private:
    struct TClusterMonitor
    {
        KviNet::IFlexRayClusterMonitorDataAccumulator::Ptr mAccumulator;
        /// The same object, which the module's factory builds.
        VFlexRayClusterMonitorDataAccumulator* mCounter = nullptr;
    };

    void DoInitMeasurement() override;
    void DispatchFrame(VGeneralEvent* event, const VIFrReceiveMsg& frame);
    void DispatchPduOfNewReception(VGeneralEvent* event, const VIFrReceiveMsg& pdu);
    void DispatchOther(VGeneralEvent* event);
    void CountInClusterMonitor(VGeneralEvent* event);

    NFLEXRAY::NStatisticsMonitor::VFlexRayStatisticsManager& mStatistics;
    std::vector<TClusterMonitor> mClusterMonitors;
};
