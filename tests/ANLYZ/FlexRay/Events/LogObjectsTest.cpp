/*
 * Checks the binary log objects that events write through LogToQRF, byte for byte. WithHeader
 * fills the fields common to the record types, Log captures what the event writes into a string
 * stream, and Object builds the expected bytes from a list of fields. The remaining tests cover
 * payload limits, the place of a PDU, an event without a log object and failing writes.
 */
#include "ANLYZ/FlexRay/Events/FrStatistic.h"
#include "EventsTest.h"
#include "Ostrec/LogWriter.h"

#include <sstream>

namespace
{
using LogObjectsTest = EventsTest;
using TBytes = std::vector<uint8_t>;

// One little-endian number in the expected object: where it starts, how many bytes it takes and
// its value.
struct TField
{
    size_t mOffset;
    size_t mWidth;
    uint64_t mValue;
};

// A write must report success even if it produces no bytes. The copy to uint8_t keeps bytes above
// 127 from comparing as negative numbers.
TBytes Log(const VGeneralEvent& event)
{
    std::ostringstream stream;
    VQRStreamWriter writer(stream);
    EXPECT_TRUE(event.LogToQRF(&writer));
    const std::string bytes = stream.str();
    return {bytes.begin(), bytes.end()};
}

template <class TRecord>
TRecord WithHeader(TRecord record)
{
    // The time needs more than 32 bits, so a shortened time field would be noticed. The cycle is
    // not part of the list in Object because its offset depends on the type: 38 for errors and
    // states, 39 for a cycle start, 58 for frames.
    record.mTimeNS = 0x0102030405;
    record.mAppChannel = 3;
    record.mChannelMask = 0x82;
    record.mIndex = 0x1234;
    record.mCycle = 33;
    return record;
}

/// The object of a record `WithHeader`; every byte that no field names is 0.
TBytes Object(uint32_t type, size_t size, std::vector<TField> fields)
{
    fields.insert(fields.end(), {{4, 2, 32},
                                 {6, 2, 1},
                                 {8, 4, size},
                                 {12, 4, type},
                                 {16, 4, 2},
                                 {24, 8, 0x0102030405},
                                 {32, 2, 3},
                                 {36, 2, 2},
                                 {40, 4, 0x1234},
                                 {44, 4, 2}});
    TBytes bytes{'L', 'O', 'B', 'J'};
    // Filling with zeros first means that a stray value in a gap between fields fails the
    // comparison as well.
    bytes.resize(size);
    for (const TField& field : fields)
    {
        // The lowest byte comes first: 0x1234 with width 4 at offset 40 becomes 34 12 00 00. A
        // field that reaches past the object makes at() throw instead of writing outside it.
        for (size_t index = 0; index < field.mWidth; ++index)
            bytes.at(field.mOffset + index) = static_cast<uint8_t>(field.mValue >> 8 * index);
    }
    return bytes;
}
} // namespace

TEST_F(LogObjectsTest, Error)
{
    VIFrError record = WithHeader(MakeErrorRecord({5, 6, 7, 8, 0xA0000009}));
    EXPECT_EQ(
        Log(VFrError(&record, nullptr)),
        Object(47, 72, {{34, 2, 2}, {38, 1, 33}, {48, 4, 5}, {52, 4, 6}, {56, 4, 7}, {60, 4, 8}, {64, 4, 0xA0000009}}));
}

TEST_F(LogObjectsTest, Status)
{
    VIFrStatus record = WithHeader(VIFrStatus());
    // Flags and symbol length share one number at offset 64: 0x1F << 16 | 0x40 = 0x1F0040. The
    // last value, -1, must not show up anywhere in the object.
    record.mCtrlData = {1, 5, 34, 0x40, 0x1F, -1};
    record.mSymbol = 4;
    record.mWakeupState = 0x80000000;
    EXPECT_EQ(Log(VFrStatus(&record, nullptr)), Object(48, 104,
                                                       {{34, 2, 2},
                                                        {38, 1, 33},
                                                        {48, 4, 0x80000000},
                                                        {52, 4, 1},
                                                        {56, 4, 5},
                                                        {60, 4, 34},
                                                        {64, 4, 0x1F0040},
                                                        {68, 2, 4}}));
}

TEST_F(LogObjectsTest, StartOfCycle)
{
    VIFrStartCycle record = WithHeader(VIFrStartCycle());
    record.mCtrlData = {5, -2, 7, 8, 9, 10};
    // The object has a single byte for the direction, so 0x102 is written as 2.
    record.mCycleDirection = 0x102;
    record.mNmVectorLength = 12;
    record.mNmVector[0] = 0xA1;
    // The first and last elements mark the ends of the 12-byte vector, offsets 50 to 61.
    record.mNmVector[11] = 0xAC;
    EXPECT_EQ(Log(VFrStartCycle(&record, nullptr)), Object(49, 96,
                                                           {{34, 2, 2},
                                                            {38, 1, 2},
                                                            {39, 1, 33},
                                                            {48, 2, 12},
                                                            {50, 1, 0xA1},
                                                            {61, 1, 0xAC},
                                                            {64, 4, 5},
                                                            {68, 4, 0xFFFFFFFE},
                                                            {72, 4, 7},
                                                            {76, 4, 8},
                                                            {80, 4, 9},
                                                            {84, 4, 10}}));
}

TEST_F(LogObjectsTest, AFrameEndsWithItsValidData)
{
    VIFrReceiveMsg record = WithHeader(MakeFrameRecord({.mSlot = 300, .mFlags = kFrSpy, .mData = {1, 2, 3, 4}}));
    // Four bytes are in the record but three are valid, so the object ends after 116 + 3 = 119
    // bytes and the fourth is left out. The CRC at offset 76 is the word without its low byte,
    // 0xABCDEF.
    record.mDataCount = 3;
    record.mDirection = kDirectionTx;
    record.mHeaderCrc = 0x7FF;
    record.mFrameCrcWord = 0xABCDEF11;
    record.mFrameLengthNS = 9000;
    record.mCarrierSlot = 5;
    const VFrReceiveMsg frame(&record, nullptr);
    EXPECT_EQ(Log(frame), Object(66, 119,
                                 {{34, 2, 1},
                                  {38, 2, 1},
                                  {48, 2, 300},
                                  {52, 2, 0x7FF},
                                  {54, 2, 4},
                                  {56, 2, 3},
                                  {58, 2, 33},
                                  {60, 4, 5},
                                  {64, 4, 0x20},
                                  {68, 4, 0x8000},
                                  {76, 4, 0xABCDEF},
                                  {80, 4, 9000},
                                  {88, 2, 5},
                                  {116, 3, 0x030201}}));

    // The fixed part alone is 116 bytes. A count of 255 is limited to 254, which gives 116 + 254 =
    // 370, and the count stored at offset 56 is limited in the same way.
    record.mDataCount = 0;
    EXPECT_EQ(Log(frame).size(), 116u);
    record.mDataCount = 255;
    EXPECT_EQ(Log(frame).size(), 370u);
    EXPECT_EQ(Log(frame)[56], 254);
}

TEST_F(LogObjectsTest, APduTellsWhereItLay)
{
    const auto place = [](uint16_t carrierSlot)
    {
        VIFrReceiveMsg record = MakePduRecord(kLightsId, {.mSlot = carrierSlot});
        const TBytes bytes = Log(VFrReceiveMsg(&record, nullptr));
        // These are the low bytes of the carrier slot, of the position inside it and of the field
        // where a frame stores its own carrier slot. An unknown position is written as 0 here,
        // whereas the one-line text shows -1.
        return TBytes{bytes.at(84), bytes.at(86), bytes.at(88)};
    };
    EXPECT_EQ(place(kBodySlot), (TBytes{7, 4, 0}));
    EXPECT_EQ(place(kTwinSlot), (TBytes{10, 0, 0}));
    EXPECT_EQ(place(99), (TBytes{99, 0, 0}));
}

TEST_F(LogObjectsTest, AStatisticWritesNothingAndAFailedWriteIsReported)
{
    EXPECT_EQ(Log(VFrStatistic()), TBytes{});
    EXPECT_EQ(Line(VFrStatistic()), "");

    // A stream without a buffer starts in the bad state, so the write fails and LogToQRF has to
    // pass that on.
    std::ostream broken(nullptr);
    VQRStreamWriter writer(broken);
    EXPECT_FALSE(VFrReceiveMsg().LogToQRF(&writer));
    EXPECT_FALSE(VFrError().LogToQRF(nullptr));
}
