/*
 * Checks what FlexRay events do once they arrive: which ones share a trace line, how they hash,
 * and what they pass on to signal windows, statistics, the signal gatherer and a host that streams
 * PDUs. Records are built by helpers, wrapped in event objects, and then compared or handed to
 * small recording doubles. The doubles install themselves as the global gatherer, cache, extractor
 * or factory, so an event reaches them without being given a reference. Several tests change
 * global options midway, so the order of their checks matters.
 */
#include "ANLYZ/FlexRay/DbCache/FlexRayDbCacheEx.h"
#include "EventsTest.h"
#include "QzFrameworks/Database/VSymbolListItem.h"
#include "QzFrameworks/Events/EventConsumers.h"
#include "QzFrameworks/Events/SignalGatherer.h"
#include "QzFrameworks/Lifecycle/MeasurementState.h"
#include "QzFrameworks/PDU/PDULayer.h"
#include "QzFrameworks/Trace/TraceProtocols.h"
#include "QzFrameworks/Trace/TraceRuntime.h"

namespace
{
using EventActionsTest = EventsTest;

bool ShareALine(const TFrameFields& first, const TFrameFields& second)
{
    VIFrReceiveMsg firstRecord = MakeFrameRecord(first);
    VIFrReceiveMsg secondRecord = MakeFrameRecord(second);
    return VFrReceiveMsg(&firstRecord, nullptr).UniqEq(VFrReceiveMsg(&secondRecord, nullptr));
}

// Taking the record by value gives a temporary from a helper an address that lasts for the whole
// call.
uint32_t HashOf(VIFrReceiveMsg record)
{
    return VFrReceiveMsg(&record, nullptr).Hash();
}

// Being installed lasts exactly as long as the object, and destruction leaves no gatherer behind.
// Each statistic answers 100 plus its own number, so a displayed count reveals which statistic was
// asked for. Clearing mbWorking both detaches the gatherer and makes its queries return something
// other than S_OK.
struct VCountingGatherer final : VSignalGatherer, ISignalGathererNode
{
    VCountingGatherer() { Replace(this); }
    ~VCountingGatherer() override { Replace(nullptr); }

    VSignalGatherer& GetGatherer() override { return *this; }
    bool IsAttachedTo(const ISignalGathererNode&) const override { return mbWorking; }
    void GatherMessage(const VEventAccessor& accessor) override
    {
        mGathered.push_back(accessor.GetEvent().GetEventType());
    }
    HRESULT GetLastStatSignal(const VEventAccessor&, GathererStatistic statistic, uint64_t& value) override
    {
        value = 100 + static_cast<uint64_t>(statistic);
        return mbWorking ? S_OK : 1;
    }

    bool mbWorking = true;
    std::vector<int> mGathered;
};

/// A host that finds two PDUs in every frame, and a trace window to show them.
struct VStreamingHost final : VPDUCache, VPDUDescription, VPDUExtractor, VPDUConfigEventFactory, ITraceRuntime
{
    VStreamingHost() : VPDUDescription({{}, {}})
    {
        VPDUCacheAccessor::SetCache(this);
        VPDUExtractor::Replace(this);
        VPDUConfigEventFactory::Replace(this);
    }

    const VPDUDescription& GetPDUDescriptorList(const VGeneralEvent&) override { return *this; }
    // Only the name column is answered; returning false for the others leaves them to the frame
    // itself.
    bool SublineGetItem(const VTraceSublineInfo&, SublineColumn column, VTraceControlLineItem& item) const override
    {
        return column == SublineColumn::kName && item.SetText("streamed");
    }
    // The id is the first element of the path, so the path must not be empty.
    bool GetSymbolicPDU(const TSublinePath& path, VSymbolListItem& symbol) const override
    {
        symbol.mId = path.front();
        return true;
    }
    // No event is created, so the recorded call is the only proof that the request arrived with
    // the right symbol.
    VConfigEvent* CreateVPDUConfigEvent(const VSymbolListItem& symbol, bool) override
    {
        mCalls.push_back("config " + std::to_string(symbol.mId));
        return nullptr;
    }
    void SpawnPDUEvents(const VGeneralEvent&, ITraceRuntime&) override { mCalls.push_back("spawn"); }
    HRESULT GetEventFilter(TraceFilterId, VEventFilter*&) override { return E_FAIL; }
    void AddEvent(VGeneralEvent&) override { mCalls.push_back("add"); }

    Texts mCalls;
};
} // namespace

// Cycle and sync flag do not separate frames in slot 99, but slot, channel mask, application
// channel and the null-frame flag do. In kBrakeSlot the cycle matters as well. Two different slots
// can share a line, until the option for separate lines is switched on.
TEST_F(EventActionsTest, FramesShareALineByDatabaseFrameOrElseBySlot)
{
    EXPECT_TRUE(ShareALine({.mSlot = 99}, {.mSlot = 99, .mCycle = 3, .mFlags = kFrDataValid | kFrSync}));
    EXPECT_FALSE(ShareALine({.mSlot = 99}, {.mSlot = 98}));
    EXPECT_FALSE(ShareALine({.mSlot = 99}, {.mSlot = 99, .mChannelMask = 2}));
    EXPECT_FALSE(ShareALine({.mSlot = 99}, {.mSlot = 99, .mAppChannel = 2}));
    EXPECT_FALSE(ShareALine({.mSlot = 99}, {.mSlot = 99, .mFlags = kFrDataValid | kFrNullFrame}));
    EXPECT_FALSE(ShareALine({.mSlot = kBrakeSlot, .mCycle = 0}, {.mSlot = kBrakeSlot, .mCycle = 1}));
    EXPECT_FALSE(VFrReceiveMsg().UniqEq(VFrStatus()));

    VFrReceiveMsg sent;
    sent.GetMsg().mDirection = kDirectionTx;
    EXPECT_FALSE(VFrReceiveMsg().UniqEq(sent));

    EXPECT_TRUE(ShareALine({.mSlot = kTwinSlot}, {.mSlot = 12}));
    gShowInCycleRepFramesOnSepLines = true;
    EXPECT_FALSE(ShareALine({.mSlot = kTwinSlot}, {.mSlot = 12}));
}

// All three events get channel mask 2 and are compared with default ones; only the status event
// differs by it. A different application channel does separate error events.
TEST_F(EventActionsTest, OnlyStatusEventsTellTheSidesApart)
{
    VFrStatus status;
    VFrError error;
    VFrStartCycle cycle;
    status.GetMsg().mChannelMask = error.GetMsg().mChannelMask = cycle.GetMsg().mChannelMask = 2;
    EXPECT_TRUE(status.UniqEq(status));
    EXPECT_FALSE(status.UniqEq(VFrStatus()));
    EXPECT_TRUE(error.UniqEq(VFrError()));
    EXPECT_TRUE(cycle.UniqEq(VFrStartCycle()));
    EXPECT_FALSE(cycle.UniqEq(error));
    error.GetMsg().mAppChannel = 2;
    EXPECT_FALSE(error.UniqEq(VFrError()));
}

// The expected values are the same whether the measurement runs or not. Slot 99 appears as 0x63 in
// the low bits, and masks 2 and 3 give the same hash, so equal hashes do not prove equal channel
// masks. A PDU hashes to its plain id.
TEST_F(EventActionsTest, TheHashHoldsSlotSideAndTiming)
{
    for (const int32_t state : {kRTStopped, kRTRunning})
    {
        gIsRTRunning = state;
        EXPECT_EQ(HashOf(MakeBrakeRecord()), 0x42010005u);
        EXPECT_EQ(HashOf(MakeFrameRecord({.mSlot = 12})), 0x4080000Au);
        EXPECT_EQ(HashOf(MakeFrameRecord({.mSlot = 99, .mChannelMask = 2})), 0x400063u);
        EXPECT_EQ(HashOf(MakeFrameRecord({.mSlot = 99, .mChannelMask = 3})), 0x400063u);
        EXPECT_EQ(HashOf(MakeFrameRecord({.mSlot = 12, .mAppChannel = 100})), 12u);
        EXPECT_EQ(HashOf(MakePduRecord(kDoorsId)), kDoorsId);
    }
}

TEST_F(EventActionsTest, TheNewHashIsTheIndexOfTheCacheRecord)
{
    // The setting must be in place before the hashes are taken. PDUs keep their id as hash even
    // then.
    SetIni("FlexRay", "newHash", 1);
    EXPECT_EQ(HashOf(MakeBodyRecord()), 1u);
    EXPECT_EQ(HashOf(MakeFrameRecord({.mSlot = 12})), 2u);
    EXPECT_EQ(HashOf(MakePduRecord(kDoorsId)), kDoorsId);
}

// The first data byte selects the multiplexor value, here 1 or 2. With the option on, line and
// hash must split together, while a change in the second byte alone, 5 to 6, still shares the
// line.
TEST_F(EventActionsTest, MultiplexorValuesGetLinesOfTheirOwnOnRequest)
{
    const TFrameFields one{.mSlot = kMuxSlot, .mData = {1, 5}};
    const TFrameFields two{.mSlot = kMuxSlot, .mData = {2, 5}};
    EXPECT_TRUE(ShareALine(one, two));
    EXPECT_EQ(HashOf(MakeFrameRecord(one)), HashOf(MakeFrameRecord(two)));

    VTraceControlGlobalOptions::Instance().mbShowMultiplexedSeparately = true;
    EXPECT_FALSE(ShareALine(one, two));
    EXPECT_TRUE(ShareALine(one, {.mSlot = kMuxSlot, .mData = {1, 6}}));
    EXPECT_NE(HashOf(MakeFrameRecord(one)), HashOf(MakeFrameRecord(two)));
    EXPECT_EQ(HashOf(MakeFrameRecord({.mSlot = 1})), 0x9E3779BAu);

    VIFrReceiveMsg record = MakeFrameRecord(two);
    EXPECT_EQ(Cell(VFrReceiveMsg(&record, nullptr), TraceColumn::kName), "Mux [Mode = 2]");
}

// The data flag must be set with no error, null-frame or no-frame flag beside it. A valid frame
// enters the box twice, once for each window, and a null box is accepted without effect on the
// count.
TEST_F(EventActionsTest, OnlyValidDataReachesTheSignalWindows)
{
    struct VBox final : IEventBox
    {
        void Enter(VGeneralEvent&) override { ++mCount; }
        int mCount = 0;
    };

    for (const uint32_t flags :
         {kFrDataValid, 0u, kFrDataValid | kFrError, kFrDataValid | kFrNullFrame, kFrDataValid | kFrNoFrame})
    {
        VIFrReceiveMsg record = MakeFrameRecord({.mFlags = flags, .mData = {1, 2, 3}});
        VFrReceiveMsg frame(&record, nullptr);
        VBox box;
        std::span<const uint8_t> data;
        frame.DataWinAction(&box);
        frame.GraphWinAction(&box);
        frame.DataWinAction(nullptr);
        const bool valid = flags == kFrDataValid;
        EXPECT_EQ(box.mCount, valid ? 2 : 0);
        EXPECT_EQ(frame.SignalObjectAction(data), valid);
        EXPECT_EQ(data.size(), valid ? 3u : 0u);
    }

    // The network management vector is limited to 12 bytes, so 13 becomes 12, and a negative
    // length becomes 0. The call still succeeds when the result is empty.
    for (const auto& [length, size] : {std::pair{4, 4u}, {13, 12u}, {-1, 0u}})
    {
        VFrStartCycle cycle;
        cycle.GetMsg().mNmVectorLength = length;
        std::span<const uint8_t> data;
        EXPECT_TRUE(cycle.SignalObjectAction(data));
        EXPECT_EQ(data.size(), size);
    }
}

// Three records produce two calls, because PDUs are not counted. The time is passed on in steps of
// 10 microseconds: 70,000 ns arrives as 7.
TEST_F(EventActionsTest, FramesAreCountedUnderTheirPackedId)
{
    struct VConsumer final : IMessageStatisticConsumer
    {
        void CountMessage(uint16_t channel, uint8_t mask, uint32_t id, uint8_t direction, int64_t time) override
        {
            mCalls.push_back({channel, mask, id, direction, time});
        }
        std::vector<std::vector<int64_t>> mCalls;
    } consumer;

    for (VIFrReceiveMsg record : {MakeBrakeRecord(), MakePduRecord(kDoorsId),
                                  MakeFrameRecord({.mSlot = 99, .mChannelMask = 2, .mTimeNS = 70'000})})
        VFrReceiveMsg(&record, nullptr).StatisticAction(consumer);
    EXPECT_EQ(consumer.mCalls, (decltype(consumer.mCalls){{1, 1, 0x02010005, 0, 0}, {1, 2, 0x00C00063, 0, 7}}));
}

TEST_F(EventActionsTest, CountersComeFromTheGatherer)
{
    VCountingGatherer gatherer;
    VIFrReceiveMsg record = MakePduRecord(kDoorsId);
    VAnlyzEventData data;
    VFrReceiveMsg pdu(&record, &data);
    EXPECT_EQ(Cell(pdu, TraceColumn::kCounter), "Internal event");

    // Without event data there is nowhere to keep the counts, so this call must leave the cell
    // unchanged for the next one to fill.
    VFrReceiveMsg(&record, nullptr).UpdateEventCount();
    pdu.UpdateEventCount();
    EXPECT_EQ(Cell(pdu, TraceColumn::kCounter), "106/-");
    // The second number appears without another update, so PDU dispatch on the channel decides
    // whether it is shown.
    VFlexRayDbCacheEx::Instance().SetPduDispatch(1, true);
    EXPECT_EQ(Cell(pdu, TraceColumn::kCounter), "106/107");

    VIFrReceiveMsg frameRecord = MakeBrakeRecord();
    VFrReceiveMsg frame(&frameRecord, &data);
    frame.UpdateEventCount();
    EXPECT_EQ(Cell(frame, TraceColumn::kCounter), "104");

    frame.GatherAction(gatherer);
    VFrError().GatherAction(gatherer);
    // From here the gatherer reports itself as detached, so the status event is not recorded.
    gatherer.mbWorking = false;
    VFrStatus().GatherAction(gatherer);
    EXPECT_EQ(gatherer.mGathered, (std::vector{1207, 1211}));

    uint64_t count = 0;
    EXPECT_EQ(VFrStartCycle().GetCountOfEvents(count), E_FAIL);
    // A failed update must also remove the counts stored before it; otherwise the old numbers
    // would stay visible.
    pdu.UpdateEventCount();
    EXPECT_EQ(Cell(pdu, TraceColumn::kCounter), "Internal event");
}

// A description needs both the streaming switch and an installed cache, and a PDU event has none
// of its own even then. The frame is therefore only added at first, and with streaming on it is
// added and its PDUs are spawned.
TEST_F(EventActionsTest, AHostThatStreamsPdusDescribesTheFrames)
{
    VStreamingHost host;
    VIFrReceiveMsg record = MakeBrakeRecord();
    VIFrReceiveMsg pduRecord = MakePduRecord(kDoorsId);
    VFrReceiveMsg frame(&record, nullptr);
    EXPECT_FALSE(frame.HasPDUDescription());
    frame.TraceBoxAction(host);

    PDUUtils::SetFlexRayPDUStreamingAvailable(true);
    EXPECT_FALSE(VFrReceiveMsg(&pduRecord, nullptr).HasPDUDescription());
    // What the description does not answer, the frame does.
    EXPECT_EQ(Sublines(frame), (Texts{"streamed|10.5|bar", "streamed|300|"}));
    frame.TraceBoxAction(host);
    EXPECT_EQ(frame.GetConfigEvent({{1}}), nullptr);
    EXPECT_EQ(host.mCalls, (Texts{"add", "add", "spawn", "config 1"}));

    VPDUCacheAccessor::SetCache(nullptr);
    EXPECT_FALSE(frame.HasPDUDescription());
}
