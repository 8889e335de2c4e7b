#include "ANLYZ/FlexRay/DbCache/FlexRayDbCacheEx.h"
#include "ANLYZ/FlexRay/DbCache/KeptPduEvent.h"
#include "ANLYZ/FlexRay/DbCache/PduEvent.h"
#include "ANLYZ/FlexRay/Events/FrReceiveMsg.h"
#include "QzGUIFrameworks/Chain/VRuntimeNode.h"

#include <cstring>
#include <optional>
#include <type_traits>

using namespace NDbCache;

namespace
{
/// A cluster has at least this many static slots; a count up to it is taken as not known.
constexpr uint32_t kUnknownStaticSlotCount = 2;

/// The header that the PDUs of a frame share: the frame's, with their carrier slot and the flags of a PDU that is cut
/// plainly. It is held in four blocks of 16 bytes of its own: read from the frame itself, it would be read again after
/// the copy of each payload, which might have written anywhere.
class VPduHeader
{
public:
    VPduHeader(const VIFrReceiveMsgHeader& frameHeader, uint16_t carrierSlot, uint32_t flags)
    {
        const auto* bytes = reinterpret_cast<const uint8_t*>(&frameHeader);
        std::memcpy(&mBlock0, bytes, sizeof(TBlock));
        std::memcpy(&mBlock1, bytes + sizeof(TBlock), sizeof(TBlock));
        std::memcpy(&mBlock2, bytes + 2 * sizeof(TBlock), sizeof(TBlock));
        std::memcpy(&mBlock3, bytes + 3 * sizeof(TBlock), sizeof(TBlock));
        // These fields fill the second half of the third block (asserted below); the id is each PDU's own.
        const TCarrierToFlags fields = {.mCarrierSlot = carrierSlot, .mMessageId = 0, .mFlags = flags};
        uint64_t half = 0;
        std::memcpy(&half, &fields, sizeof half);
        mBlock2 = TBlock{mBlock2[0], half};
    }

    void CopyTo(VIFrReceiveMsgHeader& header) const
    {
        auto* bytes = reinterpret_cast<uint8_t*>(&header);
        std::memcpy(bytes, &mBlock0, sizeof(TBlock));
        std::memcpy(bytes + sizeof(TBlock), &mBlock1, sizeof(TBlock));
        std::memcpy(bytes + 2 * sizeof(TBlock), &mBlock2, sizeof(TBlock));
        std::memcpy(bytes + 3 * sizeof(TBlock), &mBlock3, sizeof(TBlock));
    }

private:
    using TBlock [[gnu::vector_size(16)]] = uint64_t;

    /// The fields of a header from the carrier slot to the flags.
    struct TCarrierToFlags
    {
        uint16_t mCarrierSlot;
        uint16_t mMessageId;
        uint32_t mFlags;
    };

    TBlock mBlock0;
    TBlock mBlock1;
    TBlock mBlock2;
    TBlock mBlock3;

    static_assert(std::is_trivially_copyable_v<VIFrReceiveMsgHeader> &&
                  sizeof(VIFrReceiveMsgHeader) == 4 * sizeof(TBlock));
    static_assert(sizeof(TCarrierToFlags) == sizeof(uint64_t));
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
    static_assert(offsetof(VIFrReceiveMsgHeader, mCarrierSlot) == 2 * sizeof(TBlock) + sizeof(uint64_t) &&
                  offsetof(VIFrReceiveMsgHeader, mMessageId) ==
                      offsetof(VIFrReceiveMsgHeader, mCarrierSlot) + offsetof(TCarrierToFlags, mMessageId) &&
                  offsetof(VIFrReceiveMsgHeader, mFlags) ==
                      offsetof(VIFrReceiveMsgHeader, mCarrierSlot) + offsetof(TCarrierToFlags, mFlags));
#pragma GCC diagnostic pop
};

/// Cuts the PDUs out of one frame, whose final flags are `frameFlags`.
class VPduCutter
{
public:
    VPduCutter(const VIFrReceiveMsg& frame, uint32_t frameFlags, std::span<const TDbCachePduRef> pdus,
               bool ignoreUpdateBits)
        : mData(frame.GetValidData()), mFlags((frameFlags & ~kFrRawFrame) | kFrPDU),
          mFlagsWithoutUpdate(mFlags & ~kUpdateFlags), mbHasOnePdu(pdus.size() == 1),
          mbIgnoreUpdateBits(ignoreUpdateBits), mHeader(frame, frame.mMessageId, mFlagsWithoutUpdate | kFrPduUpdateBit)
    {
    }

    /// A null or an error frame gives its PDUs their headers and no bytes.
    bool HasPayload() const { return (mFlags & (kFrNullFrame | kFrError)) == 0; }

    /// Writes the event data of a PDU of a frame with payload. True when it got bytes to be sent.
    bool Cut(const TDbCachePduLayout& layout, VIFrReceiveMsg& pdu) const
    {
        // Read ahead of the writes to the PDU, which could alias the layout for all the compiler knows.
        const uint32_t offset = layout.mOffset;
        size_t length = layout.mLength;
        const uint32_t updateFlags = GetUpdateFlags(layout);
        WriteHeader(layout, mFlagsWithoutUpdate | updateFlags, pdu);
        if ((updateFlags & kFrPduUpdateBit) == 0 && !mbIgnoreUpdateBits)
            return false;

        const int64_t available = std::ssize(mData) - offset;
        if (available < static_cast<int64_t>(length)) [[unlikely]]
        {
            // Only a PDU that has the frame to itself may come short.
            if (available <= 0 || !mbHasOnePdu)
                return false;
            length = available;
            pdu.mDataCount = static_cast<uint8_t>(available);
        }
        CopyPayload(pdu.mData, mData.data() + offset, length);
        return true;
    }

    /// True when the frame brings the valid bytes that its record asks for a plain cut.
    bool CutsPlainly(uint32_t bytesToCutPlainly) const { return mData.size() >= bytesToCutPlainly; }

    /// Writes the event data of a PDU of a frame that is cut plainly: the PDU comes whole and counts as updated.
    /// `copy` copies a payload as CopyPayload does.
    template <class TCopy>
    void CutPlainly(const TDbCachePduLayout& layout, VIFrReceiveMsg& pdu, TCopy copy) const
    {
        const uint32_t offset = layout.mOffset;
        const size_t length = layout.mLength;
        WritePlainHeader(layout, pdu);
        copy(pdu.mData, mData.data() + offset, length);
    }

    /// For a frame without payload: never pending.
    bool WriteHeaderOnly(const TDbCachePduLayout& layout, VIFrReceiveMsg& pdu) const
    {
        WriteHeader(layout, mFlags, pdu);
        return false;
    }

private:
    static constexpr uint32_t kUpdateFlags = kFrPduUpdateBit | kFrPduHasUpdateBit;

    void WriteHeader(const TDbCachePduLayout& layout, uint32_t flags, VIFrReceiveMsg& pdu) const
    {
        WritePlainHeader(layout, pdu);
        pdu.mFlags = flags;
    }

    /// With the flags of a PDU that is cut plainly, which the held header brings.
    void WritePlainHeader(const TDbCachePduLayout& layout, VIFrReceiveMsg& pdu) const
    {
        const uint16_t id = layout.mPduId;
        const auto length = static_cast<uint8_t>(layout.mLength);
        mHeader.CopyTo(pdu.GetHeader());
        pdu.mMessageId = id;
        pdu.mDataCount = pdu.mByteCount = length;
    }

    uint32_t GetUpdateFlags(const TDbCachePduLayout& layout) const
    {
        if (layout.mUpdateBitByte < 0)
            return kFrPduUpdateBit;
        const bool isSet =
            layout.mUpdateBitByte < std::ssize(mData) && (mData[layout.mUpdateBitByte] & layout.mUpdateBitMask) != 0;
        return isSet ? kUpdateFlags : kFrPduHasUpdateBit;
    }

    std::span<const uint8_t> mData;
    uint32_t mFlags;
    uint32_t mFlagsWithoutUpdate;
    bool mbHasOnePdu;
    bool mbIgnoreUpdateBits;
    /// Last, as it is made with the flags above.
    VPduHeader mHeader;
};

/// Writes the event data of the PDUs of a frame. Those that got bytes to be sent are pending afterwards. Inlined: 20
/// instructions a frame fewer in the extraction.
[[gnu::always_inline]] inline void CutAll(const VIFrReceiveMsg& frame, uint32_t frameFlags,
                                          std::ranges::subrange<TDbCachePduRef*> pdus, const TDbCacheFrameState& record,
                                          bool ignoreUpdateBits)
{
    // The cutter holds the frame's header, which a frame without PDUs would read for nothing.
    if (pdus.empty())
        return;
    const VPduCutter cutter(frame, frameFlags, pdus, ignoreUpdateBits);
    if (!cutter.HasPayload()) [[unlikely]]
    {
        for (TDbCachePduRef& pdu : pdus)
            pdu.mbPending = cutter.WriteHeaderOnly(pdu, *pdu.mEventData);
        return;
    }
    if (cutter.CutsPlainly(record.mBytesToCutPlainly)) [[likely]]
    {
        // The test of the length of each copy is made once for the frame.
        const auto cutPlainly = [&](auto copy)
        {
            for (TDbCachePduRef& pdu : pdus)
            {
                cutter.CutPlainly(pdu, *pdu.mEventData, copy);
                pdu.mbPending = true;
            }
        };
        if (record.mbPdusOfOneOrTwoWords) [[likely]]
            return cutPlainly(CopyOneOrTwoWords);
        return cutPlainly(CopyPayload);
    }
    for (TDbCachePduRef& pdu : pdus)
        pdu.mbPending = cutter.Cut(pdu, *pdu.mEventData);
}

/// The PDU event of a frame whose PDUs no kept event takes. It is built with the first PDU that goes, so that a frame
/// that sends none checks the start-up no more than before, and it checks the start-up for each PDU after it as the
/// constructor of the PDU's own event would, until the start-up has run.
class VFramePduEvent
{
public:
    void Send(VRuntimeNode& successor, VIFrReceiveMsg& pdu)
    {
        if (!mbStarted) [[unlikely]]
            CheckStartUp();
        mEvent->Send(successor, pdu);
    }

private:
    void CheckStartUp()
    {
        if (mEvent)
            AssertInitializedInline();
        else
            mEvent.emplace();
        // A start-up that has run stays done: the checks for the PDUs after this one would find nothing.
        mbStarted = gbFlexRayDllInitialized;
    }

    std::optional<VPduEvent> mEvent;
    /// The event is built and the start-up has run.
    bool mbStarted = false;
};

} // namespace

VFlexRayDbCacheEx::TExtraction VFlexRayDbCacheEx::Extract(VIFrReceiveMsg& msg)
{
    const uint16_t appChannel = msg.mAppChannel;
    const uint16_t slot = msg.mMessageId;
    const uint8_t cycle = msg.mCycle;
    if (!mTables.IsPlace(appChannel, slot, cycle))
        return {};
    // While the lock is off, the extraction of every frame makes no guard.
    if (mLock.IsEnabled()) [[unlikely]]
        return ExtractHolding(msg);
    return ExtractUnder(msg, nullptr);
}

VFlexRayDbCacheEx::TExtraction VFlexRayDbCacheEx::ExtractHolding(VIFrReceiveMsg& msg)
{
    auto guard = mLock.HoldUpgradable();
    return ExtractUnder(msg, &guard);
}

VFlexRayDbCacheEx::TExtraction VFlexRayDbCacheEx::ExtractUnder(VIFrReceiveMsg& msg, VDbCacheLock::VGuard* guard)
{
    const uint16_t appChannel = msg.mAppChannel;
    const uint16_t slot = msg.mMessageId;
    const uint8_t cycle = msg.mCycle;
    // Under the hold when the lock is on, so that the cycle is the one of the frame extracted last.
    mCurrentCycles.Set(appChannel, cycle);
    int32_t index = mTables.FindFrameIndexInRange(appChannel, GetSide(msg.GetSides()), slot, cycle);
    if (index == VDbCacheTables::kNoRecord) [[unlikely]]
    {
        if (guard)
            guard->Upgrade();
        index = AddTrafficRecord(msg);
    }

    mLastExtraction.Set(appChannel, msg.GetSides(), slot, cycle, index);
    TDbCacheFrameRecord& record = mTables.GetFrame(index);
    const TExtraction extraction = {record.mDbObject, record.mPdus, IsPduDispatchOn(appChannel)};

    uint32_t flags = (msg.mFlags & ~kFrRawFrame) | (extraction.mPdus.empty() ? 0 : kFrRawFrame);
    if (const uint32_t staticSlots = mStaticSlotCounts.Get(appChannel); staticSlots > kUnknownStaticSlotCount)
        flags = slot > staticSlots ? flags | kFrDynamicSegment : flags & ~kFrDynamicSegment;

    record.Merge(msg, flags);
    // Under the hold when the lock is on, which admits one extraction at a time: every PDU is cut before the first one
    // is sent.
    CutAll(msg, flags, extraction.mPdus, record, extraction.mbIgnoreUpdateBits);
    // Only now: the wide reads of the header by the merge and the cut would have to wait for this narrow write.
    msg.mFlags = flags;
    mTables.PrefetchAfter(msg);
    return extraction;
}

int32_t VFlexRayDbCacheEx::AddTrafficRecord(const VIFrReceiveMsg& msg)
{
    return mTables.AddTrafficRecord(msg.mAppChannel, msg.GetSides(), msg.mMessageId);
}

const VERudIva::IFrameOrPDU* VFlexRayDbCacheEx::MergeFrame(VIFrReceiveMsg& msg)
{
    return Extract(msg).mDbFrame;
}

void VFlexRayDbCacheEx::SendPdus(VRuntimeNode& next, VIFrReceiveMsg& frame, VKeptPduEvent& keptEvent)
{
    const std::ranges::subrange<TDbCachePduRef*> pdus = Extract(frame).mPdus;
    if (pdus.empty())
        return;
    const auto sendPending = [&](auto&& event)
    {
        for (TDbCachePduRef& pdu : pdus)
        {
            if (TakeIfWanted(pdu))
                event.Send(next, *pdu.mEventData);
        }
    };
    // A kept event at hand says that the start-up has run.
    if (keptEvent.IsAtHand() || gbFlexRayDllInitialized) [[likely]]
        return keptEvent.Send(sendPending);
    sendPending(VFramePduEvent());
}

void VFlexRayDbCacheEx::SendPdusLeftByXcp(VRuntimeNode& next, VIFrReceiveMsg& frame)
{
    // A frame has no carrier, so the field is free to name the wanted PDUs, a bit for each position.
    uint32_t wanted = frame.mCarrierSlot;
    VFramePduEvent event;
    for (TDbCachePduRef& pdu : Extract(frame).mPdus)
    {
        if (pdu.mPosition >= static_cast<uint32_t>(std::bit_width(wanted)) || (wanted >> pdu.mPosition & 1) == 0)
            continue;
        wanted &= ~(1u << pdu.mPosition);
        if (TakeIfWanted(pdu))
            event.Send(next, *pdu.mEventData);
    }
}
