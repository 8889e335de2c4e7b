/*
 * Turns the frames and cycle starts of one channel into counts per slot assignment and totals for
 * the channel, which a reader collects and thereby clears. A frame first moves the cycle window on
 * if need be, then adds to its records and to the totals. The map gives each key a place in
 * mCounters, and mRecentRecords remembers the last place by slot and side, so that a repeated
 * frame skips the map. A window of kCycleCount cycles serves to find missing frames, and a
 * separate interval of at least kRateInterval serves the rates. The private methods that touch
 * mState rely on their caller to hold mLock; the constructor needs no lock.
 */
#include "ANLYZ/FlexRay/ClusterMonitor/ClusterMonitorDataAccumulator.h"

#include "ANLYZ/FlexRay/DbCache/IFlexRayDbCache.h"
#include "ANLYZ/FlexRay/ProtocolParameters/ChannelParameters.h"
#include "QzFrameworks/BusSystem/BusSystemMgr.h"
#include "QzFrameworks/BusSystem/FlexRayConstants.h"
#include "QzFrameworks/Database/Attributes.h"
#include "QzFrameworks/Events/VIFrReceiveMsg.h"
#include "QzUtils/Numbers.h"
#include "QzUtils/Units.h"
#include "VERudIvaUtils/DbLibUtils.h"

#include <cstdlib>
#include <limits>
#include <new>
#include <utility>

namespace
{
/// One second in the unit of `GetMsgTime`.
constexpr int64_t kRateInterval = 100'000;

/// The times of a log can be anything; the difference wraps and never overflows.
int64_t TimeBetween(int64_t earlier, int64_t later)
{
    return static_cast<int64_t>(static_cast<uint64_t>(later) - static_cast<uint64_t>(earlier));
}

/// The first time in ns whose `GetMsgTime` is `msgTime`. Message times grow with the time in ns, except at the very
/// top, where the rounding wraps; the answer is never above the first of those times.
constexpr int64_t FirstNSOfMsgTime(int64_t msgTime)
{
    // Rounding to the nearest unit puts the first time half a unit below the exact multiple. Above
    // kLastUnwrappedNS, adding that half would pass the largest int64_t, so message times out of
    // reach get the first time at which the rounding wraps.
    constexpr int64_t kUnit = VGeneralEvent::kMsgTimeUnitNS;
    constexpr int64_t kLastUnwrappedNS = std::numeric_limits<int64_t>::max() - kUnit / 2;
    // The last rate time only grows from 0, so that the time asked for is positive.
    return msgTime > VGeneralEvent::ToMsgTime(kLastUnwrappedNS) ? kLastUnwrappedNS + 1 : msgTime * kUnit - kUnit / 2;
}
// A unit is 10'000 ns, so 100'000 * 10'000 - 5'000 = 999'995'000.
static_assert(FirstNSOfMsgTime(kRateInterval) == 999'995'000);

void CountIn(ClusterMonitorSlotCounters& counters, const VIFrReceiveMsg& frame, int64_t timeNS)
{
    ++counters.mFramesInCurrentWindow;
    counters.mLastReceptionTimeNS = timeNS;
    ++(frame.HasFlag(kFrDataValid) ? counters.mDataValidCount : counters.mNotDataValidCount);
    counters.mNullFrameCount += frame.HasFlag(kFrNullFrame) ? 1 : 0;
}

/// The key of the record on that side of the frame with that identifier from the database cache.
FlexRaySlotKey KeyOf(uint32_t packedId, uint32_t side)
{
    return {PackedFrameId::GetSlot(packedId), PackedFrameId::GetBaseCycle(packedId),
            PackedFrameId::GetRepetition(packedId), side};
}

FlexRaySlotKey OnSide(FlexRaySlotKey key, uint32_t channelMask)
{
    return {key.GetSlotId(), key.GetBaseCycle(), key.GetCycleRepetition(), channelMask};
}
} // namespace

void VFlexRayClusterMonitorDataAccumulator::TFrameCounter::Count()
{
    ++mCount;
    ++mIntervalCount;
}

void VFlexRayClusterMonitorDataAccumulator::TFrameCounter::CloseInterval(int64_t length)
{
    // Scales the frames of an interval of any length to one second: 250 frames in 200'000 units
    // are 125 before the 0.5 for rounding is added. The length is never 0, because
    // CloseRateInterval lets only intervals of at least kRateInterval through. mCount stays, since
    // it is cleared by a reading and not by the interval.
    mRate = DoubleToInteger<uint32_t>(mIntervalCount * double{kRateInterval} / static_cast<double>(length) + 0.5);
    mIntervalCount = 0;
}

TReleasePtr<VFlexRayClusterMonitorDataAccumulator> VFlexRayClusterMonitorDataAccumulator::Create()
{
    return TReleasePtr<VFlexRayClusterMonitorDataAccumulator>(new (std::nothrow) VFlexRayClusterMonitorDataAccumulator);
}

VFlexRayClusterMonitorDataAccumulator::VFlexRayClusterMonitorDataAccumulator()
{
    // Reset comes first because it computes mRateDueNS, which the default state leaves at 0. The
    // other two calls then work for channel 1, the default of mAppChannel.
    Reset();
    ReadChannelTiming();
    BuildFromDatabase();
}

bool VFlexRayClusterMonitorDataAccumulator::ProcessEvent(const VFrEventBase& event)
{
    // Most events are PDUs, which do not count and need no lock.
    if (IsCounted(event))
        CountEvent(event);
    return true;
}

void VFlexRayClusterMonitorDataAccumulator::CountEvent(const VGeneralEvent& event)
{
    // The lock is taken before the channel is compared, because SetAppChannel can change the
    // channel and rebuild the records from another thread.
    const std::lock_guard lock(mLock);
    if (event.GetRecord()->mAppChannel != mState.mAppChannel)
        return;
    mState.mbHasData = true;
    // What counts is a frame or a cycle start.
    if (event.GetEventType() == kFlexRayStartCycleEvent) [[unlikely]]
        CountCycleStart(event.GetRecord()->mCycle);
    else
        CountFrame(event, RecordOf<VIFrReceiveMsg>(event));
}

void VFlexRayClusterMonitorDataAccumulator::Reset()
{
    mState = {};
    // mRateDueNS follows from mLastRateTime and must change with it. At 0 it would send every
    // frame with a time from 0 on into CloseRateInterval until the first interval is over.
    mState.mRateDueNS = FirstNSOfMsgTime(mState.mLastRateTime + kRateInterval);
}

uint32_t VFlexRayClusterMonitorDataAccumulator::GetRecordCount() const
{
    const std::lock_guard lock(mLock);
    return static_cast<uint32_t>(mState.mRecords.size());
}

uint32_t VFlexRayClusterMonitorDataAccumulator::GetData(uint32_t maxRecords, ClusterMonitorSlotRecord* const* records,
                                                        ClusterMonitorTotals* totals)
{
    const std::lock_guard lock(mLock);
    // When nothing was counted since the last reading, the records and rates go out as zeros. A
    // silent channel thus shows a rate of 0 instead of repeating its last one.
    const bool hasData = std::exchange(mState.mbHasData, false);

    uint32_t position = 0;
    for (const auto& [key, place] : mState.mRecords)
    {
        // Records go out in key order, so a maxRecords that is too small leaves out the highest
        // keys.
        if (position == maxRecords)
            break;
        ClusterMonitorSlotRecord& record = (*records)[position++];
        record.mSlotId = key.GetSlotId();
        record.mBaseCycle = key.GetBaseCycle();
        record.mCycleRepetition = key.GetCycleRepetition();
        record.mChannelMask = key.GetChannelMask();

        // Counts that are not handed out stay for a later reading.
        ClusterMonitorSlotCounters nothing;
        ClusterMonitorSlotCounters& source = hasData ? mState.mCounters[place] : nothing;
        // Copied without clearing, unlike the counts below: it belongs to the last complete window
        // and holds until CloseWindow replaces it.
        record.mFramesInLastWindow = source.mFramesInLastWindow;
        record.mDataValidCount = std::exchange(source.mDataValidCount, 0);
        record.mNotDataValidCount = std::exchange(source.mNotDataValidCount, 0);
        record.mMissingCount = std::exchange(source.mMissingCount, 0);
        record.mNullFrameCount = std::exchange(source.mNullFrameCount, 0);
        record.mLastReceptionTime = VGeneralEvent::ToMsgTime(source.mLastReceptionTimeNS);
    }

    *totals = {.mCycleCount = std::exchange(mState.mCycleCount, 0),
               .mFrameRate = hasData ? mState.mFrames.mRate : 0,
               .mStaticFrameRate = hasData ? mState.mStaticFrames.mRate : 0,
               .mDynamicFrameRate = hasData ? mState.mDynamicFrames.mRate : 0,
               .mFrameCount = std::exchange(mState.mFrames.mCount, 0),
               .mStaticFrameCount = std::exchange(mState.mStaticFrames.mCount, 0),
               .mDynamicFrameCount = std::exchange(mState.mDynamicFrames.mCount, 0),
               .mNullFrameCount = std::exchange(mState.mNullFrameCount, 0)};
    // The number of all records, not of those written: with 10 records and a maxRecords of 4, the
    // result is 10 and the caller can tell that 6 are left out.
    return static_cast<uint32_t>(mState.mRecords.size());
}

uint32_t VFlexRayClusterMonitorDataAccumulator::ReInit()
{
    // Goes back to channel 1 whatever channel was selected before, and returns the new record
    // count.
    return SetAppChannel(1);
}

uint32_t VFlexRayClusterMonitorDataAccumulator::SetAppChannel(uint16_t appChannel)
{
    const std::lock_guard lock(mLock);
    // Reset also puts the channel back to 1, so the new channel must be stored after it and before
    // the timing and the database are read for it.
    Reset();
    mState.mAppChannel = appChannel;
    ReadChannelTiming();
    return BuildFromDatabase();
}

void VFlexRayClusterMonitorDataAccumulator::ReadChannelTiming()
{
    // Without parameters, both values keep the 0 from Reset. Every frame with an identifier above
    // 0 then counts as dynamic, and no cycles are derived from frame times.
    if (GetFlexRayChannelCount() < mState.mAppChannel)
        return;
    if (const auto parameters = FindChannelParameters(mState.mAppChannel))
    {
        mState.mMaxStaticSlot = parameters->Get<ParamId::gNumberOfStaticSlots>();
        mState.mCycleTimeNS = parameters->Get<ParamId::gdCycle>() * kNanosecondsPerMicrosecond;
    }
}

uint32_t VFlexRayClusterMonitorDataAccumulator::BuildFromDatabase()
{
    // The three containers go together: the map and the recent records hold indices into
    // mCounters, which would point at wrong or missing counters if only some were cleared.
    mState.mRecords.clear();
    mState.mRecentRecords.clear();
    mState.mCounters.clear();
    for (const VERudIva::IDBNetwork* network : MakeNetworkRange(mState.mAppChannel))
    {
        // A cluster without a side carries nothing.
        if (network->GetCluster().mChannelMask == 0)
            continue;
        for (const VERudIva::IFlexRayFrame* frame : network->GetFrames())
        {
            // Assignments with the same key share one record, because EnterRecord keeps an
            // existing one. A frame on both sides gets a single record with the mask of both.
            for (const VERudIva::TSlotAssignment& slot : frame->GetSlotAssignments())
                EnterRecord(
                    FlexRaySlotKey(slot.mSlotId, slot.mBaseCycle, slot.mCycleRepetition, frame->GetChannelMask()));
        }
    }
    return static_cast<uint32_t>(mState.mRecords.size());
}

void VFlexRayClusterMonitorDataAccumulator::CountCycleStart(uint32_t cycle)
{
    // From the first cycle start until the next Reset, frames no longer move the cycle count.
    // Otherwise each cycle would be counted twice.
    mState.mbCycleStartMode = true;
    // The check comes before the increment because the frames of a cycle follow its start. The
    // window of 64 cycles is closed by the 65th start, when the frames of the 64th are in.
    if (mState.mWindowCycles == kCycleCount)
        CloseWindow();
    ++mState.mWindowCycles;
    ++mState.mCycleCount;
    mState.mLastCycle = cycle;
}

inline void VFlexRayClusterMonitorDataAccumulator::CountFrame(const VGeneralEvent& event, const VIFrReceiveMsg& frame)
{
    const int64_t timeNS = event.GetMsgTimeNS();
    // Frames with the time of the one before, such as the same frame reported for each side,
    // cannot have moved the cycle on. The call must come before the last cycle and time are
    // overwritten, since it compares with them, and before the frame is counted, so that a frame
    // that closes a window falls into the next one.
    if (!mState.mbCycleStartMode && mState.mCycleTimeNS > 0 && timeNS != mState.mLastFrameTimeNS)
        CountCyclesUpTo(frame.mCycle, timeNS);
    mState.mLastCycle = frame.mCycle;
    mState.mLastFrameTimeNS = timeNS;

    CountInRecords(frame, timeNS);
    CountInTotals(frame, timeNS);
}

void VFlexRayClusterMonitorDataAccumulator::CountCyclesUpTo(uint32_t cycle, int64_t timeNS)
{
    const int64_t elapsedNS = TimeBetween(mState.mLastFrameTimeNS, timeNS);
    uint32_t cycles = 0;
    // The cycle number repeats after 64 cycles, so the time decides where the number is ambiguous.
    // With cycles of 5 ms, the same number counts as 64 cycles from 315 ms on and as none before.
    // Another number after 12 ms gives 2 cycles. Below one cycle time, or when the time runs
    // backwards, the numbers decide: from 63 to 0 is 0 - 63 + 64 = 1.
    if (cycle == mState.mLastCycle)
        cycles = elapsedNS >= (kCycleCount - 1) * mState.mCycleTimeNS ? kCycleCount : 0;
    else if (elapsedNS >= mState.mCycleTimeNS)
        cycles = static_cast<uint32_t>(elapsedNS / mState.mCycleTimeNS);
    else
        cycles = cycle - mState.mLastCycle + (cycle > mState.mLastCycle ? 0 : kCycleCount);

    mState.mCycleCount += cycles;
    mState.mWindowCycles += cycles;
    // A jump can pass the end of the window. With 60 cycles counted, 10 more close it once, and
    // the next window starts at 0, not at 6.
    if (mState.mWindowCycles >= kCycleCount)
        CloseWindow();
}

uint32_t VFlexRayClusterMonitorDataAccumulator::EnterRecord(FlexRaySlotKey key)
{
    // The place of a new key is the size before its counters are added, so both steps belong
    // together. Adding counters can move the whole vector: places stay valid, but references to
    // counters do not.
    const auto [record, isNew] = mState.mRecords.try_emplace(key, static_cast<uint32_t>(mState.mCounters.size()));
    if (isNew)
        mState.mCounters.emplace_back();
    return record->second;
}

size_t VFlexRayClusterMonitorDataAccumulator::GetSlotSide(uint32_t packedId, uint32_t side)
{
    // A place for each slot that a key can hold, and in it one for each side. Counted from side A, the masks of the
    // sides are 0 and 1.
    static_assert(kChannelMaskB - kChannelMaskA == 1);
    // Slot 10 has place 20 for side A and 21 for side B.
    return FlexRaySlotKey(PackedFrameId::GetSlot(packedId), 0, 0, side).GetSlotId() * 2 + (side - kChannelMaskA);
}

inline ClusterMonitorSlotCounters& VFlexRayClusterMonitorDataAccumulator::GetCounters(uint32_t packedId, uint32_t side)
{
    if (const size_t slotSide = GetSlotSide(packedId, side); slotSide < mState.mRecentRecords.size()) [[likely]]
    {
        if (const TRecentRecord& recent = mState.mRecentRecords[slotSide]; recent.mPackedId == packedId) [[likely]]
        {
            // The next frames of the channel are mostly those of the next slots, and their records were made after
            // this one. Only both together pay: 3 to 7 percent less time a frame on the saturated chain.
            PrefetchLineAfter(&recent);
            ClusterMonitorSlotCounters& counters = mState.mCounters[recent.mPlace];
            PrefetchLineAfter(&counters);
            return counters;
        }
    }
    return EnterRecentRecord(packedId, side);
}

ClusterMonitorSlotCounters& VFlexRayClusterMonitorDataAccumulator::EnterRecentRecord(uint32_t packedId, uint32_t side)
{
    const size_t slotSide = GetSlotSide(packedId, side);
    // Places added in between keep the default identifier, which matches no frame, so they lead
    // here on their first use.
    if (slotSide >= mState.mRecentRecords.size())
        mState.mRecentRecords.resize(slotSide + 1);
    TRecentRecord& recent = mState.mRecentRecords[slotSide];
    // Frames that share a slot in different cycles displace each other here. That costs a search
    // in the map but no counts, which stay in mCounters. A frame whose key the database does not
    // contain gets a new record this way.
    recent = {packedId, EnterRecord(KeyOf(packedId, side))};
    return mState.mCounters[recent.mPlace];
}

ClusterMonitorSlotCounters& VFlexRayClusterMonitorDataAccumulator::GetCountersWithoutSide(uint32_t packedId)
{
    return mState.mCounters[EnterRecord(KeyOf(packedId, 0))];
}

inline void VFlexRayClusterMonitorDataAccumulator::CountInRecords(const VIFrReceiveMsg& frame, int64_t timeNS)
{
    uint32_t id = 0;
    GetFlexRayDbCacheInstance().GetPackedId(id, frame.mMessageId, frame.mCycle, frame.mAppChannel, frame.GetSides());

    // A frame on both sides counts once for each.
    if (frame.GetSides() == kChannelMaskAB) [[unlikely]]
    {
        // Each reference is used up within its own statement, because the second GetCounters may
        // add a record and move the counters of the first.
        CountIn(GetCounters(id, kChannelMaskA), frame, timeNS);
        CountIn(GetCounters(id, kChannelMaskB), frame, timeNS);
    }
    else if (frame.GetSides() == 0) [[unlikely]]
        CountIn(GetCountersWithoutSide(id), frame, timeNS);
    else
        CountIn(GetCounters(id, frame.GetSides()), frame, timeNS);
}

inline void VFlexRayClusterMonitorDataAccumulator::CountInTotals(const VIFrReceiveMsg& frame, int64_t timeNS)
{
    // A frame on both sides counts once here, although it counted in two records. It is added
    // before the interval is closed, so the frame that closes an interval is part of its rate.
    mState.mFrames.Count();
    (frame.mMessageId <= mState.mMaxStaticSlot ? mState.mStaticFrames : mState.mDynamicFrames).Count();
    mState.mNullFrameCount += frame.HasFlag(kFrNullFrame) ? 1 : 0;
    if (timeNS >= mState.mRateDueNS) [[unlikely]]
        CloseRateInterval(VGeneralEvent::ToMsgTime(timeNS));
}

void VFlexRayClusterMonitorDataAccumulator::CloseRateInterval(int64_t time)
{
    // Checked again in message time, since mRateDueNS may be too early at the top of the range. An
    // interval ends only when a frame arrives: if the next one comes 250'000 units after the last
    // close, all 250'000 form one interval.
    if (const int64_t interval = time - mState.mLastRateTime; interval >= kRateInterval)
    {
        for (TFrameCounter* counter : {&mState.mFrames, &mState.mStaticFrames, &mState.mDynamicFrames})
            counter->CloseInterval(interval);
        mState.mLastRateTime = time;
        mState.mRateDueNS = FirstNSOfMsgTime(time + kRateInterval);
    }
}

void VFlexRayClusterMonitorDataAccumulator::CloseWindow()
{
    for (const auto& [key, place] : mState.mRecords)
    {
        ClusterMonitorSlotCounters& counters = mState.mCounters[place];
        if (key.GetCycleRepetition() != 0 && !IsCountedBySide(key))
        {
            // With a repetition of 4, 64 / 4 = 16 frames are expected; 14 received add 2 to the
            // missing ones, and so do 18, because the difference counts without its sign. A
            // repetition of 0 is kept out above, as it cannot be divided by.
            const int64_t expected = kCycleCount / key.GetCycleRepetition();
            counters.mMissingCount += static_cast<uint32_t>(std::abs(expected - counters.mFramesInCurrentWindow));
        }
        counters.mFramesInLastWindow = std::exchange(counters.mFramesInCurrentWindow, 0);
    }
    mState.mWindowCycles = 0;
}

bool VFlexRayClusterMonitorDataAccumulator::IsCountedBySide(FlexRaySlotKey key) const
{
    // A received frame never goes to the record for both sides, so that record would miss every one.
    return key.GetChannelMask() == kChannelMaskAB && (mState.mRecords.contains(OnSide(key, kChannelMaskA)) ||
                                                      mState.mRecords.contains(OnSide(key, kChannelMaskB)));
}
