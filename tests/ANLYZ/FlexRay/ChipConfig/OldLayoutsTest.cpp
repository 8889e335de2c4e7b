#include "ANLYZ/FlexRay/SendBuffersConfiguration/SendBufferManager.h"
#include "QzFrameworks/Lifecycle/ConfigurationEvents.h"
#include "QzFrameworks/Modules/MainCallbacks.h"
#include "QzUtils/Ini.h"
#include "SectionTest.h"

namespace
{
using Config = VFlexRayChipConfig;

class OldLayoutsTest : public SectionTest
{
protected:
    OldLayoutsTest()
    {
        GetGlobalParametersData().mConfigurationFile = VBasedFileName(TempFile("Bench.cfg"));
        VBasedFileManager::GetInstance().SetActBase(NPathUtils::VPath(TempFile("Bench.cfg")).GetFolder());
    }

    static constexpr std::pair<int, TWriter> kWriters[] = {
        {2, &Config::WriteObject50},  {3, &Config::WriteObject51},  {7, &Config::WriteObject52},
        {16, &Config::WriteObject60}, {33, &Config::WriteObject61}, {34, &Config::WriteObject70},
        {37, &Config::WriteObject71},
    };
};

Texts operator+(Texts first, const Texts& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

Texts ObsoleteTypes(const std::string& lastOfType2)
{
    return {"0  ",      "0  ",        "0  ",      "0 0 0 0 0 ", "VFrContr", "2 0 0 0 0 0 0 0 " + lastOfType2 + " ",
            "VFrContr", "3 0 0 0 0 ", "VFrContr", "1 0 0 0 0 "};
}

TEST_F(OldLayoutsTest, EachFileVersionIsWrittenLineByLine)
{
    const auto upTo7 = [](const std::string& lastOfType2, const std::string& number)
    {
        return Texts{"0 1 ", "5", "VFrContr"} + ObsoleteTypes(lastOfType2) +
               Texts{"1 ", "4 0 0 0 0 0 ", "VFrContr", "0 1 0 ", number, "0", "0", "0"};
    };
    const auto head = [](const char* layout)
    { return Texts{layout, "FlexRay_Config Start_Of_Cluster 1", "0 7 0 0 0 0 0 0"}; };
    const Texts upTo13 = {"0", "5 1906 7 0 0 0 ", "VFrContr", "9 Brake ECU 4 CC 1 ", "0 0 0", "0", "0"};
    const Texts upTo16 = upTo13 + Texts{"_Start_VFrSendBufferManager", "1 23 25 0 1 ", "1"};
    const Texts from17To33 = {"2", "0 0 0 0 0", "1", "0", "1 5 180 60 3"};
    const std::string idleTrigger = "0 0 0 0 1 0 1 0 1 0 1 1 4294967295 0 1";
    const Texts end = {"FlexRay_Config End_Of_Cluster 1"};

    const Texts expected[] = {
        {"2 0 7 0 0 0 0 0 0", "0 1 "},
        {"3 0 7 0 0 0 0 0 0", "0 1 ", "5 0 14 Bench_Fr51.ccp ", "VFrContr"},
        Texts{"7 0 7 0 0 0 0 0 0"} + upTo7("0", "0"),
        head("16") + upTo7("0", "0") + upTo16 + end,
        head("33") + upTo7("0", "0") + upTo16 + from17To33 + end,
        head("34") + upTo7("0", "-1") + upTo16 + from17To33 + end,
        head("37") + upTo7("4660", "0") + upTo13 + Texts{"1 11 14 12 13", "1"} + from17To33 +
            Texts{"16", idleTrigger, "1 2 3 6 7 8 9 4 10 11 12 -13 14 -5 15", idleTrigger} + end,
    };
    for (size_t index = 0; const auto& [layout, writer] : kWriters)
    {
        SetIni("FLEXRAY", "HwType", 1);
        EXPECT_EQ(Outline(Write(Edited(), writer)), expected[index++]) << layout;
        EXPECT_EQ(VGetPrivateProfileIntA("FLEXRAY", "HwType", gRelamoIniPath), layout == 2 ? 1 : 5);
    }

    Texts sideFile;
    for (VPersistencyReader reader(ReadFile(TempFile("Bench_Fr51.ccp"))); VPersistency::ReadLine();)
        sideFile.push_back(VPersistency::GetBuffer());
    EXPECT_EQ(Outline(sideFile), ObsoleteTypes("0"));
    EXPECT_EQ(sideFile.at(4), "VFrContr 1 33");
}

TEST_F(OldLayoutsTest, WhatIsWrittenLoadsAgainAsFarAsTheLayoutHoldsIt)
{
    gDBLibManager.Load({{.mName = "First", .mChannels = {1}}, {.mName = "Second", .mChannels = {2}}});
    for (const auto& [layout, writer] : kWriters)
    {
        SCOPED_TRACE(layout);
        Config loaded;
        ASSERT_TRUE(Read(loaded, Write(Edited(), writer)));

        using enum ParamId;
        for (const auto& [id, value] : {std::pair{Baudrate, 5}, {gdCycle, 5000}, {gdNIT, 33}, {gdStaticSlot, 66}})
            EXPECT_EQ(loaded.GetValue(kManualSet, id), value) << loaded.GetParameterName(id);
        EXPECT_FALSE(loaded.IsPresent(kDatabaseSet, gdStaticSlot));

        EXPECT_FALSE(loaded.UseDbSettings());
        EXPECT_TRUE(loaded.ShowDiffsForCCParam());
        EXPECT_EQ(loaded.GetHwMode(kQv), layout >= 3 ? 7 : -1);
        EXPECT_EQ(loaded.GetTxRqEvents(), layout >= 4);
        EXPECT_EQ(loaded.GetAutoRestart(), layout < 6);
        EXPECT_TRUE(loaded.GetTxAck());
        EXPECT_EQ(loaded.GetNodeSelected().mEcuName, layout >= 12 ? "Brake ECU" : "");
        EXPECT_EQ(loaded.GetSelectedDatabase(), layout >= 13 ? "Second" : "First");
        EXPECT_EQ(loaded.GetShowNullFrames(), layout >= 16);
        EXPECT_EQ(loaded.GetOpMode(kQv), layout >= 17 ? 2 : 0);
        EXPECT_EQ(loaded.GetDispatchPDU(), layout >= 31);
        EXPECT_EQ(loaded.GetWakeupTxLow(), layout >= 33 ? 60 : 0);
        EXPECT_EQ(HasTrigger("Fr2_2"), layout >= 37);

        using Setup = VIFlexRayColdstartSetup;
        Setup setup;
        loaded.GetColdstartSetup(kQv, setup);
        EXPECT_EQ(setup, (layout >= 37   ? Setup{true, {11, 12, 13, 14}, 0, 16}
                          : layout >= 15 ? Setup{true, {23, 0, 1, 25}}
                                         : Setup{}));
    }
}

TEST_F(OldLayoutsTest, EveryLayoutHasItsOwnBlocks)
{
    const Texts registers = {"VFrContr 1 0 1", "VFrContrEnd"};
    const struct
    {
        int mFirst;
        Texts mLines;
        int mLast = 49;
    } blocks[] = {
        {1, {"skipped"}},
        {2, {"1 0 x"}},
        {3, Texts{"5"} + registers},
        {4,
         Texts{"1 a", "0", "0", "0"} + registers + Texts{"2"} + registers + Texts{"3"} + registers + Texts{"1", "1"}},
        {5, {"4", "VFrContr 1 1 1", "1 GTUC7 184 - 4 0 1 1 x WRITE32", "VFrContrEnd"}},
        {6, {"0 1 0"}},
        {7, {"0", "1", "skipped", "2", "skipped", "skipped", "1"}},
        {10, {"0"}},
        {11, {"5 0 3", "VFrContr 1 1 1", "1 GTUC7 184 - 5 0 1 1 x WRITE32", "VFrContrEnd"}},
        {12, {"1 a 1 b"}},
        {13, {"0 1 0", "1", "skipped", "0"}},
        {14, {"_Start_VFrSendBufferManager 1", "0 0", "_End_VFrSendBufferManager"}, 34},
        {15, {"1 2 3 4 5"}},
        {16, {"1"}},
        {17, {"3"}},
        {30, {"0 0 0 0 0"}},
        {31, {"1"}},
        {32, {"0"}},
        {33, {"1 2 3 4 5"}},
        {36, {"6"}},
        {37, {"0", "0", "1"}},
        {13, {"FlexRay_Config End_Of_Cluster 0"}},
    };
    for (int layout = 1; layout <= 49; ++layout)
    {
        SCOPED_TRACE(layout);
        const std::string version = std::to_string(layout);
        const int cluster = layout % 32;
        Texts lines = {version + " 0 9 0 0 0 0 0 1"};
        if (layout >= 13)
            lines = {version, "FlexRay_Config Start_Of_Cluster " + std::to_string(cluster), "0 9 0 0 0 0 0 1"};
        for (const auto& block : blocks)
        {
            if (layout >= block.mFirst && layout <= block.mLast)
                lines = lines + block.mLines;
        }

        // No line is spare, and none is lacking.
        Config loaded;
        ASSERT_TRUE(Read(loaded, lines));
        if (layout != 3)
        {
            Config cut;
            EXPECT_FALSE(Read(cut, {lines.begin(), lines.end() - 1}));
            EXPECT_FALSE(cut.IsPresent(kManualSet, ParamId::gdStaticSlot) && layout < 13);
        }
        EXPECT_EQ(loaded.GetValue(kManualSet, ParamId::gdStaticSlot), layout >= 11 ? 5 : layout >= 5 ? 4 : 0);
        EXPECT_EQ(loaded.GetHwMode(kQv), layout >= 11 ? 3 : layout >= 3 ? 9 : -1);
        EXPECT_EQ(loaded.GetOpMode(kQv), layout >= 17 ? 3 : layout >= 13 ? 1 : 0);
        EXPECT_EQ(loaded.GetWakeupMask(), layout >= 33 ? 5 : 1);
        if (layout >= 13 && layout < 45)
        {
            const auto channel = static_cast<uint16_t>(cluster + 1);
            EXPECT_EQ(VFlexRaySendBufferManager::GetInstance().GetSendBufferList(channel) != nullptr,
                      layout >= 14 && layout <= 34);
        }
    }
}

TEST_F(OldLayoutsTest, SideFilesAreLookedForBesideTheConfigurationOnly)
{
    VWritePrivateProfileStringA("System", "Fruse", "48", gRelamoIniPath.GetFolder() / "norvex.ini");
    WriteTempFile("type.ccp", "4\nVFrContr 1 0\nVFrContrEnd\n");
    for (const auto& [name, type] : {std::pair{"type.ccp", 4}, {"missing.ccp", 5}, {"./type.ccp", 5}})
    {
        Config loaded;
        ASSERT_TRUE(Read(loaded, {"2 0 3 0 0 0 0 0 0", std::string("1 0 x ") + name}));
        EXPECT_EQ(loaded.GetHwType(), type) << name;
        EXPECT_EQ(loaded.GetHwMode(), type == 4 ? 3 : -1) << name;
    }
}

TEST_F(OldLayoutsTest, AWrongTagIsReportedAndReadingGoesOn)
{
    Config loaded;
    Texts lines = Write(Edited(), &Config::WriteObject52);
    *std::find(lines.begin(), lines.end(), "1 0 0 0 0 ") = "6";
    EXPECT_TRUE(Read(loaded, lines));

    lines = Write(Edited(), &Config::WriteObject51);
    WriteTempFile("Bench_Fr51.ccp", "3 a b\n0\n0\n0 VFrContrEnd\n2 VFrContrEnd\n9 VFrContrEnd\n1\n");
    EXPECT_TRUE(Read(loaded, lines));
    EXPECT_EQ(TakeAssertions(), (Texts{"tmp == VNsFlexRay::kFlexRay_HW_FlexCard_OBSOLETE",
                                       "tmp == VNsFlexRay::kFlexRay_HW_FlexCardCY_OBSOLETE"}));
}

TEST_F(OldLayoutsTest, FailuresAreNotReportedAsSuccess)
{
    Config config;
    EXPECT_FALSE(Read(config, {"0"}));
    EXPECT_FALSE(Read(config, {"no number"}));
    EXPECT_EQ(TakeAssertions(), Texts(2, "false"));

    for (const auto& [layout, write] : kWriters)
    {
        VPersistencyWriter writer;
        writer.RefuseAfter(1);
        EXPECT_FALSE((config.*write)()) << layout;
    }

    VPersistencyWriter writer;
    GetGlobalParametersData().mConfigurationFile = VBasedFileName(TempFile(std::string(1000, 'n')));
    EXPECT_FALSE(config.WriteObject51()) << "the side file's name does not fit into a line";
    GetGlobalParametersData().mConfigurationFile = VBasedFileName(TempFile("missing/Bench.cfg"));
    EXPECT_TRUE(config.WriteObject51()) << "the side file is not needed";
    EXPECT_THAT(TakeOutputTexts(), testing::Contains(testing::HasSubstr("Bench_Fr51.ccp: cannot be written: No such")));
}

TEST_F(OldLayoutsTest, TheUserLearnsThatTxAcknowledgeWasSwitchedOn)
{
    Config loaded;
    ASSERT_TRUE(Read(loaded, Write(Edited(), &Config::WriteObject52)));
    NotifyConfigurationOpened(false);
    EXPECT_THAT(TakeOutput(), testing::IsEmpty()) << "there is no channel";

    App().SetChannelCount(1);
    NotifyConfigurationOpened(false);
    EXPECT_THAT(TakeOutput(),
                testing::ElementsAre(
                    TOutputLine{Severity::kInformation, "Tx acknowledge is enabled for FlexRay network interfaces."}));

    NotifyConfigurationClosed();
    NotifyConfigurationOpened(false);
    EXPECT_THAT(TakeOutput(), testing::IsEmpty());
}

} // namespace
