#include "ANLYZ/FlexRay/DbCache/FlexRayDbCacheEx.h"
#include "QzGUIFrameworks/Chain/VRuntimeNode.h"
#include "QzUtils/Ini.h"

using namespace NDbCache;

namespace
{
VIFrReceiveMsg& GetMsg(VGeneralEvent* event)
{
    return *static_cast<VIFrReceiveMsg*>(event->GetRecord());
}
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
