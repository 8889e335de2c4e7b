/*
 * Hands the host a cluster monitor accumulator that it then owns, and a reference to the shared
 * statistics manager, which Instance creates when there is none.
 */
#include "ANLYZ/FlexRay/HostCallbacks/MonitorCallbacks.h"

#include "ANLYZ/FlexRay/ClusterMonitor/ClusterMonitorDataAccumulator.h"
#include "ANLYZ/FlexRay/FlexRay_StatisticsMonitor/StatisticsManager.h"

namespace KviNet::FlexRayCallbacks
{
IFlexRayClusterMonitorDataAccumulator* CreateDataAccumulator()
{
    return VFlexRayClusterMonitorDataAccumulator::Create().release();
}

IFlexRayStatisticsManager& GetFlexRayStatisticsMonitor()
{
    return NFLEXRAY::NStatisticsMonitor::VFlexRayStatisticsManager::Instance();
}
} // namespace KviNet::FlexRayCallbacks
