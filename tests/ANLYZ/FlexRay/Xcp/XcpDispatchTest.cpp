/*
 * Drives the path from a database description to the records that a measurement chain puts out for
 * XCP on FlexRay. A test loads networks into the global database manager; the shared extractor
 * then answers for slot, cycle, mask and channel with a descriptor, whose channel cuts frames into
 * packets. The dispatch node sends those packets as PDU records in front of the frame they came
 * in. Some tests stop at the extractor or the factory, others send records through a chain and
 * compare its output as text. Extractor and factory are singletons, so each load changes what both
 * answer.
 */
#include "ANLYZ/FlexRay/Xcp/FlexRayXCPDispatchNode.h"
#include "ANLYZ/FlexRay/Xcp/FlexRayXCPExtractor.h"
#include "ANLYZ/FlexRay/Xcp/XcpOnFlx.h"
#include "ANLYZ/FlexRay/Xcp/XcpOnFlxFactory.h"
#include "support/ChainTest.h"

using namespace VERudIva;

namespace
{
// Holds the one XCP set-up that the tests vary: they change a copy of the description before they
// load it, because the channels are built from the database.
class XcpDispatchTest : public ChainTest
{
public:
    /// Packets with length bytes and without a counter; id 7 starts a sample.
    static TPduDescription XcpPdu(const char* name, uint32_t id)
    {
        // The timestamp has 2 bytes, and a tick lasts 10.0 times 3, so 30 ns. Two ticks after a
        // sample at 1000 ns therefore give 1060 ns. The first identifier below, 0x107, is met in
        // the frames as the byte 7, its low byte.
        const TXcpDaqConfiguration daq = {"absolute", 100, TXcpTimestamp{2, 10.0, "multiplication", 3}};
        return {.mName = name,
                .mId = id,
                .mServiceType = kServiceOther,
                .mXcp = TXcpSettings{TXcpTransport{1, 8, true, false, true, daq},
                                     std::vector<TXcpDto>{{0, 0, 0x107}, {0, 1, 8}, {std::nullopt, 0, 9}}}};
    }

    // Makes the PDU the sole content of a frame in slot 40. Without other channels the network
    // belongs to channel 1, which is also where PduAt looks by default.
    static void LoadInSlot40(const TPduDescription& pdu, std::vector<uint16_t> channels = {1})
    {
        Load({{.mName = "F", .mSlots = {{40}}, .mPdus = {{pdu.mName}}}}, {pdu}, channels);
    }

    static VIFrReceiveMsg Frame(std::vector<uint8_t> data, uint32_t flags = kFrDataValid)
    {
        // The slot must agree with LoadInSlot40, or the dispatch node finds no descriptor for the
        // frame. The fixed time lets tests check that packets inherit it.
        return MakeFrameRecord({.mSlot = 40, .mFlags = flags, .mData = data, .mTimeNS = 1000});
    }

    static VFlexRayXCPExtractor& Extractor() { return VFlexRayXCPExtractor::Instance(); }

    /// The id of the PDU that is decoded in a place, or 0.
    static uint32_t PduAt(int32_t slot, int32_t cycle, int32_t mask = 1, int32_t channel = 1)
    {
        // A lookup without a match gives a null descriptor. It is turned into 0, which no PDU in
        // these tests has as its id, so that tables of expectations can hold hits and misses
        // alike.
        const auto* descriptor = Extractor().GetDescriptor(slot, cycle, mask, channel);
        return descriptor ? descriptor->GetChannel()->GetPduId() : 0;
    }

    // After the leading byte come pairs of length and packet: 1 with 7, 2 with 8 3, and 1 with 9.
    // The packet 7 comes first because 8 and 9 are dropped until a sample has started.
    const VIFrReceiveMsg mThreePackets = Frame({1, 1, 7, 2, 8, 3, 1, 9});
    // The frame comes last: the node sends the packets before it passes the frame on.
    const Texts mThreePdus = {"3000: 7", "3000: 8 3", "3000: 9", "frame"};
};

// Keeps just the time of the latest decoded sample, and the channel that the factory hands over.
// It does not own the channel.
struct TTimeDecoder final : IMessageDecoder
{
    void Decode(int64_t daqTimeNS, std::span<const uint8_t>, const VIFrReceiveMsg&) override { mTimeNS = daqTimeNS; }
    VXcpOnFlx* GetChannel() const override { return mChannel; }
    void SetChannel(VXcpOnFlx* channel) override { mChannel = channel; }
    void Notify() override {}
    void SetImportReport(const std::string&) override {}

    VXcpOnFlx* mChannel = nullptr;
    int64_t mTimeNS = 0;
};
} // namespace

TEST_F(XcpDispatchTest, FindsADescriptorBySlotSideAndCycle)
{
    // Checked before the load, so that descriptors left by an earlier test would show here.
    EXPECT_FALSE(Extractor().HasDescriptors());
    // A slot is given as number, base cycle and repetition. Even takes cycles 0, 4, 8 and so on in
    // slot 40, and Odd takes 1, 5, 9. The repetition 0 in slot 41 means cycle 9 alone.
    Load({{.mName = "Even", .mSlots = {{40, 0, 4}, {41, 9, 0}}, .mPdus = {{"X"}}},
          {.mName = "Odd", .mSlots = {{40, 1, 4}}, .mPdus = {{"Y"}}},
          {.mName = "Both", .mSlots = {{42}}, .mChannelMask = 3, .mPdus = {{"Z"}}}},
         {XcpPdu("X", 3000), XcpPdu("Y", 3001), XcpPdu("Z", 3002)}, {1, 3});

    // Each row holds slot, cycle, mask, channel and the expected id. Cycle 60 is 15 times 4 and
    // belongs to X, 5 is 1 plus 4 and belongs to Y, and 2 belongs to neither. Cycle 18 finds
    // nothing in slot 41. The PDU with mask 3 is found under 2 and 3 but not under 1.
    const std::tuple<int32_t, int32_t, int32_t, int32_t, uint32_t> places[] = {
        {40, 0, 1, 1, 3000}, {40, 60, 1, 1, 3000}, {40, 5, 1, 1, 3001}, {40, 2, 1, 1, 0},    {40, 0, 2, 1, 0},
        {41, 9, 1, 1, 3000}, {41, 18, 1, 1, 0},    {42, 7, 2, 1, 3002}, {42, 7, 3, 1, 3002}, {42, 7, 1, 1, 0},
        {40, 0, 1, 0, 0},    {40, 0, 1, 2, 0},     {40, 0, 1, 3, 0}};
    for (const auto& [slot, cycle, mask, channel, id] : places)
        EXPECT_EQ(PduAt(slot, cycle, mask, channel), id) << slot << " " << cycle << " " << mask << " " << channel;
    EXPECT_TRUE(Extractor().HasDescriptors());

    // Descriptors refer to the database, so unloading it has to empty the extractor as well.
    gDBLibManager.Unload();
    EXPECT_FALSE(Extractor().IsXCPPDU(40, 0, 1, 1));
}

TEST_F(XcpDispatchTest, EveryChannelFindsItsDescriptorsAndOnlyAsLongAsTheDatabaseHasThem)
{
    // Channel 8 is to be found below, so the application gets that many channels before the
    // network is assigned to it.
    App().SetChannelCount(8);
    Load({{.mName = "F", .mSlots = {{40}}, .mPdus = {{"X"}}}}, {XcpPdu("X", 3000)}, {2, 8});
    // Tries the channels beside the two assigned ones, and the values 0, 9 and 65 outside the
    // configured range, which must yield nothing rather than a neighbour's descriptor.
    for (const auto& [channel, id] :
         {std::pair{0, 0u}, {1, 0u}, {2, 3000u}, {3, 0u}, {7, 0u}, {8, 3000u}, {9, 0u}, {65, 0u}})
        EXPECT_EQ(PduAt(40, 0, 1, channel), id) << channel;

    // The second load moves the same network to channel 1. Channels 2 and 8 must forget their
    // descriptors, since those belong to the database that was replaced.
    Load({{.mName = "F", .mSlots = {{40}}, .mPdus = {{"X"}}}}, {XcpPdu("X", 3000)}, {1});
    for (const auto& [channel, id] : {std::pair{1, 3000u}, {2, 0u}, {8, 0u}})
        EXPECT_EQ(PduAt(40, 0, 1, channel), id) << channel;
}

TEST_F(XcpDispatchTest, APduWithoutAPlaceLendsItsChannelToNoOther)
{
    // Homeless is in no frame, and Displaced shares slot 40 with First, which wins. Both still
    // have XCP settings. If channels were matched to places by counting, Last would get the
    // channel of one of them, and its id would not be 3003.
    Load({{.mName = "F", .mSlots = {{40}}, .mPdus = {{"First"}, {"Displaced"}}},
          {.mName = "G", .mSlots = {{41}}, .mPdus = {{"Last"}}}},
         {XcpPdu("Homeless", 3000), XcpPdu("First", 3001), XcpPdu("Displaced", 3002), XcpPdu("Last", 3003)}, {1, 2});
    EXPECT_EQ(PduAt(40, 0), 3001u);
    EXPECT_EQ(PduAt(41, 0), 3003u);

    // Each application channel has a descriptor of its own, while both descriptors lead to one XCP
    // channel for the PDU.
    const auto* onOne = Extractor().GetDescriptor(41, 0, 1, 1);
    const auto* onTwo = Extractor().GetDescriptor(41, 0, 1, 2);
    EXPECT_NE(onOne, onTwo);
    EXPECT_EQ(onOne->GetChannel(), onTwo->GetChannel());

    // A copy takes no descriptor with it.
    EXPECT_EQ(VFlexRayXCPExtractor(Extractor()).GetDescriptor(41, 0, 1, 1), onOne);
    // The temporary copy is gone by now, and its end must not have taken the descriptors of the
    // original along.
    EXPECT_EQ(PduAt(41, 0), 3003u);
}

TEST_F(XcpDispatchTest, TheFactoryReadsTheSettingsAndSaysWhatItMade)
{
    using enum VXcpOnFlxFactory::Result;
    using TChange = void (*)(TPduDescription&);
    // The last column is the time of a second sample, 2 ticks after one at 1000 ns and in a frame at 5000 ns.
    const std::tuple<TChange, VXcpOnFlxFactory::Result, int64_t> cases[] = {
        {[](auto&) {}, kComplete, 1060},
        {[](auto& pdu) { pdu.mServiceType = kServiceXcpPreConfigured; }, kNoXcpPdu, 0},
        {[](auto& pdu) { pdu.mXcp.reset(); }, kNoXcpPdu, 0},
        {[](auto& pdu) { pdu.mXcp->mDaqLists.reset(); }, kNoXcpPdu, 0},
        {[](auto& pdu) { pdu.mXcp->mTransport->mDaq.reset(); }, kIncomplete, 0},
        {[](auto& pdu) { pdu.mXcp->mTransport->alignment.reset(); }, kIncomplete, 1060},
        {[](auto& pdu) { pdu.mXcp->mTransport->isMotorola = false; }, kComplete, 1000 + 512 * 30},
        {[](auto& pdu) { pdu.mXcp->mTransport->mDaq->mTimestamp.reset(); }, kIncomplete, 5000},
        {[](auto& pdu) { pdu.mXcp->mTransport->mDaq->mTimestamp->tsSize.reset(); }, kIncomplete, 5000},
        {[](auto& pdu) { pdu.mXcp->mTransport->mDaq->mTimestamp->tsOperator = "power"; }, kComplete, 5000},
        {[](auto& pdu) { pdu.mXcp->mTransport->mDaq->mTimestamp->tsOperator = "division"; }, kComplete, 1000},
    };
    // In the table above, a time of 0 says that no channel is expected. Incomplete settings can
    // still give one: without an alignment the timestamps work, and without a timestamp the
    // frame's own 5000 ns stand. With the other byte order the bytes 0 and 2 read as 512 ticks
    // instead of 2.
    VXcpOnFlxFactory& factory = VXcpOnFlxFactory::Instance();
    for (const auto& [change, result, timeNS] : cases)
    {
        TPduDescription description = XcpPdu("X", 3000);
        change(description);
        LoadInSlot40(description);
        // Loading may already have made a channel for this PDU, and Create then answers
        // kChannelShared. Clearing the factory makes the call below the first one for the PDU.
        factory.Clear();
        const IFlexRayPDU& pdu = *gDBLibManager.GetDBNetwork("Net")->FindPdu("X");

        TTimeDecoder decoder;
        EXPECT_EQ(factory.Create(pdu, decoder), result) << timeNS;
        // Stops the test on a mismatch, because the frames below are put into the channel through
        // this pointer.
        ASSERT_EQ(decoder.mChannel != nullptr, timeNS != 0);
        if (!decoder.mChannel)
            continue;
        // The first sample ties tick 0 to 1000 ns. In the second, the length 3 covers the
        // identifier 7 and the timestamp 0 2, so the result is 1000 plus 2 times 30, although its
        // frame came at 5000 ns.
        decoder.mChannel->PutFrame(MakeFrameRecord({.mData = {1, 3, 7, 0, 0}, .mTimeNS = 1000}));
        decoder.mChannel->PutFrame(MakeFrameRecord({.mData = {1, 3, 7, 0, 2}, .mTimeNS = 5000}));
        EXPECT_EQ(decoder.mTimeNS, timeNS);

        TTimeDecoder second;
        // Both refusals would apply to this call, as the PDU has its channel too. The decoder's
        // own channel is what gets reported; the next call, with a fresh decoder, shows the other
        // answer.
        EXPECT_EQ(factory.Create(pdu, decoder), kDecoderHasChannel);
        EXPECT_EQ(factory.Create(pdu, second), kChannelShared);
    }
}

TEST_F(XcpDispatchTest, TheTimestampFollowsTheIdentificationField)
{
    // The first sample is all zeros at 1000 ns, and a tick lasts 30 ns. An unknown field leaves the frame's time.
    const std::pair<const char*, int64_t> cases[] = {{"relative_byte", 1000 + 0x0203 * 30},
                                                     {"relative_word", 1000 + 0x0304 * 30},
                                                     {"relative_word_aligned", 1000 + 0x0405 * 30},
                                                     {"sideways", 5000}};
    // The packet of the second frame is 0 1 2 3 4 5. An identification field of 2, 3 or 4 bytes
    // puts the timestamp at 2 3, 3 4 or 4 5. For relative_byte that is 0x0203, or 515 ticks, and
    // 1000 plus 15450 makes 16450 ns.
    for (const auto& [headerType, timeNS] : cases)
    {
        TPduDescription description = XcpPdu("X", 3000);
        description.mXcp->mTransport->mDaq->headerType = headerType;
        LoadInSlot40(description);
        // The load above may have filled the factory, and a shared channel would not report to
        // this decoder.
        VXcpOnFlxFactory::Instance().Clear();

        TTimeDecoder decoder;
        VXcpOnFlxFactory::Instance().Create(*gDBLibManager.GetDBNetwork("Net")->FindPdu("X"), decoder);
        ASSERT_NE(decoder.mChannel, nullptr);
        decoder.mChannel->PutFrame(MakeFrameRecord({.mData = {1, 6, 0, 0, 0, 0, 0, 0}, .mTimeNS = 1000}));
        decoder.mChannel->PutFrame(MakeFrameRecord({.mData = {1, 6, 0, 1, 2, 3, 4, 5}, .mTimeNS = 5000}));
        EXPECT_EQ(decoder.mTimeNS, timeNS) << headerType;
    }
}

TEST_F(XcpDispatchTest, SendsEachPacketAsAPduAheadOfTheMarkedFrame)
{
    LoadInSlot40(XcpPdu("X", 3000));
    StartChain<VFlexRayXCPDispatchNode>();
    // Neither id starts a sample.
    EXPECT_EQ(Send(Frame({1, 1, 8, 1, 9})), Texts{"frame"});

    // Slot 77 and the raw flag are planted to see what becomes of them: the packets carry neither,
    // and the frame keeps its raw flag but loses the carrier slot.
    VIFrReceiveMsg frame = mThreePackets;
    frame.mCarrierSlot = 77;
    frame.mFlags |= kFrRawFrame;
    ASSERT_EQ(Send(frame), mThreePdus);
    EXPECT_EQ(Arrived(1).mFlags, kFrDataValid | kFrXcpConsumed | kFrPDU | kFrPduUpdateBit);
    // A packet takes over the frame's slot 40 as its carrier and the frame's time. Its byte count
    // is its own: 2 for the packet 8 3.
    EXPECT_EQ(std::tuple(Arrived(1).mCarrierSlot, Arrived(1).mByteCount, Arrived(1).mTimeNS), std::tuple(40, 2, 1000));
    EXPECT_EQ(Arrived(3).mFlags, kFrDataValid | kFrXcpConsumed | kFrRawFrame);
    EXPECT_EQ(Arrived(3).mCarrierSlot, 0);

    // These records lack the valid flag. Their bytes would start a sample, yet the frame has to
    // pass undecoded and without the consumed mark.
    for (const uint32_t flags : {kFrNullFrame, kFrError})
    {
        ASSERT_EQ(Send(Frame({1, 1, 7}, flags)), Texts{"frame"});
        EXPECT_EQ(Arrived(0).mFlags, flags);
    }
    // The PDU itself is taken out of the stream, since its packets replace it. The next record has
    // 40 as its id but lies in slot 41, so it must pass; an id must not be mistaken for a slot.
    EXPECT_EQ(Send(MakePduRecord(3000, {.mSlot = 40})), Texts{});
    EXPECT_EQ(Send(MakePduRecord(40, {.mSlot = 41, .mData = {5}})), Texts{"40: 5"});
}

TEST_F(XcpDispatchTest, BehindTheOnlineNodeOnlyThePacketsRemain)
{
    // Has to be set before the chain is started. The expected list then holds the packets and the
    // frame, and no record of the whole PDU.
    SetIni("FlexRay", "NoRTPDUDispatching", 1);
    LoadInSlot40(XcpPdu("X", 3000));
    StartChain<VFlexRayOnlineDispatchNode, VFlexRayXCPDispatchNode>();
    EXPECT_EQ(Send(mThreePackets), mThreePdus);
}

TEST_F(XcpDispatchTest, InFrontOfTheOfflineNodeOnlyThePacketsRemain)
{
    LoadInSlot40(XcpPdu("X", 3000));
    // The order of the nodes matters: the offline node sees the frame after its packets were sent
    // and the frame was marked, and must add no PDU record of its own for it.
    StartChain<VFlexRayXCPDispatchNode, VFlexRayOfflineDispatchNode>();
    EXPECT_EQ(Send(mThreePackets), mThreePdus);
}

TEST_F(XcpDispatchTest, WithoutADaqConfigurationThePduIsRemovedButNothingDecoded)
{
    TPduDescription pdu = XcpPdu("X", 3000);
    // The factory makes no channel without this part, so the descriptor has nothing to decode
    // with.
    pdu.mXcp->mTransport->mDaq.reset();
    LoadInSlot40(pdu);
    StartChain<VFlexRayXCPDispatchNode>();

    EXPECT_EQ(Send(MakePduRecord(3000, {.mSlot = 40})), Texts{});
    // The frame stays unmarked, as nothing was consumed, and stopping the chain releases nothing
    // either.
    ASSERT_EQ(Send(mThreePackets), Texts{"frame"});
    EXPECT_EQ(Arrived(0).mFlags, kFrDataValid);
    EXPECT_EQ(StopChain(), Texts{});
}

TEST_F(XcpDispatchTest, TheEndOfTheMeasurementSendsTheWaitingPacketsAndTheNextStartsAfresh)
{
    TPduDescription pdu = XcpPdu("X", 3000);
    // With the counter, a frame holds one more byte before the first length: 1, 11, 1, 8 is the
    // packet 8 with counter 11.
    pdu.mXcp->mTransport->packetCounter = true;
    LoadInSlot40(pdu, {1, 2});
    StartChain<VFlexRayXCPDispatchNode>();

    EXPECT_EQ(Send(Frame({1, 11, 1, 8})), Texts{"frame"});
    VIFrReceiveMsg last = Frame({1, 10, 1, 7});
    last.mCycle = 33;
    EXPECT_EQ(Send(last), Texts{"frame"});
    // Counter 10 came second but goes out first. Both packets were held back until the stop, and
    // both are sent with the position of the last frame, so even the packet of the first frame
    // shows cycle 33.
    ASSERT_EQ(StopChain(), (Texts{"3000: 7", "3000: 8"}));
    EXPECT_EQ(Arrived(1).mCycle, 33);

    mChain.Start();
    // Counter 12 would follow 11, yet the packet waits like the first one of a measurement: the
    // counters seen before the stop no longer count.
    EXPECT_EQ(Send(Frame({1, 12, 1, 7})), Texts{"frame"});
    EXPECT_EQ(StopChain(), Texts{"3000: 7"});
}

TEST_F(XcpDispatchTest, PacketsGoToNoDestroyedNode)
{
    LoadInSlot40(XcpPdu("X", 3000));
    auto first = std::make_unique<VFlexRayXCPDispatchNode>(1);
    auto second = std::make_unique<VFlexRayXCPDispatchNode>(2);
    // The second node has taken over as streamer. The end of the first must not clear that entry,
    // whereas the end of the second must.
    first.reset();
    EXPECT_EQ(Extractor().GetStreamer(), second.get());
    second.reset();
    EXPECT_EQ(Extractor().GetStreamer(), nullptr);
    // Packets are decoded here with no streamer left, so the call must get by without a receiver.
    Extractor().GetDescriptor(40, 0, 1, 1)->GetChannel()->PutFrame(mThreePackets);
}
