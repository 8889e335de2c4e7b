#pragma once

#include "ANLYZ/FlexRay/ClusterMonitor/ClusterMonitorDataAccumulator.h"
#include "QzFrameworks/Statistics/ClusterMonitor.h"
#include "QzGUIFrameworks/Chain/VRuntimeNode.h"
#include "QzUtils/ReleasePtr.h"

#include <vector>

struct VIFrReceiveMsg;

namespace NFLEXRAY::NStatisticsMonitor
{
class VFlexRayStatisticsManager;
class VUncountedPdu;
} // namespace NFLEXRAY::NStatisticsMonitor

/// The node that feeds the module's bus statistics and one cluster monitor for each channel.
class VBusMonitors final : public VRNTransferbox
{
public:
    explicit VBusMonitors(int32_t nodeId);

    void MainDispatcher(VGeneralEvent* event) override;

    uint16_t GetChannelCount() const { return static_cast<uint16_t>(mClusterMonitors.size()); }
    KviNet::IFlexRayClusterMonitorDataAccumulator& GetClusterMonitor(uint16_t appChannel) const
    {
        return *mClusterMonitors.at(appChannel - 1u);
    }

private:
    void DoInitMeasurement() override;
    void DispatchFrame(VGeneralEvent* event, const VIFrReceiveMsg& frame);
    void DispatchPduOfNewReception(VGeneralEvent* event, NFLEXRAY::NStatisticsMonitor::VUncountedPdu uncounted);
    void DispatchOther(VGeneralEvent* event);
    void CountInClusterMonitor(VGeneralEvent* event);

    NFLEXRAY::NStatisticsMonitor::VFlexRayStatisticsManager& mStatistics;
    /// As what they are, so that the events reach them without the host's interface.
    std::vector<TReleasePtr<VFlexRayClusterMonitorDataAccumulator>> mClusterMonitors;
};
