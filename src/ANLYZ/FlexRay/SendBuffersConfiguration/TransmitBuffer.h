#pragma once

#include <string>

/// What the host's user interface asks about the send buffers. A buffer counts as enabled when it may be sent and
/// one of its senders is simulated.
namespace FlexRay::TransmitBuffer
{
void GetChannelBuffersCount(int appChannel, int& enabled, int& disabled);
/// The key slot is that of the node's last enabled startup or sync buffer, or 0.
void GetNodeBuffersCount(int appChannel, const char* nodeName, int& enabled, int& disabled, int& keySlot,
                         bool& keySlotStartup, bool& keySlotLeadingColdStart);

// Both do nothing when the window's component cannot be loaded.
void ShowFlexRayTransmitBufferDialog(int appChannel);
void ShowFlexRayTransmitBufferDialog(int appChannel, const std::string& nodeName, bool nodeState);
} // namespace FlexRay::TransmitBuffer
