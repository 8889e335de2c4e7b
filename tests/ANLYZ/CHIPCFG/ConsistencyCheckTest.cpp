#include "ChannelTest.h"
#include "QzFrameworks/BusSystem/BusSystemMgr.h"
#include "QzFrameworks/Lifecycle/MeasurementState.h"

namespace
{
using enum ParamId;

class ConsistencyCheckTest : public ChannelTest
{
public:
    bool CheckFibex(bool messageBox = false) { return Config().VerifyFibexCCConsistency(1, messageBox, mbTaken); }
    bool CheckParameters(bool set, bool messageBox = false)
    {
        return Config().VerifyFlexRayParameterConsistency(1, set, messageBox, mbTaken);
    }

    /// The output lines without their common beginning.
    Texts TakeMismatches()
    {
        const std::string prefix = "FIBEX consistency check for FlexRay channel 1 'FlexRay1': ";
        Texts mismatches;
        for (const auto& [severity, text] : TakeOutput())
        {
            EXPECT_EQ(severity, Severity::kError);
            mismatches.push_back(text.starts_with(prefix) ? text.substr(prefix.size()) : text);
        }
        return mismatches;
    }

    bool mbTaken = false;
};

TEST_F(ConsistencyCheckTest, AValueThatLeftTheDatabasesIsReported)
{
    const std::tuple<ParamId, double, Texts> cases[] = {
        {gdSampleClockPeriod, 0.025, {"gdSampleClockPeriod differs: FIBEX 0.0125, E-Ray 0.0250 (in use)!"}},
        {Baudrate, 2.5, {"Baudrate differs: FIBEX 10, E-Ray 2.5 (in use)!"}},
        {gdMacrotick, 1.0019, {}},
        {gdMacrotick, 1.0025, {"gdMacrotick differs: FIBEX 1.0000, E-Ray 1.0025 (in use)!"}},
        {gdCycle, 5001, {}},
        {gdCycle, 4999, {}},
        {gdCycle, 5002, {"gdCycle differs: FIBEX 5000, E-Ray 5002 (in use)!"}},
        {pSamplesPerMicrotick, 1, {"pSamplesPerMicrotick differs: FIBEX 2, E-Ray 1 (in use)!"}},
        {pdMicrotick, 0.05, {"pdMicrotick differs: FIBEX 0.0250, E-Ray 0.0500 (in use)!"}},
        {pMicroPerCycle, 200001, {"pMicroPerCycle differs: FIBEX 200000, E-Ray 200001 (in use)!"}},
    };
    for (const auto& [id, value, mismatches] : cases)
    {
        Load();
        Config().SetValue(kDatabaseSet, id, value);
        EXPECT_EQ(CheckFibex(), mismatches.empty()) << value;
        EXPECT_EQ(TakeMismatches(), mismatches);
    }
}

TEST_F(ConsistencyCheckTest, ADatabaseThatContradictsItselfIsReportedByFormula)
{
    const auto check = [this]
    {
        Load();
        Config().SetValue(kDatabaseSet, gdMacrotick, mNetwork.mCluster.mMacrotick);
        Config().SetValue(kDatabaseSet, gdCycle, 5000);
        Config().SetValue(kDatabaseSet, pMicroPerCycle, Controller(0).mMicroPerCycle);
        CheckFibex();
        return TakeMismatches();
    };
    mNetwork.mCluster.mMacrotick = 1.375;
    mNetwork.mCluster.mMacroPerCycle = 3636;
    EXPECT_EQ(check(), Texts{});

    mNetwork.mCluster.mMacroPerCycle = 4000;
    Controller(0).mMicroPerCycle = 200120;
    EXPECT_EQ(check(), (Texts{"ceil(gdMacrotick (1.3750) * gMacroPerCycle (4000)) = 5500 != gdCycle (5000)!",
                              "pdMicrotick (0.0250) * pMicroPerCycle (200120) = 5003 != gdCycle (5000)!",
                              "pdMicrotick (0.0250) * pMicroPerCycle (200120) / gMacroPerCycle (4000) = 1.25075 != "
                              "gdMacrotick (1.3750)"}));
}

TEST_F(ConsistencyCheckTest, WithoutANodeAnotherSampleClockIsOnlyPrinted)
{
    Load();
    Config().ReadDbParams(0, 0);
    Config().SetValue(kDatabaseSet, gdSampleClockPeriod, 0.025);
    EXPECT_TRUE(CheckFibex());
    EXPECT_EQ(TakeMismatches().size(), 1u);
}

TEST_F(ConsistencyCheckTest, ChannelsThatDoNotRunOnTheValuesAreNotChecked)
{
    Load();
    Config().SetValue(kDatabaseSet, gdCycle, 9);
    VMBBusSystemMgr::Instance().SetInactiveFlexRayChannels(1);
    EXPECT_TRUE(CheckFibex());
    App().PrepareMeasurement();
    VMBBusSystemMgr::Instance().SetInactiveFlexRayChannels(0);

    Config().SetUseDbSettings(false);
    EXPECT_TRUE(CheckFibex());
    Config().SetUseDbSettings(true);

    Config().SetOpMode(VNsFlexRay::kFlexRay_HW_Qv, VNsFlexRay::kFlexRay_OpMode_Asynchronous);
    EXPECT_TRUE(CheckFibex());
    EXPECT_TRUE(CheckParameters(kDatabaseSet));
    EXPECT_EQ(TakeOutputTexts(), Texts{});
}

TEST_F(ConsistencyCheckTest, TheMessageBoxFormsOnlyShowTheResult)
{
    Load();
    Answer(IDYES);
    Options().mbWarnOnFibexParamMismatch = Options().mbWarnOnClusterParamMismatch = false;
    EXPECT_TRUE(CheckFibex(true));
    EXPECT_TRUE(CheckParameters(kDatabaseSet, true));

    // A copy is compared with the record of the channel's own configuration.
    VFlexRayChipCfg copy = Config();
    copy.GetFibexParams().Init();
    copy.SetValue(kDatabaseSet, gdCycle, 5002);
    EXPECT_FALSE(copy.VerifyFibexCCConsistency(1, true, mbTaken));

    Config().SetValue(kDatabaseSet, gListenNoise, 1);
    Config().SetValue(kDatabaseSet, gColdStartAttempts, 1);
    EXPECT_FALSE(CheckParameters(kDatabaseSet, true));

    ASSERT_EQ(mUser->mBoxes.size(), 3u);
    const auto box = [this](size_t i)
    { return std::tuple(mUser->mBoxes[i].mCaption, mUser->mBoxes[i].mStyle, mUser->mBoxes[i].mText); };
    const std::string channel = " for FlexRay channel 1 'FlexRay1'";
    const std::string advice = "\nPlease correct the database or the controller settings.\n\n";
    EXPECT_EQ(box(0),
              std::tuple("Parameter consistency check", 0u, "The parameters meet all constraints" + channel + ".\n\n"));
    EXPECT_EQ(box(1), std::tuple("FIBEX consistency check", 0x10u,
                                 "The timing values disagree with the FIBEX database" + channel +
                                     ":\n\ngdCycle differs: FIBEX 5000, E-Ray 5002 (in use)!\n" + advice));
    EXPECT_EQ(box(2), std::tuple("Parameter consistency check", 0x10u,
                                 "These parameters violate a constraint or their range" + channel +
                                     ":\n\ngColdStartAttempts\ngListenNoise\n" + advice));
    EXPECT_EQ(mUser->mDialogCount, 0);
    EXPECT_EQ(TakeOutputTexts(), Texts{});
}

TEST_F(ConsistencyCheckTest, AnAcceptedOfferRunsOneMeasurementOnManualValuesFromTheDatabase)
{
    Load();
    Config().ReadDbParams(0, 2);
    Answer(IDYES);
    for (const bool fibex : {true, false})
    {
        Config().SetValue(kDatabaseSet, fibex ? gdCycle : gListenNoise, 1);
        Config().SetValue(kManualSet, gdStaticSlot, 99);
        mbTaken = false;
        SetGlobalDirtyFlag(false);
        EXPECT_FALSE(fibex ? CheckFibex() : CheckParameters(kDatabaseSet));
        EXPECT_EQ(mShownOption, fibex ? "FlexRay/WarnOnFIBEXParamMismatch" : "FlexRay/WarnOnClusterParamMismatch");
        EXPECT_TRUE(mbTaken);
        EXPECT_FALSE(Config().UseDbSettings());
        EXPECT_EQ(Config().Get<gdStaticSlot>(kManualSet), 66);

        SetGlobalDirtyFlag(true);
        App().FinishMeasurement();
        EXPECT_TRUE(Config().UseDbSettings());
        EXPECT_EQ(Config().GetNodeSelected().mEcuName, "Brake");
        EXPECT_EQ(Config().Get<gdCycle>(kDatabaseSet), 5000);
        EXPECT_EQ(Config().Get<gListenNoise>(kDatabaseSet), 10);
        EXPECT_FALSE(gIsConfigurationDirty);
    }
}

TEST_F(ConsistencyCheckTest, ADeclinedOfferChangesNothingAndCanBeSwitchedOff)
{
    Load();
    Config().SetValue(kDatabaseSet, gdCycle, 5002);
    Config().SetValue(kDatabaseSet, gListenNoise, 1);
    Answer(IDNO, false);
    for (int round = 0; round < 2; ++round)
    {
        EXPECT_FALSE(CheckFibex());
        EXPECT_FALSE(CheckParameters(kDatabaseSet));
        EXPECT_EQ(mUser->mDialogCount, 2);
        EXPECT_FALSE(mbTaken);
        EXPECT_TRUE(Config().UseDbSettings());
    }
    EXPECT_TRUE(Options().mbWarnOnMissingParams);
}

TEST_F(ConsistencyCheckTest, AManualChannelStaysManualAndKeepsItsValuesWhenThereIsNoDatabase)
{
    Config().SetUseDbSettings(false);
    Config().SetValue(kManualSet, gListenNoise, 1);
    Answer(IDOK);
    EXPECT_FALSE(CheckParameters(kManualSet));
    EXPECT_FALSE(mbTaken);
    EXPECT_EQ(Config().Get<gListenNoise>(kManualSet), 1);

    Load();
    EXPECT_FALSE(CheckParameters(kManualSet));
    EXPECT_TRUE(mbTaken);
    EXPECT_EQ(Config().Get<gListenNoise>(kManualSet), 10);
    App().FinishMeasurement();
    EXPECT_FALSE(Config().UseDbSettings());
}

TEST_F(ConsistencyCheckTest, DesignRulesBindOnlyAManualSetThatExportsItsDesignInputs)
{
    Load();
    Config().IinitializeManualFromDBParameters();
    for (const bool set : {kDatabaseSet, kManualSet})
        for (const uint32_t mode : {0u, VFlexRayChipCfg::FpiIncludeUpTo399})
        {
            Config().SetFpiExportMode(mode);
            // Within its range of 67 to 99, but less than twice the 30 + 11 bits of a CAS with its TSS.
            Config().SetValue(set, gdTSSTransmitter, 11);
            Config().SetValue(set, gdCASRxLowMax, 70);
            CheckParameters(set);
            EXPECT_EQ(Config().IsConstraintViolated(set, gdCASRxLowMax), set == kManualSet && mode != 0) << set << mode;
        }
}

TEST_F(ConsistencyCheckTest, WithoutAUserTheApplicationPrintsAViolation)
{
    mNetwork.mCluster.mListenNoise = 1;
    Load();
    App().PrepareMeasurement();
    const Texts lines = TakeOutputTexts();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[1].ends_with("ERROR: 2 <= gListenNoise[1] <= 16")) << lines[1];
    EXPECT_EQ(lines[2], "The parameters of FlexRay channel 1 are not consistent.");
    EXPECT_TRUE(Config().UseDbSettings());
}

} // namespace
