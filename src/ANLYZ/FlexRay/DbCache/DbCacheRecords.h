#pragma once

#include "ANLYZ/FlexRay/CacheLine.h"
#include "ANLYZ/FlexRay/DbCache/DbCacheCommon.h"
#include "ANLYZ/FlexRay/DbCache/IFlexRayDbCacheEx.h"
#include "QzFrameworks/Events/VIFrReceiveMsg.h"

#include <boost/align/aligned_allocator.hpp>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <ranges>
#include <span>

/// Gives every block of elements a cache line of its own start.
template <typename T>
using TLineAlignedAllocator = boost::alignment::aligned_allocator<T, kCacheLineBytes>;

constexpr size_t kPayloadWord = sizeof(uint64_t);

/// True for a length of one to two words.
constexpr bool IsOneOrTwoWords(size_t length)
{
    return length >= kPayloadWord && length <= 2 * kPayloadWord;
}

/// Copies a payload of one to two words as its first and its last word, which overlap when it is shorter than two.
inline void CopyOneOrTwoWords(uint8_t* destination, const uint8_t* source, size_t length)
{
    // Both words are read before either is written: the compiler may not move the second read ahead of the first
    // write, which might alias it.
    uint64_t first = 0;
    uint64_t last = 0;
    std::memcpy(&first, source, kPayloadWord);
    std::memcpy(&last, source + length - kPayloadWord, kPayloadWord);
    std::memcpy(destination, &first, kPayloadWord);
    std::memcpy(destination + length - kPayloadWord, &last, kPayloadWord);
}

/// Most payloads are so short that a call of memcpy would cost more than the copy, and most PDUs are one to two words
/// long. The last block of a copy may overlap the one before it.
inline void CopyPayload(uint8_t* destination, const uint8_t* source, size_t length)
{
    constexpr size_t kWord = kPayloadWord;
    constexpr size_t kBlock = 2 * kWord;
    if (IsOneOrTwoWords(length)) [[likely]]
        return CopyOneOrTwoWords(destination, source, length);
    if (length < kWord)
    {
        for (size_t done = 0; done < length; ++done)
            destination[done] = source[done];
        return;
    }
    // More than a block, so the first one needs no test; a payload of up to two blocks tests the loop once.
    std::memmove(destination, source, kBlock);
    for (size_t done = kBlock; done + kBlock < length; done += kBlock)
        std::memmove(destination + done, source + done, kBlock);
    std::memmove(destination + length - kBlock, source + length - kBlock, kBlock);
}

/// Copies the header of a frame or PDU and the payload bytes that it holds.
inline void CopyHeldRecord(VIFrReceiveMsg& destination, const VIFrReceiveMsg& source)
{
    destination.GetHeader() = source.GetHeader();
    CopyPayload(destination.mData, source.mData, source.GetHeldData().size());
}

struct TReleaseRecordObject
{
    void operator()(IDbCacheRecordObject* object) const
    {
        object->Release();
        delete object;
    }
};

using TClientObject = std::unique_ptr<IDbCacheRecordObject, TReleaseRecordObject>;

/// What the extended cache keeps of every frame and PDU.
struct TDbCacheRecord
{
    /// Null for a frame that was seen on the bus only.
    const VERudIva::IFrameOrPDU* mDbObject = nullptr;
    /// The rank of the record in the order in which the records were made. The records themselves lie in the order in
    /// which a cycle brings their frames.
    int32_t mNumber = 0;
    TClientObject mClientObject{};
};

/// What the extended cache keeps of a PDU. The data of its last event lies beside that of the other PDUs, where its PDU
/// refs lead.
struct TDbCachePduRecord : TDbCacheRecord
{
    /// As long as the PDU, and filled as the configuration asks. All records show the same fill bytes.
    std::span<const uint8_t> mInitialData{};
};

/// The payload bytes that the event data of a PDU of that length has room for.
constexpr size_t GetPduRoom(size_t length)
{
    return std::min<size_t>(length, kMaxPayloadBytes);
}

/// One PDU of a frame.
struct TDbCachePduRef : TDbCachePduLayout
{
    /// The rank of the PDU's id among those of the frame.
    uint32_t mPosition = 0;
    /// The data of the PDU record's last event, which has room for the PDU's own bytes. It stays where it is from one
    /// rebuild to the next.
    VIFrReceiveMsg* mEventData = nullptr;
};

/// The fields that every received frame needs. They lie next to the header of the merged record.
struct TDbCacheFrameState
{
    /// In the order in which the PDU records were made. The lists of all frames lie in one array, which stays where it
    /// is from one rebuild to the next: the list is used outside the lock. Kept by its ends, as a vector keeps its
    /// elements, so that a loop over it need not work its end out.
    std::ranges::subrange<TDbCachePduRef*> mPdus{};
    /// The cycles in which `mPackedTiming` holds.
    NDbCache::VCycleSet mTimedCycles{};
    /// Base cycle and repetition, as in a packed id.
    uint32_t mPackedTiming = PackedFrameId::Make(0, 0, 1);
    uint8_t mChannelMask = 0;
    uint8_t mLastMergeCycle = 0;
    bool mbLastMergeHadNoFrame = false;
    /// A frame with at least this many valid bytes brings every PDU whole, and none of its PDUs has an update bit to
    /// test: the PDUs are cut plainly. When one has an update bit, it is more than a frame can bring.
    uint32_t mBytesToCutPlainly = 0;
    /// Every PDU is one to two words long.
    bool mbPdusOfOneOrTwoWords = true;

    /// Once the PDU list is complete.
    void NotePlainCut()
    {
        mBytesToCutPlainly = 0;
        mbPdusOfOneOrTwoWords = true;
        for (const TDbCachePduRef& pdu : mPdus)
        {
            const uint32_t end = pdu.mUpdateBitByte < 0 ? pdu.mOffset + pdu.mLength : kMaxPayloadBytes + 1;
            mBytesToCutPlainly = std::max(mBytesToCutPlainly, end);
            mbPdusOfOneOrTwoWords = mbPdusOfOneOrTwoWords && IsOneOrTwoWords(pdu.mLength);
        }
    }
};

/// Starts on a cache line, so that the state, the header of the merged record and up to 64 bytes of its payload lie on
/// three lines.
struct alignas(kCacheLineBytes) TDbCacheFrameRecord : TDbCacheFrameState, TDbCacheRecord
{
    /// In the flags of the merged record: one side is still to be heard in this cycle.
    static constexpr uint32_t kSideOutstanding = 1u << 7;

    /// The last frame.
    alignas(16) VIFrReceiveMsg mMerged{};
    /// As long as the frame, and filled as the configuration asks. All records show the same fill bytes.
    std::span<const uint8_t> mInitialData{};

    /// A record without a frame does not replace what one of the frame's sides brought in the same cycle.
    /// `flags` takes the place of the flags of `msg`.
    void Merge(const VIFrReceiveMsg& msg, uint32_t flags)
    {
        const uint8_t knownSides = msg.mCycle == mLastMergeCycle ? mChannelMask & kChannelMaskAB : 0;
        mLastMergeCycle = msg.mCycle;

        const uint8_t sides = msg.GetSides();
        if (sides != 0)
        {
            mbLastMergeHadNoFrame = (flags & kFrNoFrame) != 0;
            if (!mbLastMergeHadNoFrame || (sides & ~knownSides) != 0)
            {
                CopyHeldRecord(mMerged, msg);
                mMerged.mFlags = flags;
            }
        }
        if ((sides | knownSides) == kChannelMaskAB)
            mMerged.SetFlag(kSideOutstanding, false);
    }

    const TDbCachePduRef* FindPdu(uint16_t pduId) const
    {
        const auto found =
            std::find_if(mPdus.begin(), mPdus.end(), [pduId](const auto& pdu) { return pdu.mPduId == pduId; });
        return found != mPdus.end() ? &*found : nullptr;
    }
};

// The state fills the first line.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(offsetof(TDbCacheFrameRecord, mMerged) == kCacheLineBytes);
#pragma GCC diagnostic pop
