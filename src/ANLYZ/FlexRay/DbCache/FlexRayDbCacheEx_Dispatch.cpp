#include "ANLYZ/FlexRay/DbCache/FlexRayDbCacheEx.h"
#include "ANLYZ/FlexRay/DbCache/KeptPduEvent.h"
#include "QzGUIFrameworks/Chain/VRuntimeNode.h"
#include "QzUtils/Ini.h"

using namespace NDbCache;

namespace
{
VIFrReceiveMsg& GetMsg(VGeneralEvent* event)
{
    return *static_cast<VIFrReceiveMsg*>(event->GetRecord());
}

/// The event data of a PDU record has room for the PDU's own bytes only: of a longer PDU from a log it keeps those, and
/// its counts say no more.
void CopyLoggedPdu(const TDbCachePduRef& known, const VIFrReceiveMsg& pdu)
{
    const size_t room = GetPduRoom(known.mLength);
    VIFrReceiveMsg& eventData = *known.mEventData;
    eventData.GetHeader() = pdu.GetHeader();
    eventData.mDataCount = static_cast<uint8_t>(std::min<size_t>(eventData.mDataCount, room));
    eventData.mByteCount = static_cast<uint8_t>(std::min<size_t>(eventData.mByteCount, room));
    CopyPayload(eventData.mData, pdu.mData, std::min(pdu.GetHeldData().size(), room));
}
} // namespace

void VFlexRayDbCacheEx::DispatchOnline(const VRuntimeNode& node, VGeneralEvent* event)
{
    // Otherwise the real-time part delivers the PDUs.
    static const bool sExtractOnline = VGetPrivateProfileIntA("FlexRay", "NoRTPDUDispatching", gRelamoIniPath) != 0;

    VRuntimeNode& next = node.GetSuccessor(event->GetEventType());
    if (VIFrReceiveMsg& msg = GetMsg(event); sExtractOnline && !msg.IsPDU())
    {
        VKeptPduEvent keptEvent;
        SendPdus(next, msg, keptEvent);
    }
    next.MainDispatcher(event);
}

void VFlexRayDbCacheEx::DispatchOffline(const VRuntimeNode& node, VGeneralEvent* event)
{
    VKeptPduEvent keptEvent;
    DispatchOffline(node, event, keptEvent);
}

void VFlexRayDbCacheEx::DispatchOffline(const VRuntimeNode& node, VGeneralEvent* event, VKeptPduEvent& keptEvent)
{
    VIFrReceiveMsg& msg = GetMsg(event);
    VRuntimeNode& next = node.GetSuccessor(event->GetEventType());
    // Most records are frames to extract: one test tells them from all the others, which have one of these flags.
    constexpr uint32_t kAnyOfTheOthers = kFrNoFrame | kFrPDU | kFrXcpConsumed;
    if (!msg.HasFlag(kAnyOfTheOthers)) [[likely]]
    {
        SendPdus(next, msg, keptEvent);
    }
    else if (msg.HasFlag(kFrNoFrame))
    {
        mCurrentCycles.Set(msg.mAppChannel, msg.mCycle);
    }
    else if (msg.IsPDU())
    {
        if (!TakeLoggedPdu(msg))
            return;
    }
    else if (!mbReaderExtractsPdus)
    {
        SendPdusLeftByXcp(next, msg);
    }
    next.MainDispatcher(event);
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
        CopyLoggedPdu(*known, pdu);
    return true;
}
