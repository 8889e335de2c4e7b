/*
 * Checks how a set of parameters is tested against its constraints and ranges, and how violations
 * are worded and reported. Typically a test calculates a consistent cluster, changes a value or
 * two afterwards and runs DoParameterConstraintsCheck, which stores a text in a violated
 * parameter. That check is not read-only: it can clear inactive parameters and recalculate, and it
 * ends with the calculation flags off, so the helpers freeze the cluster first or work on a copy.
 * Expected texts are compared literally, down to spaces and decimals.
 */
#include "CalculatorTest.h"

#include <gmock/gmock.h>

#include <cmath>

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace
{
class ConstraintsTest : public ModuleTest
{
protected:
    /// A calculated cluster in which the check neither clears nor recalculates anything before it looks at it.
    static VTestCalculator Frozen(const Values& changes, int controllerType = 5, int specMode = 1)
    {
        // The order counts. The cluster is calculated without the changes, so that derived values
        // keep fitting the design; then everything is marked active, which keeps the check from
        // clearing it. The changes come last and can therefore overrule bMaximizeNIT as well.
        VTestCalculator calculator = VTestCalculator::Cluster({}, controllerType, 0, specMode);
        for (VProtocolParam& param : calculator.Parameters())
            param.mFlags |= ParamFlags::Active;
        calculator.Enter({{bMaximizeNIT, 1}});
        calculator.Enter(changes);
        return calculator;
    }

    static bool CheckAll(VTestCalculator& calculator, bool report = false)
    {
        return calculator.DoParameterConstraintsCheck(kManualSet, report, true, true, true, true);
    }

    // Takes its calculator by value, since the check alters it and the caller's must stay as it
    // was. An empty result means that nothing was found against id. With analysis off the fourth
    // group of constraints is left out.
    static std::string Violation(VTestCalculator calculator, ParamId id, bool analysis = true)
    {
        calculator.DoParameterConstraintsCheck(kManualSet, false, true, true, true, analysis);
        return calculator.Parameter(id).mViolationText;
    }

    // An empty label stands for a constraint of the general kind, which carries no number.
    static std::string Header(const std::string& label)
    {
        return label.empty() ? "General FlexRay Constraint:\n   "
                             : "Constraint " + label + " (FlexRay Spec. 2.1 Rev. A):\n   ";
    }
};

TEST_F(ConstraintsTest, ACalculatedClusterMeetsEveryBoundAndTheFlagsEndOff)
{
    VTestCalculator frozen = Frozen({});
    CheckAll(frozen);
    // The text of a formula constraint ends with its bound, as in " = [66]", and a range fault has
    // none, so just the formulas are judged here.
    for (const VProtocolParam& param : frozen.Parameters())
        EXPECT_THAT(param.mViolationText, Not(HasSubstr(" = ["))) << param.mName;

    VTestCalculator calculator = VTestCalculator::Cluster();
    calculator.SetCalcParametersAlthoughAlreadySet(true);
    calculator.SetCalcProposalValues(true);
    EXPECT_TRUE(CheckAll(calculator));
    EXPECT_FALSE(calculator[LineLength]) << "inactive parameters are cleared";

    EXPECT_FALSE(calculator.GetCalcParametersAlthoughAlreadySet());
    calculator.Remove(Baudrate);
    // Baudrate keeps its 10 in the slot although it is absent. The step yields 1 / 10 = 0.1 in the
    // set only if the input check and the proposal mode are both off.
    calculator.Remove(gdBit);
    calculator.Calc_gdBit(kManualSet);
    EXPECT_EQ(calculator[gdBit], 0.1) << "no input check and no proposal mode";
}

TEST_F(ConstraintsTest, EachConstraintCatchesAValueJustBeyondItsBound)
{
    // The changed value is not always the one blamed: gdCycle = 5006 over 5000 macroticks gives
    // 1.0012 and is reported at gdMacrotick, and gdNIT = 34 makes the sum 3960 + 1001 + 6 + 34 =
    // 5001 at gMacroPerCycle. Labels repeat, such as 15 for gdStaticSlot and
    // adRemOffsetCalculation, so a row needs the id as well.
    const struct
    {
        Values mChanges;
        ParamId mViolated;
        std::string mLabel;
        // Compared as text, so the form matters: some parameters print as whole numbers and others
        // with six decimals.
        std::string mBound;
    } cases[] = {
        {{{nStarPath, 3}}, nStarPath, "", "2"},
        {{{LineLength, 49}}, LineLength, "", "48"},
        {{{cdCASRxLowMin, 30}}, cdCASRxLowMin, "1", "29"},
        {{{gdMaxPropagationDelay, 1.2}}, gdMaxPropagationDelay, "3", "1.140000"},
        {{{gAssumedPrecision, 1.7}}, gAssumedPrecision, "4a", "1.740000"},
        {{{gAssumedPrecision, 4.2}}, gAssumedPrecision, "4b", "4.130000"},
        {{{cdMinMTNom, 1.5}}, gdMacrotick, "5a", "1.500000"},
        {{{cdMaxMTNom, 0.5}}, gdMacrotick, "5b", "0.500000"},
        {{{cMicroPerMacroNomMin, 41}}, gdMacrotick, "6", "1.025000"},
        {{{aFrameLengthStatic, 10}}, gdMacrotick, "7", "0.998500"},
        {{{gdMaxInitializationError, 1.190074}}, gdMaxInitializationError, "8a", "1.190075"},
        {{{gdMaxInitializationError, 4.2}}, gAssumedPrecision, "8b", "4.200000"},
        {{{pdAcceptedStartupRange, 213}}, pdAcceptedStartupRange, "9", "214"},
        {{{pClusterDriftDamping, 3}}, pClusterDriftDamping, "10", "2"},
        {{{gdActionPointOffset, 4}}, gdActionPointOffset, "11", "5"},
        {{{gdActionPointOffset, 10}}, gdActionPointOffset, "12", "11"},
        {{{gdMinislotActionPointOffset, 4}}, gdMinislotActionPointOffset, "13", "5"},
        {{{gdMinislot, 10}}, gdMinislot, "14", "11"},
        {{{gdStaticSlot, 65}}, gdStaticSlot, "15", "66"},
        {{{bHasSymbolWindow, 1}}, gdSymbolWindow, "16", "29"},
        {{{gdCycle, 5006}}, gdMacrotick, "17", "1.001200"},
        {{{gdNIT, 34}}, gMacroPerCycle, "18", "5001"},
        {{{pMicroPerCycle, 200001}}, pMicroPerCycle, "19a", "200000"},
        {{{gdNIT, 4869}}, pMicroPerCycle, "19b", "200040"},
        {{{gdDynamicSlotIdlePhase, 0}}, gdDynamicSlotIdlePhase, "20", "1"},
        {{{gNumberOfMinislots, 90}}, gNumberOfMinislots, "21", "91"},
        {{{pRateCorrectionOut, 602}}, pRateCorrectionOut, "22", "601"},
        {{{gOffsetCorrectionMax, 5.26}}, gOffsetCorrectionMax, "23", "5.270000"},
        {{{gOffsetCorrectionMax, 12.156501}}, gOffsetCorrectionMax, "24", "12.156500"},
        {{{adOffsetCorrection, 24}}, adOffsetCorrection, "17", "25"},
        {{{gOffsetCorrectionStart, 4976}}, gOffsetCorrectionStart, "26", "4975"},
        {{{adRemOffsetCalculation, 2}}, adRemOffsetCalculation, "15", "1"},
        {{{adRemOffsetCalculation, 0}}, adRemOffsetCalculation, "16", "1"},
        {{{adRemRateCalculation, 2}}, adRemRateCalculation, "18", "1"},
        {{{gdNIT, 25}}, gdNIT, "27", "26"},
        {{{pExternRateCorrection, 602}}, pExternRateCorrection, "28", "601"},
        {{{pExternOffsetCorrection, 488}}, pExternOffsetCorrection, "29", "487"},
        {{{pOffsetCorrectionOut, 488}}, pOffsetCorrectionOut, "25", "487"},
        {{{pdMaxDrift, 602}}, pdMaxDrift, "30", "601"},
        {{{pdListenTimeout, 401203}}, pdListenTimeout, "31", "401202"},
        {{{pDecodingCorrection, 53}}, pDecodingCorrection, "32", "52"},
        {{{pMacroInitialOffset_A, 14}}, pMacroInitialOffset_A, "33", "13"},
        {{{pMacroInitialOffset_B, 12}}, pMacroInitialOffset_B, "33", "13"},
        {{{pMicroInitialOffset_A, 19}}, pMicroInitialOffset_A, "34", "18"},
        {{{pMicroInitialOffset_B, 17}}, pMicroInitialOffset_B, "34", "18"},
        {{{gdBitMin, 0.00112}}, pMicroInitialOffset_A, "35", "18"},
        {{{gdBitMin, 0.00112}}, pMicroInitialOffset_B, "35", "18"},
        {{{pLatestTx, 84}}, pLatestTx, "36", "83"},
        {{{gdTSSTransmitter, 9}}, gdTSSTransmitter, "37", "10"},
        {{{gdCASRxLowMax, 90}}, gdCASRxLowMax, "38", "89"},
        {{{gdWakeupSymbolTxIdle, 179}}, gdWakeupSymbolTxIdle, "39", "180"},
        {{{gdWakeupSymbolTxLow, 59}}, gdWakeupSymbolTxLow, "40", "60"},
        {{{gdWakeupSymbolRxIdle, 58}}, gdWakeupSymbolRxIdle, "41", "59"},
        {{{gdWakeupSymbolRxLow, 50}}, gdWakeupSymbolRxLow, "42", "51"},
        {{{gdWakeupSymbolRxWindow, 300}}, gdWakeupSymbolRxWindow, "43", "301"},
        {{{gOffsetCorrectionStart, 4967}, {adOffsetCorrection, 33}}, gOffsetCorrectionStart, "", "4968"},
        {{{gOffsetCorrectionStart, 5000}, {adOffsetCorrection, 0}}, gOffsetCorrectionStart, "", "4999"},
    };
    for (const auto& c : cases)
    {
        const VTestCalculator calculator = Frozen(c.mChanges);
        const std::string text = Violation(calculator, c.mViolated);
        EXPECT_THAT(text, StartsWith(Header(c.mLabel) + calculator.GetParameterName(c.mViolated) + "["));
        EXPECT_THAT(text, EndsWith(" = [" + c.mBound + "]"));
        EXPECT_THAT(text, Not(HasSubstr("{")));
    }
}

TEST_F(ConstraintsTest, AStaticSlotThatIsTooShortForItsFrameIsReported)
{
    // The entered 30 survives the calculation because present values are kept. The bound is 2 * 11
    // + ceil((413 + 11) * 0.10015 / 0.9985) = 22 + 43 = 65.
    VTestCalculator calculator = VTestCalculator::Cluster({{gdStaticSlot, 30}});
    calculator.SetThreshold(VWriteLevelFilter::kLevelError);

    EXPECT_FALSE(calculator.DoParameterConstraintsCheck(kManualSet, true, false, true, true, false));
    EXPECT_EQ(TakeOutputTexts(),
              (Texts{"FlexRay CC values from FIBEX database:",
                     "ERROR: General FlexRay Constraint:\n   gdStaticSlot[30] >= 2 * gdActionPointOffset[11] + ceil( "
                     "((aFrameLengthStatic[413] + cChannelIdleDelimiter[11]) * gdBitMax[0.100150]) / "
                     "(gdMacrotick[1.000000] * (1 - cClockDeviationMax[0.001500])) ) = [65]"}));
    EXPECT_TRUE(calculator.IsConstraintViolated(kManualSet, gdStaticSlot));
    EXPECT_FALSE(calculator.IsConstraintViolated(kDatabaseSet, gdStaticSlot));
}

TEST_F(ConstraintsTest, WithoutMinislotsNoLatestTransmissionStartPasses)
{
    // 75 slots of 66 take 4950 of the 5000 macroticks, and what remains is too little for a
    // transmission start above 0. The given pLatestTx = 1 is therefore beyond its bound.
    const Values fullCycle = {{gNumberOfStaticSlots, 75}, {pLatestTx, 1}};
    EXPECT_THAT(Violation(VTestCalculator::Cluster(fullCycle), pLatestTx), EndsWith(" = [0]"));
}

TEST_F(ConstraintsTest, TheStaticSegmentAloneIsCheckedOnlyWhenTheCycleCannotBeSummedUp)
{
    // With three values alone the sum over the cycle lacks its other terms. 40 * 100 = 4000 fails
    // because the comparison is strict.
    VTestCalculator calculator({{gMacroPerCycle, 4000}, {gdStaticSlot, 40}, {gNumberOfStaticSlots, 100}});
    EXPECT_EQ(Violation(calculator, gMacroPerCycle),
              Header("") + "gMacroPerCycle[4000] > gdStaticSlot[40] * gNumberOfStaticSlots[100] = [4000]");

    // Here 50 * 100 = 5000 fills the cycle exactly and the full sum is met. The strict check of
    // the static segment would fail on the same numbers, so an empty text proves that it was left
    // out.
    const VTestCalculator summedUp = Frozen({{gdStaticSlot, 50},
                                             {gNumberOfStaticSlots, 100},
                                             {gNumberOfMinislots, 0},
                                             {gdNIT, 0},
                                             {adActionPointDifference, 0}});
    EXPECT_EQ(Violation(summedUp, gMacroPerCycle), "");
}

TEST_F(ConstraintsTest, RoundedComparisonsForgiveTheLastPlacesButNotANaN)
{
    EXPECT_EQ(Violation(Frozen({{gdMaxPropagationDelay, 1.1400009}}), gdMaxInitializationError), "");
    // 12.1565004 rounds to the bound of 12.156500, while the 12.156501 in the table above is
    // caught.
    EXPECT_EQ(Violation(Frozen({{gOffsetCorrectionMax, 12.1565004}}), gOffsetCorrectionMax), "");
    EXPECT_EQ(Violation(Frozen({{gdCycle, 5004}}), gdMacrotick), "");
    // Comparisons with NaN are false, so a check that looked for a violation by greater or less
    // would let it pass.
    EXPECT_THAT(Violation(Frozen({{gdMaxInitializationError, NAN}}), gdMaxInitializationError),
                StartsWith(Header("8a")));
}

TEST_F(ConstraintsTest, OnlyTheChannelsOfTheNodeAreChecked)
{
    // The bit of value 1 selects channel A and that of value 2 channel B. The -1 stands for an
    // absent pChannels, and as all its bits are set, the expectations below then demand that both
    // channels are checked, unlike with a present 0.
    for (const int mask : {0, 1, 2, 3, -1})
    {
        VTestCalculator calculator =
            Frozen({{pMacroInitialOffset_A, 20}, {pMicroInitialOffset_B, 20}, {pChannels, mask < 0 ? 0 : mask}});
        if (mask < 0)
            calculator.Remove(pChannels);
        CheckAll(calculator);
        EXPECT_EQ(calculator.IsConstraintViolated(kManualSet, pMacroInitialOffset_A), (mask & 1) != 0) << mask;
        EXPECT_EQ(calculator.IsConstraintViolated(kManualSet, pMicroInitialOffset_B), (mask & 2) != 0) << mask;
    }
}

TEST_F(ConstraintsTest, EachSelectorBringsItsOwnConstraintsAndRanges)
{
    // For each selector a failed constraint, then values that are only out of range.
    const Values faults[] = {
        {{LineLength, 49}},
        {{cdCASRxLowMin, 30}, {gSyncNodeMax, 16}},
        {{pdMaxDrift, 602}, {pWakeupPattern, 64}, {pdStarDelay, 0.8}},
        {{gAssumedPrecision, 4.2}, {aFrameLengthStatic, 85}},
    };
    // The round with -1 selects nothing and has to succeed in spite of all the faults.
    for (int selected = -1; selected < 4; ++selected)
    {
        VTestCalculator calculator = Frozen({});
        // All faults are present in each round, so a group that looked beyond its own constraints
        // would mark a parameter of another.
        for (const Values& values : faults)
            calculator.Enter(values);
        EXPECT_EQ(calculator.DoParameterConstraintsCheck(kManualSet, false, selected == 0, selected == 1, selected == 2,
                                                         selected == 3),
                  selected < 0);
        for (int selector = 0; selector < 4; ++selector)
        {
            for (const auto& [id, value] : faults[selector])
                EXPECT_EQ(calculator.IsConstraintViolated(kManualSet, id), selector == selected)
                    << selected << calculator.GetParameterName(id);
        }
    }
}

TEST_F(ConstraintsTest, ARangeFaultAloneFailsAndTheReportTellsWhereValuesCameFrom)
{
    VTestCalculator calculator = VTestCalculator::Cluster({{gSyncNodeMax, 16}});
    // This level also lets through the lines that tell a calculated value, such as gdNIT, from an
    // entered one, such as pWakeupPattern.
    calculator.SetThreshold(VWriteLevelFilter::kLevelOrigin);
    EXPECT_FALSE(CheckAll(calculator, true));

    const Texts report = TakeOutputTexts();
    EXPECT_THAT(report, testing::Contains(EndsWith("ERROR: 2 <= gSyncNodeMax[16] <= 15")));
    EXPECT_THAT(report, testing::Contains(HasSubstr("gdNIT has been calculated to")));
    EXPECT_THAT(report, testing::Contains(HasSubstr("pWakeupPattern has been set to")));
    EXPECT_THAT(report, testing::Each(Not(HasSubstr("gdCycle has been set to"))));
    EXPECT_THAT(report, testing::Each(Not(HasSubstr("cClockDeviationMax has"))));
}

TEST_F(ConstraintsTest, FormulasFollowTheSpecificationModeAndTheController)
{
    // Controller type 2 with specification mode 0 asks for a NIT of at least ContrMinNIT = 133,
    // where the plain cluster above needs just 26. The entered 132 is thus one too few.
    const VTestCalculator general = Frozen({{gdNIT, 132}, {pdMaxDrift, 600}, {gdWakeupSymbolRxLow, 50}}, 2, 0);
    EXPECT_EQ(Violation(general, gdNIT), Header("") + "gdNIT[132] >= ContrMinNIT[133] = [133]");
    EXPECT_EQ(Violation(general, pdMaxDrift), Header("") + "pdMaxDrift[600] = pRateCorrectionOut[601] = [601]");
    EXPECT_EQ(Violation(general, gdWakeupSymbolRxLow),
              "gdWakeupSymbolRxLow[50] = floor( (gdWakeupSymbolTxLow[60] * gdBitMin[0.099850] - (nStarPath[1] * "
              "dStarTruncation[0.400000] + dBDRxia[0.450000])) / gdBitMax[0.100150] ) = [51]");

    std::string text = "before ";
    // The function appends to the text it is given. The right side is 5000 - (3960 + 1001 + 6 + 0)
    // = 33, which the NIT meets exactly, so the formula is written even without a violation.
    Frozen({}).GetFormula_gdNIT_max(kManualSet, text);
    EXPECT_EQ(text, "before " + Header("") +
                        "gdNIT[33] <= gMacroPerCycle[5000] - (gdStaticSlot[66] * gNumberOfStaticSlots[60] + "
                        "gdMinislot[11] * gNumberOfMinislots[91] + adActionPointDifference[6] + gdSymbolWindow[0])");
}

TEST_F(ConstraintsTest, ExtremeValuesEndWithoutTrouble)
{
    const VTestCalculator cluster = Frozen({{bMaximizeNIT, 0}});
    // 4294967294 is 2^32 - 2, at the edge of 32 bits, and 1e300 is beyond any built-in integer.
    // Each value goes into all parameters at once, so the check meets it in limits and divisors
    // too.
    for (const double extreme : {0.0, -1.0, 4294967294.0, 1e300, double{NAN}})
    {
        VTestCalculator calculator = cluster;
        for (const VProtocolParam& param : cluster.Parameters())
            calculator.SetValue(kManualSet, param.mId, extreme);
        EXPECT_FALSE(CheckAll(calculator)) << extreme;
    }
}
} // namespace
