/*
 * Pins the detail view and the multi-line text of frames and PDUs, row by row. A test fills a
 * record, lays a VFrReceiveMsg without analysis data over it and compares what Details or
 * TextBlock returns. The rows draw on two sources: the record gives channel, slot, flags and
 * bytes, and the loaded network gives the database settings, PDUs and signal names. A slot unknown
 * to the network therefore loses the second part.
 */
#include "EventsTest.h"
#include "QzFrameworks/Database/DBLibManager.h"
#include "QzFrameworks/Trace/TraceString.h"

#include <numeric>

namespace
{
using FrameDetailsTest = EventsTest;

/// A line of the frame text in its decimal layout.
std::string Columns(std::string left, const std::string& right)
{
    // resize() pads a short left part to 49 characters but would also cut a longer one, so the
    // left text must fit.
    left.resize(49, ' ');
    return left + right + "\n";
}

// The digits stand four apart, each above the last digit of its byte: in "000: 009" the 9 is at
// index 7, like the 0 here. The hex test appends A to F.
const std::string kDigits = "       0   1   2   3   4   5   6   7   8   9";
} // namespace

TEST_F(FrameDetailsTest, TheDetailViewOfAFrame)
{
    VIFrReceiveMsg record = MakeBrakeRecord();
    // The flags are added to those already set. kFrStartup turns SUPFI to 1 while SYNC stays 0,
    // and kFrError brings in the error row.
    record.mFlags |= kFrStartup | kFrError;
    record.mHeaderCrc = 77;
    // The frame state supplies the error text, trailing blank included; the hex test clears it and
    // gets an empty error row.
    record.mCtrlData.mFrameState = 0x0002;
    EXPECT_EQ(Details(VFrReceiveMsg(&record, nullptr)), (Texts{"[FlexRay Data Frame]",
                                                               "Channel=FR 1 A",
                                                               "Slot=5",
                                                               "Cycle=17",
                                                               "SUPFI=1",
                                                               "SYNC=0",
                                                               "Length (Byte)=4",
                                                               "Header CRC=77",
                                                               "Frame CRC=0",
                                                               "Error(s)=Content Error ",
                                                               "[Database Settings]",
                                                               "Name=Brake",
                                                               "Type=NM",
                                                               "Cluster=Cluster1",
                                                               "Slot=5",
                                                               "Base Cycle=1",
                                                               "Cycle Rep.=4",
                                                               "Long Name=Brake state",
                                                               "Comment=Front axle",
                                                               "[Data]",
                                                               "0:=4 from 1"}));

    // Slot 99 is not in the network, so there is no database group, and a null frame shows no data
    // group although a byte is present. That leaves the frame CRC as the last row.
    record = MakeFrameRecord({.mSlot = 99, .mFlags = kFrNullFrame, .mData = {1}});
    const Texts nullFrame = Details(VFrReceiveMsg(&record, nullptr));
    EXPECT_EQ(nullFrame.front(), "[FlexRay Null Frame]");
    EXPECT_EQ(nullFrame.back(), "Frame CRC=0");
}

TEST_F(FrameDetailsTest, TheDetailViewOfAPduEndsWithItsDataAndFrames)
{
    std::vector<uint8_t> data(20);
    // The values run from 100 to 119, so the first value of a data row tells its offset: 110
    // starts at byte 10.
    std::iota(data.begin(), data.end(), 100);
    // Doors is 2 bytes long in the database, but the length and the data rows follow the 20 bytes
    // of the record.
    VIFrReceiveMsg record = MakePduRecord(kDoorsId, {.mSlot = kBodySlot, .mData = data});
    const VFrReceiveMsg pdu(&record, nullptr);
    Texts expected{"[FlexRay PDU]",    "Channel=FR 1 A",      "Slot=7",     "Cycle=0",
                   "Length (Byte)=20", "[Database Settings]", "Name=Doors", "Type=APPLICATION",
                   "Cluster=Cluster1", "Long Name=",          "Comment=",   "[Data]",
                   "0:=10 from 100",   "10:=10 from 110",     "[Frames]",   "Body="};
    EXPECT_EQ(Details(pdu), expected);

    // The same event is shown again, so the base is read when the view is built. Rows now hold 16
    // bytes, 20 = 16 + 4, and the second label is still "10" because it is now a hex offset.
    gIsHex = true;
    expected[12] = "0:=16 from 100";
    expected[13] = "10:=4 from 116";
    EXPECT_EQ(Details(pdu), expected);
}

TEST_F(FrameDetailsTest, TheTextOfAFrameListsItsPdusAndTheSignalsInItsValidData)
{
    // With 4 of 8 bytes valid, the dump stops after byte 3. Right, Left and Alive lie within those
    // bytes and are listed; Beam in the bytes 6 and 7 is not.
    VIFrReceiveMsg record = MakeBodyRecord(4);
    // The time is in nanoseconds and printed in seconds: 2,500,000 becomes 0.002500.
    record.mTimeNS = 2'500'000;
    // Data rows and PDU names are paired by position. There is a single data row, so Lights stands
    // beside a blank left part.
    EXPECT_EQ(TextBlock(VFrReceiveMsg(&record, nullptr)),
              "\n" + Columns("FlexRay Frame:", "Database Settings:") + "\n" +
                  Columns("Time          : 0.002500", "Name        : Body") +
                  Columns("Channel       : FR 1 A", "Type        : APPLICATION") +
                  Columns("Slot          : 7", "Cluster     : Cluster1") +
                  Columns("Cycle         : 0", "Slot        : 7") + Columns("SUPFI         : 0", "Base Cycle  : 0") +
                  Columns("SYNC          : 0", "Cycle Rep.  : 1") + Columns("Length (Byte) : 8", "Long Name   : ") +
                  Columns("Header CRC    : 0", "Description : ") + Columns("Frame CRC     : 0", "  ") + "\n" +
                  Columns("Data:", "") + "\n" + Columns(kDigits, "PDUs") +
                  Columns(std::string(44, '-'), std::string(43, '-')) + Columns("000: 009 000 001 002 ", "Doors") +
                  Columns("", "Lights") + "\n\nSignals:\n\nRight\nLeft\nAlive");
}

TEST_F(FrameDetailsTest, TheTextOfAPduListsItsFrames)
{
    VIFrReceiveMsg record = MakePduRecord(kDoorsId, {.mSlot = kBodySlot, .mData = {1}});
    // A PDU has no rows for SUPFI, SYNC and CRCs, and the settings on the right move up to close
    // the gap. One byte of data covers Right but not Left, which starts at byte 1.
    EXPECT_EQ(TextBlock(VFrReceiveMsg(&record, nullptr)),
              "\n" + Columns("FlexRay PDU:", "Database Settings:") + "\n" +
                  Columns("Time          : 0.000000", "Name        : Doors") +
                  Columns("Channel       : FR 1 A", "Type        : APPLICATION") +
                  Columns("Slot          : 7", "Cluster     : Cluster1") +
                  Columns("Cycle         : 0", "Long Name   : ") + Columns("Length (Byte) : 1", "Description : ") +
                  "\n" + Columns("Data:", "") + "\n" + Columns(kDigits, "Frames") +
                  Columns(std::string(44, '-'), std::string(43, '-')) + Columns("000: 001 ", "Body") +
                  "\n\nSignals:\n\nRight");
}

TEST_F(FrameDetailsTest, TheHexTextOfAnUnknownFrameEndsWithItsData)
{
    // 17 bytes fill one hex row of 16 and leave one byte for the row 010.
    VIFrReceiveMsg record = MakeFrameRecord({.mSlot = 99, .mFlags = kFrError, .mData = std::vector<uint8_t>(17, 0xAB)});
    record.mCtrlData = {};
    const std::string text = TextBlock(VFrReceiveMsg(&record, nullptr), NumberBase::kHex);
    // The hex layout is wider than Columns(): the 18 characters on the left plus 61 blanks put the
    // right part at 79. The slot stays decimal.
    EXPECT_NE(text.find("\nSlot          : 99" + std::string(61, ' ') + "Cluster     :  \n"), std::string::npos);
    // Comparing up to the end of the text also proves that no PDU column and no signal list
    // follow.
    EXPECT_EQ(text.substr(text.find("\nError(s)")),
              "\nError(s)      : " + std::string(65, ' ') + "\n\nData:\n\n" + kDigits + "   A   B   C   D   E   F\n" +
                  std::string(68, '-') +
                  "\n000: 0AB 0AB 0AB 0AB 0AB 0AB 0AB 0AB 0AB 0AB 0AB 0AB 0AB 0AB 0AB 0AB \n010: 0AB \n");
}

TEST_F(FrameDetailsTest, TheTextIsCutAtItsCapacity)
{
    // This network has a single signal whose name alone is longer than the text may be.
    gDBLibManager.Load(
        {{.mName = "Net",
          .mFrames = {{.mName = "F", .mSlots = {{1}}, .mSignals = {{.mName = std::string(9000, 's')}}}}}});
    VIFrReceiveMsg record = MakeFrameRecord({.mData = {1}});
    // TextBlock offers 10000 bytes, so the cut at 8000 is the event's own limit and not the end of
    // the buffer.
    EXPECT_EQ(TextBlock(VFrReceiveMsg(&record, nullptr)).size(), 8000u);
}
