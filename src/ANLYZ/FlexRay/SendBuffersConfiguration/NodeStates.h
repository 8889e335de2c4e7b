#pragma once

#include "QzUtils/Types.h"

#include <map>
#include <string>
#include <utility>

class ISSBus;

/// For each node: its state bits as the host reports them, and 1 if it is present in a setup.
using NodeStateMap = std::map<std::string, std::pair<int32_t, int32_t>>;

/// The key of a node in the evaluation of the send buffers.
std::string MakeNodeKey(const std::string& databaseName, const std::string& nodeName);

/// The first FlexRay bus of the simulation setup that has this channel and no other. E_FAIL when there is none, and
/// the host's code when the setup does not answer.
HRESULT FindChannelBus(uint16_t appChannel, const ISSBus*& bus);

/// ORs in the states of the programmed nodes on the channel's bus, once for each FlexRay database of the bus. Fails
/// as FindChannelBus() does; what was entered before a failure stays.
HRESULT CollectSimulationNodeStates(NodeStateMap& states, uint16_t appChannel);
/// Enters the states of the channel's test nodes.
HRESULT CollectTestNodeStates(NodeStateMap& states, uint16_t appChannel);

namespace FlexRay::TransmitBuffer
{
/// Enters the channel's test nodes as present, under their bare database node names.
void CollectTestNodeSetup(NodeStateMap& nodes, uint16_t appChannel);
} // namespace FlexRay::TransmitBuffer
