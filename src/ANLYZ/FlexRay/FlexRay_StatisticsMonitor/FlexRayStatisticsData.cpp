/*
 * Turns FlexRay events into the concrete statistic values of a channel, and creates those values
 * by index. An event arrives through Update: the counting values turn it into a number and add
 * that to their own sum and to the record of the sending node, while the corrections and the POC
 * state keep only the latest reading. Rates collect into mIntervalCount, which OnSecond converts
 * later; totals grow mCurrent directly. Start gives totals and corrections a 0 to begin from and
 * sets the POC state to its unknown mark.
 */
#include "ANLYZ/FlexRay/FlexRay_StatisticsMonitor/FlexRayStatisticsData.h"

#include "ANLYZ/FlexRay/Events/POCStateIdentifier.h"
#include "ANLYZ/FlexRay/FlexRay_StatisticsMonitor/Busload.h"
#include "ANLYZ/FlexRay/FlexRay_StatisticsMonitor/KeySlot.h"
#include "QzFrameworks/Events/FlexRayRecords.h"
#include "QzFrameworks/Events/VGeneralEvent.h"
#include "QzFrameworks/PDU/PDUDescription.h"
#include "QzFrameworks/Statistics/StatisticSystemVariables.h"
#include "QzUtils/Assert.h"

#include <cmath>

using KviNet::FlexRayCallbacks::SubRecordMode;

namespace NFLEXRAY::NStatisticsMonitor
{
namespace
{
uint64_t CountUpdatedPdus(const VGeneralEvent& event)
{
    if (!event.IsFrFrame())
        return 0;
    // Without a description the frame counts as one PDU at most, depending on its own update bit.
    // With one, each updated entry counts, so three entries of which two are updated give 2.
    if (!event.HasPDUDescription())
        return RecordOf<VIFrReceiveMsg>(event).HasFlag(kFrPduUpdateBit) ? 1 : 0;

    uint64_t count = 0;
    for (const VPDUDescriptionEntry& entry : event.GetPDUDescription().GetEntries())
        count += entry.IsUpdated() ? 1 : 0;
    return count;
}

uint64_t Count(Counting counting, const VGeneralEvent& event)
{
    // kEvents adds 1 whatever the event is; its type is not checked here.
    return counting == Counting::kEvents ? 1 : CountUpdatedPdus(event);
}

// Gives the value classes one common signature, so that the table below can hold plain function
// pointers.
template <class TValue>
std::unique_ptr<VFlexRayNetworkStatistics> Create()
{
    return std::make_unique<TValue>();
}
} // namespace

VFlexRayRateStatistics::VFlexRayRateStatistics(StatisticIndex index, Counting counting)
    : VFlexRayNetworkStatistics(index, SubRecordMode::kNodes), mCounting(counting)
{
}

void VFlexRayRateStatistics::Update(const VGeneralEvent& event, int32_t nodeIndex)
{
    // For kNoNode the lookup returns null, and only the channel's own count grows.
    Add(Count(mCounting, event), FindNodeRecord(nodeIndex));
}

void VFlexRayZeroBasedStatistics::Reset()
{
    VFlexRayNetworkStatistics::Reset();
    // The zero has to follow the base Reset, which would otherwise wipe it. Before Start and after
    // Stop the value stays as the base Reset leaves it.
    if (mbRunning)
        ZeroCurrent();
}

void VFlexRayZeroBasedStatistics::Start()
{
    VFlexRayNetworkStatistics::Start();
    // Reaches only the node records that exist by now. AddToNumbers relies on this zero, because
    // adding to a NaN leaves a NaN.
    ZeroCurrent();
}

VFlexRayTotalStatistics::VFlexRayTotalStatistics(StatisticIndex index, Counting counting)
    : VFlexRayZeroBasedStatistics(index, SubRecordMode::kNodes), mCounting(counting)
{
}

void VFlexRayTotalStatistics::Update(const VGeneralEvent& event, int32_t nodeIndex)
{
    Add(Count(mCounting, event), FindNodeRecord(nodeIndex));
}

VFlexRayStatisticsOffsetCorrection::VFlexRayStatisticsOffsetCorrection()
    : VFlexRayZeroBasedStatistics(StatisticIndex::kOffsetCorrection, SubRecordMode::kNoNodes)
{
}

void VFlexRayStatisticsOffsetCorrection::Update(const VGeneralEvent& event, int32_t)
{
    // Assigned directly, because SetValue would drop a negative correction. Minimum, maximum and
    // average are not maintained.
    if (event.GetEventType() == kFlexRayStartCycleEvent)
        mCurrent = RecordOf<VIFrStartCycle>(event).mCtrlData.mOffsetCorrection;
}

VFlexRayStatisticsRateCorrection::VFlexRayStatisticsRateCorrection()
    : VFlexRayZeroBasedStatistics(StatisticIndex::kRateCorrection, SubRecordMode::kNoNodes)
{
}

void VFlexRayStatisticsRateCorrection::Update(const VGeneralEvent& event, int32_t)
{
    if (event.GetEventType() == kFlexRayStartCycleEvent)
        mCurrent = RecordOf<VIFrStartCycle>(event).mCtrlData.mRateCorrection;
}

VFlexRayStatisticsPocState::VFlexRayStatisticsPocState()
    : VFlexRayNetworkStatistics(StatisticIndex::kPocState, SubRecordMode::kNoNodes)
{
}

void VFlexRayStatisticsPocState::Reset()
{
    VFlexRayNetworkStatistics::Reset();
    SetPocState(kUnknownState);
}

void VFlexRayStatisticsPocState::WriteSystemVariables(const EventSink& sink)
{
    // Has to come before the assertion: mIsLongSysVar is set only when a variable was found, so it
    // would still be false without one.
    if (!GetElement(mSystemVariableId))
        return;
    QZ_ASSERT(mIsLongSysVar, "mIsLongSysVar == true");
    WriteVariable(mSystemVariableId, VVariant(VStatisticSysVarUtils::GetSysVarValueForPocState(mPocState)), sink);
}

void VFlexRayStatisticsPocState::Start()
{
    VFlexRayNetworkStatistics::Start();
    SetPocState(kUnknownState);
}

void VFlexRayStatisticsPocState::Update(const VGeneralEvent& event, int32_t)
{
    if (event.GetEventType() != kFlexRayStatusEvent)
        return;
    const auto& status = RecordOf<VIFrStatus>(event);
    // Status events that report a symbol or a wakeup state leave the last POC state in place.
    if (status.mSymbol != VIFrStatus::kSymbolNone || status.mWakeupState != 0)
        return;

    // Neither a sync pulse nor a state of the coldstart helper is the state of this controller.
    const auto state = VFlexRayPOCStateIdentifier::getFRPOCState(&status);
    // Relies on the order of the enumerators: kHwSyncPulse and all above it are skipped. The test
    // uses the state as identified, before the coldstart tag is removed.
    if (state < VFlexRayPOCStateIdentifier::kHwSyncPulse)
        SetPocState(VFlexRayPOCStateIdentifier::resetColdstartTag(state));
}

void VFlexRayStatisticsPocState::SetPocState(int32_t state)
{
    // The integer feeds the system variable and mCurrent the general readers, so both must change
    // together.
    mPocState = state;
    mCurrent = state;
}

std::unique_ptr<VFlexRayNetworkStatistics> CreateStatisticValue(StatisticIndex index)
{
    // The position in this table is the numeric value of StatisticIndex, so index 0 creates the
    // frames per second. A new value needs its row at the matching place.
    static constexpr std::unique_ptr<VFlexRayNetworkStatistics> (*kFactories[])() = {
        Create<VFlexRayStatisticsFramesPerSecond>,
        Create<VFlexRayStatisticsFramesTotalCount>,
        Create<VFlexRayStatisticsNullFramesPerSecond>,
        Create<VFlexRayStatisticsNullFramesTotalCount>,
        Create<VFlexRayStatisticsFrameErrorsPerSecond>,
        Create<VFlexRayStatisticsFrameErrorsTotalCount>,
        Create<VFlexRayStatisticsSyntaxErrorsPerSecond>,
        Create<VFlexRayStatisticsSyntaxErrorsTotalCount>,
        Create<VFlexRayStatisticsContentErrorsPerSecond>,
        Create<VFlexRayStatisticsContentErrorsTotalCount>,
        Create<VFlexRayStatisticsBoundaryViolationsPerSecond>,
        Create<VFlexRayStatisticsBoundaryViolationsTotalCount>,
        Create<VFlexRayStatisticsPDUsPerSecond>,
        Create<VFlexRayStatisticsPDUsTotalCount>,
        Create<VFlexRayStatisticsOffsetCorrection>,
        Create<VFlexRayStatisticsRateCorrection>,
        Create<VFlexRayStatisticsPocState>,
        Create<VFlexRayStatisticsBusloadStatic>,
        Create<VFlexRayStatisticsBusloadStaticNF>,
        Create<VFlexRayStatisticsBusloadDynamic>,
        Create<VFlexRayStatisticsKeySlot>,
    };
    // Checks the number of rows, not their order.
    static_assert(std::size(kFactories) == kStatisticValueCount);
    return index < StatisticIndex::kNone ? kFactories[static_cast<size_t>(index)]() : nullptr;
}
} // namespace NFLEXRAY::NStatisticsMonitor
