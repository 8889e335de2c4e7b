/*
 * Checks the functions that translate controller-specific codes into common numbers: error types,
 * POC states and frame state classes. Tables pair the raw control data of a record with the
 * expected number, and -1 stands for input that has no translation. Frame states are also mapped
 * back from classes to controller bits and turned into short and long texts.
 */
#include "ANLYZ/FlexRay/Events/ErrorTypeIdentifier.h"
#include "ANLYZ/FlexRay/Events/FrameState.h"
#include "ANLYZ/FlexRay/Events/POCStateIdentifier.h"
#include "EventsTest.h"
#include "QzFrameworks/Trace/TraceString.h"

using IdentifiersTest = ModuleTest;

TEST_F(IdentifiersTest, ErrorsOfAllControllersHaveACommonType)
{
    // The control data starts with controller type, code and detail. For type 4 the low detail
    // bits name the channel, so code 14 gives 14 for 3 and 15 for 0x110002. For type 5 with code 4
    // the detail bits are ranked: 0xF gives 21, without bit 1 it is 23, without bit 4 it is 22,
    // and 8 alone is 24.
    const std::pair<VIFrError::VCtrlData, int> cases[] = {
        {{1, 5}, -1},      {{3, 5}, 30},      {{4, 0}, 0},
        {{4, 13}, 13},     {{4, 14, 3}, 14},  {{4, 14, 0x110002}, 15},
        {{4, 15, 1}, 16},  {{4, 15, 2}, 17},  {{4, 16}, -1},
        {{5, 0}, 2},       {{5, 1}, 3},       {{5, 2}, 4},
        {{5, 3}, 5},       {{5, 6}, 25},      {{5, 7}, -1},
        {{5, 4, 0xF}, 21}, {{5, 4, 0xE}, 23}, {{5, 4, 0xA}, 22},
        {{5, 4, 8}, 24},   {{5, 4, 0}, -1},
    };
    for (const auto& [data, type] : cases)
    {
        const VIFrError record = MakeErrorRecord(data);
        EXPECT_EQ(VFlexRayErrorTypeIdentifier::getErrorCode(&record), type) << data.mCtrlType << " " << data.mCode;
    }
    EXPECT_EQ(VFlexRayErrorTypeIdentifier::getErrorCode(nullptr), -1);
}

TEST_F(IdentifiersTest, TheFirstInterruptFlagInRankDecides)
{
    // The order of the rows is the ranking itself. The results share numbers with controller type
    // 4: 14 and 15 also come from its code 14, 16 and 17 from its code 15.
    const std::pair<uint32_t, int> ranking[] = {{0x10000, 18}, {0x1000000, 19}, {0x200, 9},  {0x400, 10},
                                                {0x20000, 16}, {0x2000000, 17}, {0x800, 20}, {0x40, 6},
                                                {0x40000, 14}, {0x4000000, 15}};
    VIFrError record = MakeErrorRecord({5, 5, 0xFFFFFFFF});
    for (const auto& [flag, type] : ranking)
    {
        EXPECT_EQ(VFlexRayErrorTypeIdentifier::getErrorCode(&record), type);
        // Removing the flag just tested lets the next one in rank show through. After the last
        // row, the bits still set must yield no type.
        record.mCtrlData.mDetail &= ~flag;
    }
    EXPECT_EQ(VFlexRayErrorTypeIdentifier::getErrorCode(&record), -1);
}

TEST_F(IdentifiersTest, StatusRecordsHaveAPocState)
{
    using Poc = VFlexRayPOCStateIdentifier;
    // Sync state, kind, value, flags.
    const std::pair<VIFrStatus::VCtrlData, int> cases[] = {
        {{0, 5, 43}, 43},      {{0, 5, 2, 0x80}, 0x102},
        {{0, 5, 6, 0x80}, -1}, {{0, 5, 100}, -1},
        {{0, 6}, 100},         {{1, 0}, 2},
        {{0, 2}, 3},           {{2, 3}, -2},
        {{3, 4}, -1},          {{1, 1}, -1},
        {{1, 7}, -1},
    };
    for (const auto& [data, state] : cases)
    {
        VIFrStatus record;
        record.mCtrlData = data;
        EXPECT_EQ(Poc::getFRPOCState(&record), state) << data.mKind << " " << data.mValue;
    }
    EXPECT_EQ(Poc::getFRPOCState(nullptr), -1);
    EXPECT_EQ(Poc::resetColdstartTag(Poc::VFRPOCType{0x102}), 2);
    // As a negative number, -2 has bit 0x100 set too. Simply masking the tag out would turn it
    // into -258, so the legacy value has to pass unchanged.
    EXPECT_EQ(Poc::resetColdstartTag(Poc::kLegacyHalt), -2);
}

TEST_F(IdentifiersTest, FrameStateBitsMapToClassesAndBack)
{
    // By controller type 2 to 5, for the classes 1, 2, 4, 8 and 16.
    const uint32_t bits[4][5] = {{0x01, 0x80, 0x78, 0x04, 0x02},
                                 {0x20, 0x40, 0x1F, 0xF800, 0x0780},
                                 {0x18, 0x20, 0x101, 0x02, 0x04},
                                 {0x858, 0x20, 0x381, 0x02, 0x04}};
    for (uint32_t type = 2; type <= 5; ++type)
    {
        for (int index = 0; index < 5; ++index)
        {
            EXPECT_EQ(getHwFrameState(type, 1 << index), bits[type - 2][index]);
            EXPECT_EQ(getFrameStateClasses(type, bits[type - 2][index]), 1 << index);
        }
    }
    // Classes can be combined: 1 and 2 give 0x858 | 0x20 = 0x878.
    EXPECT_EQ(getHwFrameState(5, 3), 0x878u);
    // One bit of a class is enough on the way back: 0x01 gives class 4 and 0x20 class 2. Bit
    // 0x2000 gives class 1 although getHwFrameState does not produce it.
    EXPECT_EQ(getFrameStateClasses(5, 0x2021), 7);
    EXPECT_EQ(getFrameStateClasses(5, 0x0400), 0);
    EXPECT_EQ(getFrameStateClasses(4, 0x7EC0), 0);
    EXPECT_EQ(getFrameStateClasses(7, 0xFFFF), 0);
    EXPECT_EQ(getHwFrameState(1, 31), 0u);
}

TEST_F(IdentifiersTest, FrameStateTextsKeepTheirOrder)
{
    struct TCase
    {
        VIFrReceiveMsg::VCtrlData mState;
        const char* mShort;
        const char* mLong;
    };
    // Each word keeps its trailing space. Short and long texts have separate orders: for type 5
    // the short form puts VAL before RsvBit, the long form puts the reserved bit before the valid
    // frame.
    const TCase cases[] = {
        {{2, 0x81}, "TXCON VCE ", "Tx Conflict Valid Communication Element "},
        {{3, 0x8004}, "HCRCERR PLSE ", "Header CRC Error Static Payload Length Error "},
        {{4, 0x0363}, "CERR SERR VAL HdrERR ", "Content Error Syntax Error Valid Frame Header CRC Error "},
        {{5, 0x06A0}, "FrmCRC FrmERR VAL RsvBit ", "Frame CRC Error Framing Error Reserved Bit Error Valid Frame "},
        {{6, 0xFFFF}, kNoItem, ""},
    };
    for (const TCase& c : cases)
    {
        VFrReceiveMsg frame;
        frame.GetMsg().mCtrlData = c.mState;
        EXPECT_EQ(Cell(frame, TraceColumn::kFrameState), c.mShort);
        VTraceCellString text;
        EXPECT_EQ(frame.GetLongFrameStateString(text), c.mState.mCtrlType != 6);
        EXPECT_EQ(text.View(), c.mLong);
        EXPECT_FALSE(GetShortFrameStateString(frame, nullptr));
    }
}
