#include "ANLYZ/FlexRay/DbCache/DbCacheTables.h"

#include "QzFrameworks/Database/VERudIva.h"
#include "QzUtils/Units.h"

#include <limits>
#include <span>
#include <tuple>
#include <utility>

using namespace NDbCache;
using namespace VERudIva;

namespace
{
constexpr uint32_t kLastPduId = std::numeric_limits<decltype(VIFrReceiveMsg::mMessageId)>::max();
constexpr size_t kReservedFrameRecords = 64;

bool FitsItsFrame(const TPduPlacement& placement)
{
    const uint64_t frameLength = placement.mFrame->GetByteLength();
    const uint64_t end = uint64_t{placement.mStartBit / kBitsPerByte} + placement.mPdu->GetByteLength();
    return end <= frameLength &&
           (placement.mUpdateBit < 0 || std::cmp_less(placement.mUpdateBit / kBitsPerByte, frameLength));
}

TDbCachePduLayout MakeLayout(const TPduPlacement& placement, int32_t pduIndex)
{
    const bool hasUpdateBit = placement.mUpdateBit >= 0;
    return {
        .mPduRecordIndex = pduIndex,
        .mUpdateBitByte = hasUpdateBit ? placement.mUpdateBit / kBitsPerByte : kNoUpdateBit,
        .mLength = placement.mPdu->GetByteLength(),
        .mOffset = placement.mStartBit / kBitsPerByte,
        .mPduId = static_cast<uint16_t>(placement.mPdu->GetId()),
        .mUpdateBitMask = static_cast<uint8_t>(hasUpdateBit ? 0x80 >> placement.mUpdateBit % kBitsPerByte : 0),
        .mbPending = false,
    };
}

/// PDUs of the same id share their position.
void NumberPdus(std::span<TDbCachePduRef> pdus, std::vector<uint16_t>& scratchIds)
{
    scratchIds.clear();
    for (const TDbCachePduRef& pdu : pdus)
        scratchIds.push_back(pdu.mPduId);
    std::sort(scratchIds.begin(), scratchIds.end());
    const auto end = std::unique(scratchIds.begin(), scratchIds.end());
    for (TDbCachePduRef& pdu : pdus)
        pdu.mPosition = std::lower_bound(scratchIds.begin(), end, pdu.mPduId) - scratchIds.begin();
}

/// Takes each record once, where it is first named.
class VFirstComeOrder
{
public:
    explicit VFirstComeOrder(size_t recordCount) : mbTaken(recordCount) { mOrder.reserve(recordCount); }

    void Take(int32_t index)
    {
        if (index != VDbCacheTables::kNoRecord && !mbTaken[index])
        {
            mbTaken[index] = true;
            mOrder.push_back(index);
        }
    }

    bool HasAll() const { return mOrder.size() == mbTaken.size(); }

    /// Adds the records that were never named, in the order of their places.
    std::vector<int32_t> Finish()
    {
        for (int32_t index = 0; !HasAll(); ++index)
            Take(index);
        return std::move(mOrder);
    }

private:
    std::vector<int32_t> mOrder;
    /// A byte for each record: a bit of its own would cost every test a shift and a mask.
    std::vector<uint8_t> mbTaken;
};

/// True when each record keeps the place in which it was made, as when a database lists its frames slot by slot.
bool KeepsEveryPlace(const std::vector<int32_t>& order)
{
    for (size_t position = 0; position < order.size(); ++position)
    {
        if (order[position] != static_cast<int32_t>(position))
            return false;
    }
    return true;
}

/// The place of each record in `order`, by the record's number.
std::vector<int32_t> GetPositions(const std::vector<int32_t>& order)
{
    std::vector<int32_t> positions(order.size());
    for (size_t position = 0; position < order.size(); ++position)
        positions[order[position]] = static_cast<int32_t>(position);
    return positions;
}

/// The size of a table that must reach `needed` entries, at most `limit`. Doubling keeps a table of entries made one by
/// one from growing on every entry.
size_t GetGrownSize(size_t size, size_t needed, size_t limit)
{
    return std::min(std::max(needed, 2 * size), limit);
}

void Renumber(std::span<int32_t> indexes, const std::vector<int32_t>& positions)
{
    for (int32_t& index : indexes)
    {
        if (index != VDbCacheTables::kNoRecord)
            index = positions[index];
    }
}
} // namespace

void VDbCacheTables::Reset(uint16_t channelCount, uint8_t dataFill)
{
    ReleaseClientObjects();
    mChannelCount = std::min(channelCount, kMaxFlexRayChannels);
    mDataFill = dataFill;
    for (TChannelTables& channel : mChannels)
        channel.Clear();
    mFrames.clear();
    mFrames.reserve(kReservedFrameRecords);
    mbPrefetches = false;
    mPdus.clear();
    mNewFrames.clear();
    mNewPdus.clear();
    mNewPduRefs.clear();
    mFillBytes.assign(kMaxPayloadBytes, dataFill);
    mPduRefs.clear();
    mPduPlaces.clear();
    mPduEventData.clear();
}

void VDbCacheTables::AddNetwork(const IDBNetwork& network, uint16_t appChannel, uint32_t staticSlotCount)
{
    TChannelTables& channel = mChannels[appChannel - 1];
    for (TSideTables& side : channel.mSides)
        side.mStaticSlotOwners.resize(std::min<uint32_t>(staticSlotCount, kMaxSlotId));

    for (const IFlexRayFrame* frame : network.GetFrames())
        AddFrame(channel, *frame);
    for (const IFlexRayPDU* pdu : network.GetPdus())
        AddPdu(channel, *pdu);
}

void VDbCacheTables::Complete()
{
    MakeFillBytes();
    const std::vector<int32_t> order = GetArrivalOrder();
    LayOutFrames(order);
    LayOutPdus(order);
    mNewFrames.clear();
    mNewPdus.clear();
    mNewPduRefs.clear();
}

int32_t VDbCacheTables::AddTrafficRecord(uint16_t appChannel, uint8_t channelMask, uint32_t slot)
{
    const auto frameIndex = static_cast<int32_t>(mFrames.size());
    AppendFrameRecord(frameIndex, channelMask, kMaxPayloadBytes);
    for (Side side : kSides)
    {
        if (side != GetSide(channelMask) && channelMask != kChannelMaskAB)
            continue;
        mChannels[appChannel - 1].mSides[side].Fill(slot, frameIndex);
    }
    return frameIndex;
}

void VDbCacheTables::ReleaseClientObjects()
{
    // Cleared first: an object that attaches another while it is released sets it again.
    if (!std::exchange(mbHasClientObjects, false))
        return;
    // In the order in which the records were made: frames, then PDUs.
    const auto release = [](auto& records)
    {
        std::vector<TDbCacheRecord*> holders;
        for (TDbCacheRecord& record : records)
        {
            if (record.mClientObject)
                holders.push_back(&record);
        }
        std::sort(holders.begin(), holders.end(),
                  [](auto* left, auto* right) { return left->mNumber < right->mNumber; });
        for (TDbCacheRecord* record : holders)
            record->mClientObject.reset();
    };
    release(mFrames);
    release(mPdus);
}

void VDbCacheTables::AttachClientObject(TDbCacheRecord& record, TClientObject object)
{
    std::ignore = record.mClientObject.release();
    record.mClientObject = std::move(object);
    mbHasClientObjects = true;
}

const TDbCacheFrameRecord* VDbCacheTables::FindFrame(uint16_t appChannel, const IFrameOrPDU* dbFrame) const
{
    if (!HasChannel(appChannel))
        return nullptr;
    const auto& indexes = mChannels[appChannel - 1].mFrameIndexOfObject;
    const auto found = indexes.find(dbFrame);
    return found != indexes.end() ? &mFrames[found->second] : nullptr;
}

int32_t VDbCacheTables::FindPduIndex(uint16_t appChannel, uint32_t pduId) const
{
    if (!HasChannel(appChannel) || pduId < kFirstPduId)
        return kNoRecord;
    const auto& indexes = mChannels[appChannel - 1].mPduIndexes;
    return pduId - kFirstPduId < indexes.size() ? indexes[pduId - kFirstPduId] : kNoRecord;
}

const TDbCachePduRecord* VDbCacheTables::FindPdu(uint16_t appChannel, uint32_t pduId) const
{
    const int32_t index = FindPduIndex(appChannel, pduId);
    return index != kNoRecord ? &mPdus[index] : nullptr;
}

const IFrameOrPDU* VDbCacheTables::FindStaticSlotOwner(uint16_t appChannel, uint32_t channelMask, uint32_t slot) const
{
    if (!HasChannel(appChannel) || !IsSlot(slot))
        return nullptr;
    for (Side side : kSides)
    {
        const auto& owners = mChannels[appChannel - 1].mSides[side].mStaticSlotOwners;
        if (HasSide(channelMask, side) && slot <= owners.size() && owners[slot - 1])
            return owners[slot - 1];
    }
    return nullptr;
}

void VDbCacheTables::TChannelTables::Clear()
{
    for (TSideTables& side : mSides)
    {
        for (std::vector<int32_t>& slots : side.mFrameIndexes)
            slots.clear();
        side.mStaticSlotOwners.clear();
        side.mSoleEntrants.clear();
    }
    mPduIndexes.clear();
    mFrameIndexOfObject.clear();
}

void VDbCacheTables::TSideTables::Enter(uint32_t slot, VCycleSet cycles, int32_t frameIndex)
{
    Grow(slot);
    if (slot > mSoleEntrants.size())
        mSoleEntrants.resize(mFrameIndexes.front().size());
    TSoleEntrant& entrant = mSoleEntrants[slot - 1];
    if (entrant.mFrameIndex == frameIndex)
    {
        if (entrant.mCycles.Contains(cycles))
            return;
        entrant.mCycles |= cycles;
    }
    else
    {
        entrant = {entrant.mFrameIndex == kNoRecord ? frameIndex : TSoleEntrant::kMany, cycles};
    }
    for (uint32_t cycle : cycles)
        mFrameIndexes[cycle][slot - 1] = frameIndex;
}

void VDbCacheTables::TSideTables::Fill(uint32_t slot, int32_t frameIndex)
{
    Grow(slot);
    for (std::vector<int32_t>& slots : mFrameIndexes)
    {
        if (slots[slot - 1] == kNoRecord)
            slots[slot - 1] = frameIndex;
    }
}

void VDbCacheTables::TSideTables::Grow(uint32_t slot)
{
    const size_t size = mFrameIndexes.front().size();
    if (slot <= size)
        return;
    // Slots that have no frame have no record.
    const size_t grownSize = GetGrownSize(size, slot, kMaxSlotId);
    for (std::vector<int32_t>& slots : mFrameIndexes)
        slots.resize(grownSize, kNoRecord);
}

void VDbCacheTables::Prefetch(const VIFrReceiveMsg& frame) const
{
    // A channel's frames come slot by slot and read its indexes a line at a time; the next line is asked for while the
    // frames of this one come: a tenth less time a frame on the large clusters. The records and the event data that
    // the next frames lead to are not asked for: that took more time than it saved.
    const std::vector<int32_t>& slots = GetFrameIndexes(frame.mAppChannel, GetSide(frame.GetSides()), frame.mCycle);
    constexpr size_t kIndexesPerLine = kCacheLineBytes / sizeof(int32_t);
    if (const size_t ahead = frame.mMessageId - 1 + kIndexesPerLine; ahead < slots.size())
        __builtin_prefetch(&slots[ahead]);
}

std::span<const uint8_t> VDbCacheTables::GetFillBytes(uint32_t byteLength) const
{
    return std::span(mFillBytes).first(byteLength);
}

void VDbCacheTables::MakeFillBytes()
{
    // No record shows the bytes yet, so they may move.
    size_t longest = mFillBytes.size();
    for (const TNewFrame& frame : mNewFrames)
        longest = std::max<size_t>(longest, frame.mByteLength);
    for (const TNewPdu& pdu : mNewPdus)
        longest = std::max<size_t>(longest, pdu.mByteLength);
    mFillBytes.resize(longest, mDataFill);
}

TDbCacheFrameRecord& VDbCacheTables::AppendFrameRecord(int32_t number, uint32_t channelMask, uint32_t byteLength)
{
    TDbCacheFrameRecord& record = mFrames.emplace_back();
    record.mNumber = number;
    mbPrefetches = mFrames.size() > kFrameRecordsThatStayCached;
    record.mChannelMask = static_cast<uint8_t>(channelMask);
    record.mInitialData = GetFillBytes(byteLength);
    return record;
}

int32_t VDbCacheTables::GetFrameIndex(TChannelTables& channel, const IFlexRayFrame& frame)
{
    const auto [entry, isNew] = channel.mFrameIndexOfObject.try_emplace(&frame);
    if (isNew)
    {
        entry->second = static_cast<int32_t>(mNewFrames.size());
        mNewFrames.push_back({
            .mFrame = &frame,
            .mByteLength = frame.GetByteLength(),
            .mChannelMask = frame.GetChannelMask(),
            .mPackedTiming = PackedFrameId::Make(0, frame.GetBaseCycle(), frame.GetCycleRepetition()),
        });
    }
    return entry->second;
}

void VDbCacheTables::EnterFrame(TChannelTables& channel, int32_t frameIndex, uint32_t channelMask, uint32_t slot,
                                VCycleSet cycles)
{
    if (!IsSlot(slot))
        return;
    for (Side side : kSides)
    {
        if (!HasSide(channelMask, side))
            continue;
        TSideTables& tables = channel.mSides[side];
        if (slot <= tables.mStaticSlotOwners.size())
            tables.mStaticSlotOwners[slot - 1] = mNewFrames[frameIndex].mFrame;
        tables.Enter(slot, cycles, frameIndex);
    }
}

void VDbCacheTables::AddFrame(TChannelTables& channel, const IFlexRayFrame& frame)
{
    const int32_t frameIndex = GetFrameIndex(channel, frame);
    const VCycleSet cycles(frame.GetBaseCycle(), frame.GetCycleRepetition());
    if (IsCycle(frame.GetBaseCycle()))
        mNewFrames[frameIndex].mTimedCycles = cycles;
    for (const TSlotAssignment& assignment : frame.GetSlotAssignments())
        EnterFrame(channel, frameIndex, frame.GetChannelMask(), assignment.mSlotId, cycles);
}

void VDbCacheTables::AddPdu(TChannelTables& channel, const IFlexRayPDU& pdu)
{
    const auto placements = pdu.GetPlacements();
    if (placements.empty() || !std::all_of(placements.begin(), placements.end(), FitsItsFrame))
        return;

    const auto pduIndex = static_cast<int32_t>(mNewPdus.size());
    mNewPdus.push_back({.mPdu = &pdu, .mByteLength = pdu.GetByteLength()});

    if (const uint32_t id = pdu.GetId(); id >= kFirstPduId && id <= kLastPduId)
    {
        // Ids that have no record have none in the table either.
        std::vector<int32_t>& indexes = channel.mPduIndexes;
        if (const size_t place = id - kFirstPduId; place >= indexes.size())
            indexes.resize(GetGrownSize(indexes.size(), place + 1, kLastPduId - kFirstPduId + 1), kNoRecord);
        indexes[id - kFirstPduId] = pduIndex;
    }

    for (const TPduPlacement& placement : placements)
        AddPlacement(channel, placement, pduIndex);
}

void VDbCacheTables::AddPlacement(TChannelTables& channel, const TPduPlacement& placement, int32_t pduIndex)
{
    const IFlexRayFrame& frame = *placement.mFrame;
    const int32_t frameIndex = GetFrameIndex(channel, frame);

    // A PDU may reach the other side in another frame. This frame must not take that side's place.
    const uint32_t sides = placement.mPdu->GetChannelMask() & frame.GetChannelMask();
    for (const auto& [slot, baseCycle, repetition] : frame.GetSlotAssignments())
        EnterFrame(channel, frameIndex, sides, slot,
                   {repetition != 0 ? baseCycle % repetition : baseCycle, repetition});

    // The PDU records are made in order, so appending keeps each frame's list sorted.
    TNewFrame& newFrame = mNewFrames[frameIndex];
    if (newFrame.mLastPdu != pduIndex)
    {
        newFrame.mLastPdu = pduIndex;
        ++newFrame.mPduCount;
        mNewPduRefs.push_back({frameIndex, {MakeLayout(placement, pduIndex)}});
    }
}

std::vector<int32_t> VDbCacheTables::GetArrivalOrder() const
{
    size_t slotCount = 0;
    for (const TChannelTables& channel : mChannels)
    {
        for (const TSideTables& side : channel.mSides)
            slotCount = std::max(slotCount, side.mFrameIndexes.front().size());
    }

    VFirstComeOrder order(mNewFrames.size());
    // Most frames come in every cycle, and the first cycle has brought them all.
    for (uint32_t cycle = 0; cycle < kCycleCount && !order.HasAll(); ++cycle)
    {
        for (size_t slot = 0; slot < slotCount; ++slot)
        {
            for (const TChannelTables& channel : std::span(mChannels).first(mChannelCount))
            {
                for (const TSideTables& side : channel.mSides)
                {
                    const std::vector<int32_t>& slots = side.mFrameIndexes[cycle];
                    if (slot < slots.size())
                        order.Take(slots[slot]);
                }
            }
        }
    }
    return order.Finish();
}

void VDbCacheTables::LayOutFrames(const std::vector<int32_t>& order)
{
    mFrames.reserve(order.size());
    for (const int32_t index : order)
    {
        const TNewFrame& newFrame = mNewFrames[index];
        TDbCacheFrameRecord& record = AppendFrameRecord(index, newFrame.mChannelMask, newFrame.mByteLength);
        record.mDbObject = newFrame.mFrame;
        record.mPackedTiming = newFrame.mPackedTiming;
        record.mTimedCycles = newFrame.mTimedCycles;
    }

    if (KeepsEveryPlace(order))
        return;
    const std::vector<int32_t> positions = GetPositions(order);
    for (TChannelTables& channel : mChannels)
    {
        for (TSideTables& side : channel.mSides)
        {
            for (std::vector<int32_t>& slots : side.mFrameIndexes)
                Renumber(slots, positions);
        }
        for (auto& [object, index] : channel.mFrameIndexOfObject)
            index = positions[index];
    }
}

void VDbCacheTables::LayOutPdus(const std::vector<int32_t>& order)
{
    // The lists lie one after the other in the order of the frame records.
    uint32_t refCount = 0;
    for (const int32_t index : order)
    {
        mNewFrames[index].mFirstPdu = refCount;
        refCount += mNewFrames[index].mPduCount;
    }
    // Reserved at once, so that the lists stay where they are. Mostly the entries were made frame by frame in the
    // order of the records already, and go over as they are.
    mPduRefs.reserve(refCount);
    if (KeepsEveryPlace(order) && std::ranges::is_sorted(mNewPduRefs, {}, &TNewPduRef::mFrameIndex))
    {
        for (const TNewPduRef& ref : mNewPduRefs)
            mPduRefs.push_back(ref.mPdu);
    }
    else
    {
        mPduRefs.resize(refCount);
        for (const TNewPduRef& ref : mNewPduRefs)
            mPduRefs[mNewFrames[ref.mFrameIndex].mFirstPdu++] = ref.mPdu;
    }

    VFirstComeOrder pduOrder(mNewPdus.size());
    for (const TDbCachePduRef& pdu : mPduRefs)
        pduOrder.Take(pdu.mPduRecordIndex);
    const std::vector<int32_t> placeOrder = pduOrder.Finish();
    mPdus.reserve(placeOrder.size());
    for (const int32_t index : placeOrder)
    {
        TDbCachePduRecord& record = mPdus.emplace_back();
        record.mDbObject = mNewPdus[index].mPdu;
        record.mNumber = index;
        record.mInitialData = GetFillBytes(mNewPdus[index].mByteLength);
    }
    mPduPlaces = GetPositions(placeOrder);
    if (!KeepsEveryPlace(placeOrder))
    {
        for (TChannelTables& channel : mChannels)
            Renumber(channel.mPduIndexes, mPduPlaces);
    }

    const std::vector<VIFrReceiveMsg*> eventData = MakePduEventData();
    std::vector<uint16_t> scratchIds;
    TDbCachePduRef* begin = mPduRefs.data();
    for (size_t position = 0; position < order.size(); ++position)
    {
        const std::span pdus(begin, mNewFrames[order[position]].mPduCount);
        NumberPdus(pdus, scratchIds);
        for (TDbCachePduRef& pdu : pdus)
            pdu.mEventData = eventData[mPduPlaces[pdu.mPduRecordIndex]];
        mFrames[position].mPdus = {pdus.data(), pdus.data() + pdus.size()};
        mFrames[position].NotePlainCut();
        begin += pdus.size();
    }
}

std::vector<VIFrReceiveMsg*> VDbCacheTables::MakePduEventData()
{
    constexpr auto wordsFor = [](size_t bytes) { return (bytes + sizeof(uint64_t) - 1) / sizeof(uint64_t); };
    // Where the data of each record starts, and at the end where that of the last one ends.
    std::vector<size_t> firstWords;
    firstWords.reserve(mPdus.size() + 1);
    size_t wordCount = 0;
    for (const TDbCachePduRecord& record : mPdus)
    {
        firstWords.push_back(wordCount);
        wordCount += wordsFor(sizeof(VIFrReceiveMsgHeader) + GetPduRoom(mNewPdus[record.mNumber].mByteLength));
    }
    firstWords.push_back(wordCount);
    const size_t allWords = wordCount + wordsFor(sizeof(VIFrReceiveMsg) - sizeof(VIFrReceiveMsgHeader));
    mPduEventData.clear();
    mPduEventData.reserve(allWords);

    // Each record is zeroed right before its header is made in it, so that a large table is written once. A record
    // ends with its payload, as that of a clone does.
    std::vector<VIFrReceiveMsg*> eventData;
    eventData.reserve(mPdus.size());
    for (size_t place = 0; place < mPdus.size(); ++place)
    {
        mPduEventData.resize(firstWords[place + 1]);
        eventData.push_back(
            static_cast<VIFrReceiveMsg*>(::new (&mPduEventData[firstWords[place]]) VIFrReceiveMsgHeader));
    }
    mPduEventData.resize(allWords);
    return eventData;
}
