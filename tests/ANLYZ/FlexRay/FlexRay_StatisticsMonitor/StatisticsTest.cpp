/*
 * Drives the FlexRay statistics with made-up receptions, cycle starts and status events and
 * compares the counts, rates, busloads and key slots that come out. Most tests call Start, send
 * records through the manager, move the measurement clock and then read a value by its index and
 * statistics number. Each channel has two numbers, one per side: 1 and 2 for channel 1, 3 and 4
 * for channel 2. Rates need the clock to advance, busloads and key slots need cycles to pass, and
 * totals change with the event itself. Other tests work on a single statistics object, a single
 * value or the window's table without going through the manager's events.
 */
#include "ANLYZ/FlexRay/Events/FrReceiveMsg.h"
#include "ANLYZ/FlexRay/Events/FrStartCycle.h"
#include "ANLYZ/FlexRay/Events/FrStatus.h"
#include "ANLYZ/FlexRay/FlexRay_StatisticsMonitor/StatisticObjImpl.h"
#include "ANLYZ/FlexRay/FlexRay_StatisticsMonitor/StatisticsManager.h"
#include "MizuLib/fnFlexRay.h"
#include "QzFrameworks/Database/DBLibManager.h"
#include "QzFrameworks/Database/NetworkDescription.h"
#include "QzFrameworks/Events/MeasurementBoundaryEvents.h"
#include "QzFrameworks/Lifecycle/MeasurementState.h"
#include "QzFrameworks/PDU/PDULayer.h"
#include "QzFrameworks/Statistics/StatisticSystemVariables.h"
#include "QzFrameworks/Timers/ThreadEnvironment.h"
#include "QzUtils/Units.h"
#include "support/ChannelTiming.h"
#include "support/EventBuilders.h"
#include "support/ModuleTest.h"

#include <cmath>
#include <type_traits>

using namespace NFLEXRAY::NStatisticsMonitor;
using enum StatisticIndex;

// Only the manager's lookup gives a PDU to be counted as a new reception.
static_assert(!std::is_default_constructible_v<VUncountedPdu> &&
              !std::is_constructible_v<VUncountedPdu, const VIFrReceiveMsg&, VFlexRayChannelStatistics&> &&
              !std::is_default_constructible_v<VUncountedPduOrNone> &&
              !std::is_constructible_v<VUncountedPduOrNone, const VIFrReceiveMsg&, VFlexRayChannelStatistics*>);

namespace
{
constexpr int64_t kSecond = kNanosecondsPerSecond;
constexpr int kNormalActive = 2;
// These are positions in mNodeRecords: the nodes follow in the order of the database, after the
// unknown sender at 0.
constexpr size_t kBrake = 1;
constexpr size_t kEngine = 2;

// Sets up two channels with a small database and timing for channel 1, and wraps sending and
// reading so that a test is a list of events and expected numbers.
class StatisticsTest : public ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        App().SetChannelCount(2);
        // The frames cover the cases of finding a sender: slot 1 has one on both sides, slot 2 has
        // two and so no single one, and slot 30 changes with the cycle, Brake in even cycles and
        // Engine in odd ones.
        gDBLibManager.Load({{.mName = "Net",
                             .mNodes = {{"Brake"}, {"Engine"}},
                             .mFrames = {{.mName = "B", .mSlots = {{1}}, .mChannelMask = 3, .mSenders = {"Brake"}},
                                         {.mName = "Shared", .mSlots = {{2}}, .mSenders = {"Brake", "Engine"}},
                                         {.mName = "Even", .mSlots = {{30, 0, 2}}, .mSenders = {"Brake"}},
                                         {.mName = "Odd", .mSlots = {{30, 1, 2}}, .mSenders = {"Engine"}}}}});
        // With 20 static slots, slot 20 is the last static one and slot 21 the first dynamic one.
        // The busload tests work out their percentages from these values, so a change here changes
        // their expected numbers.
        SetChannelTiming(1, {{ParamId::gNumberOfStaticSlots, 20},
                             {ParamId::gdBit, 0.1},
                             {ParamId::gdMacrotick, 1},
                             {ParamId::gdMinislot, 6},
                             {ParamId::gdTSSTransmitter, 10},
                             {ParamId::cClockDeviationMax, 0.0015},
                             {ParamId::gdDynamicSlotIdlePhase, 1},
                             {ParamId::gNumberOfMinislots, 100}});
    }

    static VFlexRayStatisticsManager& Manager() { return VFlexRayStatisticsManager::Instance(); }
    static VAnTimeMgr& Time() { return VThreadEnvironment::Current().GetTimeMgr(); }

    // Resets that are pending after the event run at once, so the next line of a test sees their
    // effect.
    static void Send(const VGeneralEvent& event)
    {
        Manager().OnEvent(&event);
        VDelayedStatisticsResetter::RunPendingResets();
    }
    // The record is taken by value because the event is built on a pointer to it; the copy lives
    // until the call is over.
    static void Send(VIFrReceiveMsg record) { Send(VFrReceiveMsg(&record, nullptr)); }
    static void Send(VIFrStartCycle record) { Send(VFrStartCycle(&record, nullptr)); }
    static void Send(VIFrStatus record) { Send(VFrStatus(&record, nullptr)); }
    static void SendFrames(int count, const TFrameFields& fields = {})
    {
        for (int i = 0; i < count; ++i)
            Send(MakeFrameRecord(fields));
    }

    /// Each cycle is its start and then the frames.
    static void SendCycles(int count, std::vector<TFrameFields> frames = {})
    {
        for (int cycle = 0; cycle < count; ++cycle)
        {
            // The cycle number wraps after 63, as the FlexRay cycle counter does, so 128 cycles
            // run through 0 to 63 twice. The frames get the same number, which decides the sender
            // in slot 30.
            Send(MakeStartCycleRecord(cycle % 64));
            for (TFrameFields& frame : frames)
            {
                frame.mCycle = cycle % 64;
                Send(MakeFrameRecord(frame));
            }
        }
    }

    static void Start()
    {
        // The measurement is initialised before the start event is sent. Whatever a test changes
        // in the switch, the ini file or the timing is set before this call.
        Manager().InitMeasurement();
        Send(VStartEvent());
    }

    // Dereferences without a check, so the number must belong to an existing channel side and the
    // index to a real value. The reference stays usable across a Reset, which some tests rely on.
    static const KviNet::FlexRayCallbacks::IFlexRayNetworkStatistic& Value(StatisticIndex index, uint16_t number = 1)
    {
        return *Manager().GetChannelStatistics(number)->GetValue(index);
    }
    static double Current(StatisticIndex index, uint16_t number = 1) { return Value(index, number).mCurrent; }
    static std::vector<double> ByNode(StatisticIndex index)
    {
        std::vector<double> values;
        for (const auto& node : Value(index).mNodeRecords)
            values.push_back(node->mCurrent);
        return values;
    }

    static VVariant Variable(const std::string& name)
    {
        return SystemVariables::GetSystemVariableManager()->FindVariable("_Statistics::FlexRay1A", name)->mValue;
    }
};
} // namespace

TEST_F(StatisticsTest, FramesCountUnderTheirSideAndTheirSingleSender)
{
    // The counts are powers of two, so a sum tells which batches are in it. Side A gets 1 + 2 + 4
    // = 7 and side B 1 + 8 = 9, as mask 3 counts on both; the 16 frames of channel 3 count
    // nowhere.
    Start();
    SendFrames(1, {.mSlot = 1, .mChannelMask = 3});
    SendFrames(2, {.mSlot = 2});
    SendFrames(4, {.mSlot = 30, .mCycle = 7});
    SendFrames(8, {.mSlot = 31, .mChannelMask = 2});
    SendFrames(16, {.mAppChannel = 3});
    Send(MakePduRecord(2048, {.mSlot = 30, .mCycle = 6}));
    // A PDU whose update bit is cleared carries no new data and must not count, so the PDU in slot
    // 30, cycle 6, remains the only one and goes to Brake.
    VIFrReceiveMsg stale = MakePduRecord(2048);
    stale.SetFlag(kFrPduUpdateBit, false);
    Send(stale);

    EXPECT_EQ(*Manager().GetNodeNames(1), (Texts{"Unknown", "Brake", "Engine"}));
    EXPECT_EQ(ByNode(kFramesTotalCount), (std::vector<double>{2, 1, 4}));
    EXPECT_EQ(ByNode(kPDUsTotalCount), (std::vector<double>{0, 1, 0}));
    EXPECT_EQ(Current(kFramesTotalCount, 1), 7);
    EXPECT_EQ(Current(kFramesTotalCount, 2), 9);
    EXPECT_EQ(Current(kFramesTotalCount, 3), 0);
    // Two channels with two sides give the numbers 1 to 4, so 5 has no statistics.
    EXPECT_EQ(Manager().GetChannelStatistics(5), nullptr);
    EXPECT_EQ(Manager().GetChannelStatistics(1)->GetValue(kNone), nullptr);
}

TEST_F(StatisticsTest, APduTakenWithoutTheLookupCountsAsTheLookupWouldCountIt)
{
    // As the bus monitors feed it: a PDU that the quick count declines goes to the count of a new reception.
    const auto sendPdu = [](const TFrameFields& fields, bool isErroneous = false)
    {
        VIFrReceiveMsg record = MakePduRecord(2048, fields);
        record.SetFlag(kFrError, isErroneous);
        if (const auto uncounted = Manager().CountPduOfKnownSender(record))
            Manager().CountPduOfNewReception(*uncounted);
    };
    Start();
    // Slot 30 is Engine's in the odd cycles and Brake's in the even ones; slot 1 is Brake's on both sides.
    sendPdu({.mSlot = 30, .mCycle = 7});
    sendPdu({.mSlot = 30, .mCycle = 7});
    sendPdu({.mSlot = 30, .mCycle = 8});
    sendPdu({.mSlot = 30, .mCycle = 8}, true);
    sendPdu({.mSlot = 1, .mChannelMask = kChannelMaskAB});
    sendPdu({.mSlot = 1, .mChannelMask = kChannelMaskB});
    sendPdu({.mSlot = 1, .mChannelMask = 0});
    sendPdu({.mSlot = 1, .mAppChannel = 3});

    // On side A, Engine has the two of cycle 7, and Brake has the one of cycle 8 and the one on
    // both sides. Side B has that last one and the one sent to B alone. The erroneous PDU, the one
    // with an empty mask and the one of channel 3 count nowhere.
    EXPECT_EQ(ByNode(kPDUsTotalCount), (std::vector<double>{0, 2, 2}));
    EXPECT_EQ(Current(kPDUsTotalCount, 1), 4);
    EXPECT_EQ(Current(kPDUsTotalCount, 2), 2);
    EXPECT_EQ(Value(kPDUsTotalCount, 2).mNodeRecords.at(kBrake)->mCurrent, 2);
    EXPECT_EQ(Value(kPDUsPerSecond, 1).mIntervalCount, 4u);
}

TEST_F(StatisticsTest, APduCountedWithoutTheLookupCountsOnSideBAfterAResetAndNotAfterTheStop)
{
    const auto sendPdu = [](const TFrameFields& fields)
    {
        const VIFrReceiveMsg record = MakePduRecord(2048, fields);
        // A result means that the PDU was not counted yet, so it goes the normal way as an event.
        // Sending it in the other case would count it twice.
        if (Manager().CountPduOfKnownSender(record))
            Send(record);
    };
    // Slot 1 is Brake's on both sides; only side B takes this frame and its PDUs.
    const TFrameFields onSideB = {.mSlot = 1, .mChannelMask = kChannelMaskB};
    Start();
    Send(MakeFrameRecord(onSideB));
    sendPdu(onSideB);
    // The reset clears the frame and the first PDU, so the two PDUs that follow must be the whole
    // total. The one sent after the stop must not count by either way.
    Manager().Reset(2);
    sendPdu(onSideB);
    sendPdu(onSideB);
    Send(VStopEvent());
    sendPdu(onSideB);

    EXPECT_EQ(Current(kPDUsTotalCount, 1), 0);
    EXPECT_EQ(Current(kPDUsTotalCount, 2), 2);
    EXPECT_EQ(Value(kPDUsTotalCount, 2).mNodeRecords.at(kBrake)->mCurrent, 2);
    EXPECT_EQ(Value(kPDUsPerSecond, 2).mIntervalCount, 2u);
    EXPECT_EQ(Current(kFramesTotalCount, 2), 0);
}

TEST_F(StatisticsTest, StatisticsThatAreNotStartedMakeTheirTotalsNumbersWithTheFirstCount)
{
    // Without a start the totals are missing; a count makes a number of them and of the sender's share, even a count
    // of 0.
    const auto statistics = CreateChannelStatistics(StatisticsNumberOfSideA(1));
    VIFrReceiveMsg frame = MakeFrameRecord({.mSlot = 1});
    VIFrReceiveMsg stale = MakePduRecord(2048, {.mSlot = 1});
    stale.SetFlag(kFrPduUpdateBit, false);
    // The stale PDU comes first and is the only one, so the PDU total can become a number only
    // through a count of 0. Engine sends nothing and its share stays missing.
    for (VIFrReceiveMsg* record : {&stale, &frame, &frame})
        statistics->OnEvent(VFrReceiveMsg(record, nullptr));

    for (const auto& [index, brake] : {std::pair{kFramesTotalCount, 2}, {kPDUsTotalCount, 0}})
    {
        const auto& value = *statistics->GetValue(index);
        EXPECT_EQ(value.mCurrent, brake) << static_cast<int>(index);
        EXPECT_EQ(value.mNodeRecords.at(kBrake)->mCurrent, brake) << static_cast<int>(index);
        EXPECT_TRUE(std::isnan(value.mNodeRecords.at(kEngine)->mCurrent)) << static_cast<int>(index);
    }
}

TEST_F(StatisticsTest, AnErroneousFrameCountsUnderItsOneClassOnly)
{
    Start();
    // The states are single bits for syntax, content and boundary errors, sent once, twice and
    // three times. The last, 0x3, has two bits set: it counts as a frame error, making 7, but in
    // none of the three classes.
    for (const uint16_t state : {0x1, 0x2, 0x2, 0x4, 0x4, 0x4, 0x3})
    {
        VIFrReceiveMsg record = MakeFrameRecord({.mFlags = kFrError});
        record.mCtrlData.mFrameState = state;
        Send(record);
    }
    // Null frames have a count of their own and, like the erroneous ones, stay out of the frame
    // total.
    SendFrames(5, {.mFlags = kFrNullFrame});

    for (const auto& [index, count] : {std::pair{kFrameErrorsTotalCount, 7},
                                       {kSyntaxErrorsTotalCount, 1},
                                       {kContentErrorsTotalCount, 2},
                                       {kBoundaryViolationsTotalCount, 3},
                                       {kNullFramesTotalCount, 5},
                                       {kFramesTotalCount, 0}})
        EXPECT_EQ(Current(index), count) << static_cast<int>(index);
}

TEST_F(StatisticsTest, AHostThatStreamsPdusHasThemCountedFromTheFrames)
{
    struct : VPDUCache
    {
        const VPDUDescription& GetPDUDescriptorList(const VGeneralEvent&) override { return mPdus; }
        // One of the three PDUs is not updated, so each valid frame is worth two.
        VPDUDescription mPdus{{{.mId = 1}, {.mbUpdated = false}, {.mId = 3}}};
    } cache;
    Start();
    // The cache is a local object handed over by address, so it is taken out again before the test
    // ends.
    VPDUCacheAccessor::SetCache(&cache);
    SendFrames(1);
    EXPECT_EQ(Current(kPDUsTotalCount), 0);

    // The first frame came before streaming was available and added no PDUs. From here three
    // frames give 3 * 2 = 6, while the erroneous frame and the erroneous PDU add nothing.
    PDUUtils::SetFlexRayPDUStreamingAvailable(true);
    SendFrames(3);
    SendFrames(1, {.mFlags = kFrError});
    Send(MakePduRecord(2048, {.mFlags = kFrError}));
    VPDUCacheAccessor::SetCache(nullptr);
    Time().AdvanceTo(kSecond);
    EXPECT_EQ(ByNode(kPDUsTotalCount), (std::vector<double>{0, 6, 0}));
    EXPECT_EQ(Current(kPDUsPerSecond), 6);
}

TEST_F(StatisticsTest, CorrectionsAndThePocStateReachBothSides)
{
    Start();
    VIFrStartCycle cycle = MakeStartCycleRecord(0);
    // The cycle start is marked for side A alone, yet its corrections must show on side B too, as
    // they belong to the channel.
    cycle.mChannelMask = kChannelMaskA;
    cycle.mCtrlData.mOffsetCorrection = -7;
    cycle.mCtrlData.mRateCorrection = 4;
    Send(cycle);
    Send(MakePocStateRecord(kNormalActive));
    // A status with a wakeup state must not be taken for a new POC state, so the value stays at
    // kNormalActive and does not become 3.
    VIFrStatus wakeup = MakePocStateRecord(3);
    wakeup.mWakeupState = 1;
    Send(wakeup);

    const auto state = [](uint16_t n)
    { return std::tuple(Current(kOffsetCorrection, n), Current(kRateCorrection, n), Current(kPocState, n)); };
    EXPECT_EQ(state(1), std::tuple(-7, 4, kNormalActive));
    EXPECT_EQ(state(2), state(1));
    // Channel 2 got no events and shows the values after a start: corrections of 0 and a POC state
    // of -1.
    EXPECT_EQ(state(3), std::tuple(0, 0, -1));
}

TEST_F(StatisticsTest, RatesFollowTheMeasurementTime)
{
    Start();
    SendFrames(10);
    // One nanosecond before the second is over there is no rate yet. The intervals then give 10
    // and 30, hence the average of 20.
    Time().AdvanceTo(kSecond - 1);
    EXPECT_TRUE(std::isnan(Current(kFramesPerSecond)));
    Time().AdvanceTo(kSecond);
    SendFrames(30);
    Time().AdvanceTo(2 * kSecond);

    const auto& rate = Value(kFramesPerSecond);
    EXPECT_EQ(std::tie(rate.mCurrent, rate.mMinimum, rate.mMaximum, rate.mAverage), std::tuple(30, 10, 30, 20));
    EXPECT_EQ(rate.mNodeRecords[kBrake]->mAverage, 20);

    // An interval of 0.2 s is too short, and joins the next one.
    Time().AdvanceTo(2'800'000'000);
    // The reset at 2.8 s begins a new interval. At 3 s it is 0.2 s long and gives no rate; at 4 s
    // the 6 frames are divided by 1.2 s, which gives 5.
    Manager().Reset(1);
    SendFrames(6);
    Time().AdvanceTo(3 * kSecond);
    EXPECT_TRUE(std::isnan(rate.mCurrent));
    Time().AdvanceTo(4 * kSecond);
    EXPECT_DOUBLE_EQ(rate.mCurrent, 5);

    // A gap in a log costs one step, however long it is.
    gIsOnlineModeImplementationFlag = false;
    // More than nine billion seconds lie ahead of the clock here, so a timer that expired for each
    // of them would keep the test from ending.
    Time().AdvanceTo(INT64_MAX);
    EXPECT_EQ(rate.mCurrent, 0);
}

TEST_F(StatisticsTest, WithTheSwitchOffThereAreNoStatisticsAndRatesArePlainCounts)
{
    VGlOpPerformanceSettings::Instance().mStatisticsSwitch = 0;
    Start();
    EXPECT_EQ(Manager().GetChannelStatistics(1), nullptr);

    const auto rate = CreateStatisticValue(kFramesPerSecond);
    rate->mIntervalCount = 7;
    // With the switch off the interval count becomes the value as it is, without a division by the
    // time, and no maximum is kept.
    rate->OnSecond(2 * kSecond);
    EXPECT_EQ(rate->mCurrent, 7);
    EXPECT_TRUE(std::isnan(rate->mMaximum));
    EXPECT_EQ(CreateStatisticValue(kNone), nullptr);
}

TEST_F(StatisticsTest, BusloadsAreSharesOfTheirSegments)
{
    // 32 bytes are 414 bits or 41.46 µs: 7 minislots of 5.991 µs, one more, and one of idle phase.
    const std::vector<TFrameFields> frames{{.mSlot = 1},
                                           {.mSlot = 20},
                                           {.mSlot = 2, .mFlags = kFrNullFrame},
                                           {.mSlot = 21, .mData = std::vector<uint8_t>(32)}};
    Start();
    SendCycles(64, frames);
    EXPECT_TRUE(std::isnan(Current(kBusloadStatic))) << "counted before the controller was active";

    Send(MakePocStateRecord(kNormalActive));
    SendCycles(128, frames);
    EXPECT_EQ(Current(kPocState), kNormalActive);
    // Slots 1 and 20 are 2 of 20 static slots, or 10 %. The null frame in slot 2 counts only in
    // the value that includes null frames, making 3 of 20 or 15 %. The dynamic frame takes 7 + 1 +
    // 1 = 9 of 100 minislots.
    EXPECT_DOUBLE_EQ(Current(kBusloadStatic), 10);
    EXPECT_DOUBLE_EQ(Current(kBusloadStaticNF), 15);
    EXPECT_DOUBLE_EQ(Current(kBusloadDynamic), 9);
    // The first window closes at the start of its 64th cycle.
    EXPECT_DOUBLE_EQ(Value(kBusloadStatic).mMinimum, 10.0 * 63 / 64);
    // This is the mean of two windows, the first with 63 loaded cycles and the second with 64: (10
    // * 63 / 64 + 10) / 2.
    EXPECT_DOUBLE_EQ(Value(kBusloadStatic).mAverage, 10.0 * 127 / 128);

    // Once the controller has left the normal active state, the load is not updated, so 64 empty
    // cycles leave it at 10 and do not bring it to 0.
    Send(MakePocStateRecord(3));
    SendCycles(64);
    EXPECT_DOUBLE_EQ(Current(kBusloadStatic), 10);
}

TEST_F(StatisticsTest, BusloadsHaveLimitsAndLeaveLateFramesOutOfTheWindow)
{
    // 21 frames for 20 static slots, and three of 47 minislots each for 100.
    std::vector<TFrameFields> frames(21);
    frames.resize(24, {.mSlot = 21, .mData = std::vector<uint8_t>(254)});
    Start();
    Send(MakePocStateRecord(kNormalActive));
    SendCycles(128, frames);
    // The dynamic load is limited in the record itself, as 3 * 47 = 141 minislots would be 141 %.
    // The static record keeps its 105, and the limit of 100 applies when the value is read through
    // GetStatisticValue.
    EXPECT_EQ(Current(kBusloadDynamic), 100);
    EXPECT_DOUBLE_EQ(Current(kBusloadStatic), 105);
    EXPECT_EQ(VFlexRayStatisticsManager::GetStatisticValue(Manager(), 1, kBusloadStatic, StatisticKind::kCurrent), 100);

    // After a reset, frames count from the first cycle start on.
    Manager().Reset(1);
    // These five frames come before any cycle start since the reset and must not count. The 640
    // frames belong to cycle 62, which is the running one, and the 64 of cycle 61 arrive late.
    SendFrames(5, {.mCycle = 63});
    SendCycles(63);
    SendFrames(640, {.mCycle = 62});
    SendFrames(64, {.mCycle = 61});
    Send(MakeStartCycleRecord(63));
    // A window of 64 cycles has 64 * 20 = 1280 static slots. The current value takes the 640
    // frames in time, 50 %; the average takes the late ones as well, 704 of 1280 or 55 %.
    EXPECT_DOUBLE_EQ(Current(kBusloadStatic), 50);
    EXPECT_DOUBLE_EQ(Value(kBusloadStatic).mAverage, 55);
}

TEST_F(StatisticsTest, AClusterWithoutMinislotsHasNoDynamicBusload)
{
    // Without minislots there is nothing to take a share of, so the load stays missing. With
    // minislots of length 0 it is a number, 0.
    for (const auto& [minislots, length] : {std::pair{0, 6}, {100, 0}})
    {
        SetChannelTiming(1, {{ParamId::gNumberOfMinislots, minislots}, {ParamId::gdMinislot, length}});
        Start();
        Send(MakePocStateRecord(kNormalActive));
        SendCycles(64, {{.mSlot = 21}});
        EXPECT_TRUE(minislots == 0 ? std::isnan(Current(kBusloadDynamic)) : Current(kBusloadDynamic) == 0);
    }
}

TEST_F(StatisticsTest, KeySlotsAreListedUntilAWindowMissesThem)
{
    const TFrameFields startup{.mSlot = 1, .mFlags = kFrSync | kFrStartup};
    const TFrameFields stranger{.mSlot = 9, .mFlags = kFrSync};
    Start();
    // Only frames with the sync or startup flag are listed, so the plain one in slot 2 is not.
    // Slot 9 has no sender in the database and goes to the unknown node. The list is filled before
    // the first window closes.
    SendCycles(63, {startup, stranger, {.mSlot = 2}});

    const auto& keySlots = Value(kKeySlot);
    const auto& brake = *keySlots.mNodeRecords[kBrake];
    ASSERT_EQ(keySlots.mEntries.size(), 2u);
    EXPECT_EQ(std::tie(brake.mCurrent, brake.mMinimum, brake.mMaximum), std::tuple(1, 1, 0));
    EXPECT_EQ(keySlots.mNodeRecords[kUnknownNode]->mEntries.at(0)->mCurrent, 9);

    // The first of these cycle starts is the 64th and closes the window in which slot 1 was seen.
    // The last is the 128th and closes a window without it, which removes slot 1 and Brake's
    // value.
    SendCycles(65, {stranger});
    ASSERT_EQ(keySlots.mEntries.size(), 1u);
    EXPECT_EQ(keySlots.mEntries[0]->mCurrent, 9);
    EXPECT_TRUE(std::isnan(brake.mCurrent));
    EXPECT_TRUE(std::isnan(keySlots.mNodeRecords[kEngine]->mCurrent));
}

TEST_F(StatisticsTest, WithoutCycleStartsTheFramesMoveTheKeySlotWindow)
{
    // Slot 9 is seen in the first window, and dropped when the 128th cycle begins.
    Start();
    SendFrames(1, {.mSlot = 9, .mFlags = kFrSync});
    // Each of these frames repeats a slot and so begins a cycle, up to the 126th. The ten with one
    // time stamp begin the 127th together, and slot 2 continues it. The last frame begins the
    // 128th by its new cycle number, although its slot is higher.
    SendFrames(125, {.mSlot = 1});
    SendFrames(10, {.mSlot = 1, .mTimeNS = 5});
    SendFrames(1, {.mSlot = 2, .mTimeNS = 6});
    EXPECT_EQ(Value(kKeySlot).mEntries.size(), 1u);
    SendFrames(1, {.mSlot = 3, .mCycle = 1, .mTimeNS = 7});
    EXPECT_EQ(Value(kKeySlot).mEntries.size(), 0u);
}

TEST_F(StatisticsTest, ResetsTakeAStatisticsNumberAndTheDeferredCallAChannel)
{
    // The result has one digit for each statistics number from 1 to 4: 1 where the frame is still
    // counted and 0 where a reset cleared it.
    const auto totalsAfter = [](auto reset)
    {
        Start();
        SendFrames(1, {.mChannelMask = 3});
        SendFrames(1, {.mChannelMask = 3, .mAppChannel = 2});
        reset();
        std::string totals;
        for (uint16_t number = 1; number <= 4; ++number)
            totals += std::to_string(static_cast<int>(Current(kFramesTotalCount, number)));
        return totals;
    };
    EXPECT_EQ(totalsAfter([] { Manager().Reset(3); }), "1101");
    // For the manager 0 means all statistics, while fnFlexRayResetStatistics(0) below resets none.
    // The table's Reset takes a channel index from 0, so its 0 is channel 1 with both sides.
    EXPECT_EQ(totalsAfter([] { Manager().Reset(0); }), "0000");
    EXPECT_EQ(totalsAfter([] { RTCallDeferredProc(kDeferredFlexRayStatisticsReset, 0, 2, nullptr, 0); }), "1100");
    EXPECT_EQ(totalsAfter([] { fnFlexRayResetStatistics(2); }), "1100");
    EXPECT_EQ(totalsAfter([] { fnFlexRayResetStatistics(0); }), "1111");
    EXPECT_EQ(totalsAfter([] { CreateFlexRayStatisticObject(2, nullptr)->Reset(0); }), "0011");
    EXPECT_EQ(totalsAfter([] { NotifyMeasurementDiscarded(); }), "0000");
    EXPECT_EQ(totalsAfter([] { Send(VStopEvent()); }), "1111");

    Start();
    // Opening a configuration removes the statistics, and a frame that still arrives must find
    // none without failing.
    NotifyConfigurationOpened(false);
    SendFrames(1);
    EXPECT_EQ(Manager().GetChannelStatisticsArray()[0], nullptr);
}

TEST_F(StatisticsTest, SystemVariablesGetTheValuesAndSaturate)
{
    SetIni("Busstatistic", "UpdatePredefinedStatisticSystemVariables", 1);
    Start();
    // The variables have values right after the start: -1 for the POC state, and 0.0 for the
    // maximum of a load that has no window yet.
    EXPECT_EQ(Variable("PocState"), VVariant(-1));
    EXPECT_EQ(Variable("BusloadStaticMax"), VVariant(0.0));

    SendFrames(3);
    Send(MakePocStateRecord(kNormalActive));
    Time().AdvanceTo(kSecond);
    EXPECT_EQ(Variable("FramesPerSecond"), VVariant(3.0));
    EXPECT_EQ(Variable("FramesTotalCount"), VVariant(3));
    EXPECT_EQ(Variable("PocState"), VVariant(kNormalActive));

    // The total is written directly, since 5e9 frames cannot be sent here. The variable is a
    // 32-bit integer and stops at INT32_MAX, while the table shows the full number.
    const_cast<double&>(Value(kFramesTotalCount).mCurrent) = 5e9;
    Send(VStopEvent());
    EXPECT_EQ(Variable("FramesTotalCount"), VVariant(INT32_MAX));

    const auto table = CreateFlexRayStatisticObject(1, nullptr);
    table->UpdateChannel(0);
    EXPECT_EQ(table->GetCellText(1, 0, 0), "5000000000");

    // Only a reset during the measurement is published.
    Manager().Reset(1);
    EXPECT_EQ(Variable("FramesTotalCount"), VVariant(INT32_MAX));
}

TEST_F(StatisticsTest, AHostWithoutVariablesOrParametersGetsNoBusloadAndNoAssertion)
{
    // The host has no manager once its latest one is gone.
    std::make_unique<NStatisticSystemVariables::VStatisticSysVarManager>().reset();
    ASSERT_EQ(NStatisticSystemVariables::GetStatisticSysVarManager(), nullptr);
    constexpr uint16_t kChannel = kMaxFlexRayChannels + 1;
    ASSERT_EQ(QzModules::GetChipConfigContainer()->GetProtocolParameterSet(kChannel), nullptr);

    const auto statistics = CreateChannelStatistics(StatisticsNumberOfSideA(kChannel));
    statistics->Start();
    VIFrStatus status = MakePocStateRecord(kNormalActive, kChannel);
    statistics->OnEvent(VFrStatus(&status, nullptr));
    // In the normal active state 64 cycle starts complete a window, so the loads are missing for
    // want of parameters and not for want of cycles.
    for (uint8_t cycle = 0; cycle < 64; ++cycle)
    {
        VIFrStartCycle start = MakeStartCycleRecord(cycle, kChannel);
        statistics->OnEvent(VFrStartCycle(&start, nullptr));
    }
    statistics->Publish({});

    EXPECT_TRUE(std::isnan(statistics->GetValue(kBusloadStatic)->mCurrent));
    EXPECT_TRUE(std::isnan(statistics->GetValue(kBusloadDynamic)->mCurrent));
    EXPECT_EQ(TakeAssertions(), Texts{});
}

TEST_F(StatisticsTest, AValueCanKeepFrameRecordsAndTakeSamples)
{
    VFlexRayNetworkStatistics value(kNone, KviNet::FlexRayCallbacks::SubRecordMode::kNodesAndFrames);
    // Node 1 gets frames 30 and 7. Frame 30 is found at position 1, after 7, so positions follow
    // the frame numbers and not the order given; node 0 has no frames and answers -1.
    value.CreateSubRecords(2, {{1, {30, 7}}});
    EXPECT_EQ(value.mNodeRecords.at(1)->FindFrameRecord(30), 1);
    EXPECT_EQ(value.mNodeRecords.at(0)->FindFrameRecord(30), -1);

    // The sample of -1 is left out: the minimum is 1 and the average is (8 + 1 + 3) / 3 = 4.
    for (const double sample : {8, -1, 1, 3})
        value.SetValue(sample);
    EXPECT_EQ(std::tie(value.mCurrent, value.mMinimum, value.mMaximum, value.mAverage), std::tuple(3, 1, 8, 4));
}

TEST_F(StatisticsTest, TheWindowRefreshesItsCellsEachSecondAndAtTheStop)
{
    struct : VBusStatisticBox
    {
        void OnEndOfMeasurement() override { ++mEnds; }
        int mEnds = 0;
    } box;
    auto table = CreateFlexRayStatisticObject(2, &box);
    table->CreateTimer(kPreRamificationBranch);
    Start();
    table->OnEvent(VStartEvent());
    SendFrames(12, {.mChannelMask = 2, .mAppChannel = 2});
    // Cells are addressed by row, channel and side, the last two from 0, so (0, 1, 1) is the frame
    // rate of channel 2 on side B. It is refreshed by the timer and still shows 0 here. A channel
    // or row outside the table gives an empty text.
    EXPECT_EQ(table->GetCellText(0, 1, 1), "0");
    Time().AdvanceTo(kSecond);
    EXPECT_EQ(table->GetCellText(0, 1, 1), "12");
    EXPECT_EQ(table->GetCellText(0, 1, 0), "0");
    EXPECT_EQ(table->GetCellText(0, 2, 0), "");
    EXPECT_EQ(table->GetCellText(12, 0, 0), "");

    SendFrames(1, {.mChannelMask = 2, .mAppChannel = 2});
    // The stop refreshes the cells without waiting for the timer, so the 13th frame shows at once.
    table->OnEvent(VStopEvent());
    EXPECT_EQ(table->GetCellText(1, 1, 1), "13");
    EXPECT_EQ(box.mEnds, 1);

    // An armed timer goes with its table.
    table->CreateTimer(kPreRamificationBranch);
    table->OnEvent(VStartEvent());
    table.reset();
    Time().AdvanceTo(5 * kSecond);
}

// A second after a clock that stands near its end is the clock's last value.
TEST_F(StatisticsTest, TheTimersOfAStartNearTheEndOfTimeExpireOneSecondLaterOrAtTheLastValue)
{
    SetIni("Busstatistic", "UpdatePredefinedStatisticSystemVariables", 1);
    const std::pair<int64_t, int64_t> kStartsAndExpiries[] = {
        {INT64_MAX - kSecond - 1, INT64_MAX - 1},
        {INT64_MAX - kSecond, INT64_MAX},
        {INT64_MAX - 1, INT64_MAX},
        {INT64_MAX, INT64_MAX},
    };
    for (const auto& [startNS, expiryNS] : kStartsAndExpiries)
    {
        // The round before ended near the last value of the clock, so the clock has to be put back
        // before it can advance to the next start.
        Time().Restart();
        Time().AdvanceTo(startNS);
        const auto table = CreateFlexRayStatisticObject(1, nullptr);
        table->CreateTimer(kPreRamificationBranch);
        Start();
        table->OnEvent(VStartEvent());
        SendFrames(2);
        const auto cell = [&] { return table->GetCellText(static_cast<int32_t>(kFramesTotalCount), 0, 0); };

        // The manager publishes the values, and the window shows them.
        Time().AdvanceTo(expiryNS - 1);
        EXPECT_EQ(Variable("FramesTotalCount"), VVariant(0)) << startNS;
        EXPECT_EQ(cell(), "0") << startNS;
        Time().AdvanceTo(expiryNS);
        EXPECT_EQ(Variable("FramesTotalCount"), VVariant(2)) << startNS;
        EXPECT_EQ(cell(), "2") << startNS;
        Send(VStopEvent());
    }
}

TEST_F(StatisticsTest, AUseAfterTheDestructionIsReportedAndGetsAFreshManager)
{
    Start();
    // The timers of the started measurement outlive the manager here. The second that passes must
    // add no assertion, so the one expected below comes from the use of Manager().
    NSingletons::DestroySingletons();
    Time().AdvanceTo(kSecond);
    EXPECT_EQ(Manager().GetChannelStatistics(1), nullptr);
    EXPECT_EQ(TakeAssertions(), Texts{"!sDestructed"});
}

// The host reads the values' records at any time, the interval counts among them.
TEST_F(StatisticsTest, IntervalCountsAreUpToDateBetweenCycleStarts)
{
    Start();
    Send(MakePocStateRecord(kNormalActive));
    Send(MakeStartCycleRecord(0));
    SendFrames(3, {.mSlot = 1});
    SendFrames(1, {.mSlot = 2, .mFlags = kFrNullFrame});
    Send(MakePduRecord(2048, {.mSlot = 1}));

    // The static load counts the three frames in slot 1, and the variant with null frames also the
    // one in slot 2. The PDU is in neither, as it adds no frame to the bus.
    EXPECT_EQ(Value(kFramesPerSecond).mIntervalCount, 3u);
    EXPECT_EQ(Value(kFramesPerSecond).mNodeRecords[kBrake]->mIntervalCount, 3u);
    EXPECT_EQ(Value(kNullFramesPerSecond).mIntervalCount, 1u);
    EXPECT_EQ(Value(kPDUsPerSecond).mIntervalCount, 1u);
    EXPECT_EQ(Value(kPDUsPerSecond).mNodeRecords[kBrake]->mIntervalCount, 1u);
    EXPECT_EQ(Value(kBusloadStatic).mIntervalCount, 3u);
    EXPECT_EQ(Value(kBusloadStaticNF).mIntervalCount, 4u);
}
