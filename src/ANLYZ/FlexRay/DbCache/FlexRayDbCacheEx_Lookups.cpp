/*
 * Answers the questions that the analysis chain and other clients ask about frames and PDUs:
 * database object, packed id, senders, attached client object, PDU layout and position, current
 * cycle. GetFrame and GetPackedId first try the record of the frame extracted last, which needs no
 * search but is on offer only while the lock is off, and otherwise search the tables. The lookups
 * that search take a shared hold themselves, because FindRecord and FindRecordOfEvent take none.
 * Pointers handed out outlive that hold, so they rely on no rebuild or clear running meanwhile.
 */
#include "ANLYZ/FlexRay/DbCache/FlexRayDbCacheEx.h"
#include "QzUtils/Assert.h"
#include "VERudIvaUtils/DbLibUtils.h"

using namespace NDbCache;
using VERudIva::IFrameOrPDU;

namespace
{
// Null stands both for a missing record and for a record without a database object, so callers
// need one test only.
const IFrameOrPDU* GetDbObject(const TDbCacheRecord* record)
{
    return record ? record->mDbObject : nullptr;
}

// The record keeps the ownership: the pointer handed out is good until the client objects are
// released.
IDbCacheRecordObject* GetClientObject(const TDbCacheRecord* record)
{
    return record ? record->mClientObject.get() : nullptr;
}

/// A slot without a record that is timed in the cycle has base cycle 0 and repetition 1.
uint32_t PackedIdOf(const TDbCacheFrameRecord* record, int32_t slot, uint32_t cycle)
{
    // The record alone is not enough, as it may exist without being timed in this cycle. The OR
    // works because the packed timing leaves the bits of the slot clear.
    return record && record->mTimedCycles.Contains(cycle) ? slot | record->mPackedTiming
                                                          : PackedFrameId::Make(slot, 0, 1);
}

IFlexRayDbCache::TNodeList GetNodes(const IFrameOrPDU* object)
{
    return object ? object->GetSenders() : IFlexRayDbCache::TNodeList();
}
} // namespace

uint32_t VFlexRayDbCacheEx::GetFrameValue(uint16_t appChannel, uint8_t channelMask, int32_t slot, int32_t cycle) const
{
    const auto guard = mLock.HoldShared();
    const IFrameOrPDU* frame = GetDbObject(mTables.FindFrame(appChannel, channelMask, slot, cycle));
    return frame ? frame->GetByteLength() : 0;
}

// The last argument has no effect: the range of the id decides between PDU and frame. A negative
// id turns into a large unsigned one, so -1 is looked up as PDU 0xFFFFFFFF if the cycle is valid.
const IFrameOrPDU* VFlexRayDbCacheEx::GetFrame(uint16_t appChannel, int32_t id, uint32_t cycle, int32_t channelMask,
                                               bool) const
{
    if (const TDbCacheFrameRecord* record = FindExtractedFrame(appChannel, channelMask, id, cycle)) [[likely]]
        return record->mDbObject;
    return FindFrameElsewhere(appChannel, id, cycle, channelMask);
}

const IFrameOrPDU* VFlexRayDbCacheEx::FindFrameElsewhere(uint16_t appChannel, int32_t id, uint32_t cycle,
                                                         int32_t channelMask) const
{
    return mLock.ReadShared([=, this] { return GetDbObject(FindRecord(appChannel, channelMask, id, cycle)); });
}

const IFrameOrPDU* VFlexRayDbCacheEx::GetFrameOfEvent(const VIFrReceiveMsg& msg) const
{
    const auto guard = mLock.HoldShared();
    return GetDbObject(FindRecordOfEvent(msg));
}

void VFlexRayDbCacheEx::GetPackedId(uint32_t& packedId, int32_t slot, uint32_t cycle, uint16_t appChannel,
                                    uint8_t channelMask) const
{
    if (const TDbCacheFrameRecord* record = FindExtractedFrame(appChannel, channelMask, slot, cycle)) [[likely]]
        packedId = PackedIdOf(record, slot, cycle);
    else
        FindPackedIdElsewhere(packedId, slot, cycle, appChannel, channelMask);
}

void VFlexRayDbCacheEx::FindPackedIdElsewhere(uint32_t& packedId, int32_t slot, uint32_t cycle, uint16_t appChannel,
                                              uint8_t channelMask) const
{
    packedId = mLock.ReadShared(
        [=, this] { return PackedIdOf(mTables.FindFrame(appChannel, channelMask, slot, cycle), slot, cycle); });
}

IFlexRayDbCache::TNodeList VFlexRayDbCacheEx::GetFrameNodes(const VIFrReceiveMsg& msg) const
{
    const auto guard = mLock.HoldShared();

    // A static slot has its sender even in the cycles without a frame.
    const uint16_t slot = msg.GetSlot();
    // With a count of 60, slot 60 is answered by its owner and slot 61 by the record of its cycle.
    // A count of 0 sends every slot to the records.
    if (slot >= 1 && slot <= mStaticSlotCounts.Get(msg.mAppChannel))
        return GetNodes(mTables.FindStaticSlotOwner(msg.mAppChannel, msg.GetSides(), slot));

    const IFrameOrPDU* object = GetDbObject(FindRecordOfEvent(msg));
    // The extraction sets this flag on frames that have PDUs; for those the senders are taken from
    // the first PDU instead of the frame.
    if (!object || !msg.HasFlag(kFrRawFrame))
        return GetNodes(object);

    // The record found above is known only by its base type, which has no PDU list, so the frame
    // is looked up again.
    const TDbCacheFrameRecord* frame = mTables.FindFrame(msg.mAppChannel, msg.GetSides(), slot, msg.mCycle);
    if (!frame || frame->mPdus.empty())
        return {};
    return GetNodes(mTables.GetPduOf(frame->mPdus.front()).mDbObject);
}

IDbCacheRecordObject* VFlexRayDbCacheEx::GetRecordObjectOfDbObject(uint16_t appChannel,
                                                                   const IFrameOrPDU* dbObject) const
{
    const auto guard = mLock.HoldShared();
    // A PDU is found by its id within the channel, a frame by the identity of its database object.
    if (AsDbPdu(dbObject))
        return GetClientObject(mTables.FindPdu(appChannel, dbObject->GetId()));
    return GetClientObject(mTables.FindFrame(appChannel, dbObject));
}

IDbCacheRecordObject* VFlexRayDbCacheEx::GetRecordObject(uint16_t appChannel, uint8_t channelMask, uint32_t id,
                                                         uint32_t cycle) const
{
    const auto guard = mLock.HoldShared();
    return GetClientObject(FindRecord(appChannel, channelMask, id, cycle));
}

const TDbCachePduLayout* VFlexRayDbCacheEx::GetPduLayout(const VIFrReceiveMsg& msg) const
{
    if (!msg.IsPDU() || msg.HasFlag(kFrNullFrame))
        return nullptr;
    const auto guard = mLock.HoldShared();
    // Reduced to one side as in the extraction, so a PDU without a side still reaches the record
    // that its frame was merged into.
    const TDbCacheFrameRecord* frame =
        mTables.FindFrameOnSide(msg.mAppChannel, GetSide(msg.GetSides()), msg.mCarrierSlot, msg.mCycle);
    // Points into the frame's record, not to a copy.
    return frame ? frame->FindPdu(msg.mMessageId) : nullptr;
}

uint32_t VFlexRayDbCacheEx::GetPduPosition(const VIFrReceiveMsg& msg) const
{
    // The lookup below needs the carrier slot, a field that names no carrier in a frame.
    QZ_ASSERT(msg.IsPDU(), "msg.IsPDU()");
    const auto guard = mLock.HoldShared();
    // Searches by the mask itself, unlike GetPduLayout: a PDU without a side finds no frame here
    // and gets kNoPosition.
    const TDbCacheFrameRecord* frame = mTables.FindFrame(msg.mAppChannel, msg.GetSides(), msg.mCarrierSlot, msg.mCycle);
    const TDbCachePduRef* pdu = frame ? frame->FindPdu(msg.mMessageId) : nullptr;
    return pdu ? pdu->mPosition : kNoPosition;
}

uint32_t VFlexRayDbCacheEx::GetCurrentCycle(uint16_t appChannel) const
{
    // Takes no hold. The cycle comes from extracted frames and from records flagged kFrNoFrame.
    return mTables.HasChannel(appChannel) ? mCurrentCycles.Get(appChannel) : kNoCycle;
}

uint32_t VFlexRayDbCacheEx::GetFrameRecordIndex(uint16_t appChannel, uint32_t slot, uint32_t cycle,
                                                uint8_t channelMask) const
{
    // Channel 0 passes this test and gets its answer from the tables.
    if (appChannel > mChannelCount || !IsSlot(slot) || !IsCycle(cycle))
        return 0;
    const auto guard = mLock.HoldShared();
    // A mask with both sides asks for side A, a mask with neither for side B.
    return mTables.FindFrameNumber(appChannel, HasSide(channelMask, kSideA) ? kSideA : kSideB, slot, cycle);
}

const TDbCacheFrameRecord* VFlexRayDbCacheEx::FindExtractedFrame(uint16_t appChannel, uint32_t channelMask,
                                                                 uint32_t slot, uint32_t cycle) const
{
    // With the lock on, another thread may be extracting and changing the last place while it is
    // read here, so the caller has to search under a hold.
    if (mLock.IsEnabled()) [[unlikely]]
        return nullptr;
    const int32_t index = mLastExtraction.Find(appChannel, channelMask, slot, cycle);
    return index != VDbCacheTables::kNoRecord ? &mTables.GetFrame(index) : nullptr;
}

const TDbCacheRecord* VFlexRayDbCacheEx::FindRecord(uint16_t appChannel, uint32_t channelMask, uint32_t id,
                                                    uint32_t cycle) const
{
    // A PDU has one record for the channel, whatever the side and cycle; the cycle only has to be
    // valid. With an invalid one even a PDU id goes on to the frame lookup.
    if (id >= kFirstPduId && IsCycle(cycle))
        return mTables.FindPdu(appChannel, id);
    return mTables.FindFrame(appChannel, channelMask, id, cycle);
}

const TDbCacheRecord* VFlexRayDbCacheEx::FindRecordOfEvent(const VIFrReceiveMsg& msg) const
{
    // A small PDU id is no slot.
    if (msg.IsPDU() && msg.mMessageId < kFirstPduId)
        return nullptr;
    // The message id is the slot for a frame and the PDU id for a PDU. Without the test above, a
    // PDU with a small id would get the record of the frame in the slot of that number.
    return FindRecord(msg.mAppChannel, msg.GetSides(), msg.mMessageId, msg.mCycle);
}
