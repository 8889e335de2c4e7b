#pragma once

#include "QzFrameworks/Statistics/ClusterMonitor.h"
#include "QzFrameworks/Statistics/StatisticsManager.h"

namespace KviNet::FlexRayCallbacks
{
/// A cluster monitor for channel 1, which the caller releases. Null when there is no memory for it.
IFlexRayClusterMonitorDataAccumulator* CreateDataAccumulator();

IFlexRayStatisticsManager& GetFlexRayStatisticsMonitor();
} // namespace KviNet::FlexRayCallbacks
