#pragma once

#include "ANLYZ/FlexRay/FlexRay_StatisticsMonitor/NetworkStatistics.h"
#include "QzFrameworks/Events/VIFrReceiveMsg.h"

#include <optional>

namespace NFLEXRAY::NStatisticsMonitor
{
/// The share of a segment that is in use, in percent, over windows of 64 cycles. The window's load is kept in the
/// interval count.
class VFlexRayStatisticsBusload : public VFlexRayNetworkStatistics
{
public:
    void Reset() override;
    void WriteSystemVariables(const EventSink& sink) override;
    void ResolveSystemVariables() override;
    void Update(const VGeneralEvent& event, int32_t nodeIndex) override;
    /// The cycle whose frames count into the window, while frames are counted at all.
    std::optional<uint32_t> GetCountedCycle() const { return mbCountingEnabled ? mLastCycle : std::nullopt; }
    /// Take the load of frames that were counted for this value, as Update counts it. The window's share is read at
    /// any time; the total only when a cycle is counted.
    void AddWindowLoad(uint64_t load) { mIntervalCount += load; }
    void AddTotalLoad(uint64_t load) { mTotalLoad += load; }
    int32_t GetStaticSlotCount() const { return mStaticSlotCount; }
    /// What Update does with a frame.
    void CountFrame(const VIFrReceiveMsg& frame);

    /// The places that the frame takes in this segment.
    virtual uint64_t GetLoad(const VIFrReceiveMsg& frame) const = 0;

protected:
    VFlexRayStatisticsBusload(StatisticIndex index, double limitPercent);

    /// The places that this segment has in each cycle.
    virtual int32_t GetCapacity() const = 0;

    int32_t mStaticSlotCount = -1;

private:
    void CountCycle(uint32_t cycle);
    double ToPercent(uint64_t load, uint64_t cycles) const;

    SystemVariables::VariableId mAverageId = SystemVariables::kNoVariableId;
    SystemVariables::VariableId mMaximumId = SystemVariables::kNoVariableId;
    SystemVariables::VariableId mMinimumId = SystemVariables::kNoVariableId;
    uint64_t mTotalCycles = 0;
    uint64_t mTotalLoad = 0;
    uint32_t mWindowCycles = 0;
    std::optional<uint32_t> mLastCycle;
    bool mbCountingEnabled = false;
    double mLimitPercent;
};

/// Counts static slots.
class VFlexRayStatisticsBusloadStatic : public VFlexRayStatisticsBusload
{
public:
    explicit VFlexRayStatisticsBusloadStatic(StatisticIndex index = StatisticIndex::kBusloadStatic);

    void Configure(uint16_t appChannel, const TNodeIndexByName& nodes, size_t nodeCount,
                   uint32_t statisticsNumber) override;
    uint64_t GetLoad(const VIFrReceiveMsg& frame) const final { return GetLoad(frame, mStaticSlotCount); }
    static uint64_t GetLoad(const VIFrReceiveMsg& frame, int32_t staticSlotCount)
    {
        return frame.mMessageId <= staticSlotCount ? 1 : 0;
    }

private:
    int32_t GetCapacity() const override { return mStaticSlotCount; }
};

/// The channel statistics give this one the null frames too.
class VFlexRayStatisticsBusloadStaticNF final : public VFlexRayStatisticsBusloadStatic
{
public:
    VFlexRayStatisticsBusloadStaticNF() : VFlexRayStatisticsBusloadStatic(StatisticIndex::kBusloadStaticNF) {}
};

/// Counts minislots.
class VFlexRayStatisticsBusloadDynamic final : public VFlexRayStatisticsBusload
{
public:
    VFlexRayStatisticsBusloadDynamic();

    void Configure(uint16_t appChannel, const TNodeIndexByName& nodes, size_t nodeCount,
                   uint32_t statisticsNumber) override;
    uint64_t GetLoad(const VIFrReceiveMsg& frame) const override
    {
        return frame.mMessageId > mStaticSlotCount ? ComputeDynamicFrameMinislots(frame.mByteCount) : 0;
    }

private:
    int32_t GetCapacity() const override { return gNumberOfMinislots; }
    uint32_t ComputeDynamicFrameMinislots(int32_t payloadBytes) const;

    double cClockDeviationMax = 0;
    double gdBit = 0;
    double gdMacrotick = 0;
    int32_t gdMinislot = 0;
    int32_t gdTSSTransmitter = 0;
    int32_t gdDynamicSlotIdlePhase = 0;
    int32_t gNumberOfMinislots = 0;
};
} // namespace NFLEXRAY::NStatisticsMonitor
