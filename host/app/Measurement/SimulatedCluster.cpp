/*
 * Turns the databases of one channel into records in the order of time. The constructor reads the
 * timing first, because the schedule needs the number of static slots, and then queues the
 * start-up records. When the queue is used up, Peek plays one more cycle into it: a start record,
 * the frames slot by slot, and in one cycle an error. Times never go back from one record to the
 * next, which the merging of several clusters relies on.
 */
#include "app/Measurement/SimulatedCluster.h"

#include "ANLYZ/FlexRay/Events/POCStateIdentifier.h"
#include "QzFrameworks/BusSystem/FlexRayConstants.h"
#include "QzFrameworks/Database/Attributes.h"
#include "QzFrameworks/Timers/Timer.h"
#include "QzUtils/Numbers.h"
#include "QzUtils/Units.h"
#include "VERudIvaUtils/DbLibUtils.h"
#include "app/Measurement/SimulatedPayload.h"

#include <algorithm>
#include <utility>

namespace
{
// Start-up puts its last record at 7 ms, so the first cycle begins after it.
constexpr int64_t kFirstCycleNS = 10 * kNanosecondsPerMillisecond;

// For a database that says nothing about its cluster.
constexpr int64_t kDefaultCycleNS = 5 * kNanosecondsPerMillisecond;
constexpr int64_t kDefaultSlotNS = 10 * kNanosecondsPerMicrosecond;
constexpr int64_t kDefaultBitNS = 100;

constexpr uint64_t kCycleWithError = 1;
constexpr uint32_t kNitSyntaxErrorOnB = 4;
constexpr uint64_t kNullFramePeriod = 16;
constexpr uint16_t kValidFrameState = 0x20;

int64_t OrDefault(int64_t value, int64_t fallback)
{
    return value > 0 ? value : fallback;
}

// The first sender whose key slot this is decides. A startup frame is a sync frame too, so it gets
// both flags; a frame outside its senders' key slots gets none.
uint32_t KeySlotFlags(const VERudIva::IFlexRayFrame& frame, int32_t slotId)
{
    for (const VERudIva::IDBNode* sender : frame.GetSenders())
    {
        const VERudIva::TControllerAttributes* controller = sender->GetController();
        if (controller && controller->mKeySlotId == slotId && controller->mKeySlotUsage != VERudIva::kKeySlotNone)
            return controller->mKeySlotUsage == VERudIva::kKeySlotStartupSync ? kFrSync | kFrStartup : kFrSync;
    }
    return 0;
}

/// As the FlexRay Protocol Specification defines it: over sync bit, startup bit, frame id and payload words.
uint16_t ComputeHeaderCrc(const VIFrReceiveMsg& frame)
{
    constexpr uint32_t kPolynomial = 0x385;
    constexpr uint32_t kInitialValue = 0x01A;
    constexpr uint32_t kCrcMask = 0x7FF;
    // Twenty bits: sync at 19, startup at 18, the id from 7 and the words in the lowest seven. A
    // sync frame in slot 1 with 16 bytes gives 0x80088; an odd byte count is rounded up to a whole
    // word.
    const uint32_t bits = uint32_t{frame.HasFlag(kFrSync)} << 19 | uint32_t{frame.HasFlag(kFrStartup)} << 18 |
                          uint32_t{frame.mMessageId} << 7 | (frame.mByteCount + 1u) / 2;
    uint32_t crc = kInitialValue;
    // Highest bit first. What is shifted above bit 10 is never looked at again, so one mask after
    // the loop is enough.
    for (int position = 19; position >= 0; --position)
        crc = crc << 1 ^ ((crc >> 10 ^ bits >> position) & 1 ? kPolynomial : 0);
    return crc & kCrcMask;
}
} // namespace

VSimulatedCluster::VSimulatedCluster(uint16_t appChannel, uint64_t cycleCount)
    : mAppChannel(appChannel), mCycleCount(cycleCount)
{
    const VDbObjectRange networks = MakeNetworkRange(appChannel);
    ReadTiming(networks.empty() ? nullptr : *networks.begin());
    for (const VERudIva::IDBNetwork* network : networks)
        ReadSchedule(*network);
    PlayStartup();
}

TBusRecord* VSimulatedCluster::Peek()
{
    // Popped records stay in place until all are used up, so a pointer handed out holds until a
    // later Peek refills the queue.
    if (mPosition == mRecords.size())
    {
        if (mCycleNumber == mCycleCount)
            return nullptr;
        mRecords.clear();
        mPosition = 0;
        PlayCycle();
        // Counted up only now, since PlayCycle stamps its records with this number.
        ++mCycleNumber;
    }
    return &mRecords[mPosition];
}

void VSimulatedCluster::ReadTiming(const VERudIva::IDBNetwork* network)
{
    const VERudIva::TClusterAttributes cluster = network ? network->GetCluster() : VERudIva::TClusterAttributes{};
    // 40 macroticks of 1.375 us are 55000 ns. A length of zero or less takes the default, so
    // mMinislotNS can serve as a divisor.
    const auto ticksToNS = [&](uint16_t macroticks)
    {
        return OrDefault(DoubleToInteger<int32_t>(macroticks * cluster.mMacrotick * kNanosecondsPerMicrosecond),
                         kDefaultSlotNS);
    };

    mTiming = {.mStaticSlotCount = cluster.mNumberOfStaticSlots > 0 ? cluster.mNumberOfStaticSlots : kMaxSlotId,
               .mCycleNS = OrDefault(cluster.mCycle * kNanosecondsPerMicrosecond, kDefaultCycleNS),
               .mStaticSlotNS = ticksToNS(cluster.mStaticSlot),
               .mMinislotNS = ticksToNS(cluster.mMinislot),
               .mBitNS = cluster.mBaudRate > 0 ? kNanosecondsPerSecond / cluster.mBaudRate : kDefaultBitNS};
}

void VSimulatedCluster::ReadSchedule(const VERudIva::IDBNetwork& network)
{
    for (const VERudIva::IFlexRayFrame* frame : network.GetFrames())
    {
        for (const VERudIva::TSlotAssignment& slot : frame->GetSlotAssignments())
        {
            const bool isStatic = slot.mSlotId <= mTiming.mStaticSlotCount;
            // IsInThisCycle and PlayFrame divide by the repetition.
            if (slot.mCycleRepetition <= 0)
                continue;

            // By slot, and within a slot in the order of the databases.
            const auto place = std::ranges::upper_bound(mSchedule, slot.mSlotId, {}, [](const TTriggering& triggering)
                                                        { return triggering.mSlot.mSlotId; });
            mSchedule.insert(place, {frame, slot, isStatic ? KeySlotFlags(*frame, slot.mSlotId) : kFrDynamicSegment});
        }
    }
}

// The reference lasts only until the next Append, which may move the records. Both sides are set
// here; PlayFrame narrows them to those sent.
template <class TRecord>
TRecord& VSimulatedCluster::Append(int64_t timeNS)
{
    auto& record = std::get<TRecord>(mRecords.emplace_back(std::in_place_type<TRecord>));
    record.mTimeNS = record.mSecondTimeNS = timeNS;
    record.mAppChannel = mAppChannel;
    record.mChannelMask = kChannelMaskAB;
    record.mCycle = mCycleNumber % kCycleCount;
    return record;
}

void VSimulatedCluster::PlayStartup()
{
    using Poc = VFlexRayPOCStateIdentifier;
    int64_t timeNS = 0;
    for (const Poc::VFRPOCType state :
         {Poc::kConfig, Poc::kReady, Poc::kStartupPrepare, Poc::kIntegrationListen, Poc::kInitializeSchedule,
          Poc::kIntegrationConsistencyCheck, Poc::kNormalActive})
    {
        VIFrStatus::VCtrlData& status = Append<VIFrStatus>(timeNS += kNanosecondsPerMillisecond).mCtrlData;
        status.mKind = VIFrStatus::kKindQv;
        status.mValue = state;
        status.mSyncState = state == Poc::kNormalActive ? VIFrStatus::kSyncedActive : VIFrStatus::kNotSynced;
    }
}

void VSimulatedCluster::PlayCycle()
{
    const int64_t startNS = kFirstCycleNS + static_cast<int64_t>(mCycleNumber) * mTiming.mCycleNS;
    const int64_t lastNS = startNS + mTiming.mCycleNS - 1;

    // The clocks of a real cluster never quite agree.
    Append<VIFrStartCycle>(startNS).mCtrlData = {.mCtrlType = kFrCtrlQv,
                                                 .mRateCorrection = 3,
                                                 .mOffsetCorrection = static_cast<int32_t>(mCycleNumber / 2 % 5) - 2};

    // Each dynamic frame delays the dynamic slots behind it.
    int64_t delayNS = 0;
    for (size_t position = 0; position < mSchedule.size(); ++position)
    {
        const TTriggering& triggering = mSchedule[position];
        const VERudIva::TSlotAssignment& slot = triggering.mSlot;
        const uint32_t sides = GetSidesSent(position);
        if (sides == 0)
            continue;

        // A frame is stamped at its end.
        const int32_t staticSlotsBefore = std::min(slot.mSlotId - 1, mTiming.mStaticSlotCount);
        const int64_t lengthNS = GetFrameLengthNS(*triggering.mFrame);
        const int64_t endNS = startNS + staticSlotsBefore * mTiming.mStaticSlotNS +
                              (slot.mSlotId - 1 - staticSlotsBefore) * mTiming.mMinislotNS + delayNS + lengthNS;
        // A frame that would run past the cycle is still sent, stamped with its last nanosecond,
        // and none is stamped before the record ahead of it. The start record appended above makes
        // sure that there is one.
        PlayFrame(triggering, sides, std::clamp(endNS, HeaderOf(mRecords.back()).mTimeNS, lastNS));
        // Whole minislots, one more than fit into the frame: 12 us in minislots of 5 us delay the
        // later slots by 15 us.
        if (triggering.mFlags & kFrDynamicSegment)
            delayNS += (lengthNS / mTiming.mMinislotNS + 1) * mTiming.mMinislotNS;
    }

    if (mCycleNumber == kCycleWithError)
        Append<VIFrError>(lastNS).mCtrlData = {kFrCtrlQv, VIFrError::kNitFailure, kNitSyntaxErrorOnB};
}

bool VSimulatedCluster::IsInThisCycle(const TTriggering& triggering) const
{
    // The bus counts to 63 and starts over, so cycle 70 is its cycle 6; with a repetition of 4
    // that sends base cycle 2. A base cycle not below the repetition never comes up.
    return mCycleNumber % kCycleCount % triggering.mSlot.mCycleRepetition == triggering.mSlot.mBaseCycle;
}

uint32_t VSimulatedCluster::GetSidesSent(size_t position) const
{
    const TTriggering& triggering = mSchedule[position];
    if (!IsInThisCycle(triggering))
        return 0;
    // Two networks of one channel may describe the same slot, but a wire carries one frame on each side. The module
    // names the frame of the last network there, so that one is sent.
    uint32_t sides = triggering.mFrame->GetChannelMask();
    // The schedule is sorted, so the rivals for a slot follow directly. If this frame has both
    // sides and a later one side A, this one keeps B.
    for (size_t later = position + 1;
         later < mSchedule.size() && mSchedule[later].mSlot.mSlotId == triggering.mSlot.mSlotId; ++later)
    {
        if (IsInThisCycle(mSchedule[later]))
            sides &= ~mSchedule[later].mFrame->GetChannelMask();
    }
    return sides;
}

void VSimulatedCluster::PlayFrame(const TTriggering& triggering, uint32_t sides, int64_t timeNS)
{
    const VERudIva::IFlexRayFrame& frame = *triggering.mFrame;
    const uint64_t sendCount = mCycleNumber / triggering.mSlot.mCycleRepetition;
    // Adding the slot spreads the null frames: slot 5 has them at counts 11 and 27, slot 6 at 10
    // and 26.
    const bool isNullFrame = !(triggering.mFlags & kFrDynamicSegment) &&
                             (sendCount + static_cast<uint64_t>(triggering.mSlot.mSlotId)) % kNullFramePeriod == 0;

    VIFrReceiveMsg& record = Append<VIFrReceiveMsg>(timeNS);
    record.mChannelMask = static_cast<uint8_t>(sides);
    record.mMessageId = static_cast<uint16_t>(triggering.mSlot.mSlotId);
    record.mFlags = triggering.mFlags | (isNullFrame ? kFrNullFrame : kFrDataValid);
    record.mCtrlData = {kFrCtrlQv, kValidFrameState};
    record.mByteCount = static_cast<uint8_t>(std::min<uint32_t>(frame.GetByteLength(), kMaxPayloadBytes));
    // Needs the flags, the id and the byte count set above.
    record.mHeaderCrc = ComputeHeaderCrc(record);
    if (!isNullFrame)
    {
        record.SetFlag(kFrNM, frame.HasPayloadPreamble());
        record.mDataCount = record.mByteCount;
        FillSimulatedPayload(frame, sendCount, {record.mData, record.mDataCount});
    }
}

int64_t VSimulatedCluster::GetFrameLengthNS(const VERudIva::IFlexRayFrame& frame) const
{
    // Start and end sequences, and ten bits for each byte of header, payload and trailer.
    constexpr int64_t kSequenceBits = 13;
    constexpr int64_t kBitsPerCodedByte = 10;
    // With 8 bytes of header and trailer, 16 of payload make 13 + 24 * 10 = 253 bits, or 25.3 us
    // at 100 ns a bit.
    return (kSequenceBits + (kHeaderAndTrailerBytes + frame.GetByteLength()) * kBitsPerCodedByte) * mTiming.mBitNS;
}
