#pragma once

#include "QzFrameworks/Database/VERudIva.h"
#include "app/Measurement/RecordSource.h"

#include <vector>

/// Plays the schedule of one channel's databases, the same on every run: the controller's start-up, then cycles in
/// which every scheduled frame is sent. Now and then a static frame is a null frame, and one error is reported.
class VSimulatedCluster
{
public:
    VSimulatedCluster(uint16_t appChannel, uint64_t cycleCount);

    /// Null after the last cycle.
    TBusRecord* Peek();
    void Pop() { ++mPosition; }

private:
    struct TTiming
    {
        int32_t mStaticSlotCount = 0;
        int64_t mCycleNS = 0;
        int64_t mStaticSlotNS = 0;
        int64_t mMinislotNS = 0;
        int64_t mBitNS = 0;
    };

    struct TTriggering
    {
        const VERudIva::IFlexRayFrame* mFrame;
        VERudIva::TSlotAssignment mSlot;
        /// The flags that each of its frames has.
        uint32_t mFlags;
    };

    void ReadTiming(const VERudIva::IDBNetwork* network);
    void ReadSchedule(const VERudIva::IDBNetwork& network);
    void PlayStartup();
    void PlayCycle();
    bool IsInThisCycle(const TTriggering& triggering) const;
    /// The sides on which the triggering at this place of the schedule is sent in this cycle; 0 for none.
    uint32_t GetSidesSent(size_t position) const;
    void PlayFrame(const TTriggering& triggering, uint32_t sides, int64_t timeNS);
    int64_t GetFrameLengthNS(const VERudIva::IFlexRayFrame& frame) const;

    template <class TRecord>
    TRecord& Append(int64_t timeNS);

    uint16_t mAppChannel;
    uint64_t mCycleCount;
    TTiming mTiming;
    /// By slot.
    std::vector<TTriggering> mSchedule;

    /// Counts on where the bus's own cycle counter wraps.
    uint64_t mCycleNumber = 0;
    std::vector<TBusRecord> mRecords;
    size_t mPosition = 0;
};
