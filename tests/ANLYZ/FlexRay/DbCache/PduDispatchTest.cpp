#include "ANLYZ/FlexRay/DbCache/FlexRayDbCacheEx.h"
#include "ANLYZ/FlexRay/FlexRayDispatchNodes.h"
#include "ANLYZ/FlexRay/FlexRayDllInitialized.h"
#include "support/ChainTest.h"

#include <numeric>
#include <stdexcept>
#include <type_traits>

// A dispatch node is copied with its base and its dispatcher.
static_assert(std::is_copy_constructible_v<VFlexRayOfflineDispatchNode> &&
              std::is_copy_assignable_v<VFlexRayOfflineDispatchNode>);

namespace
{
class PduDispatchTest : public ChainTest
{
public:
    static constexpr uint8_t kUpdate10 = 0x80;
    static constexpr uint8_t kUpdate30 = 0x01;

    /// Slots 5 and 6 carry PDUs 30, 10 and 20 in bytes 1 and 2, 3, and 4 and 5. Byte 0 holds the update bits; 20 has
    /// none. Slot 70 carries PDU 2048 alone, from byte 1.
    static void LoadCluster()
    {
        Load({{.mName = "Three", .mSlots = {{5}, {6}}, .mPdus = {{"20", 32}, {"10", 24, 0}, {"30", 8, 7}}},
              {.mName = "One", .mSlots = {{70}}, .mPdus = {{"Alone", 8, 63}}}},
             {{.mName = "30", .mId = 30, .mLength = 2},
              {.mName = "10", .mId = 10, .mLength = 1},
              {.mName = "20", .mId = 20, .mLength = 2},
              {.mName = "Alone", .mId = 2048, .mLength = 4}});
    }

    template <class TNode = VFlexRayOfflineDispatchNode>
    void Start()
    {
        LoadCluster();
        StartChain<TNode>();
    }

    static VIFrReceiveMsg Three(uint8_t updateBits = kUpdate10 | kUpdate30, uint32_t flags = kFrDataValid)
    {
        return MakeFrameRecord({.mSlot = 5, .mCycle = 3, .mFlags = flags, .mData = {updateBits, 1, 2, 3, 4, 5}});
    }

    static VIFrReceiveMsg TakenByXcp(uint16_t wantedPositions)
    {
        VIFrReceiveMsg frame = Three(kUpdate10 | kUpdate30, kFrXcpConsumed);
        frame.mCarrierSlot = wantedPositions;
        return frame;
    }

    static VFlexRayDbCacheEx& Cache() { return VFlexRayDbCacheEx::Instance(); }

    const Texts mAll = {"30: 1 2", "10: 3", "20: 4 5", "frame"};
    const Texts mFrameOnly = {"frame"};
};
} // namespace

TEST_F(PduDispatchTest, SendsEachPduOnceInDatabaseOrderAheadOfItsFrame)
{
    Start();
    VIFrReceiveMsg frame = Three(kUpdate10 | kUpdate30, kFrDataValid | kFrSync);
    frame.mTimeNS = 1234;
    ASSERT_EQ(Send(frame), mAll);

    constexpr uint32_t kPduFlags = kFrDataValid | kFrSync | kFrPDU | kFrPduUpdateBit;
    EXPECT_EQ(Arrived(0).mFlags, kPduFlags | kFrPduHasUpdateBit);
    EXPECT_EQ(Arrived(2).mFlags, kPduFlags);
    EXPECT_EQ(Arrived(3).mFlags, kFrDataValid | kFrSync | kFrRawFrame);
    EXPECT_EQ(std::tuple(Arrived(1).mTimeNS, Arrived(1).mCarrierSlot, Arrived(1).mCycle, Arrived(1).mByteCount),
              std::tuple(1234, 5, 3, 1));
    EXPECT_EQ(mSink->mEvents[1]->GetAnlyzData()->mEventCounter, mSink->mEvents[0]->GetAnlyzData()->mEventCounter + 1);
    EXPECT_EQ(GetFlexRayCurrentTimeInstance().GetCurrentCycle(1), 3u);
}

TEST_F(PduDispatchTest, APduPlacedTwiceInAFrameComesOnceFromItsFirstPlace)
{
    // P lies in F from bytes 0 and 4, with Q between them, and in G from byte 2. Its id is the last one there is.
    Load({{.mName = "F", .mSlots = {{5}}, .mPdus = {{"P"}, {"Q", 16}, {"P", 32}}},
          {.mName = "G", .mSlots = {{6}}, .mPdus = {{"P", 16}}}},
         {{.mName = "P", .mId = 65535, .mLength = 2}, {.mName = "Q", .mId = 2048, .mLength = 2}});
    StartChain<VFlexRayOfflineDispatchNode>();
    const std::vector<uint8_t> data = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(Send(MakeFrameRecord({.mSlot = 5, .mData = data})), (Texts{"65535: 1 2", "2048: 3 4", "frame"}));
    EXPECT_EQ(Send(MakeFrameRecord({.mSlot = 6, .mData = data})), (Texts{"65535: 3 4", "frame"}));
}

TEST_F(PduDispatchTest, AClearUpdateBitHoldsAPduBackUnlessTheSwitchIsOn)
{
    Start();
    EXPECT_EQ(Send(Three(kUpdate10)), (Texts{"10: 3", "20: 4 5", "frame"}));
    EXPECT_EQ(Send(Three(0x7E)), (Texts{"20: 4 5", "frame"}));

    Cache().SetPduDispatch(1, true);
    ASSERT_EQ(Send(Three(0)), mAll);
    EXPECT_EQ(Arrived(0).mFlags & (kFrPduUpdateBit | kFrPduHasUpdateBit), kFrPduHasUpdateBit);
}

TEST_F(PduDispatchTest, NullAndErrorFramesGiveNoPdusNotEvenPendingOnes)
{
    Start();
    Cache().SetPduDispatch(1, true);
    for (const uint32_t flags : {kFrNullFrame, kFrError})
    {
        VIFrReceiveMsg earlier = Three();
        Cache().MergeFrame(earlier);
        EXPECT_TRUE(Cache().GetPduLayout(MakePduRecord(20, {.mSlot = 5}))->mbPending);
        EXPECT_EQ(Send(Three(0xFF, flags)), mFrameOnly);
        EXPECT_FALSE(Cache().GetPduLayout(MakePduRecord(20, {.mSlot = 5}))->mbPending);
    }
}

TEST_F(PduDispatchTest, OnlyAPduThatIsAloneInItsFrameComesShort)
{
    Start();
    VIFrReceiveMsg cut = Three();
    cut.mDataCount = 5;
    EXPECT_EQ(Send(cut), (Texts{"30: 1 2", "10: 3", "frame"}));

    // The update bit lies behind the valid bytes, so it counts as clear.
    VIFrReceiveMsg alone = MakeFrameRecord({.mSlot = 70, .mData = {0, 1, 2, 3, 4, 0, 0, 1}});
    EXPECT_EQ(Send(alone), (Texts{"2048: 1 2 3 4", "frame"}));
    alone.mDataCount = 7;
    EXPECT_EQ(Send(alone), mFrameOnly);

    Cache().SetPduDispatch(1, true);
    alone.mDataCount = 3;
    ASSERT_EQ(Send(alone), (Texts{"2048: 1 2", "frame"}));
    EXPECT_EQ(Arrived(0).mByteCount, 4);
    alone.mDataCount = 1;
    EXPECT_EQ(Send(alone), mFrameOnly);
}

// Without update bits a PDU goes whenever the frame brings it whole; a new database may give it one.
TEST_F(PduDispatchTest, PdusWithoutUpdateBitsGoWhenTheyComeWhole)
{
    // PDU 40 lies in bytes 0 and 1, PDU 50 in bytes 2 to 5; the update bit that 50 may get is the last bit of byte 7.
    const auto load = [](int32_t updateBitOf50)
    {
        Load({{.mName = "Plain", .mSlots = {{8}}, .mPdus = {{"40", 0}, {"50", 16, updateBitOf50}}}},
             {{.mName = "40", .mId = 40, .mLength = 2}, {.mName = "50", .mId = 50, .mLength = 4}});
    };
    load(VERudIva::kNoUpdateBit);
    StartChain<VFlexRayOfflineDispatchNode>();
    VIFrReceiveMsg frame = MakeFrameRecord({.mSlot = 8, .mData = {1, 2, 3, 4, 5, 6, 7, 0}});
    const Texts both = {"40: 1 2", "50: 3 4 5 6", "frame"};
    const Texts first = {"40: 1 2", "frame"};
    const std::pair<uint8_t, Texts> cases[] = {{8, both}, {6, both}, {5, first}, {2, first}, {1, mFrameOnly}};
    for (const auto& [validBytes, arrivals] : cases)
    {
        frame.mDataCount = validBytes;
        EXPECT_EQ(Send(frame), arrivals) << int{validBytes};
    }
    frame.mDataCount = 8;
    ASSERT_EQ(Send(frame), both);
    EXPECT_EQ(std::tuple(Arrived(1).mFlags, Arrived(1).mCarrierSlot, Arrived(1).mByteCount),
              std::tuple(kFrDataValid | kFrPDU | kFrPduUpdateBit, 8, 4));

    load(63);
    EXPECT_EQ(Send(frame), first);
    frame.mData[7] = 0x01;
    ASSERT_EQ(Send(frame), both);
    EXPECT_EQ(Arrived(1).mFlags, kFrDataValid | kFrPDU | kFrPduUpdateBit | kFrPduHasUpdateBit);
}

// A frame whose PDUs are all one to two words long copies them in words; the others byte by byte or in blocks.
TEST_F(PduDispatchTest, PdusOfEveryLengthComeWholeAndAlone)
{
    Load({{.mName = "Words", .mSlots = {{8}}, .mLength = 24, .mPdus = {{"60", 0}, {"61", 64}}},
          {.mName = "Others", .mSlots = {{9}}, .mLength = 32, .mPdus = {{"62", 8}, {"63", 64}}}},
         {{.mName = "60", .mId = 60, .mLength = 8},
          {.mName = "61", .mId = 61, .mLength = 16},
          {.mName = "62", .mId = 62, .mLength = 7},
          {.mName = "63", .mId = 63, .mLength = 17}});
    StartChain<VFlexRayOfflineDispatchNode>();
    std::vector<uint8_t> payload(32);
    std::iota(payload.begin(), payload.end(), 0x10);
    const std::pair<uint16_t, Texts> frames[] = {
        {8, {"60: 16 17 18 19 20 21 22 23", "61: 24 25 26 27 28 29 30 31 32 33 34 35 36 37 38 39", "frame"}},
        {9, {"62: 17 18 19 20 21 22 23", "63: 24 25 26 27 28 29 30 31 32 33 34 35 36 37 38 39 40", "frame"}}};
    for (const auto& [slot, arrivals] : frames)
    {
        ASSERT_EQ(Send(MakeFrameRecord({.mSlot = slot, .mData = payload})), arrivals) << slot;
        // Nothing of a PDU's copy reaches the header in front of its payload.
        for (const size_t pdu : {0, 1})
            EXPECT_EQ(Arrived(pdu).mCtrlData.mFrameState, 0x20) << slot << " " << pdu;
    }
}

TEST_F(PduDispatchTest, ACountOf255IsCutToThePayload)
{
    Load({{.mName = "F", .mSlots = {{5}}, .mLength = 255, .mPdus = {{"P"}}}},
         {{.mName = "P", .mId = 2048, .mLength = 255}});
    StartChain<VFlexRayOfflineDispatchNode>();
    VIFrReceiveMsg frame = MakeFrameRecord({.mSlot = 5});
    std::iota(std::begin(frame.mData), std::end(frame.mData), 0);
    frame.mDataCount = frame.mByteCount = 255;

    ASSERT_EQ(Send(frame).size(), 2u);
    EXPECT_EQ(Arrived(0).mDataCount, 254);
    EXPECT_EQ(Arrived(0).mData[253], 253);
}

TEST_F(PduDispatchTest, SetsTheSegmentAndRawFlagsFromWhatItKnows)
{
    SetChannelTiming(1, {{ParamId::gNumberOfStaticSlots, 60}});
    SetChannelTiming(2, {{ParamId::gNumberOfStaticSlots, 2}});
    Start();
    const std::tuple<uint16_t, uint16_t, uint32_t, uint32_t> cases[] = {{1, 60, kFrDynamicSegment | kFrRawFrame, 0},
                                                                        {1, 61, 0, kFrDynamicSegment},
                                                                        {2, 61, 0, 0},
                                                                        {2, 1, kFrDynamicSegment, kFrDynamicSegment}};
    for (const auto& [channel, slot, before, after] : cases)
    {
        Send(MakeFrameRecord({.mSlot = slot, .mAppChannel = channel, .mFlags = before}));
        EXPECT_EQ(Arrived(0).mFlags, after) << channel << " " << slot;
    }
}

TEST_F(PduDispatchTest, APduTakesTheSegmentFlagThatItsFrameIsGiven)
{
    // Slot 5 lies in the dynamic segment of channel 1 and in the static one of channel 2.
    SetChannelTiming(1, {{ParamId::gNumberOfStaticSlots, 4}});
    SetChannelTiming(2, {{ParamId::gNumberOfStaticSlots, 60}});
    Load({{.mName = "F", .mSlots = {{5}}, .mPdus = {{"P", 0}}}}, {{.mName = "P", .mId = 2048, .mLength = 2}}, {1, 2});
    StartChain<VFlexRayOfflineDispatchNode>();
    const std::tuple<uint16_t, uint32_t, uint32_t> cases[] = {{1, 0, kFrDynamicSegment}, {2, kFrDynamicSegment, 0}};
    for (const auto& [channel, before, segment] : cases)
    {
        ASSERT_EQ(Send(MakeFrameRecord(
                      {.mSlot = 5, .mAppChannel = channel, .mFlags = kFrDataValid | before, .mData = {1, 2}})),
                  (Texts{"2048: 1 2", "frame"}));
        EXPECT_EQ(Arrived(0).mFlags, kFrDataValid | kFrPDU | kFrPduUpdateBit | segment) << channel;
        EXPECT_EQ(Arrived(1).mFlags, kFrDataValid | kFrRawFrame | segment) << channel;
    }
}

TEST_F(PduDispatchTest, RecordsOutOfRangePassUnchanged)
{
    Start();
    const std::tuple<uint16_t, uint16_t, uint8_t> places[] = {{0, 5, 1}, {3, 5, 1},    {65535, 5, 1},
                                                              {1, 0, 1}, {1, 2048, 1}, {1, 5, 64}};
    for (const auto& [channel, slot, cycle] : places)
    {
        TFrameFields fields = {.mSlot = slot, .mCycle = cycle, .mAppChannel = channel, .mData = {9}};
        for (const uint32_t flags : {kFrRawFrame, kFrRawFrame | kFrXcpConsumed})
        {
            fields.mFlags = flags;
            ASSERT_EQ(Send(MakeFrameRecord(fields)), mFrameOnly);
            EXPECT_EQ(Arrived(0).mFlags, flags);
            EXPECT_EQ(Send(MakePduRecord(10, fields)), Texts{"10: 9"});
        }
    }
    EXPECT_EQ(Cache().GetCurrentCycle(1), 0u);
}

TEST_F(PduDispatchTest, OnlineItExtractsWhenTheSettingAsksAndLeavesPdusAlone)
{
    SetIni("FlexRay", "NoRTPDUDispatching", 1);
    Start<VFlexRayOnlineDispatchNode>();
    EXPECT_EQ(Send(Three()), mAll);

    VIFrReceiveMsg stale = MakePduRecord(5, {.mSlot = 5, .mData = {0xFF, 1, 2, 3}});
    stale.SetFlag(kFrPduUpdateBit, false);
    EXPECT_EQ(Send(stale), Texts{"5: 255 1 2 3"});
}

TEST_F(PduDispatchTest, OnlineItOtherwiseTouchesNothing)
{
    SetIni("FlexRay", "NoRTPDUDispatching", 0);
    Start<VFlexRayOnlineDispatchNode>();
    EXPECT_EQ(Send(Three()), mFrameOnly);
    EXPECT_EQ(Arrived(0).mFlags, kFrDataValid);

    SetIni("FlexRay", "NoRTPDUDispatching", 1);
    EXPECT_EQ(Send(Three()), mFrameOnly);
}

TEST_F(PduDispatchTest, OfflineARecordWithoutAFrameOnlyGivesTheCycle)
{
    Start();
    EXPECT_EQ(Send(Three(0xFF, kFrNoFrame)), mFrameOnly);
    EXPECT_EQ(Send(MakeFrameRecord({.mCycle = 9, .mAppChannel = 40, .mFlags = kFrNoFrame})), mFrameOnly);
    EXPECT_EQ(Cache().GetCurrentCycle(1), 3u);
}

TEST_F(PduDispatchTest, OfflineItFiltersThePdusOfTheLog)
{
    Start();
    Cache().SetPduDispatch(2, true);
    const std::tuple<uint16_t, uint16_t, uint32_t, bool> cases[] = {
        {1, 10, kFrPduUpdateBit, true},
        {1, 10, 0, false},
        {2, 10, 0, true},
        {33, 10, 0, false},
        {2, 0, kFrPduUpdateBit, false},
        {1, 10, kFrPduUpdateBit | kFrNullFrame, false},
        {1, 10, kFrXcpConsumed | kFrPduUpdateBit | kFrNullFrame, true},
        {1, 10, kFrXcpConsumed, false},
        {2, 10, kFrXcpConsumed, true},
        {2, 0, kFrXcpConsumed | kFrPduUpdateBit, false}};
    for (const auto& [channel, id, flags, passes] : cases)
    {
        VIFrReceiveMsg pdu = MakePduRecord(id, {.mSlot = 5, .mAppChannel = channel});
        pdu.mFlags = kFrPDU | flags;
        EXPECT_EQ(Send(pdu).size(), passes ? 1u : 0u) << channel << " " << id << " " << flags;
    }
}

TEST_F(PduDispatchTest, OfflineALoggedPduRefreshesTheBytesThatAShortOneKeeps)
{
    Start();
    Cache().SetPduDispatch(1, true);
    Send(MakePduRecord(2048, {.mSlot = 70, .mData = {11, 12, 13, 14}}));
    Send(MakePduRecord(2048, {.mSlot = 70, .mFlags = kFrXcpConsumed, .mData = {21, 22, 23, 24}}));

    ASSERT_EQ(Send(MakeFrameRecord({.mSlot = 70, .mData = {0, 1}})), (Texts{"2048: 1", "frame"}));
    EXPECT_EQ(std::vector(Arrived(0).mData, Arrived(0).mData + 4), (std::vector<uint8_t>{1, 12, 13, 14}));
}

TEST_F(PduDispatchTest, OfflineALoggedPduLongerThanItsDatabaseSaysKeepsOnlyItsOwnBytes)
{
    Start();
    Cache().SetPduDispatch(1, true);
    Send(MakePduRecord(2048, {.mSlot = 70, .mData = {11, 12, 13, 14}}));
    // PDU 30 is two bytes long. The bytes beyond belong to no PDU, and the short frame shows that 2048 keeps its own.
    Send(MakePduRecord(30, {.mSlot = 5, .mData = std::vector<uint8_t>(kMaxPayloadBytes, 0xEE)}));

    ASSERT_EQ(Send(MakeFrameRecord({.mSlot = 70, .mData = {0, 1}})), (Texts{"2048: 1", "frame"}));
    EXPECT_EQ(std::vector(Arrived(0).mData, Arrived(0).mData + 4), (std::vector<uint8_t>{1, 12, 13, 14}));
    EXPECT_EQ(Send(Three()), mAll);
}

TEST_F(PduDispatchTest, OfflineAFrameTakenByXcpGivesThePdusThatItsMaskNames)
{
    Start();
    EXPECT_EQ(Send(TakenByXcp(0b101)), (Texts{"30: 1 2", "10: 3", "frame"}));
    EXPECT_EQ(Send(TakenByXcp(0xFFFA)), (Texts{"20: 4 5", "frame"}));
    EXPECT_EQ(Send(TakenByXcp(0)), mFrameOnly);
    EXPECT_TRUE(Arrived(0).HasFlag(kFrRawFrame));
}

namespace
{
struct PduDispatchInReaderTest : PduDispatchTest
{
    PduDispatchInReaderTest() { SetIni("FlexRay", "PDUExtractionInQRFReader", 1); }
};
} // namespace

TEST_F(PduDispatchInReaderTest, OnlyTheFramesTakenByXcpAreLeftAlone)
{
    Start();
    EXPECT_EQ(Send(TakenByXcp(0b111)), mFrameOnly);
    EXPECT_FALSE(Arrived(0).HasFlag(kFrRawFrame));
    EXPECT_EQ(Send(Three()), mAll);
}

TEST_F(PduDispatchTest, ASuccessorMayAddRecordsWhileThePdusAreSent)
{
    struct TAttacher final : VRNTransferbox
    {
        explicit TAttacher(int32_t nodeId) : VRNTransferbox(nodeId, {}) {}

        void MainDispatcher(VGeneralEvent* event) override
        {
            for (int i = 0; i < 100; ++i)
                Cache().AttachRecordObject(nullptr, 1, 1, mNextSlot++, 0);
            DispatchNext(event);
        }

        uint32_t mNextSlot = 100;
    };

    LoadCluster();
    Cache().SetThreadSafe(1);
    StartChain<VFlexRayOfflineDispatchNode, TAttacher>();
    EXPECT_EQ(Send(Three()), mAll);
}

// A node behind the dispatcher that throws leaves the kept event at hand: the PDUs of the next frame come in it again,
// not in an event built for that frame.
TEST_F(PduDispatchTest, AnExceptionFromBehindLeavesTheKeptEventAtHand)
{
    struct TThrower final : VRNTransferbox
    {
        explicit TThrower(int32_t nodeId) : VRNTransferbox(nodeId, {}) {}

        void MainDispatcher(VGeneralEvent* event) override
        {
            if (RecordOf<VIFrReceiveMsg>(*event).IsPDU())
            {
                mPduEvents.push_back(event);
                if (std::exchange(mbThrowOnce, false))
                    throw std::runtime_error("no room");
            }
            DispatchNext(event);
        }

        std::vector<const VGeneralEvent*> mPduEvents;
        bool mbThrowOnce = false;
    };

    LoadCluster();
    mChain.Emplace<VFlexRayOfflineDispatchNode>(1);
    auto& thrower = mChain.Emplace<TThrower>(1);
    StartChain<>();
    ASSERT_EQ(Send(Three()), mAll);
    const VGeneralEvent* kept = thrower.mPduEvents.at(0);
    thrower.mbThrowOnce = true;
    EXPECT_THROW(Send(Three()), std::runtime_error);

    thrower.mPduEvents.clear();
    EXPECT_EQ(Send(Three()), mAll);
    EXPECT_EQ(thrower.mPduEvents, std::vector<const VGeneralEvent*>(3, kept));
}

TEST_F(PduDispatchTest, EachPduEventBringsAnalysisDataOfItsOwn)
{
    // Notes what each event brings and then scribbles over its analysis data.
    struct TScribbler final : VRNTransferbox
    {
        explicit TScribbler(int32_t nodeId) : VRNTransferbox(nodeId, {}) {}

        void MainDispatcher(VGeneralEvent* event) override
        {
            if (VAnlyzEventData* data = event->GetAnlyzData())
            {
                mArrived.push_back({data->mEventCounter, data->mbEventCounterValid, data->mColors.mbValid,
                                    data->mColors.mForeground, data->mColors.mBackground});
                data->SetEventCounter(0);
                data->mColors = {true, 1, 2};
            }
            DispatchNext(event);
        }

        std::vector<std::tuple<uint64_t, bool, bool, uint32_t, uint32_t>> mArrived;
    };

    LoadCluster();
    mChain.Emplace<VFlexRayOfflineDispatchNode>(1);
    const auto& scribbler = mChain.Emplace<TScribbler>(1);
    StartChain<>();
    ASSERT_EQ(Send(Three()), mAll);
    // The PDUs of the next frame come as fresh as those of the first.
    ASSERT_EQ(Send(Three()), mAll);

    ASSERT_EQ(scribbler.mArrived.size(), 6u);
    const uint64_t first = std::get<0>(scribbler.mArrived[0]);
    EXPECT_EQ(scribbler.mArrived,
              (std::vector<std::tuple<uint64_t, bool, bool, uint32_t, uint32_t>>{{first, false, false, 0, 0},
                                                                                 {first + 1, false, false, 0, 0},
                                                                                 {first + 2, false, false, 0, 0},
                                                                                 {first + 3, false, false, 0, 0},
                                                                                 {first + 4, false, false, 0, 0},
                                                                                 {first + 5, false, false, 0, 0}}));
}

TEST_F(PduDispatchTest, EachPduEventChecksTheStartUpOnceAsItIsBuilt)
{
    // Notes how many start-up checks failed ahead of each event, and keeps the events to itself.
    struct TCounter final : VRNTransferbox
    {
        TCounter(int32_t nodeId, HostTest& test) : VRNTransferbox(nodeId, {}), mTest(test) {}

        void MainDispatcher(VGeneralEvent*) override { mChecks.push_back(mTest.TakeAssertions().size()); }

        HostTest& mTest;
        std::vector<size_t> mChecks;
    };

    LoadCluster();
    mChain.Emplace<VFlexRayOfflineDispatchNode>(1);
    auto& counter = mChain.Emplace<TCounter>(1, *this);
    StartChain<>();
    const auto checksOf = [&](const VIFrReceiveMsg& record)
    {
        counter.mChecks.clear();
        Send(record);
        return counter.mChecks;
    };

    gbFlexRayDllInitialized = false;
    // Slot 9 carries no PDUs; the update bit of PDU 2048 lies behind the valid bytes; the mask of XCP names none; a
    // null frame sends none. Each frame brings the one check of the event that the test builds for it.
    const VIFrReceiveMsg noPdus[] = {MakeFrameRecord({.mSlot = 9, .mData = {1}}),
                                     MakeFrameRecord({.mSlot = 70, .mData = {0, 1}}), TakenByXcp(0),
                                     Three(0xFF, kFrDataValid | kFrNullFrame)};
    std::vector<std::vector<size_t>> withoutPdus;
    for (const VIFrReceiveMsg& record : noPdus)
        withoutPdus.push_back(checksOf(record));
    const std::vector<size_t> three = checksOf(Three());
    const std::vector<size_t> two = checksOf(TakenByXcp(0b101));
    gbFlexRayDllInitialized = true;

    EXPECT_EQ(withoutPdus, (std::vector<std::vector<size_t>>(4, {1})));
    EXPECT_EQ(three, (std::vector<size_t>{2, 1, 1, 0}));
    EXPECT_EQ(two, (std::vector<size_t>{2, 1, 0}));
}

namespace
{
/// Looks at the cache from inside the chain: at the first PDU of a frame in slot 5 it notes whether the PDU after it
/// in the frame (20) is pending, and once it merges a second copy of the frame itself.
class VPeekNode final : public VRNTransferbox
{
public:
    explicit VPeekNode(int32_t nodeId) : VRNTransferbox(nodeId, "Peek") {}

    void MainDispatcher(VGeneralEvent* event) override
    {
        const auto& msg = RecordOf<VIFrReceiveMsg>(*event);
        if (msg.IsPDU() && msg.mMessageId == 30)
        {
            mbLaterPending = VFlexRayDbCacheEx::Instance().GetPduLayout(MakePduRecord(20, {.mSlot = 5}))->mbPending;
            if (std::exchange(mbMergeOnce, false))
            {
                VIFrReceiveMsg other = PduDispatchTest::Three();
                other.mData[4] = 9;
                other.mData[5] = 9;
                VFlexRayDbCacheEx::Instance().MergeFrame(other);
            }
        }
        DispatchNext(event);
    }

    bool mbLaterPending = false;
    bool mbMergeOnce = false;
};
} // namespace

namespace
{
/// At PDU 30 it once sends a frame of slot 70 into the chain from its start, before it passes the PDU on.
class VReenterNode final : public VRNTransferbox
{
public:
    VReenterNode(int32_t nodeId, const VAnalysisChain& chain) : VRNTransferbox(nodeId, "Reenter"), mChain(chain) {}

    void MainDispatcher(VGeneralEvent* event) override
    {
        if (RecordOf<VIFrReceiveMsg>(*event).mMessageId == 30 && std::exchange(mbOnce, false))
        {
            VIFrReceiveMsg alone = MakeFrameRecord({.mSlot = 70, .mData = {0, 1, 2, 3, 4, 0, 0, 1}});
            VFrReceiveMsg inner(&alone, nullptr);
            mChain.Dispatch(inner);
        }
        DispatchNext(event);
    }

private:
    const VAnalysisChain& mChain;
    bool mbOnce = true;
};
} // namespace

// A node behind the dispatcher that sends a frame of its own into the chain gets back the PDU event that it was
// given, unchanged, and the frame's PDUs travel before it.
TEST_F(PduDispatchTest, APduEventOutlastsAFrameSentFromBehindTheDispatcher)
{
    LoadCluster();
    mChain.Emplace<VFlexRayOfflineDispatchNode>(1);
    mChain.Emplace<VReenterNode>(1, mChain);
    mSink = &mChain.Emplace<VRecordingSink>();
    mChain.Start();
    ASSERT_EQ(Send(Three()), (Texts{"2048: 1 2 3 4", "frame", "30: 1 2", "10: 3", "20: 4 5", "frame"}));
    EXPECT_EQ(std::tuple(Arrived(2).mMessageId, Arrived(2).mCarrierSlot), std::tuple(30, 5));
    // Numbered as it was built, before the frame that it brought about.
    EXPECT_LT(mSink->mEvents[2].Get()->GetAnlyzData()->mEventCounter,
              mSink->mEvents[0].Get()->GetAnlyzData()->mEventCounter);
}

// Every PDU of a frame is cut before the first one goes, so a node behind the dispatcher sees the later ones pending;
// a frame merged by that node replaces what is still to be sent.
TEST_F(PduDispatchTest, LaterPdusAreCutBeforeTheFirstIsSent)
{
    LoadCluster();
    mChain.Emplace<VFlexRayOfflineDispatchNode>(1);
    auto& peek = mChain.Emplace<VPeekNode>(1);
    mSink = &mChain.Emplace<VRecordingSink>();
    mChain.Start();
    EXPECT_EQ(Send(Three()), mAll);
    EXPECT_TRUE(peek.mbLaterPending);

    peek.mbMergeOnce = true;
    EXPECT_EQ(Send(Three()), (Texts{"30: 1 2", "10: 3", "20: 9 9", "frame"}));
}

// A PDU event bears every byte of its frame's header but the carrier slot, the id, the flags and the two counts, on
// each way of cutting and with the cache's lock off or on. A frame that the database does not know keeps its header.
TEST_F(PduDispatchTest, EveryPduEventCarriesTheHeaderOfItsFrame)
{
    // Slot 5 carries 30, 10 and 20 as in `LoadCluster`. Slot 8: 60 in bytes 0 to 7 and 61 in bytes 8 to 23; slot 9: 62
    // in bytes 1 to 7 and 63 in bytes 8 to 24; slot 70: 2048 in bytes 1 to 4, with its update bit in byte 7.
    Load({{.mName = "Three", .mSlots = {{5}}, .mPdus = {{"20", 32}, {"10", 24, 0}, {"30", 8, 7}}},
          {.mName = "Words", .mSlots = {{8}}, .mLength = 24, .mPdus = {{"60", 0}, {"61", 64}}},
          {.mName = "Others", .mSlots = {{9}}, .mLength = 32, .mPdus = {{"62", 8}, {"63", 64}}},
          {.mName = "One", .mSlots = {{70}}, .mPdus = {{"Alone", 8, 63}}}},
         {{.mName = "30", .mId = 30, .mLength = 2},
          {.mName = "10", .mId = 10, .mLength = 1},
          {.mName = "20", .mId = 20, .mLength = 2},
          {.mName = "60", .mId = 60, .mLength = 8},
          {.mName = "61", .mId = 61, .mLength = 16},
          {.mName = "62", .mId = 62, .mLength = 7},
          {.mName = "63", .mId = 63, .mLength = 17},
          {.mName = "Alone", .mId = 2048, .mLength = 4}});
    StartChain<VFlexRayOfflineDispatchNode>();

    // A flag of a PDU's own that the frame brings must not reach a PDU without an update bit.
    constexpr uint32_t kFrameFlags = kFrDataValid | kFrSync | kFrSpy | kFrPduHasUpdateBit;
    constexpr uint32_t kPdu = kFrDataValid | kFrSync | kFrSpy | kFrPDU;
    constexpr uint32_t kUpdated = kPdu | kFrPduUpdateBit | kFrPduHasUpdateBit;
    constexpr uint32_t kNotUpdated = kPdu | kFrPduHasUpdateBit;
    constexpr uint32_t kPlain = kPdu | kFrPduUpdateBit;
    // Each frame's header differs from the one before, so that what a PDU's event data keeps of it shows.
    uint8_t seed = 0;
    const auto frameOf = [&seed](uint16_t slot, uint8_t validBytes)
    {
        ++seed;
        std::vector<uint8_t> payload(32);
        std::iota(payload.begin(), payload.end(), 0);
        payload[0] = 0x81;
        VIFrReceiveMsg frame = MakeFrameRecord({.mSlot = slot, .mCycle = 3, .mFlags = kFrameFlags, .mData = payload});
        frame.mTimeNS = 0x0102030405060708 + seed;
        std::iota(std::begin(frame.mReservedType), std::end(frame.mReservedType), static_cast<uint8_t>(0x11 + seed));
        frame.mSecondTimeNS = 0x2122232425262728 + seed;
        frame.mMessageFlags = seed;
        frame.mReservedFlags = static_cast<uint8_t>(0x32 + seed);
        frame.mIndex = static_cast<uint16_t>(0x3334 + seed);
        frame.mDirection = seed % 2 != 0 ? kDirectionTx : kDirectionRx;
        frame.mDataCount = validBytes;
        frame.mPduCounterValid = seed % 2;
        frame.mFrameCrcWord = 0x41424344 + seed;
        frame.mCarrierSlot = static_cast<uint16_t>(0x4546 + seed);
        frame.mHeaderCrc = static_cast<uint16_t>(0x5152 + seed);
        frame.mReserved = static_cast<uint16_t>(0x5354 + seed);
        frame.mFrameLengthNS = 0x55565758 + seed;
        frame.mPduCounter = 0x61626364 + seed;
        frame.mCtrlData.mFrameState = static_cast<uint16_t>(0x7172 + seed);
        return frame;
    };
    const auto bytesOf = [](const VIFrReceiveMsgHeader& header)
    {
        const auto* bytes = reinterpret_cast<const uint8_t*>(&header);
        return std::vector<uint8_t>(bytes, bytes + sizeof header);
    };

    struct TPduEvent
    {
        uint16_t mId;
        uint32_t mFlags;
        uint8_t mValidBytes;
        uint8_t mLength;
    };
    struct TCase
    {
        uint16_t mSlot;
        uint8_t mValidBytes;
        bool mbSwitchOn;
        std::vector<TPduEvent> mPdus;
    };
    const TCase cases[] = {
        {5, 6, false, {{30, kUpdated, 2, 2}, {10, kUpdated, 1, 1}, {20, kPlain, 2, 2}}},
        {8, 24, false, {{60, kPlain, 8, 8}, {61, kPlain, 16, 16}}},
        {9, 32, false, {{62, kPlain, 7, 7}, {63, kPlain, 17, 17}}},
        // Short of the end of 63: the PDUs are tested one by one, and 63, which shares its frame, stays behind.
        {9, 20, false, {{62, kPlain, 7, 7}}},
        // The update bit lies behind the valid bytes; 2048 comes with the two bytes that the frame brings of it.
        {70, 3, true, {{2048, kNotUpdated, 2, 4}}},
        {70, 8, false, {{2048, kUpdated, 4, 4}}},
    };
    for (const uint32_t threadSafe : {0, 1})
    {
        Cache().SetThreadSafe(threadSafe);
        for (const TCase& test : cases)
        {
            Cache().SetPduDispatch(1, test.mbSwitchOn);
            const VIFrReceiveMsg frame = frameOf(test.mSlot, test.mValidBytes);
            ASSERT_EQ(Send(frame).size(), test.mPdus.size() + 1) << test.mSlot;
            for (size_t i = 0; i < test.mPdus.size(); ++i)
            {
                const TPduEvent& pdu = test.mPdus[i];
                VIFrReceiveMsgHeader expected = frame.GetHeader();
                expected.mCarrierSlot = test.mSlot;
                expected.mMessageId = pdu.mId;
                expected.mFlags = pdu.mFlags;
                expected.mDataCount = pdu.mValidBytes;
                expected.mByteCount = pdu.mLength;
                EXPECT_EQ(bytesOf(Arrived(i)), bytesOf(expected)) << test.mSlot << " " << pdu.mId << " " << threadSafe;
            }
            VIFrReceiveMsgHeader expectedFrame = frame.GetHeader();
            expectedFrame.mFlags = kFrameFlags | kFrRawFrame;
            EXPECT_EQ(bytesOf(Arrived(test.mPdus.size())), bytesOf(expectedFrame)) << test.mSlot << " " << threadSafe;
        }

        // Twice: first as the record is added, then as it is found.
        VIFrReceiveMsg unknown = frameOf(static_cast<uint16_t>(100 + threadSafe), 8);
        unknown.mFlags |= kFrRawFrame;
        VIFrReceiveMsgHeader expectedUnknown = unknown.GetHeader();
        expectedUnknown.mFlags = kFrameFlags;
        for (int time = 0; time < 2; ++time)
        {
            ASSERT_EQ(Send(unknown), mFrameOnly);
            EXPECT_EQ(bytesOf(Arrived(0)), bytesOf(expectedUnknown)) << threadSafe << " " << time;
        }
    }
    Cache().SetThreadSafe(0);
}

// A PDU of any length, alone in a full frame, comes with exactly its own bytes and the header of its frame: at the end
// of the payload without an update bit, so that it is cut plainly; from the start with its update bit in the last
// byte, so that it is cut on its own test. A frame one byte short delivers what it brings of each PDU, its whole length
// held, the update bit being behind the valid bytes.
TEST_F(PduDispatchTest, APduOfAnyLengthAtEitherEndOfTheFrameComesWithItsOwnBytes)
{
    constexpr uint32_t kMaxLength = kMaxPayloadBytes;
    constexpr int32_t kLastBitOfTheFrame = kMaxLength * 8 - 1;
    // Slot n carries PDU 1000 + n of length n in the last n bytes; slot 300 + n, PDU 2000 + n from byte 0.
    std::vector<TFrameDescription> frames;
    std::vector<TPduDescription> pdus;
    for (uint32_t length = 1; length <= kMaxLength; ++length)
    {
        const std::string atEnd = fmt::format("E{}", length);
        const std::string atStart = fmt::format("S{}", length);
        frames.push_back({.mName = "F" + atEnd,
                          .mSlots = {{static_cast<int32_t>(length)}},
                          .mLength = kMaxLength,
                          .mPdus = {{atEnd, (kMaxLength - length) * 8}}});
        frames.push_back({.mName = "F" + atStart,
                          .mSlots = {{static_cast<int32_t>(300 + length)}},
                          .mLength = kMaxLength,
                          .mPdus = {{atStart, 0, kLastBitOfTheFrame}}});
        pdus.push_back({.mName = atEnd, .mId = 1000 + length, .mLength = length});
        pdus.push_back({.mName = atStart, .mId = 2000 + length, .mLength = length});
    }
    Load(frames, pdus);
    StartChain<VFlexRayOfflineDispatchNode>();
    // A PDU whose update bit lies behind the valid bytes goes only so.
    Cache().SetPduDispatch(1, true);

    // Byte i of every payload is 0x80 + i, which sets the last bit of byte 253.
    std::vector<uint8_t> payload(kMaxLength);
    std::iota(payload.begin(), payload.end(), uint8_t{0x80});
    const auto expect = [](uint32_t id, uint32_t offset, uint32_t validBytes)
    {
        std::vector<unsigned> bytes(validBytes);
        std::iota(bytes.begin(), bytes.end(), 0x80 + offset);
        for (unsigned& byte : bytes)
            byte &= 0xFF;
        return Texts{fmt::format("{}: {}", id, fmt::join(bytes, " ")), "frame"};
    };
    const auto headerOf = [](const VIFrReceiveMsg& msg)
    {
        const auto* bytes = reinterpret_cast<const uint8_t*>(&msg.GetHeader());
        return std::vector<uint8_t>(bytes, bytes + sizeof(VIFrReceiveMsgHeader));
    };
    const auto pduHeaderOf =
        [&headerOf](VIFrReceiveMsg frame, uint32_t id, uint32_t flags, uint32_t validBytes, uint32_t length)
    {
        frame.mCarrierSlot = frame.mMessageId;
        frame.mMessageId = static_cast<uint16_t>(id);
        frame.mFlags = flags;
        frame.mDataCount = static_cast<uint8_t>(validBytes);
        frame.mByteCount = static_cast<uint8_t>(length);
        return headerOf(frame);
    };
    constexpr uint32_t kPdu = kFrDataValid | kFrPDU;
    for (const uint32_t threadSafe : {0, 1})
    {
        Cache().SetThreadSafe(threadSafe);
        for (const uint8_t frameBytes : {kMaxLength, kMaxLength - 1})
        {
            const bool whole = frameBytes == kMaxLength;
            for (uint32_t length = 1; length <= kMaxLength; ++length)
            {
                VIFrReceiveMsg frame = MakeFrameRecord({.mSlot = static_cast<uint16_t>(length), .mData = payload});
                frame.mDataCount = frameBytes;
                const uint32_t offset = kMaxLength - length;
                if (frameBytes == offset)
                {
                    EXPECT_EQ(Send(frame), mFrameOnly) << length << " " << threadSafe;
                }
                else
                {
                    ASSERT_EQ(Send(frame), expect(1000 + length, offset, frameBytes - offset))
                        << length << " " << int{frameBytes} << " " << threadSafe;
                    EXPECT_EQ(headerOf(Arrived(0)),
                              pduHeaderOf(frame, 1000 + length, kPdu | kFrPduUpdateBit, frameBytes - offset, length))
                        << length << " " << int{frameBytes} << " " << threadSafe;
                }

                frame.mMessageId = static_cast<uint16_t>(300 + length);
                const uint32_t validBytes = std::min<uint32_t>(length, frameBytes);
                const uint32_t flags = kPdu | kFrPduHasUpdateBit | (whole ? kFrPduUpdateBit : 0);
                ASSERT_EQ(Send(frame), expect(2000 + length, 0, validBytes))
                    << length << " " << int{frameBytes} << " " << threadSafe;
                EXPECT_EQ(headerOf(Arrived(0)), pduHeaderOf(frame, 2000 + length, flags, validBytes, length))
                    << length << " " << int{frameBytes} << " " << threadSafe;
            }
        }
    }
    Cache().SetThreadSafe(0);
}
