/*
 * Calls single calculation and correction steps on calculators that hold just the inputs a case
 * needs, so that guards, rounding and limits show without the rest of the calculation. A step
 * reads and writes the calculator's parameters: its result goes to the manual set or, in proposal
 * mode, to the proposal slot. Flags set on a calculator stay in force for the steps that follow,
 * so the order within a test matters.
 */
#include "CalculatorTest.h"

#include <cmath>

namespace
{
using CalcStepsTest = ModuleTest;

TEST_F(CalcStepsTest, TheThreeFlagsDecideWhetherAndWhereAStepWrites)
{
    for (int bits = 0; bits < 32; ++bits)
    {
        const bool check = bits & 1, recalculate = bits & 2, propose = bits & 4;
        const bool hasInput = bits & 8, hasTarget = bits & 16;
        SCOPED_TRACE(bits);

        VTestCalculator calculator({{Baudrate, 5}, {gdBit, 7}});
        // Removing clears the status but not the number. With the check off the step still reads 5
        // and gives 1 / 5 = 0.2, and an absent target still reads 7.
        if (!hasInput)
            calculator.Remove(Baudrate);
        if (!hasTarget)
            calculator.Remove(gdBit);
        const uint32_t status = calculator.Status(gdBit);
        calculator.SetCheckForValidParametersDuringCalculation(check);
        calculator.SetCalcParametersAlthoughAlreadySet(recalculate);
        calculator.SetCalcProposalValues(propose);
        calculator.Calc_gdBit(kManualSet);

        // A present target is skipped unless recalculation is on, and an absent input stops the
        // step only when the check is on. The proposal flag has no say in whether the step runs,
        // only in where it writes.
        const bool runs = (recalculate || !hasTarget) && (hasInput || !check);
        EXPECT_EQ(calculator.GetValue(kManualSet, gdBit), runs && !propose ? 0.2 : 7);
        EXPECT_EQ(calculator.Status(gdBit), runs && !propose ? status | 0x05 : status);
        EXPECT_EQ(calculator.Proposal(gdBit), runs && propose ? 0.2 : 0);
        EXPECT_EQ(calculator.Parameter(gdBit).HasFlag(ParamFlags::ProposalValid), runs && propose);
    }
}

TEST_F(CalcStepsTest, AFailedGuardLeavesTheTargetAbsent)
{
    for (const double baudrate : {0.0, -5.0, double{NAN}})
    {
        VTestCalculator calculator({{Baudrate, baudrate}});
        calculator.Calc_gdBit(kManualSet);
        EXPECT_FALSE(calculator[gdBit]) << baudrate;
    }
    // These steps report a failed guard through their return value. A deviation of 1 turns 1 -
    // cClockDeviationMax into zero, and a macrotick of 0 is no use as a divisor either.
    EXPECT_FALSE(VTestCalculator({{cClockDeviationMax, 1}}).Calc_pRateCorrectionOut(kManualSet));
    EXPECT_FALSE(VTestCalculator({{cClockDeviationMax, 1}}).Calc_gdActionPointOffset(kManualSet));
    EXPECT_FALSE(VTestCalculator({{gdMacrotick, 0}}).Calc_gdActionPointOffset(kManualSet));
    EXPECT_FALSE(VTestCalculator({{cClockDeviationMax, -1}}).Calc_gdWakeupSymbolRxIdle(kManualSet));
}

TEST_F(CalcStepsTest, LimitsApplyInTheirOrderToValuesAndToProposals)
{
    // Where the limits cross, with 12 as minimum and 9 as maximum, the one applied last wins: the
    // minimum for the action point offset, the maximum for the start sequence. Without limits the
    // results are 11 and 10.
    const struct
    {
        Values mLimits;
        double mActionPoint;
        double mStartSequence;
    } cases[] = {
        {{}, 11, 10},
        {{{cMaxActionPointOffset, 9}, {cMaxTSSTransmitter, 9}}, 9, 9},
        {{{cMinActionPointOffset, 12}, {cMinTSSTransmitter, 12}}, 12, 12},
        {{{cMinActionPointOffset, 12}, {cMaxActionPointOffset, 9}, {cMinTSSTransmitter, 12}, {cMaxTSSTransmitter, 9}},
         12,
         9},
    };
    for (const auto& c : cases)
    {
        VTestCalculator calculator = VTestCalculator::Cluster();
        // An absent limit does not count, whatever its slot holds.
        calculator.Enter({{cMaxActionPointOffset, 1}, {gdActionPointOffset, 3}, {gdTSSTransmitter, 3}});
        calculator.Remove(cMaxActionPointOffset);
        calculator.Enter(c.mLimits);
        calculator.SetCalcParametersAlthoughAlreadySet(true);
        // Proposals come first, while the set still holds the entered 3s; the second pass then
        // overwrites them.
        for (const bool propose : {true, false})
        {
            calculator.SetCalcProposalValues(propose);
            EXPECT_TRUE(calculator.Calc_gdActionPointOffset(kManualSet));
            EXPECT_TRUE(calculator.Calc_gdTSSTransmitter(kManualSet));
        }
        EXPECT_EQ(calculator.Proposal(gdActionPointOffset), c.mActionPoint);
        EXPECT_EQ(calculator.Proposal(gdTSSTransmitter), c.mStartSequence);
        calculator.ExpectValues({{gdActionPointOffset, c.mActionPoint}, {gdTSSTransmitter, c.mStartSequence}});
    }
}

TEST_F(CalcStepsTest, TheERayKnowsFourBaudRates)
{
    const std::pair<double, std::optional<double>> cases[] = {
        {1.25, 0.1}, {2.5, 0.05}, {5, 0.025}, {10, 0.025}, {7.5, {}}};
    for (const auto& [baudrate, microtick] : cases)
    {
        VTestCalculator calculator({{Baudrate, baudrate}});
        calculator.Calc_pdMicrotick(kManualSet);
        EXPECT_EQ(calculator[pdMicrotick], microtick) << baudrate;
    }
}

TEST_F(CalcStepsTest, TheMicroticksOfACycleGiveItsLengthBack)
{
    // 1001 us are 37537.5 microticks, and 37537 of them only 1000.99 us.
    VTestCalculator calculator({{gdCycle, 1001}, {pdMicrotick, 2.0 / 75}});
    EXPECT_TRUE(calculator.Calc_pMicroPerCycle(kManualSet));
    EXPECT_EQ(calculator[pMicroPerCycle], 37538);

    // The search for a better count ends even where its candidates wrap around.
    calculator.Enter({{pMicroPerCycle, 0xFFFFFFFE}, {pdMicrotick, 1e300}});
    // Both flags are needed: the target is present and would be skipped, and the result is read as
    // a proposal. No count of microticks this long multiplies back to 1001 us, so a search that
    // stopped only on a match would not end.
    calculator.SetCalcParametersAlthoughAlreadySet(true);
    calculator.SetCalcProposalValues(true);
    EXPECT_TRUE(calculator.Calc_pMicroPerCycle(kManualSet));
    EXPECT_EQ(calculator.Proposal(pMicroPerCycle), 0);
}

TEST_F(CalcStepsTest, TheCycleLengthIsRoundedUpWhenCalculatedAndToTheNearestWhenCorrected)
{
    // 1.375 * 3636 = 4999.5 goes to 5000 either way. The second macrotick makes the product
    // 4999.4, which rounding up takes to 5000 and rounding to the nearest to 4999.
    for (const auto& [macrotick, corrected] : {std::pair{1.375, 5000}, {4999.4 / 3636, 4999}})
    {
        VTestCalculator calculator({{gMacroPerCycle, 3636}});
        calculator.Calc_gdCycle(kManualSet);
        EXPECT_FALSE(calculator[gdCycle]) << "needs its inputs even without the check flag";

        calculator.Enter({{gdMacrotick, macrotick}});
        calculator.Calc_gdCycle(kManualSet);
        EXPECT_EQ(calculator[gdCycle], 5000);

        // Starting from 0x03 shows that the bit 0x04 is added only when the correction changes the
        // value.
        calculator.Parameter(gdCycle).Status(kManualSet) = 0x03;
        calculator.Correct_gdCycle(kManualSet);
        EXPECT_EQ(calculator[gdCycle], corrected);
        EXPECT_EQ(calculator.Status(gdCycle), corrected == 5000 ? 0x03u : 0x07u);
    }
}

TEST_F(CalcStepsTest, TheBaudRateFollowsTheBitDurationEvenWhenPresent)
{
    // Eight microticks of 0.02509 us make a bit of 0.20072 us, or about 4.98 MBit/s, which ends as
    // 5.
    VTestCalculator calculator({{Baudrate, 10}, {pdMicrotick, 0.02509}, {BitDuration, 8}});
    calculator.Calc_Baudrate(kManualSet);
    EXPECT_EQ(calculator[Baudrate], 5);
}

TEST_F(CalcStepsTest, FewSyncNodesMakeTheCorrectionDelayNumeratorNegative)
{
    // (4 - 10) * 110 + 500 = -160, and -160 / 40 + 1 = -3. (4 * 170 + 1300) / 40 = 49.5.
    VTestCalculator calculator({{gSyncNodeMax, 4}, {pMicroPerMacroNom, 40}});
    calculator.InitManual(1, 3);
    calculator.Calc_ControllerSpecificParam(kManualSet);
    // The delay is held in 16 bits, so -3 reads as 65536 - 3 = 65533.
    calculator.ExpectValues({{ContrCorrDelay, 65533}, {ContrMinNIT, 50}, {gSyncNodeMax, 4}});
}

TEST_F(CalcStepsTest, AnOverfullCycleGivesANegativeNumberOfMinislotsCutTo16Bits)
{
    // 2475 - 40 * 60 - 100 = -25, and -25 / 10 is cut toward zero to -2, which reads as 65536 - 2
    // = 65534.
    VTestCalculator calculator(
        {{gMacroPerCycle, 2475}, {gdStaticSlot, 40}, {gNumberOfStaticSlots, 60}, {gdNIT, 100}, {gdMinislot, 10}});
    EXPECT_TRUE(calculator.Calc_gNumberOfMinislots(kManualSet));
    EXPECT_EQ(calculator[gNumberOfMinislots], 65534);
}

TEST_F(CalcStepsTest, AnActionPointDifferenceThatCannotBeCorrectedIsKept)
{
    VTestCalculator calculator({{adActionPointDifference, 4}});
    calculator.SetCheckForValidParametersDuringCalculation(true);
    EXPECT_FALSE(calculator.Correct_DynamicSegOffs(kManualSet));
    EXPECT_EQ(calculator[adActionPointDifference], 4);

    // 3 - 5 = -2 is corrected to 0. The second call finds nothing to change and returns false, so
    // the result tells of a change and not of success.
    calculator.Enter({{gdActionPointOffset, 3}, {gdMinislotActionPointOffset, 5}});
    EXPECT_TRUE(calculator.Correct_DynamicSegOffs(kManualSet));
    EXPECT_EQ(calculator[adActionPointDifference], 0);
    EXPECT_FALSE(calculator.Correct_DynamicSegOffs(kManualSet));
}

TEST_F(CalcStepsTest, TheShortestMacrotickNeedsACorrectionPhase)
{
    VTestCalculator calculator({{pMicroPerCycle, 200000},
                                {pRateCorrectionOut, 600},
                                {gMacroPerCycle, 5000},
                                {pOffsetCorrectionOutMin, 160},
                                {_gOffsetCorrectionStart, 5000}});
    calculator.Calc_cMicroPerMacroMin(kManualSet);
    EXPECT_FALSE(calculator[cMicroPerMacroMin]);

    // A start at 5000 leaves no macroticks for the correction phase to divide by. From 4968 there
    // are 32: (200000 - 600) / 5000 = 39.88, less 160 / 32 = 5.
    calculator.Enter({{_gOffsetCorrectionStart, 4968}});
    calculator.Calc_cMicroPerMacroMin(kManualSet);
    calculator.ExpectValues({{cMicroPerMacroMin, 39.88 - 5}});
}
} // namespace
