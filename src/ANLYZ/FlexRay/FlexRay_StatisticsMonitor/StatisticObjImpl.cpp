/*
 * Keeps the text of the FlexRay statistics table and refreshes it from VFlexRayStatisticsManager.
 * The start event sets a timer for one second later, and OnTimer rewrites the cells and sets the
 * timer again until the stop event deletes it. Events, timer and single updates all end in
 * UpdateChannel, which fetches the values and stores them as text; GetCellText only hands out what
 * was stored last.
 */
#include "ANLYZ/FlexRay/FlexRay_StatisticsMonitor/StatisticObjImpl.h"

#include "ANLYZ/FlexRay/FlexRayDllInitialized.h"
#include "ANLYZ/FlexRay/FlexRay_StatisticsMonitor/StatisticsManager.h"
#include "QzFrameworks/Events/VGeneralEvent.h"
#include "QzFrameworks/Timers/ThreadEnvironment.h"
#include "QzFrameworks/Trace/TraceString.h"
#include "QzUtils/Numbers.h"
#include "QzUtils/Units.h"

using NFLEXRAY::NStatisticsMonitor::VFlexRayStatisticsManager;

namespace
{
constexpr int32_t kItemCount = 12;
constexpr int32_t kRowsPerChannel = 2;

// Rows count from 0 and statistics numbers from 1: side B of channel 1 is row 2 * 1 + 1 = 3, which
// shows statistics number 4.
uint16_t StatisticsNumberOfRow(int32_t row)
{
    return static_cast<uint16_t>(row + 1);
}

/// Negative, for both sides, when no table can have that channel.
int32_t FirstRowOf(int32_t channel)
{
    // The limit keeps the row of side B and the end row within int32_t. Any other channel gives
    // -2, and adding 1 for side B still leaves -1, which IsValidCell rejects.
    return channel >= 0 && channel < INT32_MAX / kRowsPerChannel ? kRowsPerChannel * channel : -kRowsPerChannel;
}
} // namespace

VFlexRayStatisticObjImpl::VFlexRayStatisticObjImpl(int32_t channelCount, VBusStatisticBox* box)
    : VStatisticObj(gFlexRayLongName, kItemCount, kRowsPerChannel * channelCount), mTimerData(this, box)
{
    // The order starts as the identity, so item i is shown in place i; UpdateChannel writes
    // through mItemOrder.
    for (int32_t item = 0; item < kItemCount; ++item)
    {
        const TStatisticItem& description = gFlexRayStatisticItem()[static_cast<size_t>(item)];
        mItemTitles.push_back(description.mName + BuildUnit(description.mUnit));
        mItemOrder.push_back(item);
    }
}

void VFlexRayStatisticObjImpl::CreateTimer(VBranch branch)
{
    mTimer = std::make_unique<VAnTimer>(OnTimer, &mTimerData, branch);
}

void VFlexRayStatisticObjImpl::OnEvent(const VGeneralEvent& event)
{
    if (event.GetEventType() == kMeasurementStartEvent)
    {
        VTimeMgr& timeMgr = VThreadEnvironment::Current().GetTimeMgr();
        // The timer exists only after CreateTimer. Without it the table is still filled here and
        // at the stop event, but not in between.
        if (mTimer)
            timeMgr.SetTimerNS(*mTimer, SaturatingAdd(timeMgr.GetCurrentTimeNS(), kNanosecondsPerSecond));
        UpdateChannel(kAllChannels);
    }
    else if (event.GetEventType() == kMeasurementStopEvent)
    {
        // With the timer gone, the update below is the last one, and the box hears of the end only
        // once the final values are in the cells. The next measurement needs another CreateTimer
        // for its refreshes.
        mTimer.reset();
        UpdateChannel(kAllChannels);
        if (mTimerData.mBox)
            mTimerData.mBox->OnEndOfMeasurement();
    }
}

std::string VFlexRayStatisticObjImpl::GetCellText(int32_t item, int32_t channel, int32_t side)
{
    const int32_t row = FirstRowOf(channel) + (side != 0 ? 1 : 0);
    if (!IsValidCell(item, row))
        return {};
    TCell& cell = GetCell(item, row);
    cell.mbRead = true;
    return cell.mText.GetString();
}

void VFlexRayStatisticObjImpl::Reset(int32_t channel)
{
    VStatisticObj::Reset(channel);
    int32_t row = 0;
    int32_t endRow = 0;
    // The result can be ignored: for an unknown channel GetRowRange leaves both rows at 0, so the
    // loop does not run.
    for (GetRowRange(channel, row, endRow); row < endRow; ++row)
        VFlexRayStatisticsManager::Instance().Reset(StatisticsNumberOfRow(row));
}

bool VFlexRayStatisticObjImpl::IsValidCell(int32_t item, int32_t row) const
{
    return item >= 0 && item < GetItemCount() && row >= 0 && row < GetChannelCount();
}

bool VFlexRayStatisticObjImpl::GetRowRange(int32_t channel, int32_t& firstRow, int32_t& endRow) const
{
    firstRow = endRow = 0;
    if (channel == kAllChannels)
    {
        endRow = GetChannelCount();
        return true;
    }
    // Testing the row of side A is enough. The table has an even number of rows, so the row of
    // side B exists too.
    if (!IsValidCell(0, FirstRowOf(channel)))
        return false;
    firstRow = FirstRowOf(channel);
    endRow = firstRow + kRowsPerChannel;
    return true;
}

void VFlexRayStatisticObjImpl::UpdateChannel(int32_t channel)
{
    int32_t row = 0;
    int32_t endRow = 0;
    for (GetRowRange(channel, row, endRow); row < endRow; ++row)
    {
        for (uint32_t item = 0; item < kItemCount; ++item)
        {
            // A statistic that the manager does not have comes back as 0, so its cell shows a zero
            // and not an empty text.
            const double value = VFlexRayStatisticsManager::GetStatisticValue(
                VFlexRayStatisticsManager::Instance(), StatisticsNumberOfRow(row), StatisticIndex{item},
                StatisticKind::kCurrent);
            GetCell(mItemOrder[item], row).mText.SetString(std::to_string(DoubleToInteger<int64_t>(value)));
        }
    }
}

void VFlexRayStatisticObjImpl::OnTimer(VOnTimerData* data)
{
    const auto* self = dynamic_cast<VFlexRayTimerData*>(data);
    if (!self || !self->mObject)
        return;
    self->mObject->UpdateAll();
    // Each run has to set the timer for the next one, or the table would be refreshed only once.
    VThreadEnvironment::Current().GetTimeMgr().SetOfflineSkipTimerNS(*self->mObject->mTimer, kNanosecondsPerSecond,
                                                                     true);
}

void VFlexRayStatisticObjImpl::UpdateAll()
{
    // GetChannelCount counts rows here, two for each channel: 4 rows give channels 0 and 1.
    for (int32_t channel = 0; channel < GetChannelCount() / kRowsPerChannel; ++channel)
        UpdateChannel(channel);
}

std::unique_ptr<VStatisticObj> CreateFlexRayStatisticObject(int32_t channelCount, VBusStatisticBox* box)
{
    QzAssertInitializedFlexRayDll();
    return std::make_unique<VFlexRayStatisticObjImpl>(channelCount, box);
}
