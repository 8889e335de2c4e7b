#pragma once

#include "ANLYZ/FlexRay/SendBuffersConfiguration/NodeStates.h"

#include <vector>

namespace KviNet
{
class IFlexRaySendBufferCfg;
}

/// What the host's managed side asks about an application channel. Parameters are those that the channel runs on,
/// and payload lengths are in bytes.
namespace KviNet::FlexRayCallbacks
{
/// False, and nothing written, for a channel without parameters.
bool GetClusterParameter(uint32_t channel, int32_t& payload, int32_t& staticSlots, double& baudrate, uint16_t& tss);
/// Writes only what the host has for the channel. The cycle length is rounded to whole milliseconds.
void GetFlexRayProtocolConfiguration(uint32_t channel, int& useDatabase, uint32_t& cycle, uint32_t& payloadStatic,
                                     uint32_t& payloadDynamicMax, uint32_t& staticSlots);
/// 0 for a channel without parameters.
int GetMaxStaticSlot(int channel);
bool IsFibexPlus(uint32_t channel);

/// The nodes of the channel's databases and its test nodes, by name.
void GetNodeSetup(NodeStateMap& nodes, uint32_t channel);

/// In key order. The buffers stay the module's.
void GetSendBufferConfigs(std::vector<IFlexRaySendBufferCfg*>& buffers, uint32_t channel);
/// Throws the user's settings away and builds the buffers anew.
void ResetSendBufferConfigs(uint32_t channel);
/// Whether the node sends in this slot assignment, and that lies in the static segment.
bool HasTTFlag(uint16_t channel, int slotId, int baseCycle, int cycleRepetition, int channelMask, const char* nodeName);
} // namespace KviNet::FlexRayCallbacks
