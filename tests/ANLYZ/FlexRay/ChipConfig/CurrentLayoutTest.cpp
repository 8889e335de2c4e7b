/*
 * Pins the text of a channel section in layout 55 and how it is read back, including older, newer,
 * damaged and cut-off text. Edited() supplies a set with telling values, Write() turns a set into
 * lines, Read() loads lines into a set, and Outline() shortens the lines for comparison with
 * kEditedSection. Many tests patch lines by index, so the order of kEditedSection matters to them
 * too. The trigger variables are shared between the sets, so what was loaded earlier affects
 * HasTrigger().
 */
#include "ANLYZ/CHIPCFG/FlexRayControllerSet.h"
#include "QzUtils/Ini.h"
#include "SectionTest.h"

namespace
{
using CurrentLayout = SectionTest;

const Texts kEditedSection = {
    "55",
    "FlexRay_Config Start_Of_Cluster 1",
    "0x1f 0x80000000 5 0 1 0 1 0 1 1 ",
    "9 Brake ECU 4 CC 1 ",
    "WakeupSettings 1 5 180 60 3",
    "FC1 0 ",
    "ZK 0 0 0 0 0 0 0 0 0 ",
    "0",
    "FC2 0 0 0 0 ",
    "0 0 0 0 0 ",
    "0",
    "0",
    "Qv 0x772 7 2 ",
    "1 11 12 13 14 16 ",
    "0 0 0 0 1 0 1 0 1 0 1 1 4294967295 0 1",
    "1 2 3 6 7 8 9 4 10 11 12 -13 14 -5 15",
    "0 0 0 0 1 0 1 0 1 0 1 1 4294967295 0 1",
    "VFrProtocolParameter",
    "2 -1 4294967295 4 5 ",
    "1 22 23 24 25 ",
    "0 0 1 0 1 ",
    "0 0 1 0 1 ",
    "0 0 1 0 1 ",
    "0 0 1 0 1 ",
    " ",
    "Scope out ",
    " ",
    "1 -2 Scope in",
    "Chassis bus ",
    "3",
    "0",
    "FlexRay_Config End_Of_Cluster 1",
};

TEST_F(CurrentLayout, IsWrittenLineByLine)
{
    EXPECT_EQ(Outline(Write(Edited())), kEditedSection);
    // Writing a section also stores the hardware type in the ini file.
    EXPECT_EQ(VGetPrivateProfileIntA("FLEXRAY", "HwType", gRelamoIniPath), 5);
}

TEST_F(CurrentLayout, Version72EndsAfterTheKeySlotsAndKnowsFewerModes)
{
    Texts expected = kEditedSection;
    expected[0] = "51";
    expected[8] = "FC2 0 0 -1 0 ";
    expected[12] = "Qv 0x772 7 0 ";
    // Removes entries 24 to 30, the seven lines after the key slots, and keeps the closing line.
    expected.erase(expected.begin() + 24, expected.end() - 1);

    VFlexRayChipConfig config = Edited();
    // This layout has no mode 4, so entry 12 ends in 0.
    config.SetOpMode(kQv, 4);
    EXPECT_EQ(Outline(Write(config, &VFlexRayChipConfig::WriteObject72)), expected);
}

TEST_F(CurrentLayout, WhatIsWrittenLoadsAgain)
{
    VFlexRayChipConfig longNames = Edited();
    // Together 955 characters, which still fit; a name of 1000 is refused in the last test.
    longNames.GetNodeSelected() = {std::string(255, 'n'), std::string(700, 'c')};
    VFlexRayChipConfig controllerOnly = Edited();
    // An empty name followed by one that starts with a digit: the reader must not take the 7 for a
    // length.
    controllerOnly.GetNodeSelected() = {"", "7 up"};

    for (const VFlexRayChipConfig& source : {Edited(), longNames, controllerOnly, VFlexRayChipConfig()})
    {
        VFlexRayChipConfig loaded;
        ASSERT_TRUE(Read(loaded, Write(source)));
        EXPECT_EQ(loaded.GetPersitenceVersionRead(), 55);
        EXPECT_EQ(loaded.GetPersistentHwType(), kQv);
        EXPECT_EQ(loaded.GetClusterNo(), 0) << "the host numbers the channels";
        // The number stands in the opening and closing lines, so it has to match before the texts
        // can be compared.
        loaded.SetClusterNo(source.GetClusterNo());
        EXPECT_EQ(Write(loaded), Write(source));
    }
}

TEST_F(CurrentLayout, NamesKeepTheirBlanksButOnlyCountedOnesTheirTrailingBlanks)
{
    VFlexRayChipConfig source = Edited();
    source.GetNodeSelected() = {"  two  blanks", "tab\tin  "};
    VNsFlexRay::VFrTrigOutQv output;
    source.GetTrigOutConditionQv(1, output);
    output.mSysVarName = "  Scope\tout  ";
    source.SetTrigOutConditionQv(1, output);
    source.SetTrigInConditionQv({1, -2, " Scope in "});
    source.SetSelectedDatabase("\tChassis  bus ");

    Texts expected = kEditedSection;
    // Each name follows its length: two blanks, "two", two blanks and "blanks" make 13, and "tab",
    // a tab, "in" and two blanks make 8. The length is what saves the trailing blanks.
    expected[3] = "13   two  blanks 8 tab\tin   ";
    expected[25] = "  Scope\tout   ";
    expected[27] = "1 -2  Scope in ";
    expected[28] = "\tChassis  bus  ";
    const Texts lines = Write(source);
    EXPECT_EQ(Outline(lines), expected);

    VFlexRayChipConfig loaded;
    ASSERT_TRUE(Read(loaded, lines));
    EXPECT_EQ(loaded.GetNodeSelected().mEcuName, "  two  blanks");
    EXPECT_EQ(loaded.GetNodeSelected().mControllerName, "tab\tin  ");
    loaded.GetTrigOutConditionQv(1, output);
    // Without a length the end of the name cannot be told from the blank written after it, so
    // trailing blanks are lost while leading ones stay.
    EXPECT_EQ(output.mSysVarName, "  Scope\tout");
    VNsFlexRay::VFrTrigInQv input;
    loaded.GetTrigInConditionQv(input);
    EXPECT_EQ(input.mSysVarName, " Scope in");
    EXPECT_TRUE(HasTrigger(" Scope in"));
    EXPECT_EQ(loaded.GetSelectedDatabase(), "\tChassis  bus");
}

TEST_F(CurrentLayout, ALoadedSetGivesTheControllerTheSameRegisters)
{
    VFlexRayChipConfig source;
    std::string error;
    ASSERT_TRUE(source.ReadFPI(ProjectFile("examples/cluster-10mbit.fpi"), error));
    source.Init(kManualSet, kFrControllerERay, source.kCalcModeStandard, source.kSpecMode21RevA, kQv);
    source.Calc(kManualSet);
    VFlexRayChipConfig loaded;
    ASSERT_TRUE(Read(loaded, Write(source)));

    VFlexRayControllerSet before;
    VFlexRayControllerSet after;
    source.WriteFRParameterSetToController(kManualSet, kQv, before);
    loaded.WriteFRParameterSetToController(kManualSet, kQv, after);
    EXPECT_EQ(after.GetController(kQv).GetFrUserCCParameterString(true, false),
              before.GetController(kQv).GetFrUserCCParameterString(true, false));

    // The NIT start is not stored: it follows from the 5000 macroticks of the cycle, also after an edit.
    loaded.SetValue(kManualSet, ParamId::gdNIT, 40);
    loaded.WriteFRParameterSetToController(kManualSet, kQv, after);
    // The lower half is 5000 - 40 - 1 = 4959, the new NIT counted back from the end of the cycle.
    EXPECT_EQ(after.GetController(kQv).GetRegisterValueByName("GTUC4"), 4974 << 16 | 4959);
}

TEST_F(CurrentLayout, EarlierLayoutsEndSoonerAndLaterOnesAreReadAsFarAsKnown)
{
    gDBLibManager.Load({{.mName = "Primary", .mChannels = {2}}});
    // The second number says how many lines before the closing one the layout does not have yet.
    // Layout 53, for instance, lacks the last two, "3" and "0".
    const std::pair<int, int> linesMissing[] = {{50, 13}, {51, 7}, {52, 3}, {53, 2}, {54, 1}, {57, 0}};
    for (const auto& [layout, missing] : linesMissing)
    {
        SCOPED_TRACE(layout);
        Texts lines = Write(Edited());
        lines[0] = std::to_string(layout);
        lines.erase(lines.end() - 1 - missing, lines.end() - 1);
        // The reader has to skip these unknown lines, although the first starts like the closing
        // line.
        lines.insert(lines.end() - 1, {"FlexRay_Config", "9 9"});
        // Each count line announces lines that this release does not know.
        for (const int countLine : {11, 10, 7})
        {
            // The count lines are taken from the last to the first, so an inserted line does not
            // shift those still to come.
            lines[countLine] = "1";
            lines.insert(lines.begin() + countLine + 1, "unknown");
        }

        // Otherwise variables left by the previous pass would satisfy HasTrigger().
        VFlexRayChipConfig::DeleteTrigIONamespace();
        VFlexRayChipConfig loaded;
        ASSERT_TRUE(Read(loaded, lines));
        VIFlexRayKeySlotConfig slot;
        loaded.GetKeySlotConfig(kQv, 1, slot);
        EXPECT_EQ(loaded.GetOpMode(kQv), 2);
        EXPECT_EQ(slot.mValue2, layout >= 51 ? 22 : 0);
        EXPECT_EQ(HasTrigger("Fr2_2"), layout < 52);
        EXPECT_EQ(HasTrigger("Scope out"), layout >= 52);
        // Layouts before 53 hold no database name, so it comes from the loaded database.
        EXPECT_EQ(loaded.GetSelectedDatabase(), layout >= 53 ? "Chassis bus" : "Primary");
        EXPECT_EQ(loaded.GetGatewayChannel(kQv), layout >= 54 ? 3 : -1);
        EXPECT_EQ(loaded.GetBypassDyn(kQv), layout >= 55 ? 0 : 1);
    }
}

TEST_F(CurrentLayout, OnlyTheFirstChannelClearsTheTriggerVariables)
{
    VFlexRayChipConfig first;
    first.SetTrigInConditionQv({.mEnabled = 1});
    VFlexRayChipConfig loaded[3];
    ASSERT_TRUE(Read(loaded[0], Write(first)));
    ASSERT_TRUE(Read(loaded[1], Write(Edited())));
    EXPECT_TRUE(HasTrigger("Fr1_4"));
    EXPECT_TRUE(HasTrigger("Scope in"));

    // Reading a set with cluster number 0 starts the variables afresh, so those of the second
    // channel vanish.
    ASSERT_TRUE(Read(loaded[2], Write(first)));
    EXPECT_FALSE(HasTrigger("Scope in"));
}

TEST_F(CurrentLayout, DamagedTokensReadAsZeroOrEmpty)
{
    Texts lines = Write(Edited());
    // The first token is hexadecimal even without 0x; "x" is no number and gives 0.
    lines[2] = "1F x";
    // The length is far beyond the text that follows, so both names come out empty.
    lines[3] = "4000000000 Brake";
    lines[12] = "Qv 0x1 7";
    // Counted from the end, because the full text has more lines than the outline, whose 32
    // entries make this 32 - 14 = 18. The first field is signed and the third unsigned, so
    // 4294967295 comes back as -1 and -1 as 4294967295, and the two missing fields as 0.
    lines[lines.size() - 14] = "4294967295 0 -1";
    VFlexRayChipConfig loaded = Edited();
    ASSERT_TRUE(Read(loaded, lines));

    const Texts outline = Outline(Write(loaded));
    EXPECT_EQ(outline[2], "0x1f 0 5 0 0 0 0 0 0 0 ");
    EXPECT_EQ(outline[3], "0  0  ");
    EXPECT_EQ(outline[12], "Qv 0x772 7 0 ");
    EXPECT_EQ(outline[18], "-1 0 4294967295 0 0 ");
}

TEST_F(CurrentLayout, AnIncompleteSectionFailsAndKeepsWhatWasRead)
{
    const Texts lines = Write(Edited());
    // Cuts near the start and the end are tried line by line, those in the long middle in steps of
    // 17.
    for (size_t count = 1; count < lines.size(); count += count > 30 && count + 40 < lines.size() ? 17 : 1)
    {
        VFlexRayChipConfig loaded;
        EXPECT_FALSE(Read(loaded, {lines.begin(), lines.begin() + count})) << count;
        // The count stands in the fifth line, "WakeupSettings 1 5 ...", and survives a failure
        // further down.
        EXPECT_EQ(loaded.GetWakeupCount(), count >= 5 ? 5 : 0);
    }

    VFlexRayChipConfig loaded;
    std::string text;
    // Starts at 1 because the layout line goes to SetObject() as its argument.
    for (size_t index = 1; index < lines.size(); ++index)
        text += lines[index] + '\n';
    VPersistencyReader reader(text);
    EXPECT_FALSE(loaded.SetObject(nullptr, "55")) << "without a reader the parameters are not read";
}

TEST_F(CurrentLayout, ALineThatCannotBeWrittenIsReported)
{
    VFlexRayChipConfig config;
    VPersistencyWriter writer;
    config.GetNodeSelected().mEcuName.assign(1000, 'n');
    EXPECT_FALSE(config.WriteObject());
    writer.RefuseAfter(20);
    EXPECT_FALSE(Edited().WriteObject72());
    // The overlong name and the refusing writer each leave this same assertion once.
    EXPECT_EQ(TakeAssertions(), Texts(2, "((ok == true) && (_strlen == 0))"));
}

} // namespace
