#include "ANLYZ/FlexRay/FlexRayCallbacks.h"
#include "ANLYZ/FlexRay/FlexRay_IG/VFlexRayIG.h"
#include "ANLYZ/FlexRay/FlexRay_PduPanel/VFlexRayPduPanel.h"
#include "ANLYZ/FlexRay/SendBuffersConfiguration/FlexRayNodeConfDlg.h"
#include "ANLYZ/FlexRay/SendBuffersConfiguration/SendBufferManager.h"
#include "ANLYZ/FlexRay/SendBuffersConfiguration/TransmitBuffer.h"

namespace
{
template <class Block>
Block* GetPanelConfig(VConfigurationRoot* existing, bool runtimeMode, bool grmn)
{
    Block* block = existing ? dynamic_cast<Block*>(existing) : new Block;
    if (block)
    {
        block->SetRuntimeMode(runtimeMode ? kPanelInRuntime : kPanelStandalone);
        block->SetGrmn(grmn ? kGrmnSet : kGrmnClear);
    }
    return block;
}
} // namespace

VConfigurationRoot* VFlexRayCallbacks::GetFlexRayIGConfig(VConfigurationRoot* existing, bool runtimeMode, bool grmn)
{
    return GetPanelConfig<VFlexRayIGConfig>(existing, runtimeMode, grmn);
}

VConfigurationRoot* VFlexRayCallbacks::GetFlexRayPduPanelConfig(VConfigurationRoot* existing, bool runtimeMode,
                                                                bool grmn)
{
    return GetPanelConfig<VFlexRayPduPanelConfig>(existing, runtimeMode, grmn);
}

VFlexRaySendBufferCfg* VFlexRayCallbacks::FindSendBuffer(uint16_t appChannel, int slotId, int baseCycle,
                                                         int cycleRepetition, int channelMask,
                                                         const std::string& nodeName)
{
    return VFlexRaySendBufferManager::GetInstance().Find(appChannel, slotId, baseCycle, cycleRepetition, channelMask,
                                                         nodeName);
}

void VFlexRayCallbacks::ShowFlexRayTransmitBufferDialog(int appChannel, const std::string& nodeName, bool nodeState)
{
    FlexRay::TransmitBuffer::ShowFlexRayTransmitBufferDialog(appChannel, nodeName, nodeState);
}

std::unique_ptr<VNodeConfDlg> VFlexRayCallbacks::CreateNodeConfDlg(VProgrammedNode& node, ISSBus* bus)
{
    return std::make_unique<VFlexRayNodeConfDlg>(node, bus);
}
