/*
 * Provides the shared machinery of the statistic values: sub-records for each node and frame,
 * samples, rates, and output to system variables. Samples go through SetValue and update the
 * extremes and the average at once, whereas events gather in mIntervalCount until UpdateRate
 * closes the interval. Both apply the same arithmetic to the value itself and to node records,
 * which are found by their position. Configure has to precede ResolveSystemVariables, because the
 * lookup uses the statistics number.
 */
#include "ANLYZ/FlexRay/FlexRay_StatisticsMonitor/NetworkStatistics.h"

#include "QzFrameworks/Statistics/StatisticSystemVariables.h"
#include "QzFrameworks/Statistics/StatisticsManager.h"
#include "QzFrameworks/Timers/ThreadEnvironment.h"
#include "QzUtils/Numbers.h"
#include "QzUtils/Units.h"

#include <algorithm>
#include <cmath>

using KviNet::FlexRayCallbacks::SubRecordMode;
using NStatisticSystemVariables::GetStatisticSysVarManager;

namespace NFLEXRAY::NStatisticsMonitor
{
namespace
{
/// A shorter interval would give a rate that is mostly noise.
constexpr int64_t kShortestRateIntervalNS = 300'000'000;
// Stands in for the average while no time has passed since the start, which avoids a division by
// zero.
constexpr double kNoAverage = -1;

void TakeSample(IFlexRayStatisticValues& values, double sample)
{
    TakeCurrent(values, sample);
    // Here mIntervalCount is the number of samples and is not cleared per interval, so a value
    // must not mix SetValue with UpdateRate. From zero, samples 2 and 4 give a total of 6 and an
    // average of 3.
    ++values.mIntervalCount;
    values.mTotal += sample;
    values.mAverage = values.mTotal / static_cast<double>(values.mIntervalCount);
}

void CloseRateInterval(IFlexRayStatisticValues& values, double intervalsPerSecond, double secondsSinceStart)
{
    const auto count = static_cast<double>(values.mIntervalCount);
    values.mIntervalCount = 0;
    values.mTotal += count;
    // 50 events in half a second arrive with a factor of 2 and show as 100 per second.
    TakeCurrent(values, count * intervalsPerSecond);
    // The average covers the whole time since the start and is not the mean of the single rates:
    // 500 events in 10 seconds give 50.
    values.mAverage = secondsSinceStart > 0 ? values.mTotal / secondsSinceStart : kNoAverage;
}

/// The totals of a long measurement outgrow the variable.
VVariant ToLongVariant(double value)
{
    // A total of 3,000,000,000 is limited to 2,147,483,647.
    return VVariant(DoubleToInteger<int32_t>(std::clamp<double>(value, INT32_MIN, INT32_MAX)));
}
} // namespace

void TakeCurrent(IFlexRayStatisticValues& values, double current)
{
    values.mCurrent = current;
    // NaN needs its own test, since comparisons with it are false. A negative minimum also counts
    // as not set and gives way to the first value.
    if (std::isnan(values.mMinimum) || values.mMinimum < 0 || values.mMinimum > current)
        values.mMinimum = current;
    if (std::isnan(values.mMaximum) || current > values.mMaximum)
        values.mMaximum = current;
}

VFlexRayNetworkStatistics::VFlexRayNetworkStatistics(StatisticIndex index, SubRecordMode mode)
    : mbRawCountMode(VGlOpPerformanceSettings::Instance().mStatisticsSwitch == 0)
{
    mIndex = index;
    mSubRecordMode = mode;
    if (const auto* variables = GetStatisticSysVarManager())
        mClientHandle = variables->GetClientHandle();
}

void VFlexRayNetworkStatistics::Reset()
{
    IFlexRayStatisticValues::Reset();
    // Node and frame records are emptied but kept, so their positions and pointers stay valid;
    // entries are removed altogether.
    for (const auto& node : mNodeRecords)
    {
        node->Reset();
        for (const auto& frame : node->mFrameRecords)
            frame->Reset();
        node->mEntries.clear();
    }
    ClearEntryList();
    // Moves the time base to now, so that the next rate does not spread new events over the time
    // before the reset.
    if (mbRunning)
        mStartTimeNS = mLastRateTimeNS = VThreadEnvironment::Current().GetCurrentTimeNS();
}

std::unique_ptr<VFlexRayNodeStatistics> VFlexRayNetworkStatistics::CreateNodeRecord() const
{
    return std::make_unique<VFlexRayNodeStatistics>();
}

std::unique_ptr<VFlexRayFrameStatistics> VFlexRayNetworkStatistics::CreateFrameRecord(uint32_t triggeringKey) const
{
    return std::make_unique<VFlexRayFrameStatistics>(triggeringKey);
}

void VFlexRayNetworkStatistics::CreateSubRecords(size_t nodeCount, const TKeysByNodeIndex& keys)
{
    ClearSubRecords();
    if (mSubRecordMode != SubRecordMode::kNodes && mSubRecordMode != SubRecordMode::kNodesAndFrames)
        return;

    // Every index gets a record, even without keys, because FindNodeRecord uses the node index as
    // the position. In the modes without nodes the list stays empty and each lookup gives null.
    for (uint32_t nodeIndex = 0; nodeIndex < nodeCount; ++nodeIndex)
    {
        VFlexRayNodeStatistics& node = *mNodeRecords.emplace_back(CreateNodeRecord());
        const auto keysOfNode = keys.find(nodeIndex);
        if (mSubRecordMode == SubRecordMode::kNodesAndFrames && keysOfNode != keys.end())
        {
            for (const uint32_t key : keysOfNode->second)
                node.mFrameRecords.push_back(CreateFrameRecord(key));
        }
    }
}

void VFlexRayNetworkStatistics::ClearSubRecords()
{
    mNodeRecords.clear();
}

void VFlexRayNetworkStatistics::ClearEntryList()
{
    mEntries.clear();
}

void VFlexRayNetworkStatistics::WriteSystemVariables(const EventSink& sink)
{
    WriteVariable(mSystemVariableId, mIsLongSysVar ? ToLongVariant(mCurrent) : ToDoubleVariant(mCurrent), sink);
}

void VFlexRayNetworkStatistics::ResolveSystemVariables()
{
    mSystemVariableId = FindSystemVariable(StatisticKind::kCurrent);
    // Without a variable the flag keeps its previous value, so it means something only together
    // with a found element.
    if (const auto* element = GetElement(mSystemVariableId))
        mIsLongSysVar = element->mDefinition.mType == SystemVariables::SVDataType::kInteger;
}

void VFlexRayNetworkStatistics::Start()
{
    mbRunning = true;
    // Times count from 0 at the start of the measurement, so a first UpdateRate at one second sees
    // an interval of one second.
    mStartTimeNS = mLastRateTimeNS = 0;
}

void VFlexRayNetworkStatistics::Stop()
{
    mbRunning = false;
}

// Does nothing by default; values that need the tick, such as the rates, override it.
void VFlexRayNetworkStatistics::OnSecond(int64_t) {}

void VFlexRayNetworkStatistics::Update(const VGeneralEvent&, int32_t) {}

void VFlexRayNetworkStatistics::Configure(uint16_t appChannel, const TNodeIndexByName&, size_t,
                                          uint32_t statisticsNumber)
{
    mAppChannel = appChannel;
    mStatisticsNumber = statisticsNumber;
}

void VFlexRayNetworkStatistics::SetValue(double sample)
{
    // Written as a negation to reject NaN too, which would otherwise spoil mTotal for good.
    if (!(sample >= 0))
        return;
    TakeSample(*this, sample);
    if (HasCurrentNodeRecord())
        TakeSample(*FindNodeRecord(mCurrentNodeIndex), sample);
}

void VFlexRayNetworkStatistics::UpdateRate(int64_t nowNS)
{
    // Returning early keeps the count and the old time, so no event is lost. After an update at
    // 1.0 s, a call at 1.2 s is skipped and one at 2.0 s covers the full second.
    if (nowNS < 1 || mLastRateTimeNS < 0 || nowNS - mLastRateTimeNS < kShortestRateIntervalNS)
        return;
    const int64_t elapsedNS = nowNS - mLastRateTimeNS;
    mLastRateTimeNS = nowNS;

    if (mbRawCountMode)
    {
        // In this mode minimum, maximum and average are left alone.
        mCurrent = static_cast<double>(mIntervalCount);
        mIntervalCount = 0;
        return;
    }

    const double intervalsPerSecond = kNanosecondsPerSecond / static_cast<double>(elapsedNS);
    const double secondsSinceStart = static_cast<double>(nowNS - mStartTimeNS) / kNanosecondsPerSecond;
    CloseRateInterval(*this, intervalsPerSecond, secondsSinceStart);
    for (const auto& node : mNodeRecords)
        CloseRateInterval(*node, intervalsPerSecond, secondsSinceStart);
}

void VFlexRayNetworkStatistics::ZeroCurrent()
{
    mCurrent = 0;
    for (const auto& node : mNodeRecords)
        node->mCurrent = 0;
}

void VFlexRayNetworkStatistics::ZeroCurrentAndMinimum()
{
    // A minimum of 0 is not negative, so TakeCurrent keeps it for all later samples of 0 or more.
    mCurrent = mMinimum = 0;
    for (const auto& node : mNodeRecords)
        node->mCurrent = node->mMinimum = 0;
}

bool VFlexRayNetworkStatistics::HasCurrentNodeRecord() const
{
    // Outside a VCurrentNodeScope the index is kNoNode, which becomes a huge position and finds
    // nothing.
    return FindNodeRecord(mCurrentNodeIndex) != nullptr;
}

SystemVariables::VariableId VFlexRayNetworkStatistics::FindSystemVariable(StatisticKind kind) const
{
    auto* variables = GetStatisticSysVarManager();
    return variables ? variables->GetVariableId(mStatisticsNumber, mIndex, kind) : SystemVariables::kNoVariableId;
}

SystemVariables::ISystemVariable* VFlexRayNetworkStatistics::GetElement(SystemVariables::VariableId id) const
{
    return mSystemVariableManager->GetElement(id);
}

void VFlexRayNetworkStatistics::WriteVariable(SystemVariables::VariableId id, const VVariant& value,
                                              const EventSink& sink) const
{
    // When the variable does not exist, the value is silently not written.
    if (auto* element = GetElement(id))
        SystemVariables::AnlyzSetSVValue(*element, value, sink, mClientHandle, true);
}

VVariant VFlexRayNetworkStatistics::ToDoubleVariant(double value)
{
    // NaN marks an absent value, which the variable shows as 0.
    return VVariant(std::isnan(value) ? 0.0 : value);
}
} // namespace NFLEXRAY::NStatisticsMonitor
