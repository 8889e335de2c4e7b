#pragma once

#include "ANLYZ/FlexRay/CacheLine.h"
#include "ANLYZ/FlexRay/ClusterMonitor/CriticalSection.h"
#include "ANLYZ/FlexRay/Events/FrEventBase.h"
#include "ANLYZ/FlexRay/FlexRaySlotKey.h"
#include "QzFrameworks/Events/VIFrReceiveMsg.h"
#include "QzFrameworks/Statistics/ClusterMonitor.h"
#include "QzGUIFrameworks/Chain/IEventProcessor.h"
#include "QzUtils/ReleasePtr.h"

#include <map>
#include <mutex>
#include <vector>

/// What a record has counted. A frame touches its own counters only, which fill half a cache line and never lie on
/// two.
struct alignas(kHalfCacheLineBytes) ClusterMonitorSlotCounters
{
    uint32_t mDataValidCount = 0;
    uint32_t mNotDataValidCount = 0;
    uint32_t mMissingCount = 0;
    uint32_t mNullFrameCount = 0;
    uint32_t mFramesInLastWindow = 0;
    uint32_t mFramesInCurrentWindow = 0;
    /// In ns; the host's unit is made only when the record is read.
    int64_t mLastReceptionTimeNS = 0;
};
static_assert(sizeof(ClusterMonitorSlotCounters) == kHalfCacheLineBytes);

/// Counts the frames of one application channel by slot assignment. The chain's thread feeds it while the user
/// interface reads it.
///
/// Each frame goes to the monitor of its channel, so the channels' monitors take turns and none stays in the
/// processor's first-level cache from one of its frames to the next. What every frame needs therefore starts on a
/// cache line of its own and fills as few lines as it can.
class alignas(kCacheLineBytes) VFlexRayClusterMonitorDataAccumulator final
    : public IEventProcessor<VFrEventBase>,
      public KviNet::IFlexRayClusterMonitorDataAccumulator
{
public:
    /// A new accumulator for channel 1, or null when there is no memory for it. CreateDataAccumulator hands out the
    /// same through the host's interface; a caller that counts events directly keeps it as what it is.
    static TReleasePtr<VFlexRayClusterMonitorDataAccumulator> Create();

    VFlexRayClusterMonitorDataAccumulator();

    bool AreRuntimeTestsThreadsafe() const override { return false; }
    bool IsEventAccepted(VFrEventBase& event) override { return ProcessEvent(event); }
    /// Counts the event. Always true.
    bool ProcessEvent(const VFrEventBase& event);
    /// Whether the event can count at all: a frame or a cycle start. Most events are PDUs, which do not, and a caller
    /// may spare them the way through the chain's hook.
    static bool IsCounted(const VGeneralEvent& event)
    {
        const bool isFrame = event.IsFrFrame() && !RecordOf<VIFrReceiveMsg>(event).IsPDU();
        return isFrame || event.GetEventType() == kFlexRayStartCycleEvent;
    }
    /// What ProcessEvent does with an event that is counted, for a caller that has told it so already.
    void CountEvent(const VGeneralEvent& event);

    uint32_t GetRecordCount() const override;
    uint32_t GetData(uint32_t maxRecords, ClusterMonitorSlotRecord* const* records,
                     ClusterMonitorTotals* totals) override;
    uint32_t ReInit() override;
    uint32_t SetAppChannel(uint16_t appChannel) override;
    IEventProcessor<VFrEventBase>& GetEventProcessor() override { return *this; }
    void Release() override { delete this; }

private:
    struct TFrameCounter
    {
        void Count();
        void CloseInterval(int64_t length);

        /// Since the last reading.
        uint32_t mCount = 0;
        uint32_t mIntervalCount = 0;
        uint32_t mRate = 0;
    };

    /// The place of each record's counters, in key order.
    using TRecords = std::map<FlexRaySlotKey, uint32_t>;

    struct TRecentRecord
    {
        /// The frame's identifier from the database cache; no identifier has the highest bit set. With the side, it
        /// gives the record's key, which needs to be made only when the identifier is another.
        uint32_t mPackedId = ~0u;
        /// In `mCounters`.
        uint32_t mPlace = 0;
    };

    /// What every frame needs comes first.
    struct TState
    {
        uint16_t mAppChannel = 1;
        /// Something was counted since the last reading.
        bool mbHasData = true;
        /// The bus reports its cycle starts, so cycles need not be guessed from the frames.
        bool mbCycleStartMode = false;
        uint32_t mLastCycle = 0;
        uint32_t mMaxStaticSlot = 0;
        uint32_t mNullFrameCount = 0;
        int64_t mLastFrameTimeNS = 0;
        /// The first time in ns whose message time is a rate interval after `mLastRateTime`: no earlier frame can
        /// close the interval, and such a frame need not divide for its message time.
        int64_t mRateDueNS = 0;
        TFrameCounter mFrames;
        TFrameCounter mStaticFrames;
        TFrameCounter mDynamicFrames;
        /// By slot and side, the record that was counted last. It saves most frames the search.
        std::vector<TRecentRecord> mRecentRecords;
        /// In the order in which the records were made. Most are made by the first frames, which come in the order of
        /// their slots, as the frames of every later cycle do; so they find their counters side by side.
        std::vector<ClusterMonitorSlotCounters> mCounters;
        int64_t mCycleTimeNS = 0;
        int64_t mLastRateTime = 0;
        uint32_t mWindowCycles = 0;
        uint32_t mCycleCount = 0;
        TRecords mRecords;
    };

    void Reset();
    void ReadChannelTiming();
    uint32_t BuildFromDatabase();
    void CountCycleStart(uint32_t cycle);
    void CountFrame(const VGeneralEvent& event, const VIFrReceiveMsg& frame);
    void CountCyclesUpTo(uint32_t cycle, int64_t timeNS);
    /// The place of the key's counters; zero counters are made for a new key.
    uint32_t EnterRecord(FlexRaySlotKey key);
    /// The place in `mRecentRecords` of a frame with that identifier from the database cache; `side` is A or B.
    static size_t GetSlotSide(uint32_t packedId, uint32_t side);
    ClusterMonitorSlotCounters& GetCounters(uint32_t packedId, uint32_t side);
    /// For a frame that is not its slot's recent record: makes it that.
    ClusterMonitorSlotCounters& EnterRecentRecord(uint32_t packedId, uint32_t side);
    /// For a frame on no side. Its record has no place among the recent ones: these are told apart by the identifier
    /// alone, so that the record of side A would be found in its stead.
    ClusterMonitorSlotCounters& GetCountersWithoutSide(uint32_t packedId);
    void CountInRecords(const VIFrReceiveMsg& frame, int64_t timeNS);
    void CountInTotals(const VIFrReceiveMsg& frame, int64_t timeNS);
    void CloseRateInterval(int64_t time);
    void CloseWindow();
    bool IsCountedBySide(FlexRaySlotKey key) const;

    mutable VCriticalSection mLock;
    TState mState;
};
