/*
 * Answers the host's questions about one channel from the protocol parameters, the databases, the
 * simulation setup and the send buffers. Each call looks its source up again and keeps nothing for
 * the next, so an answer reflects the state at the time of the call. Where a source has nothing
 * for the channel, the functions return false or 0, or leave the caller's values alone.
 */
#include "ANLYZ/FlexRay/HostCallbacks/ChannelCallbacks.h"

#include "ANLYZ/FlexRay/ProtocolParameters/ChannelParameters.h"
#include "ANLYZ/FlexRay/SendBuffersConfiguration/SendBufferManager.h"
#include "QzGUIFrameworks/Setup/Item.h"
#include "QzGUIFrameworks/Setup/SetupQueries.h"
#include "QzUtils/Numbers.h"
#include "QzUtils/Units.h"
#include "VERudIvaUtils/DbLibUtils.h"

namespace KviNet::FlexRayCallbacks
{
namespace
{
// FlexRay gives payload lengths in words of two bytes, so a length of 127 words is reported as 254
// bytes.
constexpr int kBytesPerWord = 2;

// Updates only names that are already in the map and adds none. The second number becomes 1 for a
// node found on the bus. The first is combined by OR, so an activity noted earlier survives: {1,
// 0} with an inactive node becomes {1, 1}, and {0, 0} becomes {0, 1}.
void AddSimulatedNodes(NodeStateMap& nodes, const ISSBus& bus)
{
    std::vector<ISSNode*> busNodes;
    SSGetNodes(bus, busNodes);
    for (const ISSNode* node : busNodes)
    {
        if (node->GetKind() != ISSNode::Kind::kNetworkNode && node->GetKind() != ISSNode::Kind::kGateway)
            continue;

        std::string name;
        bool active = false;
        node->GetName(name);
        node->GetActive(&bus, active);
        if (const auto found = nodes.find(name); !name.empty() && found != nodes.end())
            found->second = {found->second.first | int32_t{active}, 1};
    }
}
} // namespace

bool GetClusterParameter(uint32_t channel, int32_t& payload, int32_t& staticSlots, double& baudrate, uint16_t& tss)
{
    const auto parameters = FindChannelParameters(static_cast<uint16_t>(channel));
    if (!parameters)
        return false;
    payload = kBytesPerWord * parameters->Get<ParamId::gPayloadLengthStatic>();
    staticSlots = parameters->Get<ParamId::gNumberOfStaticSlots>();
    baudrate = parameters->Get<ParamId::Baudrate>();
    tss = parameters->Get<ParamId::gdTSSTransmitter>();
    return true;
}

void GetFlexRayProtocolConfiguration(uint32_t channel, int& useDatabase, uint32_t& cycle, uint32_t& payloadStatic,
                                     uint32_t& payloadDynamicMax, uint32_t& staticSlots)
{
    // This does not depend on the parameters below, so useDatabase may be written while the other
    // values stay as they were. Callers should set all of them beforehand.
    if (const IFlexRayChipConfigContainer* container = QzModules::GetChipConfigContainer())
        useDatabase = container->UseDbSettings(static_cast<uint16_t>(channel));

    const auto parameters = FindChannelParameters(static_cast<uint16_t>(channel));
    if (!parameters)
        return;
    const double cycleLength = parameters->Get<ParamId::gMacroPerCycle>() * parameters->Get<ParamId::gdMacrotick>();
    // The product is in microseconds. Adding 0.5 rounds to the nearest millisecond: 4600
    // microseconds give 4.6 + 0.5 = 5.1, and so 5.
    cycle = DoubleToInteger<uint32_t>(cycleLength / kMicrosecondsPerMillisecond + 0.5);
    payloadStatic = kBytesPerWord * parameters->Get<ParamId::gPayloadLengthStatic>();
    payloadDynamicMax = kBytesPerWord * parameters->Get<ParamId::MaxDynamicPayloadLength>();
    staticSlots = parameters->Get<ParamId::gNumberOfStaticSlots>();
}

int GetMaxStaticSlot(int channel)
{
    const auto parameters = FindChannelParameters(static_cast<uint16_t>(channel));
    return parameters ? parameters->Get<ParamId::gNumberOfStaticSlots>() : 0;
}

bool IsFibexPlus(uint32_t channel)
{
    // One matching network is enough, and a channel without networks gives false.
    for (const VERudIva::IDBNetwork* network : MakeNetworkRange(channel))
    {
        if (IsFibexPlusNetwork(network))
            return true;
    }
    return false;
}

void GetNodeSetup(NodeStateMap& nodes, uint32_t channel)
{
    nodes.clear();
    for (const VERudIva::IDBNetwork* network : MakeNetworkRange(channel))
    {
        // A name that occurs in several networks of the channel gets a single entry.
        for (const VERudIva::IDBNode* node : network->GetNodes())
            nodes[node->GetName()] = {0, 0};
    }
    if (QzModules::GetControlCallbacks().IsTestSetupActive())
        FlexRay::TransmitBuffer::CollectTestNodeSetup(nodes, static_cast<uint16_t>(channel));
    // This has to come last, because AddSimulatedNodes finds only the names entered above. The bus
    // is used only after a successful lookup; otherwise the entries stay as they are.
    if (const ISSBus* bus = nullptr; FindChannelBus(static_cast<uint16_t>(channel), bus) == S_OK)
        AddSimulatedNodes(nodes, *bus);
}

void GetSendBufferConfigs(std::vector<IFlexRaySendBufferCfg*>& buffers, uint32_t channel)
{
    const auto evaluated = VFlexRaySendBufferManager::GetInstance().GetEvaluatedBuffers(static_cast<uint16_t>(channel));
    buffers.assign(evaluated.begin(), evaluated.end());
}

void ResetSendBufferConfigs(uint32_t channel)
{
    // A channel without a buffer list is left alone.
    if (auto* set = VFlexRaySendBufferManager::GetInstance().GetSendBufferList(static_cast<uint16_t>(channel)))
    {
        set->Clear();
        set->RebuildFromDatabase();
    }
}

bool HasTTFlag(uint16_t channel, int slotId, int baseCycle, int cycleRepetition, int channelMask, const char* nodeName)
{
    // The lookup needs a node name, so null is answered here.
    if (!nodeName)
        return false;
    const IFlexRaySendBufferCfg* buffer = VFlexRaySendBufferManager::GetInstance().Find(
        channel, slotId, baseCycle, cycleRepetition, channelMask, nodeName);
    // No matching buffer gives the same answer as a buffer that is not time-triggered.
    return buffer && buffer->GetTimeTriggered();
}
} // namespace KviNet::FlexRayCallbacks
