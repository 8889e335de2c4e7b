#include "ANLYZ/FlexRay/HostCallbacks/MonitorCallbacks.h"

#include "ANLYZ/FlexRay/ClusterMonitor/ClusterMonitorDataAccumulator.h"
#include "ANLYZ/FlexRay/FlexRay_StatisticsMonitor/StatisticsManager.h"

#include <new>

namespace KviNet::FlexRayCallbacks
{
IFlexRayClusterMonitorDataAccumulator* CreateDataAccumulator()
{
    return new (std::nothrow) VFlexRayClusterMonitorDataAccumulator;
}

IFlexRayStatisticsManager& GetFlexRayStatisticsMonitor()
{
    return NFLEXRAY::NStatisticsMonitor::VFlexRayStatisticsManager::Instance();
}
} // namespace KviNet::FlexRayCallbacks
