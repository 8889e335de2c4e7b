#include "CalculatorTest.h"

namespace
{
using InitTest = ModuleTest;
using EntryTest = ModuleTest;

TEST_F(InitTest, DefaultsFollowControllerAndModes)
{
    const struct
    {
        int mController;
        int mCalcMode;
        int mSpecMode;
        Values mExpected;
    } cases[] = {
        {5,
         0,
         1,
         {{cProtocolVersionMajor, 2},
          {cProtocolVersionMinor, 1},
          {cProtocolVersionPatch, 0},
          {vDTSLow, 1},
          {OscillatorFrequency, 80},
          {cContrCorrOffset, 500},
          {CCMaxBuffers, 59},
          {BusGuardianTick, 1},
          {gdBGpostEnablePart, 0},
          {cMaxActionPointOffset, 31},
          {PhysicalLayer, 2},
          {cClockDeviationMax, 0.0015},
          {dBDRxia, 0.45},
          {gColdStartAttempts, 20}}},
        {4,
         1,
         0,
         {{cProtocolVersionMajor, 1},
          {vDTSLow, 2},
          {OscillatorFrequency, 40},
          {CCMaxBuffers, 28},
          {gdBGpostEnablePart, 54}}},
        {2,
         2,
         7,
         {{cProtocolVersionMajor, 1}, {cContrNITRate, 260}, {gdBGpostEnablePart, 2}, {cMinDynamicSlotIdlePhase, 2}}},
        {0, 3, 1, {{BusGuardianTick, 0}, {pDelayCompensation_A, 4}, {cMinTSSTransmitter, 14}, {gListenNoise, 2}}},
        {-1, -1, 1, {{BusGuardianTick, 1}, {cContrNITRate, 170}, {cMaxActionPointOffset, 31}}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mController);
        VTestCalculator calculator;
        calculator.InitManual(c.mController, c.mCalcMode, c.mSpecMode);
        calculator.ExpectValues(c.mExpected);
        for (const auto& [id, value] : c.mExpected)
            EXPECT_EQ(calculator.Status(id), 0x11u);
        EXPECT_FALSE(calculator[Baudrate]);
    }
}

TEST_F(InitTest, OnlyTheProtocolVersionIsOverwritten)
{
    VTestCalculator calculator({{gListenNoise, 3}, {cProtocolVersionMajor, 1}});
    calculator.InitManual();
    calculator.ExpectValues({{gListenNoise, 3}, {cProtocolVersionMajor, 2}});
    EXPECT_EQ(calculator.Status(gListenNoise), 0x03u);
    EXPECT_EQ(calculator.Status(cProtocolVersionMajor), 0x13u);
}

TEST_F(InitTest, CopiesTakeTheModesAndTheValues)
{
    VTestCalculator source({{Baudrate, 5}});
    EXPECT_EQ(source.GetControllerType(), 5);
    EXPECT_EQ(source.GetCalcMode(), 0);
    EXPECT_EQ(source.GetSpecMode(), 1);
    source.InitManual(2, 3, 0);
    source.SetCalcParametersAlthoughAlreadySet(true);
    source.SetCalcProposalValues(true);

    VTestCalculator assigned;
    assigned = source;
    for (VTestCalculator copy : {source, assigned})
    {
        EXPECT_EQ(copy.GetControllerType(), 2);
        EXPECT_EQ(copy.GetHwType(), 5);
        EXPECT_EQ(copy.GetCalcMode(), 3);
        EXPECT_EQ(copy.GetSpecMode(), 0);
        EXPECT_TRUE(copy.GetCalcParametersAlthoughAlreadySet());
        copy.Calc_gdBit(kManualSet);
        EXPECT_EQ(copy.Proposal(gdBit), 0.2);
    }
}

TEST_F(InitTest, AbsentManualValuesComeFromTheDatabase)
{
    VTestCalculator calculator({{gdCycle, 3000}});
    calculator.SetValue(kDatabaseSet, Baudrate, 2.5, ParamStatus::Present | ParamStatus::Calculated);
    calculator.SetValue(kDatabaseSet, gdCycle, 4000);
    calculator.GetUninitializedManualFromDBParameters();
    calculator.ExpectValues({{Baudrate, 2.5}, {gdCycle, 3000}});
    EXPECT_EQ(calculator.Status(Baudrate), 0x03u);
    EXPECT_FALSE(calculator[gdMacrotick]);
}

TEST_F(EntryTest, EveryArgumentReachesItsParameter)
{
    VTestCalculator calculator;
    calculator.InitManual();
    calculator.SetHighLevelTDMAParam(kManualSet, 1.5, 2, 2.5, 4, 5, 6, 7, 8, 9, 10, 11, false, true, 14);
    calculator.ExpectValues({{gdMacrotick, 1.5},
                             {gClusterDriftDamping, 2},
                             {Baudrate, 2.5},
                             {gdCycle, 4},
                             {gPayloadLengthStatic, 5},
                             {MaxDynamicPayloadLength, 6},
                             {gSyncNodeMax, 7},
                             {gNumberOfStaticSlots, 8},
                             {gNetworkManagementVectorLength, 9},
                             {LineLength, 10},
                             {nStarPath, 11},
                             {pDynamicSegmentEnable, 0},
                             {bHasSymbolWindow, 1},
                             {pChannels, 14}});

    calculator.SetGlobalLowLevelTDMAParam(kManualSet, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 0x10000 + 14, 70000);
    calculator.ExpectValues({{gColdStartAttempts, 1},
                             {gdActionPointOffset, 2},
                             {gdDynamicSlotIdlePhase, 3},
                             {gdMinislot, 4},
                             {gdMinislotActionPointOffset, 5},
                             {gdNIT, 6},
                             {gdStaticSlot, 7},
                             {gdSymbolWindow, 8},
                             {gdTSSTransmitter, 9},
                             {gListenNoise, 10},
                             {gMacroPerCycle, 11},
                             {gMaxWithoutClockCorrectionFatal, 12},
                             {gMaxWithoutClockCorrectionPassive, 13},
                             {gNumberOfMinislots, 14},
                             {gOffsetCorrectionStart, 70000}});

    calculator.SetLocalLowLevelTDMAParam(kManualSet, 65535, 2, 3, 70000, 5, 6, 7, true, false, true, false, 12, 13, 14,
                                         15, 16);
    calculator.ExpectValues({{pdMaxDrift, 65535},
                             {pExternOffsetCorrection, 2},
                             {pExternRateCorrection, 3},
                             {pMicroPerCycle, 70000},
                             {pOffsetCorrectionOut, 5},
                             {pRateCorrectionOut, 6},
                             {pdAcceptedStartupRange, 7},
                             {pSingleSlotEnabled, 1},
                             {pKeySlotUsedForSync, 0},
                             {pKeySlotUsedForStartup, 1},
                             {BGEnable, 0},
                             {ExternalClockCorrectionMode, 12},
                             {pAllowHaltDueToClock, 13},
                             {pAllowPassiveToActive, 14},
                             {pDelayCompensation_A, 15},
                             {pDelayCompensation_B, 16}});

    calculator.SetLocalRxWakeupParam(kManualSet, 1, 2, 3, 4, 5);
    calculator.ExpectValues({{pWakeupChannel, 1},
                             {pWakeupPattern, 2},
                             {gdWakeupSymbolRxIdle, 3},
                             {gdWakeupSymbolRxLow, 4},
                             {gdWakeupSymbolRxWindow, 5}});

    EXPECT_EQ(calculator.Status(gdNIT), 0x03u);
    EXPECT_EQ(calculator.Status(gListenNoise), 0x13u);
}

TEST_F(EntryTest, AMissingDriftDampingBecomesTheLargest)
{
    VTestCalculator calculator;
    calculator.SetHighLevelTDMAParam(kDatabaseSet, 1, 65535, 10, 5000, 16, 32, 15, 60, 0, 24, 1, true, false, 3);
    EXPECT_EQ(calculator.GetValue(kDatabaseSet, gClusterDriftDamping), 5);
    EXPECT_FALSE(calculator[gClusterDriftDamping]);
}

TEST_F(EntryTest, DependentParametersAreCompleted)
{
    VTestCalculator calculator({{pMicroPerCycle, 200000}, {gMacroPerCycle, 4000}, {gdNIT, 30}, {gdSymbolWindow, 9}});
    EXPECT_FALSE(calculator.ReCalcDependentProtocolParams(kManualSet));
    calculator.Enter({{gdMacrotick, 1.25}});
    EXPECT_TRUE(calculator.ReCalcDependentProtocolParams(kManualSet));
    calculator.ExpectValues(
        {{pMicroPerMacroNom, 50}, {gdCycle, 5000}, {StartOfNITSegment, 3970}, {bHasSymbolWindow, 1}});
}

TEST_F(EntryTest, ANewBaudRateReplacesTheTimingBase)
{
    for (const bool recalculating : {false, true})
    {
        VTestCalculator calculator = VTestCalculator::Cluster();
        calculator.SetCalcParametersAlthoughAlreadySet(recalculating);
        calculator.Enter({{Baudrate, 2.5}});
        EXPECT_TRUE(calculator.ReCalcHwDependentProtocolParams(kManualSet));
        calculator.ExpectValues({{gdBit, 0.4},
                                 {pdMicrotick, 0.05},
                                 {gdSampleClockPeriod, 0.05},
                                 {pSamplesPerMicrotick, 1},
                                 {gdMacrotick, 2},
                                 {gdCycle, 10000}});
        EXPECT_EQ(calculator.GetCalcParametersAlthoughAlreadySet(), recalculating);
    }
}

TEST_F(EntryTest, GeneralParametersFollowFromWhatRegistersHold)
{
    VTestCalculator calculator({{Baudrate, 10},
                                {cClockDeviationMax, 0.0015},
                                {cdCAS, 30},
                                {cSamplesPerBit, 8},
                                {pMicroPerCycle, 200000},
                                {gMacroPerCycle, 4000},
                                {gNumberOfStaticSlots, 50},
                                {gdStaticSlot, 60},
                                {gNumberOfMinislots, 90},
                                {gdMinislot, 10},
                                {gdActionPointOffset, 9},
                                {gdMinislotActionPointOffset, 4},
                                {StartOfNITSegment, 3930}});
    calculator.SetCheckForValidParametersDuringCalculation(true);
    EXPECT_FALSE(calculator.ReCalcGeneralProtocolParams(kManualSet));
    calculator.ExpectValues({{gdMacrotick, 1.25},
                             {gdCycle, 5000},
                             {gdSymbolWindow, 25},
                             {gdNIT, 70},
                             {bHasSymbolWindow, 1},
                             {StartOfDynamicSegment, 3005},
                             {pdMaxCycleLengthDeviation, 300}});
    EXPECT_EQ(calculator.Status(OscillatorFrequency), 0x11u);

    calculator.Enter({{pLatestTx, 80}});
    EXPECT_TRUE(calculator.ReCalcGeneralProtocolParams(kManualSet));
    EXPECT_EQ(calculator[LatestDynamicTrStart], 3806);
}

TEST_F(EntryTest, TheLatestTransmissionStartFollowsThePayloadLength)
{
    VTestCalculator calculator = VTestCalculator::Cluster();
    calculator.Parameter(MaxDynamicPayloadLength).Status(kManualSet) |= ParamStatus::FromRegister;
    uint16_t latestTx = 0;
    EXPECT_TRUE(calculator.ReCalc_pLatestTx(kManualSet, 127, latestTx));
    EXPECT_EQ(latestTx, 65);
    calculator.ExpectValues(
        {{MaxDynamicPayloadLength, 127}, {aFrameLengthDynamic, 2633}, {LatestDynamicTrStart, 4682}});
    EXPECT_EQ(calculator.Status(MaxDynamicPayloadLength), 0x03u);

    calculator.Remove(gdMinislot);
    EXPECT_FALSE(calculator.ReCalc_pLatestTx(kManualSet, 0, latestTx));
    EXPECT_EQ(latestTx, 0);
}
} // namespace
