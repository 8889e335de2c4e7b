/*
 * Turns XCP frames into packet events within the dispatch chain. A frame goes to the decoding
 * channel of its place, whose packets come back through the descriptor to Dispatch and travel on
 * as PDU events. Packets may come back while the frame is still being handled, during a later
 * frame, or when the measurement ends.
 */
#include "ANLYZ/FlexRay/Xcp/FlexRayXCPDispatchNode.h"

#include "ANLYZ/FlexRay/Events/FrReceiveMsg.h"
#include "ANLYZ/FlexRay/FlexRayDllInitialized.h"
#include "ANLYZ/FlexRay/Xcp/FlexRayXCPExtractor.h"
#include "ANLYZ/FlexRay/Xcp/XcpOnFlx.h"

VFlexRayXCPDispatchNode::VFlexRayXCPDispatchNode(int32_t nodeId)
    : VFlexRayDispatchNodeBase(nodeId), mExtractor(&VFlexRayXCPExtractor::Instance())
{
    QzAssertInitializedFlexRayDll();
    mExtractor->SetStreamer(this);
}

VFlexRayXCPDispatchNode::~VFlexRayXCPDispatchNode()
{
    // A node built later may have taken over as the sink, and must not be cut off.
    if (mExtractor->GetStreamer() == this)
        mExtractor->SetStreamer(nullptr);
}

void VFlexRayXCPDispatchNode::MainDispatcher(VGeneralEvent* event)
{
    // The frames of the channels without XCP only pass through.
    if (event->IsFrFrame() && mExtractor->MayCarryXcp(RecordOf<VIFrReceiveMsg>(*event).mAppChannel)) [[unlikely]]
        return DispatchOnXcpChannel(event);
    DispatchNext(event);
}

void VFlexRayXCPDispatchNode::DispatchOnXcpChannel(VGeneralEvent* event)
{
    auto& msg = *static_cast<VIFrReceiveMsg*>(event->GetRecord());
    if (const auto* descriptor = mExtractor->GetDescriptor(msg.GetSlot(), msg.mCycle, msg.GetSides(), msg.mAppChannel))
    {
        // Dropped even when the descriptor has no decoding channel.
        if (msg.IsPDU())
            return;
        if (VXcpOnFlx* channel = descriptor->GetChannel(); channel && !msg.HasFlag(kFrNullFrame | kFrError))
        {
            msg.SetFlag(kFrXcpConsumed, true);
            msg.mCarrierSlot = 0; // To the offline dispatcher: none of the frame's PDUs is wanted.
            // Saved before PutFrame, which can call Dispatch before it returns.
            mLastFrameHeader = msg.GetHeader();
            channel->PutFrame(msg);
        }
    }
    DispatchNext(event);
}

void VFlexRayXCPDispatchNode::Dispatch(std::span<const uint8_t> packet, uint32_t pduId)
{
    // Longer packets are cut so that the copy fits into the record.
    const size_t length = std::min(packet.size(), VIFrReceiveMsg::kMaxPayload);
    // The header goes in first, since the lines below replace the frame's ids with those of the
    // PDU.
    mPdu.GetHeader() = mLastFrameHeader;
    std::copy_n(packet.begin(), length, mPdu.mData);
    mPdu.mCarrierSlot = mLastFrameHeader.mMessageId;
    mPdu.mMessageId = static_cast<uint16_t>(pduId);
    mPdu.mDataCount = mPdu.mByteCount = static_cast<uint8_t>(length);
    mPdu.SetFlag(kFrPDU | kFrPduUpdateBit, true);
    mPdu.SetFlag(kFrRawFrame, false);

    VAnlyzEventData data;
    data.mEventCounter = VAnlyzEventData::GetNextEventCounter();
    VFrReceiveMsg event(&mPdu, &data);
    DispatchNext(&event);
}

void VFlexRayXCPDispatchNode::DoInitMeasurement()
{
    mExtractor->InitMeasurement();
}

void VFlexRayXCPDispatchNode::EndMeasurement()
{
    // The extractor goes first, because its waiting packets still have to pass through this node.
    mExtractor->EndMeasurement();
    VRNTransferbox::EndMeasurement();
}
