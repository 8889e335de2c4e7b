#include "ANLYZ/FlexRay/DbCache/FlexRayDbCacheEx.h"

using namespace NDbCache;

namespace
{
/// A cluster has at least this many static slots; a count up to it is taken as not known.
constexpr uint32_t kUnknownStaticSlotCount = 2;

/// Cuts the PDUs out of one frame. It works on a copy of the header, which the writes to the PDUs cannot alias.
class VPduCutter
{
public:
    VPduCutter(const VIFrReceiveMsg& frame, uint32_t frameFlags, bool hasOnePdu, bool ignoreUpdateBits)
        : mHeader(frame.GetHeader()), mData(frame.GetValidData()), mFlags((frameFlags & ~kFrRawFrame) | kFrPDU),
          mbHasOnePdu(hasOnePdu), mbIgnoreUpdateBits(ignoreUpdateBits)
    {
        mHeader.mCarrierSlot = mHeader.mMessageId;
    }

    /// Writes the event data of the PDUs. Those that got bytes to be sent are pending afterwards.
    void Cut(std::span<TDbCachePduRef> pdus) const
    {
        if (mFlags & (kFrNullFrame | kFrError))
        {
            for (TDbCachePduRef& pdu : pdus)
            {
                WriteHeader(pdu, mFlags, *pdu.mEventData);
                pdu.mbPending = false;
            }
            return;
        }
        for (TDbCachePduRef& pdu : pdus)
            pdu.mbPending = WriteHeaderAndData(pdu, *pdu.mEventData);
    }

private:
    static constexpr uint32_t kUpdateFlags = kFrPduUpdateBit | kFrPduHasUpdateBit;

    void WriteHeader(const TDbCachePduLayout& layout, uint32_t flags, VIFrReceiveMsg& pdu) const
    {
        pdu.GetHeader() = mHeader;
        pdu.mFlags = flags;
        pdu.mMessageId = layout.mPduId;
        pdu.mDataCount = pdu.mByteCount = static_cast<uint8_t>(layout.mLength);
    }

    bool WriteHeaderAndData(const TDbCachePduLayout& layout, VIFrReceiveMsg& pdu) const
    {
        const uint32_t updateFlags = GetUpdateFlags(layout);
        WriteHeader(layout, (mFlags & ~kUpdateFlags) | updateFlags, pdu);
        if ((updateFlags & kFrPduUpdateBit) == 0 && !mbIgnoreUpdateBits)
            return false;

        const int64_t available = std::ssize(mData) - layout.mOffset;
        size_t length = layout.mLength;
        if (available < layout.mLength) [[unlikely]]
        {
            // Only a PDU that has the frame to itself may come short.
            if (available <= 0 || !mbHasOnePdu)
                return false;
            length = available;
            pdu.mDataCount = static_cast<uint8_t>(available);
        }
        CopyPayload(pdu.mData, mData.data() + layout.mOffset, length);
        return true;
    }

    uint32_t GetUpdateFlags(const TDbCachePduLayout& layout) const
    {
        if (layout.mUpdateBitByte < 0)
            return kFrPduUpdateBit;
        const bool isSet =
            layout.mUpdateBitByte < std::ssize(mData) && (mData[layout.mUpdateBitByte] & layout.mUpdateBitMask) != 0;
        return isSet ? kUpdateFlags : kFrPduHasUpdateBit;
    }

    VIFrReceiveMsgHeader mHeader;
    std::span<const uint8_t> mData;
    uint32_t mFlags;
    bool mbHasOnePdu;
    bool mbIgnoreUpdateBits;
};
} // namespace

const VERudIva::IFrameOrPDU* VFlexRayDbCacheEx::MergeFrame(VIFrReceiveMsg& msg)
{
    return Extract(msg).mDbFrame;
}

VFlexRayDbCacheEx::TExtraction VFlexRayDbCacheEx::Extract(VIFrReceiveMsg& msg)
{
    const uint16_t appChannel = msg.mAppChannel;
    const uint16_t slot = msg.mMessageId;
    const uint8_t cycle = msg.mCycle;
    if (!mTables.IsPlace(appChannel, slot, cycle))
        return {};

    auto guard = mLock.HoldUpgradable();
    int32_t index = mTables.FindFrameIndexAndPrefetch(appChannel, GetSide(msg.GetSides()), slot, cycle);
    if (index == VDbCacheTables::kNoRecord) [[unlikely]]
    {
        guard.Upgrade();
        index = mTables.AddTrafficRecord(appChannel, msg.GetSides(), slot);
    }

    TDbCacheFrameRecord& record = mTables.GetFrame(index);
    const TExtraction extraction = {record.mDbObject, record.mPdus};

    uint32_t flags = (msg.mFlags & ~kFrRawFrame) | (extraction.mPdus.empty() ? 0 : kFrRawFrame);
    if (const uint32_t staticSlots = mStaticSlotCounts.Get(appChannel); staticSlots > kUnknownStaticSlotCount)
        flags = (flags & ~kFrDynamicSegment) | (slot > staticSlots ? kFrDynamicSegment : 0);

    const VPduCutter cutter(msg, flags, extraction.mPdus.size() == 1, IsPduDispatchOn(appChannel));
    record.Merge(msg, flags);
    // Only now: a wide read of the header would have to wait for this narrow write.
    msg.mFlags = flags;
    mCurrentCycles.Set(appChannel, cycle);

    cutter.Cut(extraction.mPdus);
    return extraction;
}
