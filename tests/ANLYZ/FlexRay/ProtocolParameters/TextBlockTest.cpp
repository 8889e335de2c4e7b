/*
 * Streams protocol parameter sets into their text block and loads such blocks back, both as
 * written and with hand-made records. BlockOf gives the text of a set, BlockWith wraps a record in
 * a block that announces one record, and Read loads a text into a set. Blocks are compared as
 * strings, so a refused record shows as an unchanged block.
 */
#include "ANLYZ/FlexRay/ProtocolParameters/ProtocolParameterSet.h"
#include "QzFrameworks/Persistence/ChipMultibusConfig.h"
#include "QzFrameworks/Persistence/PersistencyReader.h"
#include "support/ModuleTest.h"

#include <cmath>
#include <sstream>

namespace
{
using enum ParamId;
using TextBlockTest = ModuleTest;

std::string BlockOf(const VFlexRayProtocolParameterSet& set)
{
    std::ostringstream stream;
    // The stream starts in hex and fixed notation, yet the expected blocks hold 84 and
    // 1.28385e+06, so the set has to choose its own number formats.
    stream << std::hex << std::fixed << set;
    return stream.str();
}

bool Read(VFlexRayProtocolParameterSet& set, const std::string& text)
{
    // SetObject is not handed the reader, so the reader must be constructed before that call and
    // outlive it.
    const VPersistencyReader reader(text);
    VChipMultibusConfig config;
    return set.SetObject(&config);
}

std::string BlockWith(const std::string& record)
{
    return "VFrProtocolParameter 1 1\n" + record + "VFrProtocolParameterEnd\n";
}

TEST_F(TextBlockTest, TheBlockHoldsTheIdsUpTo299)
{
    const std::string block = BlockOf(VFlexRayProtocolParameterSet());
    EXPECT_TRUE(block.starts_with("VFrProtocolParameter 95 1\n1\nVFrParamExt 1\npSingleSlotEnabled\n"));
    EXPECT_TRUE(block.ends_with(" 0.0015 0.0015 0.0015\nVFrParamExtEnd\nVFrProtocolParameterEnd\n"));
    EXPECT_NE(block.find("\n17\nVFrParamExt 1\ngdMacrotick\n84 8 5 13434880\n2 10 1 6 0 0 0 0 0 0 0 0\n"
                         "0x861 0 0 1 1 1\nVFrParamExtEnd\n"),
              std::string::npos);
    EXPECT_NE(block.find("\n2 10 1284 1.28385e+06 0 "), std::string::npos);
}

TEST_F(TextBlockTest, WhatIsWrittenIsReadAgain)
{
    VFlexRayProtocolParameterSet source;
    source.SetValue(kDatabaseSet, pdListenTimeout, 1283846, 0x15);
    source.SetValue(kManualSet, gdMacrotick, 0.0123456789);
    source.SetValue(kManualSet, gOffsetCorrectionMax, INFINITY);
    source.SetValue(kManualSet, LineLength, 50);
    source.SetConstraintViolation(kManualSet, gdMacrotick, "text", false);

    VFlexRayProtocolParameterSet target;
    ASSERT_TRUE(Read(target, BlockOf(source)));
    EXPECT_EQ(BlockOf(target), BlockOf(source));
    EXPECT_EQ(target.Get<pdListenTimeout>(kDatabaseSet), 1283846U);
    EXPECT_EQ(target.Parameter(pdListenTimeout).Status(kDatabaseSet), 0x15U);
    // Doubles pass through the text with six significant digits, while the integer 1283846 above
    // returns whole.
    EXPECT_EQ(target.Get<gdMacrotick>(kManualSet), 0.0123457);
    EXPECT_TRUE(target.IsConstraintViolated(kManualSet, gdMacrotick));
    // LineLength is not carried by the block, so the target answers its own 24 and not the 50 of
    // the source.
    EXPECT_EQ(target.Get<LineLength>(kManualSet), 24);
}

TEST_F(TextBlockTest, TheTableKeepsItsOwnDataWhateverARecordSays)
{
    VFlexRayProtocolParameterSet set;
    // The last line of numbers holds the flags, two statuses and three values. Of the flags 0x1FFF
    // the bits 0x0660 are not taken over, which leaves 0x199F.
    ASSERT_TRUE(Read(set, BlockWith("15\nVFrParamExt 2\nan other name\n1 3 1 0\n99 4000000000 1 2\n"
                                    "0x1FFF 3 0x11 5 7 9\na later addition\nVFrParamExtEnd\n")));
    const VProtocolParam& param = set.Parameter(Baudrate);
    EXPECT_EQ(std::tuple(param.mName, param.mType, param.mRangeCount, param.mFlags, param.Status(kManualSet)),
              std::tuple("Baudrate", EParamTypeTag::kDouble, 3U, 0x199FU, 0x11U));
    EXPECT_EQ(set.Get<Baudrate>(kManualSet), 7);
    EXPECT_EQ(set.Get<Baudrate>(ParamValueSlot::SpecConstant), 9);

    // An integer parameter cuts the fraction off: 2999.9 becomes 2999, not 3000.
    ASSERT_TRUE(Read(set, BlockWith("72\nVFrParamExt 1\ngdCycle\n1 8 1 0\n0 0\n0 0 0 1 2999.9 3\nVFrParamExtEnd\n")));
    EXPECT_EQ(set.Get<gdCycle>(kManualSet), 2999);
}

TEST_F(TextBlockTest, ForeignAndDamagedRecordsChangeNothing)
{
    const std::string head = "VFrParamExt 1\nname\n1 2 1 0\n0 0\n";
    const std::string record = head + "0 3 3 1 1 1\nVFrParamExtEnd\n";
    // The flag is the result of Read. A record that is merely foreign is skipped and the block
    // still counts as read; a block that breaks off or holds an unreadable number fails.
    const std::pair<std::string, bool> cases[] = {
        {BlockWith("300\n" + record), true},
        {BlockWith("26\n" + record), true},
        {BlockWith("-72\n" + record), true},
        {BlockWith("72\nVFrParamExt 0\n0 3 3 1 1 1\nVFrParamExtEnd\n"), true},
        {"VFrProtocolParameter 1 0\n72\n" + record + "VFrProtocolParameterEnd\n", true},
        {"", false},
        {"VFrProtocolParameter 4000000000 1\n", false},
        {"VFrProtocolParameter 0 1\n", false},
        {"VFrProtocolParameter 1 1\n72\n" + head, false},
        {BlockWith("72\n" + head + "0 3 3 1 1 1\n"), false},
        {BlockWith("72\n" + head + "0 3 3 x\nVFrParamExtEnd\n"), false},
    };
    VFlexRayProtocolParameterSet set;
    const std::string before = BlockOf(set);
    for (const auto& [text, complete] : cases)
    {
        EXPECT_EQ(Read(set, text), complete) << text;
        // The block comparison cannot notice a change to LineLength, so that parameter is checked
        // separately.
        EXPECT_TRUE(BlockOf(set) == before && !set.IsPresent(kManualSet, LineLength)) << text;
    }

    // A good block is waiting here, so the failure comes from the null configuration.
    const VPersistencyReader reader(before);
    EXPECT_FALSE(set.SetObject(nullptr));
}
} // namespace
