/*
 * Tests the XCP channel on FlexRay, which cuts frames into packets, restores their order by
 * counter and gives each packet the time of its sample. The fixture is the decoder that the
 * channel calls back: Decode collects the packets, and the Put functions feed frames and take out
 * what arrived. Frames with a packet counter wait in a ring until the order is settled or
 * EndMeasurement flushes them. Frames without one are decoded at once. Open must come first in
 * each test, as it creates the channel.
 */
#include "ANLYZ/FlexRay/Xcp/IMessageDecoder.h"
#include "ANLYZ/FlexRay/Xcp/XcpOnFlx.h"
#include "support/EventBuilders.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace NXcpOnFlx;

namespace
{
using Bytes = std::vector<uint8_t>;
using Packets = std::vector<Bytes>;

class XcpChannelTest : public testing::Test, private IMessageDecoder
{
public:
    static constexpr int64_t kFrameTime = 1000;

    void Open(TTransportFormat format, uint32_t ringSize = 24)
    {
        // The decoder base is private, so the conversion has to be made here, where it is
        // accessible, and not inside emplace. A second Open replaces the channel with all its
        // state.
        mChannel.emplace(static_cast<IMessageDecoder&>(*this), ringSize, format);
        // Packets that start with 0 open a sample. Without such a packet the later ones would have
        // no sample time and be dropped.
        mChannel->AddFirstOdtPid(0);
    }

    void OpenCounted(uint32_t ringSize = 24) { Open({.mbPacketCounter = true}, ringSize); }

    Packets Put(const VIFrReceiveMsg& frame)
    {
        mChannel->PutFrame(frame);
        // Taking the packets out leaves the list empty, so each call reports its own frame and
        // whatever that frame released.
        return std::exchange(mPackets, {});
    }

    Packets PutBytes(Bytes data, int64_t timeNS = kFrameTime)
    {
        return Put(MakeFrameRecord({.mData = data, .mTimeNS = timeNS}));
    }

    /// The time of the sample that a packet belongs to; 0 when it is dropped.
    int64_t TimeOf(Bytes packet, int64_t frameTimeNS)
    {
        // The leading 0 serves as the one-byte header of the default format, so the caller gives
        // the bare packet.
        packet.insert(packet.begin(), 0);
        return PutBytes(packet, frameTimeNS).empty() ? 0 : mLastTimeNS;
    }

    /// Sends one counted frame for each counter. Its packet repeats the counter, by which it is reported.
    Bytes PutCounted(const Bytes& counters, uint8_t pid = 0)
    {
        // The bytes are address, counter, pid and the counter again. The first two are the header,
        // and the packet itself is {pid, counter}.
        for (const uint8_t counter : counters)
            mChannel->PutFrame(MakeFrameRecord({.mData = {0, counter, pid, counter}, .mTimeNS = kFrameTime}));
        return TakeCounters();
    }

    // The end of a measurement hands over the frames that still wait, in counter order and across
    // gaps.
    Bytes Flush()
    {
        mChannel->EndMeasurement();
        return TakeCounters();
    }

    static Bytes Sequence(uint8_t first, size_t count)
    {
        Bytes counters(count);
        // The counters are bytes, so a sequence wraps: 40 values from 242 run up to 255 and go on
        // at 0.
        std::iota(counters.begin(), counters.end(), first);
        return counters;
    }

    std::optional<VXcpOnFlx> mChannel;

private:
    void Decode(int64_t daqTimeNS, std::span<const uint8_t> packet, const VIFrReceiveMsg&) override
    {
        mLastTimeNS = daqTimeNS;
        // The bytes are copied, because a span does not own them.
        mPackets.emplace_back(packet.begin(), packet.end());
    }

    VXcpOnFlx* GetChannel() const override { return nullptr; }
    void SetChannel(VXcpOnFlx*) override {}
    void Notify() override {}
    void SetImportReport(const std::string&) override {}

    Bytes TakeCounters()
    {
        Bytes counters;
        // The second byte of a packet is the repeated counter, which shows which frame the packet
        // came from.
        for (const Bytes& packet : std::exchange(mPackets, {}))
            counters.push_back(packet.at(1));
        return counters;
    }

    Packets mPackets;
    int64_t mLastTimeNS = 0;
};
} // namespace

TEST_F(XcpChannelTest, FindsThePacketsBehindEveryKindOfHeader)
{
    constexpr uint8_t kNax = 0xAA;
    constexpr uint8_t kCount = 0xCC;
    constexpr uint8_t kFill = 0xEE;
    // A format gives counter, length field and alignment in bits. The length stands right before
    // its packet, and fill bytes put the packet on a multiple of the alignment. In the 32-bit case
    // the length 5 is at offset 3 and the data at 4 to 8; the next data starts at 12, so its
    // length is at 11, behind two fill bytes. Alignments such as 0 and 24 give no packets.
    const std::tuple<TTransportFormat, Bytes, Packets> cases[] = {
        {{false, false, 8}, {kNax, 0, 1}, {{0, 1}}},
        {{true, false, 8}, {kNax, kCount, 0, 1}, {{0, 1}}},
        {{false, false, 16}, {kNax, kFill, 0, 1}, {{0, 1}}},
        {{true, false, 16}, {kNax, kCount, 0, 1}, {{0, 1}}},
        {{false, false, 32}, {kNax, kFill, kFill, kFill, 0, 1}, {{0, 1}}},
        {{false, true, 8}, {kNax, 2, 0, 1, 1, 5, 0, 1, 6}, {{0, 1}, {5}}},
        {{true, true, 8}, {kNax, kCount, 1, 0, 2, 5, 6}, {{0}, {5, 6}}},
        {{false, true, 16}, {kNax, 2, 0, 1, kFill, 1, 5, 1, 6}, {{0, 1}, {5}, {6}}},
        {{true, true, 16}, {kNax, kCount, kFill, 1, 0, 1, 5}, {{0}, {5}}},
        {{true, true, 32},
         {kNax, kCount, kFill, 5, 0, 1, 2, 3, 4, kFill, kFill, 4, 5, 6, 7, 8, kFill, kFill, kFill, 1, 9},
         {{0, 1, 2, 3, 4}, {5, 6, 7, 8}, {9}}},
        // A packet that runs past the payload ends the frame.
        {{false, true, 8}, {kNax, 1, 0, 3, 5, 6}, {{0}}},
        {{false, true, 8}, {kNax, 1, 0, 3}, {{0}}},
        {{false, true, 0}, {0, 0, 0, 0}, {}},
        {{false, false, 24}, {0, 0, 0, 0}, {}},
    };
    for (const auto& [format, payload, packets] : cases)
    {
        // A ring of one frame holds nothing back, so the packets of counted formats also arrive
        // within the same call.
        Open(format, 1);
        EXPECT_EQ(PutBytes(payload), packets) << testing::PrintToString(payload);
    }
}

TEST_F(XcpChannelTest, DecodesOnlyBytesThatAreBothValidAndHeld)
{
    Open({});
    VIFrReceiveMsg frame = MakeFrameRecord({.mData = {0, 0, 1, 2, 3}, .mTimeNS = kFrameTime});
    EXPECT_EQ(Put(frame), (Packets{{0, 1, 2, 3}}));
    // Three limits apply, and the smallest wins: the valid count, the held count and the 254 bytes
    // of a record. A valid count of 3 leaves two bytes behind the header, 255 falls back to the 5
    // held, and with both at 255 there are 254 - 1 = 253.
    frame.mDataCount = 3;
    EXPECT_EQ(Put(frame), (Packets{{0, 1}}));
    frame.mDataCount = 255;
    EXPECT_EQ(Put(frame), (Packets{{0, 1, 2, 3}}));
    frame.mByteCount = 255;
    EXPECT_EQ(Put(frame).at(0).size(), 253u);
    frame.mDataCount = 1;
    EXPECT_EQ(Put(frame), Packets{});
}

TEST_F(XcpChannelTest, AFrameThatIsAllHeaderDoesNotMoveTheRing)
{
    OpenCounted(4);
    PutCounted({10});
    // Counter 99 lies far outside a ring of 4 and would push out the waiting frame 10, were the
    // frame not ignored for having no packet.
    EXPECT_EQ(PutBytes({0, 99}), Packets{});
    EXPECT_EQ(PutBytes({}), Packets{});
    EXPECT_EQ(PutCounted({11, 12, 13}), Sequence(10, 4));
}

TEST_F(XcpChannelTest, DecodingAtOnceChecksTheLengthToo)
{
    // The header takes four bytes here, so payloads of two and four bytes hold no packet and the
    // last one yields {0, 77}.
    Open({.mAlignmentBits = 32});
    for (const Bytes& payload : {Bytes{1, 2}, Bytes{1, 2, 3, 4}, Bytes{1, 2, 3, 4, 0, 77}})
        mChannel->OnFrame(MakeFrameRecord({.mData = payload, .mTimeNS = kFrameTime}));
    EXPECT_EQ(Flush(), Bytes{77});
}

TEST_F(XcpChannelTest, HoldsTheFirst31FramesBackAndThenRunsThroughTheCounterWrap)
{
    OpenCounted();
    // A ring size of 24 acts as 32, the next power of two. 31 frames therefore wait, and the 32nd,
    // counter 241, releases them all.
    EXPECT_EQ(PutCounted(Sequence(210, 31)), Bytes{});
    EXPECT_EQ(PutCounted({241}), Sequence(210, 32));
    // Once the ring has filled, frames in sequence pass straight through, also from 255 to 0.
    for (const uint8_t counter : Sequence(242, 40))
        EXPECT_EQ(PutCounted({counter}), Bytes{counter});
    EXPECT_EQ(Flush(), Bytes{});
}

TEST_F(XcpChannelTest, AFrameWaitsAtAGapUntilItIsFilledOrLeftBehind)
{
    OpenCounted(4);
    // The ring is filled out of order and comes out sorted.
    EXPECT_EQ(PutCounted({11, 10, 12, 13}), Sequence(10, 4));
    EXPECT_EQ(PutCounted({15}), Bytes{});
    EXPECT_EQ(PutCounted({14}), (Bytes{14, 15}));
    EXPECT_EQ(PutCounted({17, 19}), Bytes{});
    // With 4 places, counter 20 pushes the missing 16 out of reach, which frees 17. 19 and 20
    // still wait for 18.
    EXPECT_EQ(PutCounted({20}), Bytes{17});
    // The jump to 100 leaves everything older behind, so 19 and 20 come out. 98 still fits before
    // 100, and both wait for the flush.
    EXPECT_EQ(PutCounted({100}), (Bytes{19, 20}));
    EXPECT_EQ(PutCounted({98}), Bytes{});
    EXPECT_EQ(Flush(), (Bytes{98, 100}));
}

TEST_F(XcpChannelTest, AResponseComesAtOnceAndOnlyOnce)
{
    OpenCounted(4);
    PutCounted(Sequence(10, 4));
    // 0xFB is still a data packet and waits for its turn, while pids from 0xFC up are not held
    // back.
    EXPECT_EQ(PutCounted({16}, 0xFB), Bytes{});
    EXPECT_EQ(PutCounted({15}, 0xFC), Bytes{15});
    // Counter 14 closes the gap. 15 keeps its place in the order but is not delivered a second
    // time.
    EXPECT_EQ(PutCounted({14}), (Bytes{14, 16}));
    // A response is delivered even though the ring has already passed its counter.
    EXPECT_EQ(PutCounted({16}, 0xFF), Bytes{16});
}

TEST_F(XcpChannelTest, ARepeatedCounterNeitherComesBackNorLosesTheWaitingFrames)
{
    OpenCounted();
    PutCounted(Sequence(19, 32));
    // A repeat of the newest counter must not be read as a full turn of the ring, which would
    // deliver old frames again.
    EXPECT_EQ(PutCounted({50}), Bytes{});
    EXPECT_EQ(PutCounted(Sequence(51, 40)), Sequence(51, 40));
    // 92 and 93 wait for the missing 91. The late 90 is dropped without disturbing them, as the
    // flush shows.
    EXPECT_EQ(PutCounted({92, 93, 90}), Bytes{});
    EXPECT_EQ(Flush(), (Bytes{92, 93}));
}

TEST_F(XcpChannelTest, ANewMeasurementStartsWithAnEmptyRing)
{
    OpenCounted(4);
    EXPECT_EQ(Flush(), Bytes{});
    PutCounted({10, 11});
    // Frames still waiting are discarded here and not delivered, so nothing of the old measurement
    // appears in the new one.
    mChannel->InitMeasurement();
    EXPECT_EQ(Flush(), Bytes{});
    PutCounted({20});
    EXPECT_EQ(Flush(), Bytes{20});
}

TEST_F(XcpChannelTest, APacketHasTheTimeOfTheLastFirstOdt)
{
    Open({.mIdentification = Identification::kAbsolute});
    mChannel->AddFirstOdtPid(7);
    // Pid 8 opens no sample. It is dropped while none is open, and later gets the time 200 of the
    // packet with pid 7, not its own 300.
    EXPECT_EQ(TimeOf({8}, 100), 0);
    EXPECT_EQ(TimeOf({7}, 200), 200);
    EXPECT_EQ(TimeOf({8}, 300), 200);
    mChannel->InitMeasurement();
    // The sample time 200 must not survive the start of a new measurement.
    EXPECT_EQ(TimeOf({0xFF}, 400), 0);

    Open({.mIdentification = Identification::kRelativeByte});
    mChannel->AddFirstOdtPid(7);
    // With relative numbering the registered pid 7 does not open a sample, but 0 does.
    EXPECT_EQ(TimeOf({7}, 100), 0);
    EXPECT_EQ(TimeOf({0}, 200), 200);
}

TEST_F(XcpChannelTest, TimestampsCountFromTheFirstSampleAcrossTheirWrap)
{
    Open({});
    // Two bytes at offset 1, low byte first, with 10.0 * 3 = 30 ns per tick. The first sample,
    // 0xFFF0, is tied to its frame time 5000; 0xFFFA is 10 ticks later, so 5300. 0x0004 is 20
    // ticks after the first across the wrap, so 5600.
    mChannel->SetTimestamp({2, 1, false, 10.0, 3, TickOperator::kMultiplication});
    EXPECT_EQ(TimeOf({0, 0xF0, 0xFF}, 5000), 5000);
    EXPECT_EQ(TimeOf({0, 0xFA, 0xFF}, 1), 5300);
    // The packet is too short for its timestamp, so the frame time 77 is used, and the count of
    // the following samples is not disturbed.
    EXPECT_EQ(TimeOf({0, 0x01}, 77), 77);
    EXPECT_EQ(TimeOf({0, 0x04, 0x00}, 1), 5600);
    mChannel->InitMeasurement();
    EXPECT_EQ(TimeOf({0, 0x01, 0x00}, 40), 40);

    // Four bytes at offset 2, high byte first, with 0.5 / 4 = 0.125 ns per tick. From 256 to 271
    // are 15 ticks or 1.875 ns, cut to 1, so 101. A new format also starts from a new first
    // sample.
    mChannel->SetTimestamp({4, 2, true, 0.5, 4, TickOperator::kDivision});
    EXPECT_EQ(TimeOf({0, 9, 0, 0, 1, 0}, 100), 100);
    EXPECT_EQ(TimeOf({0, 9, 0, 0, 1, 15}, 1), 101);
    EXPECT_EQ(TimeOf({0, 9, 0, 0, 0, 0}, 1), 100 + (0x100000000 - 256) / 8);
}

TEST_F(XcpChannelTest, AnUnusableTimestampLeavesTheFrameTime)
{
    // Sizes 0, 5 and the largest value are no timestamp sizes, the offset overflows 32 bits once
    // the size is added, and the last format divides by zero.
    const TDaqTimestampFormat formats[] = {{0, 1, false, 1.0, 1, TickOperator::kMultiplication},
                                           {5, 1, false, 1.0, 1, TickOperator::kMultiplication},
                                           {0xFFFFFFFF, 1, false, 1.0, 1, TickOperator::kMultiplication},
                                           {2, 0xFFFFFFFF, false, 1.0, 1, TickOperator::kMultiplication},
                                           {2, 1, false, 1.0, 0, TickOperator::kDivision}};
    Open({});
    for (const TDaqTimestampFormat& format : formats)
    {
        mChannel->SetTimestamp(format);
        EXPECT_EQ(TimeOf({0, 1, 0, 0, 0, 0}, 100), 100);
        // The second packet shows that no count was started from the first: it gets 900 and not a
        // time derived from 100.
        EXPECT_EQ(TimeOf({0, 2, 0, 0, 0, 0}, 900), 900);
    }
}
