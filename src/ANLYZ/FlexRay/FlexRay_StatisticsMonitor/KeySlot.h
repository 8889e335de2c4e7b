#pragma once

#include "ANLYZ/FlexRay/FlexRay_StatisticsMonitor/FlexRayStatisticsData.h"
#include "QzFrameworks/BusSystem/FlexRayConstants.h"
#include "QzFrameworks/Events/VIFrReceiveMsg.h"

namespace NFLEXRAY::NStatisticsMonitor
{
/// The slots that carry sync frames, as entries of the value and by sender. An entry has the slot as its current
/// value, 1 as its minimum for a startup frame, and the direction as its maximum. What a window of 64 cycles has not
/// seen is dropped.
class VFlexRayStatisticsKeySlot final : public VFlexRayZeroBasedStatistics
{
public:
    VFlexRayStatisticsKeySlot();

    void WriteSystemVariables(const EventSink&) override {}
    void ResolveSystemVariables() override {}
    void Start() override;
    void Update(const VGeneralEvent& event, int32_t nodeIndex) override;
    void Configure(uint16_t appChannel, const TNodeIndexByName& nodes, size_t nodeCount,
                   uint32_t statisticsNumber) override;
    /// Whether CountFrame has work for a frame that is no sync frame.
    bool TakesEveryFrame() const { return !mbCycleStartsSeen || mSeenSlots.size() > kMaxSeenSlots; }
    /// What Update does with a frame.
    void CountFrame(const VIFrReceiveMsg& frame, int64_t timeNS, int32_t nodeIndex)
    {
        if (!mbCycleStartsSeen)
            TrackCycle({frame.mCycle, frame.GetSlot(), timeNS});
        if (mSeenSlots.size() > kMaxSeenSlots)
            mSeenSlots.clear();
        if (frame.HasFlag(kFrSync))
        {
            const VCurrentNodeScope scope(*this, nodeIndex);
            RecordSyncFrame(frame);
        }
    }

private:
    static constexpr size_t kMaxSeenSlots = kMaxSlotId;

    struct TBusPosition
    {
        int32_t mCycle = -1;
        int32_t mSlot = kMaxSlotId + 1;
        int64_t mTimeNS = 0;
    };

    void TrackCycle(const TBusPosition& position);
    void RecordSyncFrame(const VIFrReceiveMsg& frame);
    void StepWindow();
    void DropUnseenEntries(KviNet::FlexRayCallbacks::TStatisticEntries& entries) const;

    std::vector<int32_t> mSeenSlots;
    /// By node index.
    std::vector<bool> mNodeNotYetSeen;
    TBusPosition mLast;
    bool mbCycleStartsSeen = false;
    uint32_t mCycleCounter = 0;
};
} // namespace NFLEXRAY::NStatisticsMonitor
