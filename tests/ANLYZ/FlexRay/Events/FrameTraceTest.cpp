/*
 * Checks how frame and PDU records appear as trace columns, display attributes and one-line text.
 * A test fills a plain record, wraps it in VFrReceiveMsg by pointer and compares what the event
 * shows. Names, senders and segments depend on the loaded network, the ini options and the cluster
 * configuration, so a test that changes these does so before it reads a cell. The record has to
 * outlive the event, and the one-line test uses this link to edit the record between two reads.
 */
#include "ANLYZ/FlexRay/Events/TraceTexts.h"
#include "EventsTest.h"
#include "QzFrameworks/Database/DBLibManager.h"
#include "QzFrameworks/Modules/ControlCallbacks.h"
#include "QzGUIFrameworks/Setup/SimulationSetup.h"

namespace
{
using FrameTraceTest = EventsTest;
using enum TraceColumn;

// The record is taken by value, so the event points at a copy that lives until the loop ends. The
// column number goes into the message because the failing source line is the same for every row.
void ExpectCells(VIFrReceiveMsg record, std::initializer_list<std::pair<int, const char*>> cells)
{
    const VFrReceiveMsg event(&record, nullptr);
    for (const auto& [column, text] : cells)
        EXPECT_EQ(Cell(event, TraceColumn{column}), text) << "column " << column;
}

std::string CellOf(VIFrReceiveMsg record, TraceColumn column)
{
    return Cell(VFrReceiveMsg(&record, nullptr), column);
}
} // namespace

TEST_F(FrameTraceTest, AFrameFillsItsColumns)
{
    SSGetConfiguration().AddBus("Backbone", {1});
    VIFrReceiveMsg record = MakeBrakeRecord();
    record.mTimeNS = 1'500'000'000;
    record.mSecondTimeNS = 250'000'000;
    record.mFlags |= kFrSync | kFrReservedBit | kFrSpy;
    record.mDirection = kDirectionTxRq;
    record.mHeaderCrc = 1234;
    record.mFrameCrcWord = 0x000102FF;
    record.mFrameLengthNS = 20'000;
    // Column 35 is the time stamp less the frame length: 1.5 s - 20'000 ns = 1.499980 s. Column 39
    // drops the low byte of the CRC word: 0x000102FF >> 8 = 0x102 = 258. In column 50 the byte 44
    // is a printable comma, while 1 and 21 turn into dots.
    ExpectCells(record, {{0, "1.500000"},  {1, "FR 1 A"},      {2, " 5 [ 1, 4]"}, {3, "Brake"},
                         {4, kNoItem},     {5, "TxRq"},        {6, "4"},          {7, "  1  21  44   1"},
                         {12, "0.250000"}, {16, "Data Frame"}, {17, "VAL "},      {18, "17"},
                         {19, "0x20"},     {22, "1"},          {25, "0"},         {26, "1234"},
                         {31, "Esp, Abs"}, {32, "Backbone"},   {33, "Chassis"},   {35, "1.499980"},
                         {39, "258"},      {40, "1"},          {41, "0"},         {42, kNoItem},
                         {43, "1"},        {44, "NM"},         {50, "..,."},      {60, kNoItem}});

    // Cell compares text, so the item is fetched directly to check the typed number and the flags
    // that go with it.
    VTraceControlLineItem id;
    VFrReceiveMsg(&record, nullptr).GetItem(kId, id);
    EXPECT_EQ(id.mValue.GetType(), 2);
    EXPECT_EQ(id.mValue.GetULong(), 5u);
    EXPECT_EQ(id.mFlags, 0xA0u);
}

TEST_F(FrameTraceTest, ColumnsThatDoNotApplyStayEmpty)
{
    VIFrReceiveMsg record =
        MakeFrameRecord({.mSlot = 99, .mCycle = 64, .mChannelMask = 0x83, .mFlags = kFrNullFrame | kFrNM});
    record.mByteCount = 10;
    record.mDirection = 3;
    ExpectCells(record, {{1, "FR 1 AB"},
                         {2, "99"},
                         {3, ""},
                         {5, ""},
                         {6, "10"},
                         {16, "Null Frame"},
                         {18, ""},
                         {25, "1"},
                         {26, kNoItem},
                         {31, ""},
                         {32, ""},
                         {33, kNoItem},
                         {35, kNoItem},
                         {39, kNoItem},
                         {40, "0"},
                         {44, ""}});

    // The null-frame flag is still set here, yet column 16 reads Frame Error, so the error flag
    // outranks it. A data count of 8 beside a byte count of 10 is shown as 10 (8), and an empty
    // channel mask leaves just FR 1.
    record.mFlags |= kFrError | kFrSpy;
    record.mDataCount = 8;
    record.mChannelMask = 0;
    record.mCtrlData.mCtrlType = kFrCtrlAnalyser;
    ExpectCells(record, {{1, "FR 1"}, {6, "10 (8)"}, {16, "Frame Error"}, {26, "0"}, {39, kNoItem}, {40, kNoItem}});
}

TEST_F(FrameTraceTest, APduStandsInTheSlotOfItsFrame)
{
    VIFrReceiveMsg record = MakePduRecord(kDoorsId, {.mSlot = kBodySlot});
    ExpectCells(record, {{2, " 7"}, {3, "Doors"}, {16, "PDU"}, {42, "-"}, {44, "APPLICATION"}});
    record.mFlags |= kFrPduHasUpdateBit;
    EXPECT_EQ(CellOf(record, kUpdateBit), "1");
    // Clearing this flag turns the 1 into 0, so the record from MakePduRecord already carried it.
    // Until kFrPduHasUpdateBit was set, the column showed a dash instead of either value.
    record.SetFlag(kFrPduUpdateBit, false);
    EXPECT_EQ(CellOf(record, kUpdateBit), "0");
}

TEST_F(FrameTraceTest, TheDataColumnIsLimitedByTheOption)
{
    // Four bytes is an upper limit: the three-byte record below is shown in full and not padded.
    SetIni("FlexRay", "MaxPayloadByteTrace", 4);
    gIsHex = true;
    ExpectCells(MakeBodyRecord(), {{7, "09 00 01 02"}, {16, "Raw Frame"}});
    ExpectCells(MakeBodyRecord(3), {{7, "09 00 01"}});
}

TEST_F(FrameTraceTest, TheSlotDecidesTheSegmentWhenTheClusterIsKnown)
{
    const auto expectSegment = [](VIFrReceiveMsg record, const char* text, TraceStyle style)
    {
        EXPECT_EQ(CellOf(record, kSegment), text);
        EXPECT_EQ(Attributes(VFrReceiveMsg(&record, nullptr)).mStyle, style);
    };
    const uint32_t dynamic = kFrDataValid | kFrDynamicSegment;

    // Slot 60 is the last static one and 61 the first dynamic one. Both frames carry the opposite
    // flag, which shows that the slot number wins over it. The record on application channel 2
    // follows its flag and gets style 77.
    SetStaticSlotCount(60);
    expectSegment(MakeFrameRecord({.mSlot = 60, .mFlags = dynamic}), "Static", TraceStyle{63});
    expectSegment(MakeFrameRecord({.mSlot = 61}), "Dynamic", TraceStyle{65});
    expectSegment(MakePduRecord(kDoorsId, {.mSlot = 60}), "Static", TraceStyle{146});
    expectSegment(MakeFrameRecord({.mAppChannel = 2, .mFlags = dynamic}), "Dynamic", TraceStyle{77});

    // With a count of 2 the flag decides: slot 61 without it is Static and slot 1 with it is
    // Dynamic, the reverse of what a border at 2 would give.
    SetStaticSlotCount(2);
    expectSegment(MakeFrameRecord({.mSlot = 61}), "Static", TraceStyle{63});
    expectSegment(MakeFrameRecord({.mSlot = 1, .mFlags = dynamic}), "Dynamic", TraceStyle{65});

    QzModules::GetControlCallbacks().GetFlexRayControl().SetChipConfigContainer(nullptr);
    expectSegment(MakeFrameRecord(), kNoItem, TraceStyle{77});
}

TEST_F(FrameTraceTest, TheNameOfARawFrameDependsOnTheFibexFormat)
{
    struct TCase
    {
        std::optional<VERudIva::TFibexPlusLayout> mLayout;
        uint8_t mCycle;
        const char* mTraceName;
        std::string mLogName;
    };
    // The cycle-specific name needs the layout {true, 4} and a match for the cycle: cycle 3 gives
    // BodyInCycle3, cycle 2 falls back to Body. With 3 or 0 as the second value the trace name is
    // empty, while the log still fills its field with x or Body.
    const TCase cases[] = {
        {{}, 3, "Body", "Body"},
        {{{false, 4}}, 3, "Body", "Body"},
        {{{true, 4}}, 3, "BodyInCycle3", "BodyInCycle3"},
        {{{true, 4}}, 2, "Body", "Body"},
        {{{true, 3}}, 3, "", "x"},
        {{{true, 0}}, 3, "", "Body"},
    };
    SetIni("FlexRay", "LogFIBEXplusFrameName", 1);
    for (const TCase& c : cases)
    {
        TNetworkDescription network = MakeNetwork();
        network.mFibexPlusLayout = c.mLayout;
        gDBLibManager.Load({network});
        VIFrReceiveMsg record = MakeBodyRecord();
        record.mCycle = c.mCycle;
        EXPECT_EQ(CellOf(record, kName), c.mTraceName);
        // The text on both sides pins the whole name field, so a plain Body cannot match inside
        // BodyInCycle3.
        EXPECT_NE(Line(VFrReceiveMsg(&record, nullptr)).find(" 0 " + c.mLogName + "  8"), std::string::npos)
            << c.mLogName;
    }
    // Runs against the network loaded by the last case of the loop.
    EXPECT_EQ(CellOf(MakeFrameRecord({.mSlot = 12}), kName), "Twin (10,12)");
}

TEST_F(FrameTraceTest, LongTextsAreCutAndTerminated)
{
    const std::string name(600, 'n');
    // The first sender alone exceeds the limit of 511 characters, so Other no longer appears in
    // the sender column.
    gDBLibManager.Load({{.mName = "Net", .mFrames = {{.mName = name, .mSlots = {{1}}, .mSenders = {name, "Other"}}}}});
    EXPECT_EQ(CellOf(MakeFrameRecord(), kName), name.substr(0, 511));
    EXPECT_EQ(CellOf(MakeFrameRecord(), kSenderNodes), name.substr(0, 511));

    // The span covers four of the five # characters. The result must be three letters and a
    // terminator at index 3; without the terminator the comparison would run on into the last #.
    char service[] = "#####";
    GetServiceKindText(std::span(service, 4), gDBLibManager.GetNetworks()[0]->GetFrames()[0]);
    EXPECT_STREQ(service, "APP");
}

TEST_F(FrameTraceTest, ColoursFollowTheKindUnlessAScriptChoseThem)
{
    struct TCase
    {
        uint32_t mFlags;
        VIFrReceiveMsg::VCtrlData mState;
        int mStyle;
        uint32_t mAttributeFlags;
        uint32_t mTextColor;
    };
    // The rows give the ranking: an error beats a null frame, and a null frame beats a PDU. The
    // second row has no error flag but still counts as an error, because controller type 3 reports
    // a state without bit 0x40; type 5 with state 0 does not.
    const TCase cases[] = {
        {kFrError | kFrNullFrame, {5, 0}, 75, 7, 0x0000FF},
        {0, {3, 0}, 75, 7, 0x0000FF},
        {kFrNullFrame | kFrPDU, {3, 0x40}, 77, 7, 0x808080},
        {kFrPDU, {5, 0}, 146, 4, 0},
        {0, {5, 0}, 63, 7, 0},
    };
    for (const TCase& c : cases)
    {
        VIFrReceiveMsg record = MakeFrameRecord({.mFlags = c.mFlags});
        record.mCtrlData = c.mState;
        const VTraceDisplayAttributes attributes = Attributes(VFrReceiveMsg(&record, nullptr));
        EXPECT_EQ(attributes.mStyle, TraceStyle{c.mStyle});
        EXPECT_EQ(attributes.mFlags, c.mAttributeFlags);
        EXPECT_EQ(attributes.mTextColor, c.mTextColor);

        // The script's colour must win in every row, the error rows included.
        VAnlyzEventData data{.mColors = {true, 0x123456, 0}};
        EXPECT_EQ(Attributes(VFrReceiveMsg(&record, &data)).mTextColor, 0x123456u);
    }
}

TEST_F(FrameTraceTest, TheOneLineTextHoldsEveryField)
{
    VIFrReceiveMsg record = MakeBrakeRecord();
    record.mIndex = 11;
    record.mFlags |= kFrSpy;
    record.mHeaderCrc = 255;
    record.mFrameCrcWord = 0x1000;
    record.mFrameLengthNS = 900;
    // The event keeps referring to the record, so the assignments further down change what it
    // prints.
    const VFrReceiveMsg frame(&record, nullptr);
    EXPECT_EQ(Line(frame), "Fr RMSG  0 11 1 1 5 17 Rx 0 32770 5  32  255 Brake  4  4   1  21  44   1 16  1  900 ");
    // Base 16 changes the slot-related 17 to 11, the flags, CRCs and payload, but the index 11 and
    // the frame length 900 stay decimal.
    EXPECT_EQ(Line(frame, NumberBase{16}),
              "Fr RMSG  0 11 1 1 5 11 Rx 0 8002 5  20  ff Brake  4  4 01 15 2c 01 10  1  900 ");

    record = MakePduRecord(kLightsId, {.mSlot = kBodySlot, .mData = {10}});
    EXPECT_EQ(Line(frame, NumberBase::kHex), "Fr PDU   0 0 1 1 7 0 Rx 0 30002 5  20  0 Lights  1  1 0a 0  0  0   4");
    // The number at the end is the place of the PDU in its carrier, 4 in the body slot; it becomes
    // -1 when the carrier slot does not hold this PDU.
    record.mCarrierSlot = kTwinSlot;
    EXPECT_TRUE(Line(frame).ends_with(" 0  -1"));

    // A count of 255 is one more than a payload holds.
    record = MakeFrameRecord({.mSlot = 99});
    record.mByteCount = record.mDataCount = 255;
    // The name field is x for the unnamed slot 99. The byte count is printed as given, ff, but the
    // data count is limited to fe, and just 254 bytes follow.
    std::string payload = "x ff fe";
    for (int byte = 0; byte < 254; ++byte)
        payload += " 00";
    EXPECT_TRUE(Line(frame, NumberBase::kHex).ends_with(payload + " 0  0  0 "));
}
