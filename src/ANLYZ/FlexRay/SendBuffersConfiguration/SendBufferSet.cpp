/*
 * Holds the buffers of one channel by slot key, stores them, and derives their simulation flags
 * from the states of their senders. For that, the node states of both setups are collected in one
 * map by database and node name, and each buffer looks up its senders there. The set owns the
 * buffers; the find functions give out plain pointers.
 */
#include "ANLYZ/FlexRay/SendBuffersConfiguration/SendBufferSet.h"

#include "ANLYZ/FlexRay/ProtocolParameters/ChannelParameters.h"
#include "ANLYZ/FlexRay/SendBuffersConfiguration/NodeStates.h"
#include "ANLYZ/FlexRay/SendBuffersConfiguration/ObjectMap.h"
#include "QzFrameworks/BusSystem/BusSystemMgr.h"

namespace
{
const auto sRegistration = VPersistency::VRegisterPersistentClass::For<VFlexRaySendBufferSet>();
}

VFlexRaySendBufferSet::VFlexRaySendBufferSet(uint16_t appChannel) : mAppChannel(appChannel)
{
    // On failure mMaxStaticSlot simply keeps its initial value.
    ReadMaxStaticSlot();
}

VFlexRaySendBufferSet::VFlexRaySendBufferSet(VPersistency::VPersistentConstructor, int)
{
    VReadArchive archive;
    // The order has to match WriteObject(): the channel first, then the map with its keys as
    // 32-bit numbers.
    archive >> mAppChannel;
    ReadObjectMap<uint32_t>(archive, mBuffers);
}

VBool VFlexRaySendBufferSet::WriteObject() const
{
    return VWriteArchive::Run(
        [this](VWriteArchive& archive)
        {
            archive << mAppChannel;
            WriteObjectMap(archive, mBuffers, &FlexRaySlotKey::GetValue);
        });
}

HRESULT VFlexRaySendBufferSet::ReadMaxStaticSlot()
{
    // Channels count from 1: with 2 channels, 2 passes and 3 fails.
    if (GetFlexRayChannelCount() < mAppChannel)
        return E_FAIL;
    const auto parameters = FindChannelParameters(mAppChannel);
    if (!parameters)
        return E_FAIL;
    mMaxStaticSlot = parameters->Get<ParamId::gNumberOfStaticSlots>();
    return S_OK;
}

VFlexRaySendBufferCfg* VFlexRaySendBufferSet::FindByKey(int slotId, int baseCycle, int cycleRepetition,
                                                        uint32_t channelMask) const
{
    const auto found = mBuffers.find(FlexRaySlotKey(slotId, baseCycle, cycleRepetition, channelMask));
    return found == mBuffers.end() ? nullptr : found->second.get();
}

VFlexRaySendBufferCfg* VFlexRaySendBufferSet::FindWithTxNode(int slotId, int baseCycle, int cycleRepetition,
                                                             uint32_t channelMask, const std::string& nodeName) const
{
    VFlexRaySendBufferCfg* buffer = FindByKey(slotId, baseCycle, cycleRepetition, channelMask);
    return buffer && buffer->GetTxNodeSet().contains(nodeName) ? buffer : nullptr;
}

void VFlexRaySendBufferSet::AddBuffer(std::unique_ptr<VFlexRaySendBufferCfg> buffer)
{
    const FlexRaySlotKey key = buffer->GetKey();
    // A buffer already stored under this key is destroyed, and pointers to it from FindByKey()
    // become invalid.
    mBuffers[key] = std::move(buffer);
}

int VFlexRaySendBufferSet::UpdateSimNodeUsage()
{
    SetUsedBySimNodeForAll(0);
    return EvaluateNodeStates();
}

void VFlexRaySendBufferSet::SetUsedBySimNodeForAll(int value)
{
    for (const auto& [key, buffer] : mBuffers)
        buffer->SetUsedBySimNode(value);
}

int VFlexRaySendBufferSet::EvaluateNodeStates()
{
    NodeStateMap states;
    // Test states go in first, because they overwrite an entry while simulation states are ORed
    // into it.
    if (QzModules::GetControlCallbacks().IsTestSetupActive())
        CollectTestNodeStates(states, mAppChannel);
    CollectSimulationNodeStates(states, mAppChannel);

    for (const auto& [key, buffer] : mBuffers)
    {
        int32_t state = 0;
        // One active sender is enough: states 0 and 1 give 1. A sender without an entry counts as
        // 0.
        for (const std::string& node : buffer->GetTxNodeSet())
            state |= states[MakeNodeKey(buffer->GetDatabaseName(), node)].first;

        const bool hasSenders = !buffer->GetTxNodeSet().empty();
        // Without senders the enabled flag stays as it was.
        if (hasSenders)
            buffer->SetEnabledBySimNode(state);
        buffer->SetUsedBySimNode(hasSenders);
    }
    return 0;
}
