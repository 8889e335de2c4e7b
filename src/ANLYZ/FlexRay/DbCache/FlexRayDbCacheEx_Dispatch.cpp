#include "ANLYZ/FlexRay/DbCache/FlexRayDbCacheEx.h"
#include "ANLYZ/FlexRay/Events/FrReceiveMsg.h"
#include "QzGUIFrameworks/Chain/VRuntimeNode.h"
#include "QzUtils/Ini.h"

#include <optional>

using namespace NDbCache;

namespace
{
VIFrReceiveMsg& GetMsg(VGeneralEvent* event)
{
    return *static_cast<VIFrReceiveMsg*>(event->GetRecord());
}

/// Sends PDU events to one node. One event object serves them all: each would be built at the same place on the stack
/// and live only for its call, so only its record and its analysis data need to be new.
class VPduEvents
{
public:
    explicit VPduEvents(VRuntimeNode& successor) : mSuccessor(successor) {}

    void Send(VIFrReceiveMsg& pdu)
    {
        mData = {};
        mData.mEventCounter = VAnlyzEventData::GetNextEventCounter();
        if (mEvent) [[likely]]
        {
            // As the constructor of each event would.
            AssertInitializedInline();
            mEvent->Rewrap(&pdu, &mData);
        }
        else
        {
            // Built with the first event only: a frame that sends none checks the start-up no more than before.
            mEvent.emplace(&pdu, &mData);
        }
        mSuccessor.MainDispatcher(&*mEvent);
    }

private:
    VRuntimeNode& mSuccessor;
    VAnlyzEventData mData;
    std::optional<VFrReceiveMsg> mEvent;
};
} // namespace

void VFlexRayDbCacheEx::DispatchOnline(const VRuntimeNode& node, VGeneralEvent* event)
{
    // Otherwise the real-time part delivers the PDUs.
    static const bool sExtractOnline = VGetPrivateProfileIntA("FlexRay", "NoRTPDUDispatching", gRelamoIniPath) != 0;

    if (VIFrReceiveMsg& msg = GetMsg(event); sExtractOnline && !msg.IsPDU())
        SendPdus(node, msg);
    node.DispatchNext(event);
}

void VFlexRayDbCacheEx::DispatchOffline(const VRuntimeNode& node, VGeneralEvent* event)
{
    VIFrReceiveMsg& msg = GetMsg(event);
    if (msg.HasFlag(kFrNoFrame))
    {
        mCurrentCycles.Set(msg.mAppChannel, msg.mCycle);
    }
    else if (msg.IsPDU())
    {
        if (!TakeLoggedPdu(msg))
            return;
    }
    else if (!msg.HasFlag(kFrXcpConsumed))
    {
        SendPdus(node, msg);
    }
    else if (!mbReaderExtractsPdus)
    {
        SendPdusLeftByXcp(node, msg);
    }
    node.DispatchNext(event);
}

void VFlexRayDbCacheEx::SendPdus(const VRuntimeNode& node, VIFrReceiveMsg& frame)
{
    const std::span<TDbCachePduRef> pdus = Extract(frame).mPdus;
    if (pdus.empty())
        return;
    VPduEvents events(node.GetSuccessor(frame.mType));
    for (TDbCachePduRef& pdu : pdus)
    {
        if (TakeIfWanted(pdu))
            events.Send(*pdu.mEventData);
    }
}

void VFlexRayDbCacheEx::SendPdusLeftByXcp(const VRuntimeNode& node, VIFrReceiveMsg& frame)
{
    // A frame has no carrier, so the field is free to name the wanted PDUs, a bit for each position.
    uint32_t wanted = frame.mCarrierSlot;
    VPduEvents events(node.GetSuccessor(frame.mType));
    for (TDbCachePduRef& pdu : Extract(frame).mPdus)
    {
        if (pdu.mPosition >= static_cast<uint32_t>(std::bit_width(wanted)) || (wanted >> pdu.mPosition & 1) == 0)
            continue;
        wanted &= ~(1u << pdu.mPosition);
        if (TakeIfWanted(pdu))
            events.Send(*pdu.mEventData);
    }
}

bool VFlexRayDbCacheEx::TakeLoggedPdu(const VIFrReceiveMsg& pdu)
{
    if (!IsWanted(pdu) || pdu.mMessageId == 0)
        return false;
    if (pdu.HasFlag(kFrXcpConsumed))
        return true;
    if (pdu.HasFlag(kFrNullFrame))
        return false;

    const auto guard = mLock.HoldUpgradable();
    const TDbCacheFrameRecord* frame =
        mTables.FindFrameOnSide(pdu.mAppChannel, GetSide(pdu.GetSides()), pdu.mCarrierSlot, pdu.mCycle);
    if (const TDbCachePduRef* known = frame ? frame->FindPdu(pdu.mMessageId) : nullptr)
        CopyHeldRecord(*known->mEventData, pdu);
    return true;
}
