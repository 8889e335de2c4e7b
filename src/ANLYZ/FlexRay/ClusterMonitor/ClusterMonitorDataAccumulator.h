#pragma once

#include "ANLYZ/FlexRay/ClusterMonitor/CriticalSection.h"
#include "ANLYZ/FlexRay/Events/FrEventBase.h"
#include "ANLYZ/FlexRay/FlexRaySlotKey.h"
#include "QzFrameworks/Events/VIFrReceiveMsg.h"
#include "QzFrameworks/Statistics/ClusterMonitor.h"
#include "QzGUIFrameworks/Chain/IEventProcessor.h"

#include <map>
#include <mutex>
#include <vector>

struct ClusterMonitorSlotCounters
{
    uint32_t mDataValidCount = 0;
    uint32_t mNotDataValidCount = 0;
    uint32_t mMissingCount = 0;
    uint32_t mNullFrameCount = 0;
    uint32_t mFramesInLastWindow = 0;
    uint32_t mFramesInCurrentWindow = 0;
    uint32_t mLastCycle = 0;
    int64_t mLastReceptionTime = 0;
};

/// Counts the frames of one application channel by slot assignment. The chain's thread feeds it while the user
/// interface reads it.
class VFlexRayClusterMonitorDataAccumulator final : public IEventProcessor<VFrEventBase>,
                                                    public KviNet::IFlexRayClusterMonitorDataAccumulator
{
public:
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

    using TRecords = std::map<FlexRaySlotKey, ClusterMonitorSlotCounters>;

    struct TState
    {
        TRecords mRecords;
        /// By slot and side, the record that was counted last. It saves most frames the search.
        std::vector<TRecords::value_type*> mRecentRecords;
        int64_t mLastRateTime = 0;
        /// Something was counted since the last reading.
        bool mbHasData = true;
        /// The bus reports its cycle starts, so cycles need not be guessed from the frames.
        bool mbCycleStartMode = false;
        uint32_t mCycleCount = 0;
        uint32_t mLastCycle = 0;
        uint32_t mMaxStaticSlot = 0;
        TFrameCounter mFrames;
        TFrameCounter mStaticFrames;
        TFrameCounter mDynamicFrames;
        uint32_t mNullFrameCount = 0;
        uint16_t mAppChannel = 1;
        int64_t mCycleTimeNS = 0;
        int64_t mLastFrameTimeNS = 0;
        uint32_t mWindowCycles = 0;
    };

    void Reset() { mState = {}; }
    void ReadChannelTiming();
    uint32_t BuildFromDatabase();
    void CountEvent(const VFrEventBase& event);
    void CountCycleStart(uint32_t cycle);
    void CountFrame(const VFrEventBase& event, const VIFrReceiveMsg& frame);
    void CountCyclesUpTo(uint32_t cycle, int64_t timeNS);
    ClusterMonitorSlotCounters& GetCounters(FlexRaySlotKey key);
    void CountInRecords(const VIFrReceiveMsg& frame, int64_t time);
    void CountInTotals(const VIFrReceiveMsg& frame, int64_t time);
    void CloseWindow();
    bool IsCountedBySide(FlexRaySlotKey key) const;

    TState mState;
    mutable VCriticalSection mLock;
};
