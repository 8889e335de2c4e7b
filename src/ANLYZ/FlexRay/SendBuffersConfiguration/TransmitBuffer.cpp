/*
 * Answers the user interface's questions about send buffers and opens the window that shows them.
 * The counts are made afresh in each call from the manager's evaluated buffers, either for a whole
 * channel or for the buffers that have a given node among their senders. The window comes from a
 * separately loaded component and is addressed through its handle.
 */
#include "ANLYZ/FlexRay/SendBuffersConfiguration/TransmitBuffer.h"

#include "ANLYZ/FlexRay/Panels/LoadComponent.h"
#include "ANLYZ/FlexRay/SendBuffersConfiguration/SendBufferManager.h"
#include "QzGUIFrameworks/Components/FlexRayComponents.h"

namespace FlexRay::TransmitBuffer
{
namespace
{
std::unique_ptr<VNETStandaloneComponent> LoadTransmitBufferWindowComponent()
{
    QzAssertInitializedFlexRayDll();
    return LoadComponent("Norvex.Relamo.FlexRay.TransmitBufferWindow.dll");
}

std::vector<VFlexRaySendBufferCfg*> GetEvaluatedBuffers(int appChannel)
{
    return VFlexRaySendBufferManager::GetInstance().GetEvaluatedBuffers(static_cast<uint16_t>(appChannel));
}
} // namespace

void GetChannelBuffersCount(int appChannel, int& enabled, int& disabled)
{
    QzAssertInitializedFlexRayDll();
    enabled = disabled = 0;
    for (const VFlexRaySendBufferCfg* buffer : GetEvaluatedBuffers(appChannel))
        ++(buffer->IsAllowed() ? enabled : disabled);
}

void GetNodeBuffersCount(int appChannel, const char* nodeName, int& enabled, int& disabled, int& keySlot,
                         bool& keySlotStartup, bool& keySlotLeadingColdStart)
{
    QzAssertInitializedFlexRayDll();
    enabled = disabled = keySlot = 0;
    keySlotStartup = keySlotLeadingColdStart = false;
    // The outputs have been reset by now, so a null name gives zeros and not what the caller's
    // variables held.
    if (!nodeName)
        return;

    for (const VFlexRaySendBufferCfg* buffer : GetEvaluatedBuffers(appChannel))
    {
        if (!buffer->GetTxNodeSet().contains(nodeName))
            continue;
        ++(buffer->IsAllowed() ? enabled : disabled);
        // A disabled buffer is counted but does not set the key slot. The three values come from
        // the same buffer: an enabled sync buffer in slot 3 followed by an enabled startup buffer
        // in slot 7 gives slot 7 with startup set.
        if (buffer->IsAllowed() && (buffer->GetStartup() || buffer->GetSync()))
        {
            keySlot = buffer->GetSlotId();
            keySlotStartup = buffer->GetStartup();
            keySlotLeadingColdStart = buffer->GetLeadingColdStart();
        }
    }
}

void ShowFlexRayTransmitBufferDialog(int appChannel)
{
    // `window` keeps the component until the call has returned, as its handle is in use that long.
    if (const auto window = LoadTransmitBufferWindowComponent())
        KviNet::GetFlexRayComponents().ShowChannelTransmitBuffers(window->GetHandle(), appChannel);
}

void ShowFlexRayTransmitBufferDialog(int appChannel, const std::string& nodeName, bool nodeState)
{
    if (const auto window = LoadTransmitBufferWindowComponent())
        KviNet::GetFlexRayComponents().ShowNodeTransmitBuffers(window->GetHandle(), appChannel, nodeName.c_str(),
                                                               nodeState);
}
} // namespace FlexRay::TransmitBuffer
