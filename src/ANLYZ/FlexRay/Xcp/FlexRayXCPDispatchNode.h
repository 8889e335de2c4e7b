#pragma once

#include "ANLYZ/FlexRay/FlexRayDispatchNodes.h"
#include "ANLYZ/FlexRay/Xcp/FlexRayXCPDescriptor.h"
#include "QzFrameworks/Events/VIFrReceiveMsg.h"

class VFlexRayXCPExtractor;

/// Replaces the PDU events of XCP PDUs by one event for each XCP packet, sent ahead of the frame. It stands behind the
/// online dispatch node, and in front of the offline one.
class VFlexRayXCPDispatchNode final : public VFlexRayDispatchNodeBase, public IFrXCPPduSink
{
public:
    /// The node that was built last receives the packets.
    explicit VFlexRayXCPDispatchNode(int32_t nodeId);
    VFlexRayXCPDispatchNode(const VFlexRayXCPDispatchNode&) = default;
    ~VFlexRayXCPDispatchNode() override;

    void MainDispatcher(VGeneralEvent* event) override;
    void EndMeasurement() override;

    /// The event bears the header of the frame fed last, which after reordering may be later than the packet's own.
    void Dispatch(std::span<const uint8_t> packet, uint32_t pduId) override;

private:
    void DoInitMeasurement() override;
    /// A frame or PDU of a channel with XCP: an XCP frame goes to its decoding channel, and a PDU in an XCP place goes
    /// no further.
    void DispatchOnXcpChannel(VGeneralEvent* event);

    VFlexRayXCPExtractor* mExtractor;
    /// A copy, because the host may release the record before a flush decodes the waiting frames.
    VIFrReceiveMsgHeader mLastFrameHeader;
    VIFrReceiveMsg mPdu;
};
