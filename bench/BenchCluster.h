#pragma once

#include "QzFrameworks/BusSystem/FlexRayConstants.h"
#include "app/Measurement/RecordSource.h"

#include <vector>

class VApplication;

/// Equal channels on which every slot carries a frame in every cycle, filled with PDUs of 8 bytes.
struct TBenchCluster
{
    static constexpr uint8_t kPduLength = 8;

    /// Configures the channels and loads their database.
    void Load(VApplication& application) const;

    /// Every channel reports normal active, without which no busload is counted.
    std::vector<TBusRecord> MakeStartUp() const;
    /// The frames of the first cycle in the order of their time, so that the channels take turns.
    std::vector<TBusRecord> MakeFrames() const;
    /// The same with the start of the cycle on each channel in front.
    std::vector<TBusRecord> MakeCycle() const;

    /// Turns a record into its counterpart of the next cycle.
    void Advance(VIGeneralEvent& record) const
    {
        record.mTimeNS += GetCycleNS();
        record.mCycle = (record.mCycle + 1) % kCycleCount;
    }

    /// Also takes away the flags that the chain has set.
    void Advance(VIFrReceiveMsg& frame) const
    {
        Advance(static_cast<VIGeneralEvent&>(frame));
        frame.mFlags = kFrDataValid;
    }

    int64_t GetCycleNS() const { return mSlots * mSlotNS; }
    int64_t GetFramesPerCycle() const { return int64_t{mChannels} * mSlots * (mbBothSides ? 2 : 1); }

    uint16_t mChannels = 1;
    uint16_t mSlots = 60;
    uint8_t mPdusPerFrame = 4;
    bool mbBothSides = false;
    int64_t mSlotNS = 66'000;
};
