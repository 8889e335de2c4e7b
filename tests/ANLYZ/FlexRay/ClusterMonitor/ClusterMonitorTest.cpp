#include "ANLYZ/FlexRay/ClusterMonitor/ClusterMonitorDataAccumulator.h"
#include "ANLYZ/FlexRay/Events/FrReceiveMsg.h"
#include "ANLYZ/FlexRay/Events/FrStartCycle.h"
#include "ANLYZ/FlexRay/HostCallbacks/MonitorCallbacks.h"
#include "QzFrameworks/Database/DBLibManager.h"
#include "QzFrameworks/Database/NetworkDescription.h"
#include "support/ChannelTiming.h"
#include "support/EventBuilders.h"
#include "support/ModuleTest.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

namespace
{
constexpr int64_t kMillisecond = 1'000'000;

/// Whether the thread of this process sleeps in the kernel: its state, after the name in parentheses, is S. Also true
/// where the system does not tell, so that a waiter is never waited for in vain.
bool IsAsleep(pid_t thread)
{
    std::ifstream stat("/proc/self/task/" + std::to_string(thread) + "/stat");
    std::string line;
    if (!std::getline(stat, line))
        return true;
    const size_t nameEnd = line.rfind(')');
    return nameEnd == std::string::npos || nameEnd + 2 >= line.size() || line[nameEnd + 2] == 'S';
}

class ClusterMonitorTest : public ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        App().SetChannelCount(1);
        gDBLibManager.Load({{.mName = "Net",
                             .mFrames = {{.mName = "Both", .mSlots = {{10}}, .mChannelMask = 3},
                                         {.mName = "Fourth", .mSlots = {{11, 1, 4}}}}}});
        SetChannelTiming(1, {{ParamId::gNumberOfStaticSlots, 10}, {ParamId::gdCycle, 5000}});
        // As the host builds it.
        mMonitor.reset(KviNet::FlexRayCallbacks::CreateDataAccumulator());
    }

    void SendFrame(const TFrameFields& fields)
    {
        VIFrReceiveMsg record = MakeFrameRecord(fields);
        VFrReceiveMsg event(&record, nullptr);
        EXPECT_TRUE(mMonitor->GetEventProcessor().IsEventAccepted(event));
    }

    void SendCycleStart(uint8_t cycle)
    {
        VIFrStartCycle record = MakeStartCycleRecord(cycle);
        VFrStartCycle event(&record, nullptr);
        mMonitor->GetEventProcessor().IsEventAccepted(event);
    }

    /// "slot/sides valid invalid null missing window" for each record.
    Texts Read(uint32_t maxRecords = 8)
    {
        std::vector<ClusterMonitorSlotRecord> records(maxRecords);
        ClusterMonitorSlotRecord* first = records.data();
        records.resize(std::min(maxRecords, mMonitor->GetData(maxRecords, &first, &mTotals)));
        Texts lines;
        for (const ClusterMonitorSlotRecord& r : records)
        {
            lines.push_back(std::to_string(r.mSlotId) + '/' + std::to_string(r.mChannelMask));
            for (const uint32_t count :
                 {r.mDataValidCount, r.mNotDataValidCount, r.mNullFrameCount, r.mMissingCount, r.mFramesInLastWindow})
                lines.back() += ' ' + std::to_string(count);
        }
        return lines;
    }

    KviNet::IFlexRayClusterMonitorDataAccumulator::Ptr mMonitor;
    ClusterMonitorTotals mTotals{};
};

using ClusterMonitorThreads = ClusterMonitorTest;
} // namespace

TEST_F(ClusterMonitorTest, AWindowOf64CyclesShowsWhatIsMissing)
{
    EXPECT_EQ(mMonitor->GetRecordCount(), 2u);
    for (uint8_t cycle = 0; cycle < 64; ++cycle)
    {
        SendCycleStart(cycle);
        SendFrame(
            {.mSlot = 10, .mCycle = cycle, .mChannelMask = 3, .mFlags = cycle == 0 ? kFrNullFrame : kFrDataValid});
        if (cycle % 4 == 1 && cycle > 8)
            SendFrame({.mSlot = 11, .mCycle = cycle});
        SendFrame({.mSlot = 11, .mCycle = cycle, .mFlags = kFrPDU});
        SendFrame({.mSlot = 11, .mCycle = cycle, .mAppChannel = 2});
    }
    SendCycleStart(0);

    EXPECT_EQ(Read(), (Texts{"10/1 63 1 1 0 64", "11/1 14 0 0 2 14", "10/2 63 1 1 0 64", "10/3 0 0 0 0 0"}));
    EXPECT_EQ(std::tie(mTotals.mCycleCount, mTotals.mFrameCount, mTotals.mStaticFrameCount, mTotals.mDynamicFrameCount,
                       mTotals.mNullFrameCount),
              std::tuple(65u, 78u, 64u, 14u, 1u));
    EXPECT_EQ(Read(1), Texts{"10/1 0 0 0 0 0"});
}

TEST_F(ClusterMonitorTest, FramesThatTakeTurnsInASlotKeepTheirOwnRecords)
{
    for (const uint8_t cycle : {1, 2, 5, 6, 9})
        SendFrame({.mSlot = 11, .mCycle = cycle});
    EXPECT_EQ(Read(), (Texts{"11/1 2 0 0 0 0", "11/1 3 0 0 0 0", "10/3 0 0 0 0 0"}));
}

TEST_F(ClusterMonitorTest, AFrameWithoutASideHasARecordOfItsOwn)
{
    for (const int sides : {kChannelMaskA, 0, kChannelMaskA, 0})
        SendFrame({.mSlot = 12, .mChannelMask = static_cast<uint8_t>(sides)});
    EXPECT_EQ(Read(), (Texts{"12/0 2 0 0 0 0", "12/1 2 0 0 0 0", "11/1 0 0 0 0 0", "10/3 0 0 0 0 0"}));
}

TEST_F(ClusterMonitorTest, WithoutCycleStartsTheFramesCountTheCycles)
{
    const struct
    {
        uint8_t mFrom, mTo;
        int64_t mElapsedNS;
        uint32_t mCycles;
    } kCases[] = {{8, 10, 10 * kMillisecond, 2},
                  {62, 2, kMillisecond, 4},
                  {5, 5, 315 * kMillisecond, 64},
                  {5, 5, 314 * kMillisecond, 0}};

    for (const auto& c : kCases)
    {
        mMonitor->ReInit();
        SendFrame({.mCycle = c.mFrom});
        SendFrame({.mCycle = c.mTo, .mTimeNS = c.mElapsedNS});
        Read(0);
        EXPECT_EQ(mTotals.mCycleCount, c.mCycles) << c.mElapsedNS;
    }
}

TEST_F(ClusterMonitorTest, RatesSurviveALateStart)
{
    // More than 2^31 time units after the start.
    constexpr int64_t kLateNS = 30'000'000 * kMillisecond;
    SendFrame({.mTimeNS = kLateNS});
    for (int64_t frame = 1; frame <= 250; ++frame)
        SendFrame(
            {.mSlot = static_cast<uint16_t>(frame <= 200 ? 10 : 11), .mTimeNS = kLateNS + frame * 4 * kMillisecond});
    Read(0);
    EXPECT_EQ(std::tie(mTotals.mFrameRate, mTotals.mStaticFrameRate, mTotals.mDynamicFrameRate),
              std::tuple(250u, 200u, 50u));
}

TEST_F(ClusterMonitorTest, TheFirstFrameASecondAfterTheLastRateGivesTheNextRate)
{
    // Message times are units of 10 µs, rounded to the nearest: 100000 units are reached at 999995000 ns.
    const struct
    {
        std::vector<int64_t> mFrameTimesNS;
        uint32_t mFrameRate;
    } kCases[] = {{{0, 999'994'999}, 0},
                  {{0, 999'995'000}, 2},
                  {{-1'000'000'000, 999'994'999}, 0},
                  {{999'995'000, 1'999'994'999, 1'999'995'000}, 2}};

    for (const auto& c : kCases)
    {
        mMonitor->ReInit();
        for (const int64_t timeNS : c.mFrameTimesNS)
            SendFrame({.mTimeNS = timeNS});
        Read(0);
        EXPECT_EQ(mTotals.mFrameRate, c.mFrameRate) << c.mFrameTimesNS.back();
    }
}

TEST_F(ClusterMonitorTest, ARecordTellsWhenItsLastFrameCameInRoundedUnitsOf10Microseconds)
{
    const struct
    {
        int64_t mTimeNS;
        int64_t mLastReceptionTime;
    } kCases[] = {{4'999, 0}, {14'999, 1}, {15'000, 2}, {-15'000, -1}, {999'995'000, 100'000}};

    for (const auto& c : kCases)
    {
        SendFrame({.mSlot = 10, .mTimeNS = c.mTimeNS});
        std::vector<ClusterMonitorSlotRecord> records(1);
        ClusterMonitorSlotRecord* first = records.data();
        mMonitor->GetData(1, &first, &mTotals);
        EXPECT_EQ(records[0].mLastReceptionTime, c.mLastReceptionTime) << c.mTimeNS;
    }
}

TEST_F(ClusterMonitorTest, CountsThatWereNotHandedOutAreKept)
{
    SendFrame({.mSlot = 11, .mCycle = 1});
    Read(0);
    EXPECT_EQ(Read(1), Texts{"11/1 0 0 0 0 0"});
    SendFrame({.mSlot = 11, .mCycle = 5});
    EXPECT_EQ(Read(1), Texts{"11/1 2 0 0 0 0"});
}

TEST_F(ClusterMonitorTest, OddChannelsAndRepetitionsDoNoHarm)
{
    EXPECT_EQ(mMonitor->SetAppChannel(65), 0u);
    gDBLibManager.Load({{.mName = "Net", .mFrames = {{.mName = "Never", .mSlots = {{3, 0, 0}}}}}});
    EXPECT_EQ(mMonitor->ReInit(), 1u);
    for (int cycle = 0; cycle <= 64; ++cycle)
        SendCycleStart(cycle % 64);
    EXPECT_EQ(Read(), Texts{"3/1 0 0 0 0 0"});
}

TEST_F(ClusterMonitorThreads, AReaderLosesNoFrameWhileAnotherThreadFeeds)
{
    constexpr uint32_t kFrames = 20'000;
    std::atomic<bool> done = false;
    std::thread chain(
        [&]
        {
            for (uint32_t frame = 0; frame < kFrames; ++frame)
                SendFrame({.mSlot = static_cast<uint16_t>(1 + frame % 100)});
            done = true;
        });

    uint32_t counted = 0;
    for (bool isLast = false; !isLast;)
    {
        isLast = done;
        Read(mMonitor->GetRecordCount());
        counted += mTotals.mFrameCount;
    }
    chain.join();
    EXPECT_EQ(counted, kFrames);
}

TEST(CriticalSectionThreads, ThreadsThatContendLoseNoUpdate)
{
    constexpr int kThreads = 4;
    constexpr int kRounds = 50'000;
    VCriticalSection lock;
    int counted = 0;
    std::vector<std::thread> threads;
    for (int thread = 0; thread < kThreads; ++thread)
    {
        threads.emplace_back(
            [&]
            {
                for (int round = 0; round < kRounds; ++round)
                {
                    const std::lock_guard guard(lock);
                    ++counted;
                }
            });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(counted, kThreads * kRounds);
}

TEST(CriticalSectionThreads, EveryThreadThatSleepsOnTheLockGetsItWhenItIsLetGo)
{
    // The lock is taken again at once after its first release, so that the waiter that the release woke may find it
    // taken and sleep again; the release that follows must wake a waiter all the same. Whether the woken waiter comes
    // first is the scheduler's choice, so the round is played a few times.
    constexpr int kRounds = 8;
    for (int round = 0; round < kRounds; ++round)
    {
        VCriticalSection lock;
        std::array<std::atomic<pid_t>, 2> waiters{};
        std::atomic<int> through = 0;
        lock.lock();
        std::vector<std::thread> threads;
        for (std::atomic<pid_t>& waiter : waiters)
        {
            threads.emplace_back(
                [&]
                {
                    waiter = gettid();
                    const std::lock_guard guard(lock);
                    ++through;
                });
        }
        // Only a waiter that has gone to sleep, not one that still spins, shows whether the release wakes it.
        const auto waitUntilAsleep = [&]
        {
            for (const std::atomic<pid_t>& waiter : waiters)
            {
                while (through == 0 && (waiter == 0 || !IsAsleep(waiter)))
                    std::this_thread::yield();
            }
        };
        waitUntilAsleep();
        EXPECT_EQ(through, 0);
        lock.unlock();
        lock.lock();
        waitUntilAsleep();
        lock.unlock();
        for (std::thread& thread : threads)
            thread.join();
        EXPECT_EQ(through, 2) << round;
    }
}
