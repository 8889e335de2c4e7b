#pragma once

#include "QzGUIFrameworks/Setup/SimulationSetup.h"

// The simulation setup as it answers a module, which has to reckon with a failure of each query. A failed query leaves
// its output alone.
HRESULT SSGetConfiguration(const ISSConfiguration*& configuration);
HRESULT SSGetBuses(const ISSConfiguration& configuration, std::vector<ISSBus*>& buses);
HRESULT SSGetBusType(const ISSBus& bus, VBusType& busType);
HRESULT SSGetNodes(const ISSBus& bus, std::vector<ISSNode*>& nodes);

/// Answers `count` more of these queries and the rest with E_UNEXPECTED, as a setup that is going away would.
void SSRefuseQueriesAfter(size_t count);
