/*
 * Runs the full calculation on variants of one cluster design and checks results that depend on
 * the order of the steps and on what was given beforehand. A given value shifts the balance
 * between minislots and NIT, since both draw on the macroticks that the static segment leaves.
 */
#include "CalculatorTest.h"

namespace
{
using CalcOrderTest = ModuleTest;

// The design has 5000 macroticks, 60 slots of 66, an action point difference of 6 and minislots of 11. That leaves
// 1034 macroticks for the minislots and the NIT, which needs 26.
TEST_F(CalcOrderTest, TheCycleIsSharedBetweenMinislotsAndNIT)
{
    // In the plain case 1034 - 26 = 1008 holds 91 whole minislots of 11, which use 1001, and the
    // NIT gets the other 33. A given NIT of 1030 leaves 4, too few for a minislot, so the action
    // point difference of 6 is given up too: 1030 + 4 + 6 = 1040. An empty optional means that the
    // value must be absent.
    const struct
    {
        const char* mName;
        Values mGiven;
        std::optional<double> mNit;
        std::optional<double> mMinislots;
        std::optional<double> mDynamicSegment;
    } cases[] = {
        {"the search ends on whole minislots", {}, 33, 91, 1001},
        {"a given NIT stays, the segment takes the rest", {{gdNIT, 100}}, 100, 84, 934},
        {"given minislots leave the rest to the NIT", {{gNumberOfMinislots, 50}}, 484, 50, 550},
        {"without minislots the difference goes to the NIT", {{gdNIT, 1030}}, 1040, 0, 0},
        {"the NIT is maximized", {{bMaximizeNIT, 1}, {DesiredMinislots, 50}}, 484, 50, 550},
        {"too many minislots are desired", {{bMaximizeNIT, 1}, {DesiredMinislots, 500}}, 26, 91, 1008},
        {"the first candidate stays when minislots have no length", {{gdMinislot, 0}}, 2, {}, {}},
        {"the NIT would be beyond its range", {{gOffsetCorrectionMax, 500}}, {}, 93, 1023},
        {"the minimum is below the candidate", {{vMaxNIT, 1}}, {}, 93, 1023},
        {"no minimum for any candidate", {{cMicroPerMacroMin, 40}}, {}, 20, 220},
    };
    for (const auto& c : cases)
    {
        const VTestCalculator cluster = VTestCalculator::Cluster(c.mGiven);
        EXPECT_EQ(cluster[gdNIT], c.mNit) << c.mName;
        EXPECT_EQ(cluster[gNumberOfMinislots], c.mMinislots) << c.mName;
        EXPECT_EQ(cluster[LengthOfDynamicSegment], c.mDynamicSegment) << c.mName;
    }
}

TEST_F(CalcOrderTest, WithoutMinislotsTheCorrectionsAreCalculatedInTheNIT)
{
    VTestCalculator::Cluster({{gdNIT, 1030}})
        .ExpectValues({{adActionPointDifference, 0}, {adRemOffsetCalculation, 34}, {adRemRateCalculation, 26}});
}

TEST_F(CalcOrderTest, TheLatestTransmissionStartIsNeverNegative)
{
    // The 91 minislots of the plain design allow 83, which is 8 less. Nine therefore give 1, and 3
    // would give -5 if nothing held the result at 0.
    for (const double minislots : {0, 3, 8})
        EXPECT_EQ(VTestCalculator::Cluster({{gNumberOfMinislots, minislots}})[pLatestTx], 0) << minislots;
    EXPECT_EQ(VTestCalculator::Cluster({{gNumberOfMinislots, 9}})[pLatestTx], 1);
}

TEST_F(CalcOrderTest, AnInexactDivisionLosesNoMacrotick)
{
    // In doubles 3300 / 1.1 comes out just below 3000, so plain truncation would give 2999.
    EXPECT_EQ(VTestCalculator::Cluster({{gdCycle, 3300}, {gdMacrotick, 1.1}})[gMacroPerCycle], 3000);
}

TEST_F(CalcOrderTest, ProposalsLeaveTheSetAloneButForWhatTheSearchClears)
{
    VTestCalculator calculator = VTestCalculator::Cluster();
    calculator.Remove(gdNIT);
    calculator.Enter({{gdStaticSlot, 30}});
    calculator.SetCalcParametersAlthoughAlreadySet(true);
    // In this mode results go to the proposal slots: the static slot keeps its entered 30 beside a
    // proposal of 66.
    calculator.SetCalcProposalValues(true);
    calculator.Calc(kManualSet);

    EXPECT_EQ(calculator[gdStaticSlot], 30);
    EXPECT_EQ(calculator.Proposal(gdStaticSlot), 66);
    EXPECT_FALSE(calculator[gdNIT]);
    EXPECT_FALSE(calculator[adOffsetCorrection]);
    EXPECT_EQ(calculator.Proposal(adOffsetCorrection), 25);
}
} // namespace
