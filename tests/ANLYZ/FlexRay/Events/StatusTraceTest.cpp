/*
 * Checks the texts of error, status and cycle start events: trace cells, one-line text, text
 * block, sublines and colours. Tables pair the control data of a record with the expected wording,
 * which depends on the controller type and then on the code or kind. The later tests change a
 * record behind an existing event and read it again, among them one with wrong vector lengths that
 * must not lead past the vector or the output buffer.
 */
#include "EventsTest.h"

namespace
{
using StatusTraceTest = ModuleTest;
using enum TraceColumn;

VIFrStartCycle MakeCycleRecord()
{
    VIFrStartCycle record = MakeStartCycleRecord(26);
    record.mCtrlData = {kFrCtrlQv, -2, 30, 4, 5, 16};
    record.mCycleDirection = kDirectionTx;
    record.mNmVectorLength = 2;
    record.mNmVector[0] = 0x41;
    record.mNmVector[1] = 0x0B;
    // This element lies beyond the length of 2, so it shows up just when a test raises the length.
    record.mNmVector[11] = 9;
    return record;
}
} // namespace

TEST_F(StatusTraceTest, AnErrorIsDescribedByControllerAndCode)
{
    // Sync frame counts are packed in nibbles, lowest first: 0x4321 reads as even A 1, even B 2,
    // odd A 3, odd B 4. For type 4 with code 5 the lowest nibble holds flags instead and the
    // counts start one nibble higher, so 0xF0 gives no failure text and 15 for even A. In 0x110003
    // the upper half is slot 0x11 = 17 and the low bits are the channels. The interrupt text names
    // all four flags in 0x4010840, while the error type would be that of the first in rank.
    const std::pair<VIFrError::VCtrlData, const char*> cases[] = {
        {{1, 0xA, 0xB, 0xC}, "Error: 0x0000000a, CCSV: 0x0000000b, CCEV: 0x0000000c"},
        {{3, 0xA, 0xB}, "Flags: 0x0000000a 0x0000000b"},
        {{4, 1}, "FlexCard Overflow Error"},
        {{4, 2, 7}, "WAKEUP state entered"},
        {{4, 2, 8}, "Unknown CC state entered"},
        {{4, 3, 0xF4321},
         "Sync Frames Below Minimum: Sync frames in even cycles on channel A/B: 1/2, Sync frames in odd cycles on "
         "channel A/B: 3/4"},
        {{4, 5, 0x4321B},
         "Missing Offset Correction, Missing Rate Correction, Rate Correction Limit Reached: Sync frames in even "
         "cycles on channel A/B: 1/2, Sync frames in odd cycles on channel A/B: 3/4"},
        {{4, 5, 0xF0},
         "Sync frames in even cycles on channel A/B: 15/0, Sync frames in odd cycles on channel A/B: 0/0"},
        {{4, 10}, "Illegal Output Buffer Access"},
        {{4, 12, 0x110003}, "Content Error in slot 17 on channel A&B"},
        {{4, 15, 4}, "Latest Transmit Violation Error in slot 0 on channel unknown"},
        {{4, 16}, "unknown error"},
        {{5, 0, 2}, "POC Comm. Halt"},
        {{5, 0, 3}, ""},
        {{5, 2, 0x4321},
         "Sync. frames overflow: Sync. frames in even cycles on channel A/B: 1/2, sync. frames in odd cycles on "
         "channel A/B: 3/4"},
        {{5, 3, 4, 0x10007, 0x4321},
         "Offset correction limit reached: Sync. frames in even cycles on channel A/B: 1/2, sync. frames in odd cycles "
         "on channel A/B: 3/4, Clock Corr. Failed Counter: 7"},
        {{5, 4, 0xF},
         "NIT failure ( Slot Boundary Violation Channel A Slot Boundary Violation Channel B Syntax Error Channel A "
         "Syntax Error Channel B)"},
        {{5, 5, 0x4010840}, "CC error (PERR MHF EDA TABB )"},
        {{5, 6}, "Driver receive queue overflow"},
        {{5, 7}, "unknown error"},
    };
    for (const auto& [data, text] : cases)
    {
        VIFrError record = MakeErrorRecord(data);
        EXPECT_EQ(Cell(VFrError(&record, nullptr), kData), text);
    }
}

TEST_F(StatusTraceTest, AnErrorAsLineAndAsBlock)
{
    // The block has its own wording and order, separate from the data cell: for flags 9 it puts
    // the missing rate correction before the missing offset correction. An unknown number of type
    // 4 is printed, whereas type 5 adds nothing after the channel.
    const std::pair<VIFrError::VCtrlData, std::string> cases[] = {
        {{1, 0xA}, "\n\nError: 0x0000000a\n"},
        {{4, 0}, "Invalid error number #0\n"},
        {{4, 2, 3}, "POC error mode changed to Normal Passive\n"},
        {{4, 5, 0x43219},
         "CC clock correction failure. Details: missing rate correction\nmissing offset correction\nSync. frames "
         "count:\n   SyncFramesEvenA : 1\n   SyncFramesEvenB : 2\n   SyncFramesOddA  : 3\n   SyncFramesOddB  : 4\n"},
        {{4, 11, 0x110003}, "CC syntax error\n   Channel:AB\n   Slot:17\n"},
        {{4, 16}, "Invalid error number #16\n"},
        {{5, 1}, ""},
    };
    for (const auto& [data, text] : cases)
    {
        VIFrError record = MakeErrorRecord(data);
        EXPECT_EQ(TextBlock(VFrError(&record, nullptr)), "\nChannel  : FR 1 AB" + text);
    }

    // The second argument sets the application channel, seen below as FR 2.
    VIFrError record = MakeErrorRecord({5, 10, 11, 12, 16}, 2);
    const VFrError error(&record, nullptr);
    EXPECT_EQ(Line(error), "Fr EE  1 0 2 3 5  10  11  12  16 ");
    EXPECT_EQ(Line(error, NumberBase::kHex), "Fr EE  1 0 2 3 5  a  b  c  10 ");
    EXPECT_EQ(Cell(error, kEventKind), "Error");
    EXPECT_EQ(Cell(error, kDirection), "");
    EXPECT_EQ(Cell(error, kDataText), kNoItem);
    EXPECT_EQ(Details(error), (Texts{"[FlexRay Error]", "Channel=FR 2 AB"}));
}

TEST_F(StatusTraceTest, AStatusIsDescribedByKindSymbolWakeupAndState)
{
    struct TCase
    {
        VIFrStatus::VCtrlData mData; // sync state, kind, value, flags, symbol length, pulse
        uint32_t mSymbol;
        uint32_t mWakeup;
        const char* mKind;
        const char* mText;
    };
    // The rows also fix the precedence: kind 6 wins over a set symbol, and a symbol wins over a
    // wakeup state. The pulse value carries time and source together: 2'048'000'003 ns reads as
    // 2.048000 s, and its end gives source 3. For kind 7 the upper half of 0x30000 is the port
    // mask 3. A symbol length of 31 counts just with flag 0x40. The wakeup state 0x80000000 is
    // printed as a signed number, but 0x80000009 loses its top bit and reads 9.
    const TCase cases[] = {
        {{0, 6, 0, 0, 0, 2'048'000'003}, 1, 0, "HWSync", "Sync. pulse time = 2.048000 s, source = 3"},
        {{0, 7, 0x85, 0, 0, 0x30000},
         0,
         0,
         "Status",
         "Trigger on port mask 3: Start of cycle End of slot Trigger Input"},
        {{0, 5}, 2, 1, "Symbol", "MTS (media test symbol)"},
        {{0, 3, 0x1001E}, 4, 0, "Symbol", "Symbol length = 30"},
        {{0, 3}, 4, 0, "Symbol", "unspecified symbol"},
        {{0, 5, 0, 0x40, 31}, 4, 0, "Symbol", "Symbol length = 31"},
        {{0, 5, 0, 0, 31}, 4, 0, "Symbol", "unspecified symbol"},
        {{0, 5}, 5, 0, "Symbol", kNoItem},
        {{0, 4}, 0, 7, "Status", "Wakeup state = 7 (Transceiver reports wakeup)"},
        {{0, 5}, 0, 0x80000000, "Status", "Wakeup state = -2147483648 (No wakeup attempt since CONFIG state was left)"},
        {{0, 5}, 0, 0x80000009, "Status", "Wakeup state = 9"},
        {{0, 5, 0x22}, 0, 0, "Status", "POC state: COLDSTART_COLLISION_RESOLUTION"},
        {{0, 5, 6, 0x80}, 0, 0, "Status", "POC state of coldstart Helper: Unknown"},
        {{1, 3}, 0, 7, "Status", "Bus is synchronized, state = Active"},
        {{3, 4}, 0, 0, "Status", ""},
        {{4, 4}, 0, 0, "Status", "Unknown state"},
    };
    for (const TCase& c : cases)
    {
        // A default-constructed event brings a record of its own, reached through GetMsg.
        VFrStatus status;
        status.GetMsg().mCtrlData = c.mData;
        status.GetMsg().mSymbol = c.mSymbol;
        status.GetMsg().mWakeupState = c.mWakeup;
        EXPECT_EQ(Cell(status, kData), c.mText);
        EXPECT_EQ(Cell(status, kEventKind), c.mKind);
    }
}

TEST_F(StatusTraceTest, AStatusAsLineAndAsBlock)
{
    VIFrStatus record = MakePocStateRecord(34);
    record.mCycle = 20;
    record.mCtrlData.mFlags = 0x61;
    record.mCtrlData.mSymbolLength = 1;
    record.mWakeupState = 16;
    const VFrStatus status(&record, nullptr);
    // The lambda reads the event anew at each call, so it can be used again after the record has
    // changed.
    const auto cells = [&] { return Texts{Cell(status, kFrameState), Cell(status, kCycle), Cell(status, kSpy)}; };
    EXPECT_EQ(cells(), (Texts{" SESA TCSB", "20", "1"}));
    // The hex value 10061 joins symbol length 1 and flags 0x61. The wakeup state 16 stays decimal
    // in this base.
    EXPECT_EQ(Line(status, NumberBase::kHex), "Fr SE  0 0 1 3 14  5  2  22  10061  0  16  1 ");
    EXPECT_EQ(TextBlock(status), "\nChannel        : FR AB\nSynchronization: Not Synced\nSymbol         : none");

    // With controller type 7 the state and cycle cells have no item and the spy cell is empty. The
    // symbol length is the low part of 0x1001E, 0x1E = 30.
    record.mCtrlData = {7, VIFrStatus::kKindAnalyser, 0x1001E, 0x40};
    record.mSymbol = VIFrStatus::kSymbolOther;
    EXPECT_EQ(cells(), (Texts{kNoItem, kNoItem, ""}));
    EXPECT_EQ(TextBlock(status),
              "\nChannel        : FR AB\nSynchronization: Unknown\nSymbol length  : 30, possible CAS");
}

TEST_F(StatusTraceTest, ACycleStartShowsItsNmVectorAndCorrections)
{
    VIFrStartCycle record = MakeCycleRecord();
    const VFrStartCycle cycle(&record, nullptr);
    EXPECT_EQ(Cell(cycle, kEventKind), "Cycle Start");
    EXPECT_EQ(Cell(cycle, kDataText), "A.");
    EXPECT_EQ(Sublines(cycle),
              (Texts{"NM Vector| 65  11|", "Offset correction|30|Microticks", "Rate correction|-2|Microticks",
                     "Correction failed counter|4|", "Passive to active counter|5|"}));
    EXPECT_EQ(cycle.SublineGetLayout({{0}}), SublineLayout{6});
    EXPECT_EQ(cycle.SublineGetLayout({{4}}), SublineLayout{7});
    // Subline 2 is the rate correction. Its physical value keeps the sign, while the one-line text
    // prints the same bits unsigned: -2 becomes 4294967294, or fffffffe in hex.
    VTraceSublineInfo rate{{2}};
    double value = 0;
    EXPECT_TRUE(cycle.SublineGetPhysicalValue(rate, value));
    EXPECT_EQ(value, -2);

    EXPECT_EQ(Line(cycle), "Fr SCE  0 0 1 3 26 Tx 5  4294967294  30  4  5  16  NM_Vector: 2 65 11 ");
    EXPECT_EQ(TextBlock(cycle, NumberBase::kHex),
              "\nChannel  : FR AB\nCycle    : 1a\nNM Vector length: 2\nNM Vector       : 41 0b\n"
              "\nOffset correction         :1e\nRate correction           :fffffffe"
              "\nCorrection failed counter :4\nPassive to active counter :5");

    // The record still holds its corrections, but for this controller type the sublines leave them
    // out and the block prints them as 0.
    record.mCtrlData.mCtrlType = kFrCtrlAnalyser;
    record.mNmVectorLength = 0;
    EXPECT_EQ(Sublines(cycle), Texts{"NM Vector|not configured|"});
    EXPECT_EQ(TextBlock(cycle),
              "\nChannel  : FR AB\nCycle    : 026\nNM Vector length: 0\nNM Vector       : not configured\n"
              "\nOffset correction         :0\nRate correction           :0"
              "\nCorrection failed counter :0\nPassive to active counter :0");
}

TEST_F(StatusTraceTest, AWrongNmLengthStaysInsideTheRecordAndTheBuffer)
{
    VIFrStartCycle record = MakeCycleRecord();
    const VFrStartCycle cycle(&record, nullptr);

    // The vector has 12 elements. The data text stops there, one letter and eleven dots, while the
    // line prints 14 numbers and puts 0 for the two positions outside the vector.
    record.mNmVectorLength = 14;
    EXPECT_EQ(Cell(cycle, kDataText), "A...........");
    EXPECT_TRUE(Line(cycle).ends_with(" NM_Vector: 14 65 11 0 0 0 0 0 0 0 0 0 9 0 0 "));

    // A negative length is printed as it is but yields no elements.
    record.mNmVectorLength = -1;
    EXPECT_EQ(Cell(cycle, kData), "");
    EXPECT_TRUE(Line(cycle, NumberBase::kHex).ends_with(" NM_Vector: ffffffff "));

    // The largest length would overrun the output many times, so the sizes show where the line and
    // the block are cut off.
    record.mNmVectorLength = INT32_MAX;
    EXPECT_EQ(Line(cycle).size(), 63999u - 12);
    EXPECT_EQ(TextBlock(cycle).size(), 8000u);
}

TEST_F(StatusTraceTest, EachKindHasItsStyleAndColour)
{
    // The style is cast to int so that the pair compares with plain numbers. Default events are
    // enough because style and colour follow from the kind of event here.
    const auto look = [](const VGeneralEvent& event)
    { return std::pair(static_cast<int>(Attributes(event).mStyle), Attributes(event).mTextColor); };
    EXPECT_EQ(look(VFrError()), std::pair(73, 0x0000FFu));
    EXPECT_EQ(look(VFrStatus()), std::pair(71, 0x808080u));
    EXPECT_EQ(look(VFrStartCycle()), std::pair(69, 0x800000u));
}
