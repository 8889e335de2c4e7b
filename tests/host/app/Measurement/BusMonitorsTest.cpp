/*
 * Checks that VBusMonitors books bus events under the right channel and side and ignores those of
 * channels it does not monitor. The fixture puts the monitors into a chain and starts it. The test
 * sends frames, PDUs and cycle starts through that chain, then reads the counts in two ways: per
 * side from the shared statistics manager, and per channel from the cluster monitor.
 */
#include "app/Measurement/BusMonitors.h"

#include "ANLYZ/FlexRay/Events/FrStartCycle.h"
#include "ANLYZ/FlexRay/FlexRay_StatisticsMonitor/StatisticsManager.h"
#include "QzFrameworks/Events/MeasurementBoundaryEvents.h"
#include "support/ChainTest.h"

#include <fmt/format.h>

#include <map>

namespace
{
class BusMonitorsTest : public ChainTest
{
public:
    void SetUp() override
    {
        ChainTest::SetUp();
        App().SetChannelCount(kMaxFlexRayChannels);
        Load({});
        mMonitors = &mChain.Emplace<VBusMonitors>(1);
        mSink = &mChain.Emplace<VRecordingSink>();
        mChain.Start();
        Dispatch(VStartEvent());
    }

    void Dispatch(VGeneralEvent&& event)
    {
        mChain.Dispatch(event);
        // Resets that the event left pending run at once, so they cannot wipe the counts of events
        // sent later.
        VDelayedStatisticsResetter::RunPendingResets();
    }

    /// The frame, then a PDU of the same reception and two of a later one.
    void SendFrameAndPdus(uint16_t appChannel, uint8_t channelMask, int64_t timeNS)
    {
        const TFrameFields fields = {.mChannelMask = channelMask, .mAppChannel = appChannel, .mTimeNS = timeNS};
        Send(MakeFrameRecord(fields));
        Send(MakePduRecord(2048, fields));
        TFrameFields later = fields;
        // 1000 ns set the later reception apart from the first and keep it ahead of the next
        // frame, which the test sends 10000 ns on.
        later.mTimeNS += 1000;
        Send(MakePduRecord(2048, later));
        Send(MakePduRecord(2049, later));
    }

    static double Total(StatisticIndex index, uint16_t statisticsNumber)
    {
        return NFLEXRAY::NStatisticsMonitor::VFlexRayStatisticsManager::Instance()
            .GetChannelStatistics(statisticsNumber)
            ->GetValue(index)
            ->mCurrent;
    }

    /// "slot/side:frames" for each record that has counted any, then the frames and the cycles of the channel.
    std::string ClusterMonitor(uint16_t appChannel) const
    {
        constexpr uint32_t kMaxRecords = 16;
        std::vector<ClusterMonitorSlotRecord> records(kMaxRecords);
        ClusterMonitorSlotRecord* first = records.data();
        ClusterMonitorTotals totals{};
        const uint32_t count = mMonitors->GetClusterMonitor(appChannel).GetData(kMaxRecords, &first, &totals);
        std::string text;
        // GetData is offered 16 records; the smaller of its count and 16 bounds the loop, so it
        // never reads past the buffer.
        for (uint32_t i = 0; i < std::min(count, kMaxRecords); ++i)
        {
            if (const ClusterMonitorSlotRecord& record = records[i]; record.mDataValidCount != 0)
                text += fmt::format("{}/{}:{} ", record.mSlotId, record.mChannelMask, record.mDataValidCount);
        }
        return text + fmt::format("frames {} cycles {}", totals.mFrameCount, totals.mCycleCount);
    }

    VBusMonitors* mMonitors = nullptr;
};
} // namespace

TEST_F(BusMonitorsTest, EachMonitorCountsTheEventsOfItsOwnChannelAndSideAndNoOtherOnes)
{
    // Side A of channel c has statistics number 2c - 1, side B 2c. The placeholder bit is no side. Channel 0 and the
    // channels after the last have no monitors.
    const struct
    {
        uint16_t mAppChannel;
        uint8_t mChannelMask;
    } events[] = {{1, kChannelMaskA},
                  {1, 0},
                  {kMaxFlexRayChannels, kChannelMaskB},
                  {kMaxFlexRayChannels, 0x82},
                  {kMaxFlexRayChannels, kChannelMaskAB},
                  {0, kChannelMaskA},
                  {0, kChannelMaskB},
                  {0, kChannelMaskAB},
                  {kMaxFlexRayChannels + 1, kChannelMaskA},
                  {kMaxFlexRayChannels + 1, kChannelMaskB},
                  {0xFFFF, 2}};
    int64_t timeNS = 0;
    for (const auto& [appChannel, channelMask] : events)
        SendFrameAndPdus(appChannel, channelMask, timeNS += 10'000);
    for (const int appChannel : {0, 2, int{kMaxFlexRayChannels}, kMaxFlexRayChannels + 1})
    {
        VIFrStartCycle record = MakeStartCycleRecord(5, static_cast<uint16_t>(appChannel));
        Dispatch(VFrStartCycle(&record, nullptr));
    }

    std::map<uint16_t, std::pair<double, double>> counted;
    for (uint16_t number = 1; number <= 2 * kMaxFlexRayChannels; ++number)
    {
        // Only numbers that counted something enter the map, so one comparison also proves the
        // other numbers empty.
        if (const std::pair totals{Total(StatisticIndex::kFramesTotalCount, number),
                                   Total(StatisticIndex::kPDUsTotalCount, number)};
            totals != std::pair{0.0, 0.0})
            counted[number] = totals;
    }
    // Each call sends one frame and three PDUs. The last channel, 32, has numbers 63 and 64: side
    // A is hit by AB alone, side B by B, 0x82 and AB, hence 3 frames and 9 PDUs. Mask 0 on channel
    // 1 adds nothing here.
    EXPECT_EQ(counted, (std::map<uint16_t, std::pair<double, double>>{{1, {1, 3}}, {63, {1, 3}}, {64, {3, 9}}}));

    // Unlike the statistics, the cluster monitor keeps a record for mask 0. It counts the frames,
    // not their PDUs.
    EXPECT_EQ(ClusterMonitor(1), "1/0:1 1/1:1 frames 2 cycles 0");
    EXPECT_EQ(ClusterMonitor(2), "frames 0 cycles 1");
    // AB counts in the records of both sides but as one frame of the channel, so records of 1 and
    // 3 give a total of 3.
    EXPECT_EQ(ClusterMonitor(kMaxFlexRayChannels), "1/1:1 1/2:3 frames 3 cycles 1");
    for (uint16_t appChannel = 3; appChannel < kMaxFlexRayChannels; ++appChannel)
        EXPECT_EQ(ClusterMonitor(appChannel), "frames 0 cycles 0") << appChannel;
}
