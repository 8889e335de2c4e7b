#include "ANLYZ/FlexRay/DbCache/DbCacheTables.h"

#include "QzFrameworks/Database/VERudIva.h"
#include "QzUtils/Units.h"

#include <limits>
#include <span>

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
void NumberPdus(TDbCachePduList& pdus, std::vector<uint16_t>& scratchIds)
{
    scratchIds.clear();
    for (const TDbCachePduRef& pdu : pdus)
        scratchIds.push_back(pdu.mPduId);
    std::sort(scratchIds.begin(), scratchIds.end());
    const auto end = std::unique(scratchIds.begin(), scratchIds.end());
    for (TDbCachePduRef& pdu : pdus)
        pdu.mPosition = std::lower_bound(scratchIds.begin(), end, pdu.mPduId) - scratchIds.begin();
}

[[gnu::always_inline]] inline void PrefetchStartOf(const VIFrReceiveMsg& msg)
{
    __builtin_prefetch(&msg);
    __builtin_prefetch(msg.mData);
}
} // namespace

void VDbCacheTables::Reset(uint16_t channelCount, uint8_t dataFill)
{
    ReleaseClientObjects();
    mChannelCount = std::min(channelCount, kMaxFlexRayChannels);
    mDataFill = dataFill;
    mChannels = {};
    mFrames.clear();
    mFrames.reserve(kReservedFrameRecords);
    mbPrefetches = false;
    mPdus.clear();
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

void VDbCacheTables::LinkPdus()
{
    std::vector<uint16_t> scratchIds;
    for (TDbCacheFrameRecord& record : mFrames)
    {
        NumberPdus(record.mPdus, scratchIds);
        for (TDbCachePduRef& pdu : record.mPdus)
            pdu.mEventData = &mPdus[pdu.mPduRecordIndex].mMerged;
        record.NotePlainCut();
    }
}

int32_t VDbCacheTables::AddTrafficRecord(uint16_t appChannel, uint8_t channelMask, uint32_t slot)
{
    const int32_t frameIndex = AppendFrameRecord(channelMask, kMaxPayloadBytes);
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
    for (TDbCacheFrameRecord& record : mFrames)
        record.mClientObject.reset();
    for (TDbCachePduRecord& record : mPdus)
        record.mClientObject.reset();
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

void VDbCacheTables::TSideTables::Enter(uint32_t slot, VCycleSet cycles, int32_t frameIndex)
{
    Grow(slot);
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
    // Slots that have no frame have no record. Doubling keeps the tables of slots entered one by one from growing on
    // every slot.
    const size_t grownSize = std::min<size_t>(std::max<size_t>(slot, 2 * size), kMaxSlotId);
    for (std::vector<int32_t>& slots : mFrameIndexes)
        slots.resize(grownSize, kNoRecord);
}

void VDbCacheTables::Prefetch(const VIFrReceiveMsg& frame) const
{
    const auto& slots = mChannels[frame.mAppChannel - 1].mSides[GetSide(frame.GetSides())].mFrameIndexes[frame.mCycle];
    const size_t next = frame.mMessageId;

    // A place leads to its record, that to its PDU list and that to the PDU records. Each is asked for one slot
    // earlier than what it leads to.
    if (next + 3 >= slots.size())
        return;
    __builtin_prefetch(&slots[next + 3]);
    if (const int32_t index = slots[next + 2]; index != kNoRecord)
    {
        __builtin_prefetch(&mFrames[index]);
        __builtin_prefetch(&mFrames[index].mMerged);
    }
    if (const int32_t index = slots[next + 1]; index != kNoRecord)
    {
        // A frame mostly brings as many bytes as the last one of its slot, and an empty one writes no payload.
        const TDbCacheFrameRecord& record = mFrames[index];
        if (record.mMerged.mByteCount != 0)
            __builtin_prefetch(record.mMerged.mData);
        // The list starts on a line.
        const std::span<const std::byte> refs = std::as_bytes(std::span(record.mPdus));
        for (size_t line = 0; line < refs.size(); line += kCacheLineBytes)
            __builtin_prefetch(&refs[line]);
    }
    if (const int32_t index = slots[next]; index != kNoRecord)
    {
        for (const TDbCachePduRef& pdu : mFrames[index].mPdus)
            PrefetchStartOf(*pdu.mEventData);
    }
}

int32_t VDbCacheTables::AppendFrameRecord(uint32_t channelMask, uint32_t byteLength)
{
    TDbCacheFrameRecord& record = mFrames.emplace_back();
    mbPrefetches = mFrames.size() > kFrameRecordsThatStayCached;
    record.mChannelMask = static_cast<uint8_t>(channelMask);
    record.mInitialData.assign(byteLength, mDataFill);
    return static_cast<int32_t>(mFrames.size() - 1);
}

int32_t VDbCacheTables::GetFrameIndex(TChannelTables& channel, const IFlexRayFrame& frame)
{
    const auto [entry, isNew] = channel.mFrameIndexOfObject.try_emplace(&frame);
    if (isNew)
    {
        entry->second = AppendFrameRecord(frame.GetChannelMask(), frame.GetByteLength());
        TDbCacheFrameRecord& record = mFrames.back();
        record.mDbObject = &frame;
        record.mPackedTiming = PackedFrameId::Make(0, frame.GetBaseCycle(), frame.GetCycleRepetition());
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
            tables.mStaticSlotOwners[slot - 1] = mFrames[frameIndex].mDbObject;
        tables.Enter(slot, cycles, frameIndex);
    }
}

void VDbCacheTables::AddFrame(TChannelTables& channel, const IFlexRayFrame& frame)
{
    const int32_t frameIndex = GetFrameIndex(channel, frame);
    const VCycleSet cycles(frame.GetBaseCycle(), frame.GetCycleRepetition());
    if (IsCycle(frame.GetBaseCycle()))
        mFrames[frameIndex].mTimedCycles = cycles;
    for (const TSlotAssignment& assignment : frame.GetSlotAssignments())
        EnterFrame(channel, frameIndex, frame.GetChannelMask(), assignment.mSlotId, cycles);
}

void VDbCacheTables::AddPdu(TChannelTables& channel, const IFlexRayPDU& pdu)
{
    const auto placements = pdu.GetPlacements();
    if (placements.empty() || !std::all_of(placements.begin(), placements.end(), FitsItsFrame))
        return;

    const auto pduIndex = static_cast<int32_t>(mPdus.size());
    TDbCachePduRecord& record = mPdus.emplace_back();
    record.mDbObject = &pdu;
    record.mInitialData.assign(pdu.GetByteLength(), mDataFill);

    if (const uint32_t id = pdu.GetId(); id >= kFirstPduId && id <= kLastPduId)
    {
        if (id - kFirstPduId >= channel.mPduIndexes.size())
            channel.mPduIndexes.resize(id - kFirstPduId + 1, kNoRecord);
        channel.mPduIndexes[id - kFirstPduId] = pduIndex;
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

    // The PDU records are made in order, so appending keeps the list sorted.
    TDbCachePduList& pdus = mFrames[frameIndex].mPdus;
    pdus.reserve(frame.GetPlacements().size());
    if (pdus.empty() || pdus.back().mPduRecordIndex != pduIndex)
        pdus.push_back({MakeLayout(placement, pduIndex)});
}
