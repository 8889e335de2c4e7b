#include "ANLYZ/FlexRay/DbCache/FlexRayDbCacheEx.h"

using namespace NDbCache;

namespace
{
/// A cluster has at least this many static slots; a count up to it is taken as not known.
constexpr uint32_t kUnknownStaticSlotCount = 2;

/// Makes `pdu` the event data of one PDU of the frame. True when it got data that is to be sent.
bool ExtractPdu(VIFrReceiveMsg& pdu, const TDbCachePduLayout& layout, const VIFrReceiveMsg& frame, bool isOnlyPdu,
                bool ignoreUpdateBit)
{
    pdu.GetHeader() = frame.GetHeader();
    pdu.mFlags = (frame.mFlags & ~kFrRawFrame) | kFrPDU;
    pdu.mCarrierSlot = frame.mMessageId;
    pdu.mMessageId = layout.mPduId;
    pdu.mDataCount = pdu.mByteCount = static_cast<uint8_t>(layout.mLength);
    if (frame.HasFlag(kFrNullFrame | kFrError))
        return false;

    const std::span<const uint8_t> data = frame.GetValidData();
    const bool hasUpdateBit = layout.mUpdateBitByte >= 0;
    const bool isUpdated = !hasUpdateBit || (static_cast<size_t>(layout.mUpdateBitByte) < data.size() &&
                                             (data[layout.mUpdateBitByte] & layout.mUpdateBitMask) != 0);
    pdu.SetFlag(kFrPduUpdateBit, isUpdated);
    pdu.SetFlag(kFrPduHasUpdateBit, hasUpdateBit);
    if (!isUpdated && !ignoreUpdateBit)
        return false;

    const int64_t available = std::ssize(data) - layout.mOffset;
    size_t length = layout.mLength;
    if (available < layout.mLength)
    {
        // Only a PDU that has the frame to itself may come short.
        if (available <= 0 || !isOnlyPdu)
            return false;
        length = available;
        pdu.mDataCount = static_cast<uint8_t>(available);
    }
    CopyPayload(pdu.mData, data.data() + layout.mOffset, length);
    return true;
}
} // namespace

const VERudIva::IFrameOrPDU* VFlexRayDbCacheEx::MergeFrame(VIFrReceiveMsg& msg)
{
    return Extract(msg).mDbFrame;
}

VFlexRayDbCacheEx::TExtraction VFlexRayDbCacheEx::Extract(VIFrReceiveMsg& msg)
{
    const uint16_t appChannel = msg.mAppChannel;
    const uint16_t slot = msg.mMessageId;
    if (!mTables.IsPlace(appChannel, slot, msg.mCycle))
        return {};

    if (const uint32_t staticSlots = mStaticSlotCounts.Get(appChannel); staticSlots > kUnknownStaticSlotCount)
        msg.SetFlag(kFrDynamicSegment, slot > staticSlots);

    auto guard = mLock.HoldUpgradable();
    const Side side = GetSide(msg.GetSides());
    mTables.PrefetchSlotsAfter(appChannel, side, slot, msg.mCycle);
    int32_t index = mTables.FindFrameIndex(appChannel, side, slot, msg.mCycle);
    if (index == VDbCacheTables::kNoRecord) [[unlikely]]
    {
        guard.Upgrade();
        index = mTables.AddTrafficRecord(appChannel, msg.GetSides(), slot);
    }

    TDbCacheFrameRecord& record = mTables.GetFrame(index);
    msg.SetFlag(kFrRawFrame, !record.mPdus.empty());
    record.Merge(msg);
    mCurrentCycles.Set(appChannel, msg.mCycle);

    const bool isOnlyPdu = record.mPdus.size() == 1;
    const bool ignoreUpdateBit = IsPduDispatchOn(appChannel);
    for (TDbCachePduRef& pdu : record.mPdus)
        pdu.mbPending = ExtractPdu(mTables.GetPdu(pdu.mPduRecordIndex).mMerged, pdu, msg, isOnlyPdu, ignoreUpdateBit);
    return {record.mDbObject, record.mPdus};
}
