/*
 * Measures how much of a FlexRay segment is occupied, in slots for the static segment and in
 * minislots for the dynamic one. Update takes the events: frames add their load to a window and to
 * a running total, and cycle starts close the window after kCycleCount cycles and turn both sums
 * into percentages. Frames count only while the POC state is normal active and a cycle start has
 * been seen. Configure has to supply the segment's size first, or no percentage is formed.
 */
#include "ANLYZ/FlexRay/FlexRay_StatisticsMonitor/Busload.h"

#include "ANLYZ/FlexRay/Events/POCStateIdentifier.h"
#include "ANLYZ/FlexRay/ProtocolParameters/ChannelParameters.h"
#include "QzFrameworks/BusSystem/FlexRayConstants.h"
#include "QzFrameworks/Events/FlexRayRecords.h"
#include "QzFrameworks/Events/VGeneralEvent.h"
#include "QzFrameworks/Modules/ControlCallbacks.h"
#include "QzUtils/Numbers.h"
#include "QzUtils/Units.h"

#include <algorithm>
#include <cmath>

namespace NFLEXRAY::NStatisticsMonitor
{
namespace
{
constexpr double kPercent = 100;
// Infinity, so that std::min in ToPercent leaves the share as it is.
constexpr double kNoLimit = HUGE_VAL;

// What a frame has on the wire beside its payload.
constexpr int32_t kFrameStartSequenceBits = 1;
constexpr int32_t kByteStartSequenceBits = 2;
constexpr int32_t kFrameEndSequenceBits = 2;
constexpr int32_t kDynamicTrailingSequenceBits = 1;
} // namespace

// The load is not split by node, which is why Update ignores its node index.
VFlexRayStatisticsBusload::VFlexRayStatisticsBusload(StatisticIndex index, double limitPercent)
    : VFlexRayNetworkStatistics(index, KviNet::FlexRayCallbacks::SubRecordMode::kNoNodes), mLimitPercent(limitPercent)
{
}

// Leaves mbCountingEnabled alone, so counting goes on without a new status event. With mLastCycle
// empty, frames are dropped until the next cycle start.
void VFlexRayStatisticsBusload::Reset()
{
    VFlexRayNetworkStatistics::Reset();
    mTotalCycles = mTotalLoad = mWindowCycles = 0;
    mLastCycle.reset();
}

void VFlexRayStatisticsBusload::WriteSystemVariables(const EventSink& sink)
{
    WriteVariable(mSystemVariableId, ToDoubleVariant(mCurrent), sink);
    WriteVariable(mAverageId, ToDoubleVariant(mAverage), sink);
    WriteVariable(mMinimumId, ToDoubleVariant(mMinimum), sink);
    WriteVariable(mMaximumId, ToDoubleVariant(mMaximum), sink);
}

// Keeps the ids, so that WriteSystemVariables needs no search.
void VFlexRayStatisticsBusload::ResolveSystemVariables()
{
    mSystemVariableId = FindSystemVariable(StatisticKind::kCurrent);
    mAverageId = FindSystemVariable(StatisticKind::kAverage);
    mMinimumId = FindSystemVariable(StatisticKind::kMinimum);
    mMaximumId = FindSystemVariable(StatisticKind::kMaximum);
}

void VFlexRayStatisticsBusload::Update(const VGeneralEvent& event, int32_t)
{
    if (event.GetEventType() == kFlexRayStatusEvent)
    {
        // Any state but normal active stops the counting; the sums gathered so far stay.
        mbCountingEnabled = VFlexRayPOCStateIdentifier::getFRPOCState(&RecordOf<VIFrStatus>(event)) ==
                            VFlexRayPOCStateIdentifier::kNormalActive;
    }
    else if (event.IsFrFrame())
    {
        CountFrame(RecordOf<VIFrReceiveMsg>(event));
    }
    else if (mbCountingEnabled && event.GetEventType() == kFlexRayStartCycleEvent)
    {
        CountCycle(RecordOf<VIFrStartCycle>(event).mCycle);
    }
}

void VFlexRayStatisticsBusload::CountFrame(const VIFrReceiveMsg& frame)
{
    const std::optional<uint32_t> cycle = GetCountedCycle();
    if (!cycle)
        return;
    const uint64_t load = GetLoad(frame);
    // A frame of another cycle than the one last started adds to the total but not to the window.
    if (frame.mCycle == *cycle)
        mIntervalCount += load;
    mTotalLoad += load;
}

void VFlexRayStatisticsBusload::CountCycle(uint32_t cycle)
{
    ++mTotalCycles;
    mLastCycle = cycle;
    // A cycle is counted at its start, so the frames of the cycle that closes a window fall into
    // the next one.
    if (++mWindowCycles < kCycleCount)
        return;

    mWindowCycles = 0;
    // Also keeps ToPercent from dividing by a capacity of zero.
    if (mStaticSlotCount <= 0 || GetCapacity() <= 0)
        return;
    TakeCurrent(*this, ToPercent(mIntervalCount, kCycleCount));
    mAverage = ToPercent(mTotalLoad, mTotalCycles);
    mIntervalCount = 0;
}

double VFlexRayStatisticsBusload::ToPercent(uint64_t load, uint64_t cycles) const
{
    // For example, 1280 occupied slots in 64 cycles with 40 slots each give 1280 / 64 / 40 * 100 =
    // 50 percent. The casts come first, since an integer division would drop the fraction.
    return std::min(static_cast<double>(load) / static_cast<double>(cycles) / GetCapacity() * kPercent, mLimitPercent);
}

VFlexRayStatisticsBusloadStatic::VFlexRayStatisticsBusloadStatic(StatisticIndex index)
    : VFlexRayStatisticsBusload(index, kNoLimit)
{
}

void VFlexRayStatisticsBusloadStatic::Configure(uint16_t appChannel, const TNodeIndexByName& nodes, size_t nodeCount,
                                                uint32_t statisticsNumber)
{
    VFlexRayStatisticsBusload::Configure(appChannel, nodes, nodeCount, statisticsNumber);
    const IFlexRayChipConfigContainer* container = QzModules::GetChipConfigContainer();
    // With -1, CountCycle forms no percentage.
    mStaticSlotCount = container ? container->GetStaticSlotCount(appChannel) : -1;
}

VFlexRayStatisticsBusloadDynamic::VFlexRayStatisticsBusloadDynamic()
    : VFlexRayStatisticsBusload(StatisticIndex::kBusloadDynamic, kPercent)
{
}

void VFlexRayStatisticsBusloadDynamic::Configure(uint16_t appChannel, const TNodeIndexByName& nodes, size_t nodeCount,
                                                 uint32_t statisticsNumber)
{
    VFlexRayStatisticsBusload::Configure(appChannel, nodes, nodeCount, statisticsNumber);
    const auto parameters = FindChannelParameters(appChannel);
    // The members keep what they had; after construction that is a slot count of -1, with which
    // CountCycle forms no percentage.
    if (!parameters)
        return;
    mStaticSlotCount = parameters->Get<ParamId::gNumberOfStaticSlots>();
    cClockDeviationMax = parameters->Get<ParamId::cClockDeviationMax>();
    gdBit = parameters->Get<ParamId::gdBit>();
    gdMacrotick = parameters->Get<ParamId::gdMacrotick>();
    gdMinislot = parameters->Get<ParamId::gdMinislot>();
    gdTSSTransmitter = parameters->Get<ParamId::gdTSSTransmitter>();
    gdDynamicSlotIdlePhase = parameters->Get<ParamId::gdDynamicSlotIdlePhase>();
    gNumberOfMinislots = parameters->Get<ParamId::gNumberOfMinislots>();
}

uint32_t VFlexRayStatisticsBusloadDynamic::ComputeDynamicFrameMinislots(int32_t payloadBytes) const
{
    // The shortest minislot and the longest frame that the clock deviation allows give the largest
    // number of minislots.
    const double shortestMinislot = gdMinislot * gdMacrotick * (1 - cClockDeviationMax);
    // Written as a negation so that NaN returns here too.
    if (!(shortestMinislot > 0))
        return 0;
    const int32_t bits = (kByteStartSequenceBits + kBitsPerByte) * (payloadBytes + kHeaderAndTrailerBytes) +
                         kDynamicTrailingSequenceBits + kFrameEndSequenceBits + kFrameStartSequenceBits +
                         gdTSSTransmitter;
    const double longestFrame = bits * gdBit * (1 + cClockDeviationMax);
    // A part of a minislot counts as a whole one: a ratio of 10.2 becomes 11, plus 1 makes 12, and
    // an idle phase of 1 makes 13.
    return DoubleToInteger<uint32_t>(std::ceil(longestFrame / shortestMinislot) + 1) +
           static_cast<uint32_t>(gdDynamicSlotIdlePhase);
}
} // namespace NFLEXRAY::NStatisticsMonitor
