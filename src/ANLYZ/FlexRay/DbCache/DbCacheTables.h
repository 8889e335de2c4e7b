#pragma once

#include "ANLYZ/FlexRay/DbCache/DbCacheRecords.h"

#include <unordered_map>

namespace VERudIva
{
class IFlexRayFrame;
class IFlexRayPDU;
struct TPduPlacement;
} // namespace VERudIva

/// The records of the extended cache and the tables that lead to them. The tables hold indexes, so that the array of
/// frame records may grow. Every lookup checks its arguments; nothing here locks.
class VDbCacheTables
{
public:
    static constexpr int32_t kNoRecord = -1;

    /// Forgets every record and makes empty tables for that many channels.
    void Reset(uint16_t channelCount, uint8_t dataFill);
    /// Only after a Reset, and only for a channel that has tables.
    void AddNetwork(const VERudIva::IDBNetwork& network, uint16_t appChannel, uint32_t staticSlotCount);
    /// Lays the records out in the order in which a cycle brings their frames and completes the PDU lists, after the
    /// last network.
    void Complete();
    /// Makes a record for a frame that the database does not know. The place must be in range.
    int32_t AddTrafficRecord(uint16_t appChannel, uint8_t channelMask, uint32_t slot);
    void ReleaseClientObjects();
    /// Gives the record the client's object in place of the one that it holds, which the client answers for.
    void AttachClientObject(TDbCacheRecord& record, TClientObject object);

    // The channel count is at most the number of channels, so IsChannel adds only the lower bound; but it tells the
    // compiler so, and the same test in what follows (the current cycles, the static-slot counts) goes.
    bool HasChannel(uint16_t appChannel) const
    {
        return NDbCache::IsChannel(appChannel) && appChannel <= mChannelCount;
    }

    bool IsPlace(uint16_t appChannel, uint32_t slot, uint32_t cycle) const
    {
        return HasChannel(appChannel) && NDbCache::IsSlot(slot) && NDbCache::IsCycle(cycle);
    }

    int32_t FindFrameIndex(uint16_t appChannel, NDbCache::Side side, uint32_t slot, uint32_t cycle) const
    {
        if (!IsPlace(appChannel, slot, cycle))
            return kNoRecord;
        const auto& slots = mChannels[appChannel - 1].mSides[side].mFrameIndexes[cycle];
        return slot <= slots.size() ? slots[slot - 1] : kNoRecord;
    }

    /// For the extraction, and only for a place that is in range.
    int32_t FindFrameIndexInRange(uint16_t appChannel, NDbCache::Side side, uint32_t slot, uint32_t cycle) const
    {
        const std::vector<int32_t>& slots = GetFrameIndexes(appChannel, side, cycle);
        return slot <= slots.size() ? slots[slot - 1] : kNoRecord;
    }

    /// Tables too large for the processor's caches make every step of an extraction wait for memory, so the indexes
    /// that the frames after this one read are fetched ahead. Only for a frame that has a record.
    void PrefetchAfter(const VIFrReceiveMsg& frame) const
    {
        if (mbPrefetches) [[unlikely]]
            Prefetch(frame);
    }

    /// The number of the record in a place, in the order in which the records were made; kNoRecord for none.
    int32_t FindFrameNumber(uint16_t appChannel, NDbCache::Side side, uint32_t slot, uint32_t cycle) const
    {
        const int32_t index = FindFrameIndex(appChannel, side, slot, cycle);
        return index != kNoRecord ? mFrames[index].mNumber : kNoRecord;
    }

    const TDbCacheFrameRecord* FindFrameOnSide(uint16_t appChannel, NDbCache::Side side, uint32_t slot,
                                               uint32_t cycle) const
    {
        const int32_t index = FindFrameIndex(appChannel, side, slot, cycle);
        return index != kNoRecord ? &mFrames[index] : nullptr;
    }

    /// Tries the sides of the mask, A first.
    const TDbCacheFrameRecord* FindFrame(uint16_t appChannel, uint32_t channelMask, uint32_t slot, uint32_t cycle) const
    {
        const TDbCacheFrameRecord* record = nullptr;
        if (channelMask & kChannelMaskA)
            record = FindFrameOnSide(appChannel, NDbCache::kSideA, slot, cycle);
        if (!record && (channelMask & kChannelMaskB))
            record = FindFrameOnSide(appChannel, NDbCache::kSideB, slot, cycle);
        return record;
    }

    const TDbCacheFrameRecord* FindFrame(uint16_t appChannel, const VERudIva::IFrameOrPDU* dbFrame) const;
    int32_t FindPduIndex(uint16_t appChannel, uint32_t pduId) const;
    const TDbCachePduRecord* FindPdu(uint16_t appChannel, uint32_t pduId) const;
    /// The frame that the database put last into a static slot, whatever the cycle. Tries side A first.
    const VERudIva::IFrameOrPDU* FindStaticSlotOwner(uint16_t appChannel, uint32_t channelMask, uint32_t slot) const;

    TDbCacheFrameRecord& GetFrame(int32_t index) { return mFrames[index]; }
    const TDbCacheFrameRecord& GetFrame(int32_t index) const { return mFrames[index]; }
    TDbCachePduRecord& GetPdu(int32_t index) { return mPdus[index]; }
    const TDbCachePduRecord& GetPdu(int32_t index) const { return mPdus[index]; }
    /// A PDU ref names its record by the record's number, as the layout that callers read does.
    const TDbCachePduRecord& GetPduOf(const TDbCachePduLayout& pdu) const
    {
        return mPdus[mPduPlaces[pdu.mPduRecordIndex]];
    }

private:
    static constexpr size_t kFrameRecordsThatStayCached = 1024;

    struct TSideTables
    {
        /// Both grow the tables up to the slot. `Fill` enters the record in the cycles that have none.
        void Enter(uint32_t slot, NDbCache::VCycleSet cycles, int32_t frameIndex);
        void Fill(uint32_t slot, int32_t frameIndex);
        /// Every cycle has the same slots.
        void Grow(uint32_t slot);

        /// The one record that has entered itself in a slot so far, and the cycles in which it did.
        struct TSoleEntrant
        {
            static constexpr int32_t kMany = -2;

            int32_t mFrameIndex = kNoRecord;
            NDbCache::VCycleSet mCycles{};
        };

        /// By cycle, then slot - 1: the frames of one cycle come slot by slot, and their indexes lie side by side.
        std::array<std::vector<int32_t>, kCycleCount> mFrameIndexes;
        std::vector<const VERudIva::IFrameOrPDU*> mStaticSlotOwners; ///< by slot - 1
        /// By slot - 1, until the records are laid out. Each PDU of a frame enters the frame again, mostly in the very
        /// places that it holds already and no other record has taken.
        std::vector<TSoleEntrant> mSoleEntrants;
    };

    struct TChannelTables
    {
        /// Keeps the memory of the tables for the next rebuild.
        void Clear();

        std::array<TSideTables, NDbCache::kSides.size()> mSides;
        std::vector<int32_t> mPduIndexes; ///< by id - 2048
        std::unordered_map<const VERudIva::IFrameOrPDU*, int32_t> mFrameIndexOfObject;
    };

    /// What a frame record is made of, until the records are laid out. What the record takes from the database is read
    /// while the frame is at hand: the frames of a large database no longer are in the processor's caches when the
    /// records are laid out, and each would cost a wait for memory again.
    struct TNewFrame
    {
        const VERudIva::IFlexRayFrame* mFrame;
        uint32_t mByteLength = 0;
        uint32_t mChannelMask = 0;
        /// Base cycle and repetition, as in a packed id.
        uint32_t mPackedTiming = 0;
        NDbCache::VCycleSet mTimedCycles{};
        /// The PDU record last put into the list, which a PDU placed twice in the frame finds there.
        int32_t mLastPdu = kNoRecord;
        uint32_t mPduCount = 0;
        /// Where the list goes in the PDU lists of all frames.
        uint32_t mFirstPdu = 0;
    };

    /// A PDU record until the records are laid out, with its length read while the PDU is at hand, as for a frame.
    struct TNewPdu
    {
        const VERudIva::IFlexRayPDU* mPdu;
        uint32_t mByteLength;
    };

    /// One entry of a frame's PDU list, until the lists are laid out.
    struct TNewPduRef
    {
        int32_t mFrameIndex;
        TDbCachePduRef mPdu;
    };

    /// Only for a place that is in range.
    const std::vector<int32_t>& GetFrameIndexes(uint16_t appChannel, NDbCache::Side side, uint32_t cycle) const
    {
        return mChannels[appChannel - 1].mSides[side].mFrameIndexes[cycle];
    }
    // Called only from other files: where the compiler sees the body, it takes the prefetches for work without effect
    // and drops the call.
    void Prefetch(const VIFrReceiveMsg& frame) const;
    std::span<const uint8_t> GetFillBytes(uint32_t byteLength) const;
    /// Before the records that show them are made.
    void MakeFillBytes();
    TDbCacheFrameRecord& AppendFrameRecord(int32_t number, uint32_t channelMask, uint32_t byteLength);
    /// The index of the frame's record on this channel, which is noted for making when there is none.
    int32_t GetFrameIndex(TChannelTables& channel, const VERudIva::IFlexRayFrame& frame);
    void EnterFrame(TChannelTables& channel, int32_t frameIndex, uint32_t channelMask, uint32_t slot,
                    NDbCache::VCycleSet cycles);
    void AddFrame(TChannelTables& channel, const VERudIva::IFlexRayFrame& frame);
    void AddPdu(TChannelTables& channel, const VERudIva::IFlexRayPDU& pdu);
    void AddPlacement(TChannelTables& channel, const VERudIva::TPduPlacement& placement, int32_t pduIndex);
    /// The frame records in the order in which a cycle brings them: slot by slot, and channel by channel in a slot.
    std::vector<int32_t> GetArrivalOrder() const;
    /// Each record is made where it stays, so that a large table is written once.
    void LayOutFrames(const std::vector<int32_t>& order);
    /// The PDU records in the order of the frame records that carry them, and the lists in that order too.
    void LayOutPdus(const std::vector<int32_t>& order);
    /// Makes the event data of the PDU records, once they are laid out and while the pending PDUs are still there;
    /// gives it by place.
    std::vector<VIFrReceiveMsg*> MakePduEventData();

    uint16_t mChannelCount = 0;
    uint8_t mDataFill = 0;
    /// A record may hold a client's object. Most rebuilds find none, and need not read every record of a large cache
    /// for it.
    bool mbHasClientObjects = false;
    std::vector<TDbCacheFrameRecord> mFrames;
    /// There are more frame records than stay cached.
    bool mbPrefetches = false;
    std::vector<TDbCachePduRecord> mPdus;
    /// Until the records are laid out: the frame records, the PDU records and the entries of the PDU lists, in the
    /// order in which they were made. They keep their memory for the next rebuild.
    std::vector<TNewFrame> mNewFrames;
    std::vector<TNewPdu> mNewPdus;
    std::vector<TNewPduRef> mNewPduRefs;
    /// What the initial data of every record shows, as long as the longest record and a traffic record.
    std::vector<uint8_t> mFillBytes;
    /// The PDU lists of all frame records, one after the other.
    std::vector<TDbCachePduRef, TLineAlignedAllocator<TDbCachePduRef>> mPduRefs;
    /// The places of the PDU records, by their numbers.
    std::vector<int32_t> mPduPlaces;
    /// The event data of the PDU records in the order of their places, each a header and as many words as the PDU's
    /// bytes take. Most PDUs are short: one record of a whole frame's room each would spread the PDUs of a frame over
    /// twice the cache lines. The last one is followed by the room of a whole record all the same.
    std::vector<uint64_t, TLineAlignedAllocator<uint64_t>> mPduEventData;
    std::array<TChannelTables, kMaxFlexRayChannels> mChannels;
};
