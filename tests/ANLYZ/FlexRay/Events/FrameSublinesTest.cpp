/*
 * Checks the rows that unfold under a frame in the trace: its signals, the raw data rows, and the
 * bytes, layout, colours and symbol that belong to a row. One event lies over mRecord for the
 * whole test and reads it in place, so assigning a new record is enough to make it show another
 * frame. A row index has a meaning only together with the sort order and the raw row settings,
 * since raw rows in front shift the signals.
 */
#include "EventsTest.h"
#include "QzFrameworks/Database/VSymbolListItem.h"
#include "QzFrameworks/Trace/TraceProtocols.h"
#include "QzUtils/Format.h"

namespace
{
using enum SignalSortCriterion;
using TBytes = std::set<uint32_t>;

class FrameSublinesTest : public EventsTest
{
public:
    static void ShowRawRows(int dumpOption, bool first)
    {
        // With option 1 raw rows appear once the valid data exceeds the 3 bytes set by
        // MaxPayloadByteTrace; with option 2 they appear for shorter data too.
        SetIni("FlexRay", "RawDataDumpOption", dumpOption);
        SetIni("FlexRay", "RawDataPriorSignalOpt", first);
        SetIni("FlexRay", "RawDataBytesPerRow", 3);
        SetIni("FlexRay", "MaxPayloadByteTrace", 3);
    }

    TBytes Highlight(const std::set<TSublinePath>& paths, SignalSortCriterion criterion = kDatabaseOrder)
    {
        TBytes bytes;
        // This helper expects the event to accept the request; a test for a refusal calls the
        // event directly.
        EXPECT_TRUE(mEvent->GetDataHighlightingInformation(paths, criterion, bytes));
        return bytes;
    }

    static std::string Describe(bool filled, const VSymbolListItem& s)
    {
        // The id is printed in hex, so Doors with 2050 reads 802. An empty name leaves its slashes
        // side by side.
        return !filled ? kNoItem
                       : Sprintf("%u %d %x %s/%s/%s/%s/%s", s.mKind, s.mBusType, s.mId, s.mDbNetworkName, s.mSymbolName,
                                 s.mSignalName, s.mNodeName, s.mNetworkName);
    }

    std::string Symbol()
    {
        VSymbolListItem symbol;
        // Describe() takes the symbol by reference and so reads it after the call has filled it; a
        // copy could be made too early.
        return Describe(mEvent->GetSymbolicEvent(symbol), symbol);
    }

    std::string SignalSymbol(uint32_t subline, SignalSortCriterion criterion = kDatabaseOrder)
    {
        VSymbolListItem symbol;
        return Describe(mEvent->GetSymbolicSignal(subline, criterion, symbol), symbol);
    }

    void SetUp() override
    {
        // The base loads the network before a test looks at the event.
        EventsTest::SetUp();
        mEvent = std::make_unique<VFrReceiveMsg>(&mRecord, nullptr);
    }

    // The record is declared before the event that points to it, so it is destroyed after it.
    VIFrReceiveMsg mRecord = MakeBrakeRecord();
    std::unique_ptr<VFrReceiveMsg> mEvent;
};
} // namespace

TEST_F(FrameSublinesTest, AFrameShowsItsActiveSignals)
{
    EXPECT_EQ(Sublines(*mEvent), (Texts{"Pressure|10.5|bar", "Force|300|"}));
    EXPECT_EQ(Sublines(*mEvent, kByName), (Texts{"Force|300|", "Pressure|10.5|bar"}));
    // By name, row 0 is Force, which starts at bit 16 and fills the bytes 2 and 3.
    EXPECT_EQ(Highlight({{0}}, kByName), (TBytes{2, 3}));

    VTraceSublineInfo info{{0}, 2};
    std::string name;
    double value = 0;
    EXPECT_TRUE(mEvent->SublineGetName(info, name) && mEvent->SublineGetPhysicalValue(info, value));
    EXPECT_EQ(name, "Pressure");
    EXPECT_EQ(value, 10.5);
    // Index 2 is one past the last signal, and an empty path names no row; both are refused.
    for (VTraceSublineInfo missing : {VTraceSublineInfo{{2}}, VTraceSublineInfo{}})
        EXPECT_FALSE(mEvent->SublineGetName(missing, name));

    // Mode is 2, so Two is active and One, which shares byte 1 with it, is hidden.
    mRecord = MakeFrameRecord({.mSlot = kMuxSlot, .mData = {2, 8}});
    EXPECT_EQ(Sublines(*mEvent), (Texts{"Mode|2|", "Two|8|"}));
}

TEST_F(FrameSublinesTest, SomeFramesHaveNone)
{
    for (const uint32_t flag : {kFrNullFrame, kFrError})
    {
        mRecord.mFlags = flag;
        EXPECT_FALSE(mEvent->HasSublines(0));
    }

    // The raw frame in the Xcp slot shows no signals, while the PDU it carries, sent as a PDU
    // record, does.
    mRecord = MakeFrameRecord({.mSlot = kXcpSlot, .mCycle = 3, .mFlags = kFrRawFrame, .mData = {1}});
    EXPECT_FALSE(mEvent->HasSublines(0));
    mRecord = MakePduRecord(2052, {.mSlot = kXcpSlot, .mCycle = 3, .mData = {1}});
    EXPECT_EQ(Sublines(*mEvent), Texts{"Sample|1|"});

    mRecord = MakeFrameRecord({.mSlot = 99, .mData = {1}});
    TBytes bytes;
    EXPECT_FALSE(mEvent->HasSublines(0));
    EXPECT_FALSE(mEvent->GetDataHighlightingInformation({{0}}, kDatabaseOrder, bytes));
}

TEST_F(FrameSublinesTest, ARawFrameShowsTheSignalsOfItsPdusWithinItsValidData)
{
    // A raw frame lists the signals of its PDUs, with the PDU name in front, and leaves out its
    // own signal Alive.
    mRecord = MakeBodyRecord();
    EXPECT_EQ(Sublines(*mEvent), (Texts{"Doors::Right|1|", "Doors::Left|2|", "Lights::Beam|3|"}));
    EXPECT_EQ(Highlight({{0}, {2}}), (TBytes{2, 6, 7}));
    // By name, Left comes before Right, so row 0 now stands for byte 3.
    EXPECT_EQ(Highlight({{0}}, kByName), TBytes{3});

    // Three valid bytes reach up to Right in byte 2. The rows 1 and 2 no longer exist and add
    // nothing to the highlight.
    mRecord = MakeBodyRecord(3);
    EXPECT_EQ(Sublines(*mEvent), Texts{"Doors::Right|1|"});
    EXPECT_EQ(Highlight({{0}, {1}, {2}}, kByName), TBytes{2});
}

TEST_F(FrameSublinesTest, RawRowsFollowWhenTheDataColumnIsCut)
{
    ShowRawRows(1, false);
    // Four bytes at 3 per row give a second row that starts at offset 3. These rows follow the
    // signals and have a layout of their own.
    EXPECT_EQ(Sublines(*mEvent), (Texts{"Pressure|10.5|bar", "Force|300|", "000:|  1  21  44|", "003:|  1|"}));
    EXPECT_EQ(mEvent->SublineGetLayout({{1}}), SublineLayout{1});
    EXPECT_EQ(mEvent->SublineGetLayout({{2}}), SublineLayout{3});
    EXPECT_EQ(SignalSymbol(2), kNoItem);

    // Three bytes fit the data column, so the raw rows vanish, and Force loses its second byte and
    // goes too.
    mRecord.mDataCount = 3;
    EXPECT_EQ(Sublines(*mEvent), Texts{"Pressure|10.5|bar"});
}

TEST_F(FrameSublinesTest, TheRawRowsOfAnXcpFrameStandForNoSignal)
{
    ShowRawRows(2, false);
    mRecord = MakeFrameRecord({.mSlot = kXcpSlot, .mCycle = 3, .mFlags = kFrRawFrame, .mData = {1}});
    EXPECT_EQ(Sublines(*mEvent), Texts{"000:|  1|"});
    // The request succeeds with no bytes, unlike that for an unknown frame, which is refused.
    EXPECT_EQ(Highlight({{0}}), TBytes{});
    EXPECT_EQ(SignalSymbol(0), kNoItem);
}

TEST_F(FrameSublinesTest, RawRowsInFrontShiftEverySignalIndex)
{
    ShowRawRows(2, true);
    mRecord = MakeFrameRecord({.mSlot = kMuxSlot, .mData = {1, 8}});
    EXPECT_EQ(Sublines(*mEvent), (Texts{"000:|  1   8|", "Mode|1|", "One|8|"}));
    // Row 0 is the raw row and adds nothing; row 2 is One in byte 1.
    EXPECT_EQ(Highlight({{0}, {2}}), TBytes{1});
    EXPECT_EQ(SignalSymbol(0), kNoItem);
    EXPECT_EQ(SignalSymbol(2), "1 7 1400014 Chassis/Mux/One//FlexRay1");

    VTraceControlGlobalOptions::Instance().mbShowMultiplexedSeparately = true;
    // Row 1 is the multiplexor Mode, which has the extra flag 8 (12 = 4 + 8) and a highlight. The
    // raw row differs from the signals in its style.
    for (const uint32_t subline : {0, 1, 2})
    {
        VTraceDisplayAttributes attributes;
        EXPECT_TRUE(mEvent->SublineGetDisplayAttributes({{subline}}, attributes));
        EXPECT_EQ(attributes.mStyle == TraceStyle{80}, subline != 0);
        EXPECT_EQ(attributes.mFlags, subline == 1 ? 12u : 4u);
        EXPECT_EQ(attributes.mHighlight, subline == 1 ? 3 : 0);
    }
}

TEST_F(FrameSublinesTest, LinesAndSublinesNameTheirSymbols)
{
    // Of the two senders, Esp and Abs, the first is named. The id ends in the slot, here 5.
    EXPECT_EQ(Symbol(), "0 7 4410005 Chassis/Brake//Esp/FlexRay1");
    EXPECT_EQ(SignalSymbol(0, kByName), "1 7 4410005 Chassis/Brake/Force/Esp/FlexRay1");
    EXPECT_EQ(SignalSymbol(2), kNoItem);

    mRecord = MakeBodyRecord();
    // A signal inside a PDU is named after the PDU, with id 2051 = 0x803, but its sender is that
    // of the frame Body.
    EXPECT_EQ(SignalSymbol(2), "1 7 803 Chassis/Lights/Beam/Bcm/FlexRay1");

    mRecord = MakePduRecord(kDoorsId, {.mData = {1, 2}});
    EXPECT_EQ(Symbol(), "10 7 802 Chassis/Doors//Bcm/FlexRay1");
    EXPECT_EQ(SignalSymbol(1), "1 7 802 Chassis/Doors/Left/Bcm/FlexRay1");

    mRecord = MakePduRecord(0x900);
    // An id unknown to the network still gives a symbol with kind, bus, id and network, and leaves
    // the database names empty.
    EXPECT_EQ(Symbol(), "10 7 900 ////FlexRay1");
    mRecord = MakeFrameRecord({.mSlot = 6, .mChannelMask = 2});
    EXPECT_EQ(Symbol(), "0 7 1800006 ////FlexRay1");
    EXPECT_EQ(SignalSymbol(0), kNoItem);
}
