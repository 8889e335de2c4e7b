#include "ANLYZ/FlexRay/DbCache/FlexRayDbCacheEx.h"
#include "ANLYZ/FlexRay/DbCache/FlexRayDbCacheGeneric.h"
#include "ANLYZ/FlexRay/ProtocolParameters/ChannelParameters.h"
#include "ChannelTest.h"
#include "QzFrameworks/Database/DbLibHelper.h"
#include "QzFrameworks/Persistence/PersistencyReader.h"
#include "QzFrameworks/Persistence/PersistencyWriter.h"

namespace
{
using enum ParamId;

class DatabaseLoadTest : public ChannelTest
{
public:
    double Value(ParamId id) { return Config().GetValue(kDatabaseSet, id); }
    bool IsGiven(ParamId id) { return (Config().Parameter(id).Status(kDatabaseSet) & ParamStatus::Given) != 0; }
};

TEST_F(DatabaseLoadTest, TheExampleRunsOnItsDatabaseValuesAndPassesEveryCheckInSilence)
{
    Answer(IDYES);
    ApplySetup(App(), GetExampleSetup());
    for (int measurement = 0; measurement < 2; ++measurement)
    {
        App().PrepareMeasurement();
        EXPECT_TRUE(Config().UseDbSettings());
        EXPECT_EQ(App().GetChipConfigs().GetStaticSlotCount(1), 60);
        EXPECT_EQ(FindChannelParameters(1)->Get<gNumberOfStaticSlots>(), 60);
        EXPECT_EQ(VFlexRayDbCacheEx::Instance().GetStaticSlotCount(1), 60u);
        EXPECT_EQ(VFlexRayDbCacheGeneric::Instance().GetStaticSlotCount(1), 60u);
        App().FinishMeasurement();
    }

    bool taken = false;
    EXPECT_TRUE(Config().CheckForClusterParamsLoaded(1));
    EXPECT_TRUE(Config().VerifyFibexCCConsistency(1, false, taken));
    EXPECT_TRUE(Config().VerifyFlexRayParameterConsistency(1, kDatabaseSet, false, taken));
    EXPECT_EQ(TakeOutputTexts(), Texts{});
    EXPECT_EQ(mUser->mDialogCount, 0);
    EXPECT_TRUE(mUser->mBoxes.empty());
}

TEST_F(DatabaseLoadTest, EveryAttributeReachesItsParameter)
{
    mNetwork.mCluster.mChannelMask = 2;
    mNetwork.mCluster.mSymbolWindow = 17;
    mNetwork.mCluster.mMinislot = 12;
    mNetwork.mCluster.mNetworkManagementVectorLength = 8;
    mNetwork.mCluster.mTssTransmitter = 9;
    mNetwork.mCluster.mMaxWithoutClockCorrectionFatal = 14;
    mNetwork.mNodes[0].mWakeupChannel = 2;
    auto& node = Controller(0);
    node.mExternOffsetCorrection = 3;
    node.mExternRateCorrection = 4;
    node.mRateCorrectionOut = 602;
    node.mDelayCompensationB = 7;
    node.mMicroInitialOffsetB = 19;
    node.mMacroInitialOffsetB = 21;
    node.mAllowPassiveToActive = 22;
    node.mClusterDriftDamping = 1;
    node.mbSingleSlotEnabled = true;
    Load();

    // clang-format off
    const std::pair<ParamId, double> expected[] = {
        {gdMacrotick, 1}, {gClusterDriftDamping, 2}, {Baudrate, 10}, {gdCycle, 5000}, {gPayloadLengthStatic, 16},
        {MaxDynamicPayloadLength, 32}, {gSyncNodeMax, 15}, {gNumberOfStaticSlots, 60},
        {gNetworkManagementVectorLength, 8}, {LineLength, 20}, {nStarPath, 0}, {pDynamicSegmentEnable, 1},
        {bHasSymbolWindow, 1}, {pChannels, 3}, {gChannels, 1}, {gColdStartAttempts, 20}, {gdActionPointOffset, 11},
        {gdDynamicSlotIdlePhase, 1}, {gdMinislot, 12}, {gdMinislotActionPointOffset, 5}, {gdNIT, 33},
        {gdStaticSlot, 66}, {gdSymbolWindow, 17}, {gdTSSTransmitter, 9}, {gListenNoise, 10}, {gMacroPerCycle, 5000},
        {gMaxWithoutClockCorrectionFatal, 14}, {gMaxWithoutClockCorrectionPassive, 6}, {gNumberOfMinislots, 91},
        {gOffsetCorrectionStart, 4975}, {gdMaxInitializationError, 1.190075}, {pLatestTx, 83},
        {gdSampleClockPeriod, 0.0125}, {gOffsetCorrectionMax, 12.1565}, {gdCASRxLowMax, 89}, {pdMaxDrift, 601},
        {pExternOffsetCorrection, 3}, {pExternRateCorrection, 4}, {pMicroPerCycle, 200000},
        {pOffsetCorrectionOut, 487}, {pRateCorrectionOut, 602}, {pdAcceptedStartupRange, 214},
        {pSingleSlotEnabled, 1}, {pKeySlotUsedForSync, 0}, {pKeySlotUsedForStartup, 0}, {BGEnable, 1},
        {pAllowHaltDueToClock, 1}, {pAllowPassiveToActive, 22}, {pDelayCompensation_A, 10}, {pDelayCompensation_B, 7},
        {pWakeupChannel, 2}, {pWakeupPattern, 33}, {gdWakeupSymbolRxIdle, 59}, {gdWakeupSymbolRxLow, 51},
        {gdWakeupSymbolRxWindow, 301}, {gdWakeupSymbolTxIdle, 180}, {gdWakeupSymbolTxLow, 60},
        {pdListenTimeout, 401202}, {pSamplesPerMicrotick, 2}, {pMicroInitialOffset_A, 18}, {pMicroInitialOffset_B, 19},
        {pdMicrotick, 0.025}, {pMicroPerMacroNom, 40}, {pClusterDriftDamping, 1}, {pDecodingCorrection, 52},
        {pMacroInitialOffset_A, 13}, {pMacroInitialOffset_B, 21}, {PhysicalLayer, 2}};
    // clang-format on
    for (const auto& [id, value] : expected)
    {
        EXPECT_DOUBLE_EQ(Value(id), value) << Config().GetParameterName(id);
        EXPECT_TRUE(IsGiven(id)) << Config().GetParameterName(id);
    }
    EXPECT_FALSE(Config().IsPresent(kManualSet, gdStaticSlot));
}

TEST_F(DatabaseLoadTest, WhatTheDatabaseLacksIsDerived)
{
    Controller(0).mMicrotick.reset();
    Controller(0).mListenTimeout.reset();
    Controller(0).mDecodingCorrection = 0xFFFF;
    Controller(0).mMacroInitialOffsetA = -1;
    Load();

    EXPECT_DOUBLE_EQ(Value(pdMicrotick), 0.025);
    EXPECT_EQ(Value(pdListenTimeout), 2 * (200000 + 601));
    EXPECT_EQ(Value(pDecodingCorrection), 52);
    EXPECT_EQ(Value(pMacroInitialOffset_A), 13);
    EXPECT_FALSE(IsGiven(pMacroInitialOffset_A));
}

TEST_F(DatabaseLoadTest, TheTimingBaseEndsUpTrueToTheCountsOfACycle)
{
    mNetwork.mCluster.mMacrotick = 1.375;
    mNetwork.mCluster.mMacroPerCycle = 3636;
    mNetwork.mCluster.mCycle = 4990;
    Load();
    EXPECT_DOUBLE_EQ(Value(gdMacrotick), 5000.0 / 3636);
    EXPECT_DOUBLE_EQ(Value(pMicroPerMacroNom), 200000.0 / 3636);
    EXPECT_EQ(Value(gdCycle), 5000);
}

TEST_F(DatabaseLoadTest, ThePhysicalLayerFollowsTheMediumAndTheExchangeOption)
{
    for (const auto& [exchange, medium, layer] :
         {std::tuple(0, 0, 0), {0, 1, 2}, {0, 2, 2}, {1, 0, 2}, {1, 1, 2}, {1, 2, 0}})
    {
        SetIni("FLEXRAY", "ExChangePhysicalLayerElectricalByOther", exchange);
        mNetwork.mCluster.mMediaType = medium;
        Load();
        VFlexRayChipCfg config;
        ASSERT_TRUE(config.UpdateDB(0));
        EXPECT_EQ(config.Get<PhysicalLayer>(kDatabaseSet), static_cast<uint32_t>(layer)) << exchange << medium;
    }
}

TEST_F(DatabaseLoadTest, TheRangeCheckSpeaksOnlyWhenTheCalculationIsToBeShown)
{
    mNetwork.mCluster.mListenNoise = 1;
    Load();
    EXPECT_TRUE(Config().IsConstraintViolated(kDatabaseSet, gListenNoise));
    EXPECT_EQ(TakeOutputTexts(), Texts{});

    SetIni("FLEXRAY", "ShowFibexCalculation", 1);
    VFlexRayChipCfg().UpdateDB(0);
    EXPECT_EQ(TakeOutputTexts().at(0), "FlexRay CC values from FIBEX database for channel #1:");
}

TEST_F(DatabaseLoadTest, TheSelectedDatabaseStaysWhileItIsOnTheChannel)
{
    TNetworkDescription other = mNetwork;
    other.mName = "Other";
    other.mCluster.mNumberOfStaticSlots = 50;
    Config().SetSelectedDatabase("Other");
    gDBLibManager.Load({mNetwork, other});
    EXPECT_EQ(Value(gNumberOfStaticSlots), 50);

    // Without a selection the channel's first database is taken, and becomes the primary one.
    FlexRay::DbLibHelper::SetPrimaryNetwork(1, "Other");
    EXPECT_TRUE(VFlexRayChipCfg().UpdateDB(0));
    EXPECT_EQ(FlexRay::DbLibHelper::GetPrimaryDatabeseAlias(1), "Vehicle");

    other.mChannels = {2, 3};
    gDBLibManager.Load({other, mNetwork});
    EXPECT_EQ(Config().GetSelectedDatabase(), "Vehicle");
    EXPECT_EQ(Value(gNumberOfStaticSlots), 60);
    App().SetChannelCount(2);
    EXPECT_EQ(App().GetChipConfigs().GetStaticSlotCount(2), 50);

    gDBLibManager.Unload();
    EXPECT_EQ(Config().GetSelectedDatabase(), "");
    EXPECT_FALSE(Config().IsFibexLoaded());
    EXPECT_FALSE(Config().IsDBLoadDone());
    EXPECT_FALSE(Config().IsPresent(kDatabaseSet, gNumberOfStaticSlots));
}

TEST_F(DatabaseLoadTest, TheNodeIsTheStoredOneOrTheToolsOrTheFirst)
{
    // The wake-up pattern tells whose values were read; 2 is that of no node.
    for (size_t node = 0; node < 5; ++node)
    {
        Controller(node).mName = "CC";
        Controller(node).mWakeupPattern = static_cast<uint16_t>(10 + node);
    }
    Controller(4).mDynamicPayloadLength = 64;
    Controller(4).mLatestTx = 74;

    const struct
    {
        int mLayout;
        VFlexRayChipCfg::VFlexRayCCName mStored;
        const char* mExtraEcu;
        int mPattern;
        int mPayload;
        const char* mSelected;
    } cases[] = {
        {0, {}, "Door", 10, 64, "Engine"},
        {33, {"Brake", "CC"}, "Pimra", 11, 32, "Brake"},
        {33, {"Brake", "Gone"}, "Pimra", 10, 64, "Engine"},
        {33, {}, "SENTARO", 20, 32, "SENTARO"},
        {34, {}, "SENTARO", 20, 32, ""},
        {34, {}, "Door", 2, 64, ""},
        {55, {"brake", "CC"}, "Door", 10, 64, "brake"},
    };
    mNetwork.mNodes.push_back(mNetwork.mNodes[0]);
    Controller(5).mWakeupPattern = 20;
    for (const auto& test : cases)
    {
        SCOPED_TRACE(&test - cases);
        mNetwork.mNodes[5].mName = test.mExtraEcu;
        Load();
        VFlexRayChipCfg config;
        config.SetPersitenceVersionRead(test.mLayout);
        config.GetNodeSelected() = test.mStored;
        EXPECT_TRUE(config.UpdateDB(0));
        EXPECT_EQ(config.Get<pWakeupPattern>(kDatabaseSet), test.mPattern);
        EXPECT_EQ(config.Get<MaxDynamicPayloadLength>(kDatabaseSet), test.mPayload);
        EXPECT_EQ(config.GetNodeSelected().mEcuName, test.mSelected);
        if (test.mPattern == 10)
        {
            EXPECT_EQ(config.Get<pLatestTx>(kDatabaseSet), 74);
        }
    }
}

TEST_F(DatabaseLoadTest, TheUserPicksANodeOrNoneAndAReloadKeepsThat)
{
    Controller(4).mWakeupPattern = 14;
    Load();
    EXPECT_TRUE(Config().ReadDbParams(0, 5));
    EXPECT_FALSE(Config().ReadDbParams(0, 6));
    Load();
    EXPECT_EQ(Config().GetNodeSelected().mEcuName, "Suspension");
    EXPECT_EQ(Value(pWakeupPattern), 14);

    EXPECT_TRUE(Config().ReadDbParams(0, 0));
    Load();
    EXPECT_EQ(Config().GetNodeSelected().mEcuName, "");
    EXPECT_EQ(Value(pWakeupPattern), 2);
}

TEST_F(DatabaseLoadTest, ALoadedConfigurationTakesTheValuesOfTodaysDatabase)
{
    Load();
    std::string saved;
    {
        VPersistencyWriter writer(kCurrentFileVersion);
        ASSERT_TRUE(App().GetChipConfigs().WriteSections());
        saved = writer.GetText();
    }
    mNetwork.mCluster.mNumberOfStaticSlots = 50;
    Load();
    VPersistencyReader reader(saved, kCurrentFileVersion);
    ASSERT_TRUE(App().GetChipConfigs().ReadSections());
    EXPECT_TRUE(Config().IsFibexLoaded());
    EXPECT_EQ(Value(gNumberOfStaticSlots), 50);
    EXPECT_FALSE(Config().IsPresent(kManualSet, gdStaticSlot));

    // Only an old configuration has its manual values completed.
    Config().SetPersitenceVersionRead(49);
    Config().SetValue(kManualSet, gListenNoise, 3);
    Config().IinitializeManualFromDBParameters();
    EXPECT_EQ(Config().Get<gdStaticSlot>(kManualSet), 66);
    EXPECT_EQ(Config().Get<gListenNoise>(kManualSet), 3);
}

} // namespace
