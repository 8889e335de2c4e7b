/*
 * Checks one parameter set against the constraint formulas and against the ranges of the selected
 * parameter groups. DoParameterConstraintsCheck first lets the calculator fill in what is not set,
 * then switches it to proposals, so that the Calc_ methods deliver bounds beside the values under
 * test. CheckConstraints walks the table from Constraints() in order and compares each applicable
 * value with the bound in its proposal slot; DoParameterRangeCheck follows. The calculation
 * switches and the recorded violations are state of the calculator that these steps share, so the
 * order of the calls in DoParameterConstraintsCheck matters.
 */
#include "ANLYZ/FlexRay/TDMACalculator/FlexRayTDMACalculator.h"
#include "QzFrameworks/BusSystem/FlexRayConstants.h"

#include <cmath>

using enum ParamId;

namespace
{

/// A constraint is looked at when all of its conditions hold.
enum Condition : uint32_t
{
    kDesign = 0x01,
    kCluster = 0x02,
    kNode = 0x04,
    kAnalysis = 0x08,
    // A mask can only ask for bits that are set, so rows meant for a run without analysis values
    // need a bit of their own. Exactly one of kAnalysis and kNoAnalysis is set per run;
    // gdStaticSlot has a row for either case.
    kNoAnalysis = 0x10,
    // The two channel bits come from pChannels and make the rows of the _A or _B parameters drop
    // out when that channel is not in use.
    kChannelA = 0x20,
    kChannelB = 0x40,
    /// The bound of the constraint before could not be calculated.
    kFallback = 0x80,
};

// The comparisons say when a constraint is met, so a value that is not a number fails them all.

bool Equal(double value, double bound)
{
    // Compares without any tolerance, so it suits bounds that the formula reproduces exactly;
    // gdMacrotick has a row that uses EqualToThreePlaces instead.
    return value == bound;
}

bool AtLeast(double value, double bound)
{
    return value >= bound;
}

bool AtMost(double value, double bound)
{
    return value <= bound;
}

bool Above(double value, double bound)
{
    // Strict, as is Below: a value that equals the bound does not meet the constraint.
    return value > bound;
}

bool Below(double value, double bound)
{
    return value < bound;
}

bool EqualToThreePlaces(double value, double bound)
{
    // Both sides are cut off, not rounded, after the third decimal place. 1.2341 and 1.2349 both
    // become 1.234 and count as equal, while 1.2349 and 1.2351 become 1.234 and 1.235 and do not,
    // although they lie closer together.
    return std::floor(value * 1e3) / 1e3 == std::floor(bound * 1e3) / 1e3;
}

bool AtLeastToSixPlaces(double value, double bound)
{
    // Cutting off both sides forgives a shortfall beyond the sixth place: 2.0000001 meets a bound
    // of 2.0000009, because both become 2.000000.
    return std::floor(value * 1e6) / 1e6 >= std::floor(bound * 1e6) / 1e6;
}

bool AtMostRoundedToSixPlaces(double value, double bound)
{
    // Rounds where AtLeastToSixPlaces cuts off. Against a bound of 3, the value 3.0000004 becomes
    // 3.000000 and passes, but 3.0000006 becomes 3.000001 and fails.
    return RoundHalfUp(value * 1e6) / 1e6 <= RoundHalfUp(bound * 1e6) / 1e6;
}

} // namespace

// One row of the constraint table: when it applies, which parameter it tests, how value and bound
// compare, and which pair of methods supplies the bound and the text for a violation. The two
// method pointers must belong to the same formula, or the message would explain a different bound
// from the one tested.
struct VFlexRayTDMACalculator::TConstraint
{
    // Condition bits that must all hold; further bits that hold in the run do no harm.
    uint32_t mConditions;
    // Names both the value under test and the proposal slot from which the bound is read, so
    // mCalcBound has to write its result for this same parameter.
    ParamId mParameter;
    bool (*mIsMet)(double value, double bound);
    // Returns false when no bound could be calculated; the row then counts neither as met nor as
    // violated, and it enables a kFallback row directly behind it.
    bool (VFlexRayTDMACalculator::*mCalcBound)(bool set);
    void (VFlexRayTDMACalculator::*mGetFormula)(bool set, std::string& text) const;
};

/// In the order of evaluation: a parameter is charged with the first constraint that it fails.
std::span<const VFlexRayTDMACalculator::TConstraint> VFlexRayTDMACalculator::Constraints()
{
    using C = VFlexRayTDMACalculator;
    // The order of the rows is part of the behaviour. Moving a row can change which violation a
    // parameter is charged with, since later rows for the same parameter are skipped after a
    // failure. The kFallback row for gMacroPerCycle has to stay directly behind the row it stands
    // in for. The table is static, so the returned span stays valid after the call.
    static constexpr TConstraint kConstraints[] = {
        {kDesign, nStarPath, AtMost, &C::Calc_vNumStars_Max, &C::GetFormula_vNumStars_Max},
        {kDesign, LineLength, AtMost, &C::Calc_vLineLength_Max, &C::GetFormula_vLineLength_Max},
        {kCluster, cdCASRxLowMin, Equal, &C::Calc_cdCASRxLowMin, &C::GetFormula_cdCASRxLowMin},
        {kAnalysis, gdMaxPropagationDelay, Equal, &C::Calc_gdMaxPropagationDelay, &C::GetFormula_gdMaxPropagationDelay},
        {kAnalysis, gAssumedPrecision, AtLeast, &C::Calc_gAssumedPrecision_Min2, &C::GetFormula_gAssumedPrecision_Min2},
        {kAnalysis, gAssumedPrecision, AtMost, &C::Calc_gAssumedPrecision_Max2, &C::GetFormula_gAssumedPrecision_Max2},
        {kCluster, gdMacrotick, AtLeast, &C::Calc_gdMacrotick_Min3, &C::GetFormula_gdMacrotick_Min3},
        {kCluster, gdMacrotick, AtMost, &C::Calc_gdMacrotick_Max3, &C::GetFormula_gdMacrotick_Max3},
        {kCluster, gdMacrotick, AtLeast, &C::Calc_gdMacrotick_Min, &C::GetFormula_gdMacrotick_Min},
        {kCluster, gdMacrotick, AtMost, &C::Calc_gdMacrotick_Max, &C::GetFormula_gdMacrotick_Max},
        {kCluster | kAnalysis, gdMaxInitializationError, AtLeastToSixPlaces, &C::Calc_gdMaxInitializationError,
         &C::GetFormula_gdMaxInitializationError},
        {kAnalysis, gAssumedPrecision, AtLeast, &C::Calc_gAssumedPrecision_Min, &C::GetFormula_gAssumedPrecision_Min},
        {kNode, pdAcceptedStartupRange, AtLeast, &C::Calc_pdAcceptedStartupRange,
         &C::GetFormula_pdAcceptedStartupRange},
        {kNode, pClusterDriftDamping, AtMost, &C::Calc_pClusterDriftDamping, &C::GetFormula_pClusterDriftDamping},
        {kCluster | kAnalysis, gdActionPointOffset, AtLeast, &C::Calc_gdActionPointOffset_Lazy,
         &C::GetFormula_gdActionPointOffset_Lazy},
        {kCluster | kAnalysis, gdActionPointOffset, AtLeast, &C::Calc_gdActionPointOffset,
         &C::GetFormula_gdActionPointOffset},
        {kCluster | kAnalysis, gdMinislotActionPointOffset, AtLeast, &C::Calc_gdMinislotActionPointOffset,
         &C::GetFormula_gdMinislotActionPointOffset},
        {kCluster | kAnalysis, gdMinislot, AtLeast, &C::Calc_gdMinislot, &C::GetFormula_gdMinislot},
        {kCluster | kAnalysis, gdStaticSlot, AtLeast, &C::Calc_gdStaticSlot, &C::GetFormula_gdStaticSlot},
        {kCluster | kAnalysis, gdSymbolWindow, AtLeast, &C::Calc_gdSymbolWindow, &C::GetFormula_gdSymbolWindow},
        {kCluster | kNoAnalysis, gdStaticSlot, AtLeast, &C::Calc_gdStaticSlot_Min, &C::GetFormula_gdStaticSlot_Min},
        {kCluster, gdMacrotick, EqualToThreePlaces, &C::Calc_gdMacrotick_Min2, &C::GetFormula_gdMacrotick_Min2},
        {kCluster, gMacroPerCycle, Equal, &C::Calc_gMacroPerCycle_Check, &C::GetFormula_gMacroPerCycle_Check},
        {kCluster | kFallback, gMacroPerCycle, Above, &C::Calc_gMacroPerCycle_Check2,
         &C::GetFormula_gMacroPerCycle_Check2},
        {kNode, pMicroPerCycle, Equal, &C::Calc_pMicroPerCycle, &C::GetFormula_pMicroPerCycle},
        {kNode, pMicroPerCycle, AtLeast, &C::Calc_pMicroPerCycle_Min, &C::GetFormula_pMicroPerCycle_Min},
        {kCluster | kAnalysis, gdDynamicSlotIdlePhase, AtLeast, &C::Calc_gdDynamicSlotIdlePhase,
         &C::GetFormula_gdDynamicSlotIdlePhase},
        {kCluster, gNumberOfMinislots, Equal, &C::Calc_gNumberOfMinislots, &C::GetFormula_gNumberOfMinislots},
        {kNode, pRateCorrectionOut, Equal, &C::Calc_pRateCorrectionOut, &C::GetFormula_pRateCorrectionOut},
        {kCluster | kAnalysis, gOffsetCorrectionMax, AtLeast, &C::Calc_gOffsetCorrectionMax_Min,
         &C::GetFormula_gOffsetCorrectionMax_Min},
        {kCluster | kAnalysis, gOffsetCorrectionMax, AtMostRoundedToSixPlaces, &C::Calc_gOffsetCorrectionMax,
         &C::GetFormula_gOffsetCorrectionMax},
        {kNode, pOffsetCorrectionOut, Equal, &C::Calc_pOffsetCorrectionOut, &C::GetFormula_pOffsetCorrectionOut},
        {kCluster | kAnalysis, adOffsetCorrection, AtLeast, &C::Calc_adOffsetCorrection,
         &C::GetFormula_adOffsetCorrection},
        {kCluster | kAnalysis, gOffsetCorrectionStart, Equal, &C::Calc_gOffsetCorrectionStart_2,
         &C::GetFormula_gOffsetCorrectionStart_2},
        {kCluster | kAnalysis, adRemOffsetCalculation, AtMost, &C::Calc_adRemOffsetCalculation,
         &C::GetFormula_adRemOffsetCalculation},
        {kCluster | kAnalysis, adRemOffsetCalculation, AtLeast, &C::Calc_adRemOffsetCalculation_Min,
         &C::GetFormula_adRemOffsetCalculation_Min},
        {kCluster | kAnalysis, adRemRateCalculation, AtMost, &C::Calc_adRemRateCalculation,
         &C::GetFormula_adRemRateCalculation},
        {kCluster | kAnalysis, gdNIT, AtLeast, &C::Calc_gdNIT_min, &C::GetFormula_gdNIT_min},
        {kNode, pExternRateCorrection, AtMost, &C::Calc_pExternRateCorrection_Max,
         &C::GetFormula_pExternRateCorrection_Max},
        {kNode, pExternOffsetCorrection, AtMost, &C::Calc_pExternOffsetCorrection_Max,
         &C::GetFormula_pExternOffsetCorrection_Max},
        {kNode, pdMaxDrift, Equal, &C::Calc_pdMaxDrift, &C::GetFormula_pdMaxDrift},
        {kNode, pdListenTimeout, Equal, &C::Calc_pdListenTimeout, &C::GetFormula_pdListenTimeout},
        {kNode, pDecodingCorrection, Equal, &C::Calc_pDecodingCorrection, &C::GetFormula_pDecodingCorrection},
        {kNode | kChannelA, pMacroInitialOffset_A, Equal, &C::Calc_pMacroInitialOffset_A,
         &C::GetFormula_pMacroInitialOffset_A},
        {kNode | kChannelB, pMacroInitialOffset_B, Equal, &C::Calc_pMacroInitialOffset_B,
         &C::GetFormula_pMacroInitialOffset_B},
        {kNode | kChannelA, pMicroInitialOffset_A, Equal, &C::Calc_pMicroInitialOffset_A,
         &C::GetFormula_pMicroInitialOffset_A},
        {kNode | kChannelB, pMicroInitialOffset_B, Equal, &C::Calc_pMicroInitialOffset_B,
         &C::GetFormula_pMicroInitialOffset_B},
        {kNode | kChannelA, pMicroInitialOffset_A, Below, &C::Calc_pMicroInitialOffset_A_Max,
         &C::GetFormula_pMicroInitialOffset_A_Max},
        {kNode | kChannelB, pMicroInitialOffset_B, Below, &C::Calc_pMicroInitialOffset_B_Max,
         &C::GetFormula_pMicroInitialOffset_B_Max},
        {kNode, pLatestTx, AtMost, &C::Calc_pLatestTx, &C::GetFormula_pLatestTx},
        {kDesign | kCluster, gdTSSTransmitter, AtLeast, &C::Calc_gdTSSTransmitter, &C::GetFormula_gdTSSTransmitter},
        {kDesign | kCluster, gdCASRxLowMax, Equal, &C::Calc_gdCASRxLowMax, &C::GetFormula_gdCASRxLowMax},
        {kCluster, gdWakeupSymbolTxIdle, Equal, &C::Calc_gdWakeupSymbolTxIdle, &C::GetFormula_gdWakeupSymbolTxIdle},
        {kCluster, gdWakeupSymbolTxLow, Equal, &C::Calc_gdWakeupSymbolTxLow, &C::GetFormula_gdWakeupSymbolTxLow},
        {kDesign | kCluster, gdWakeupSymbolRxIdle, Equal, &C::Calc_gdWakeupSymbolRxIdle,
         &C::GetFormula_gdWakeupSymbolRxIdle},
        {kDesign | kCluster, gdWakeupSymbolRxLow, Equal, &C::Calc_gdWakeupSymbolRxLow,
         &C::GetFormula_gdWakeupSymbolRxLow},
        {kCluster, gdWakeupSymbolRxWindow, Equal, &C::Calc_gdWakeupSymbolRxWindow,
         &C::GetFormula_gdWakeupSymbolRxWindow},
        {kCluster, gOffsetCorrectionStart, AtLeast, &C::Calc_gOffsetCorrectionStart_2_Min,
         &C::GetFormula_gOffsetCorrectionStart_2_Min},
        {kCluster, gOffsetCorrectionStart, AtMost, &C::Calc_gOffsetCorrectionStart_2_Max,
         &C::GetFormula_gOffsetCorrectionStart_2_Max},
    };
    return kConstraints;
}

bool VFlexRayTDMACalculator::DoParameterConstraintsCheck(bool fromDatabase, bool report, bool checkDesignInputs,
                                                         bool checkCluster, bool checkNode, bool checkAnalysis)
{
    // In this first pass the calculator works on the set itself and leaves values that are already
    // set alone, so that the constraints find as many parameters present as can be derived.
    SetCalcProposalValues(false);
    SetCalcParametersAlthoughAlreadySet(false);
    SetCheckForValidParametersDuringCalculation(true);
    ClearInactiveParameters(fromDatabase);
    Init(fromDatabase, GetControllerType(), GetCalcMode(), GetSpecMode(), GetHwType());
    Calc(fromDatabase);

    // From here on the Calc_ methods have to run even for parameters that are set, and their
    // results must go to the proposals. Otherwise there would be no bound to compare with, or the
    // bound would replace the value under test.
    SetCalcProposalValues(true);
    SetCalcParametersAlthoughAlreadySet(true);
    // CheckConstraints skips parameters with a recorded violation, so one left from an earlier run
    // would hide its parameter from this one.
    ClearConstraintViolations(fromDatabase);

    // Without a pChannels value both channels are taken as used, so the rows for _A and _B are
    // both looked at.
    const uint32_t channels = IsPresent(fromDatabase, pChannels) ? Get<pChannels>(fromDatabase) : kChannelMaskAB;
    const auto when = [](bool holds, Condition condition) -> uint32_t { return holds ? condition : 0u; };
    // A run for the cluster alone with both channels gives 0x02 | 0x10 | 0x20 | 0x40 = 0x72.
    const uint32_t conditions = when(checkDesignInputs, kDesign) | when(checkCluster, kCluster) |
                                when(checkNode, kNode) | (checkAnalysis ? kAnalysis : kNoAnalysis) |
                                when(channels & kChannelMaskA, kChannelA) | when(channels & kChannelMaskB, kChannelB);

    // Both results go into variables before they are combined, so the range check also runs and
    // reports after a violated constraint.
    const bool constraintsMet = CheckConstraints(fromDatabase, report, conditions);
    const bool inRange =
        DoParameterRangeCheck(fromDatabase, report, checkDesignInputs, checkCluster, checkNode, checkAnalysis);

    // The switches end up off whatever they were on entry; a caller that needs another setting has
    // to set it again.
    SetCalcProposalValues(false);
    SetCalcParametersAlthoughAlreadySet(false);
    SetCheckForValidParametersDuringCalculation(false);
    return constraintsMet && inRange;
}

// Expects the calculator to be in proposal mode with old violations cleared. Returns true when no
// row fails, which includes rows that did not apply or had no bound.
bool VFlexRayTDMACalculator::CheckConstraints(bool set, bool report, uint32_t conditions)
{
    bool allMet = true;
    bool boundMissing = false;
    for (const TConstraint& constraint : Constraints())
    {
        const ParamId id = constraint.mParameter;
        // The fallback bit holds for just one row, the one after a missing bound, because
        // boundMissing is set anew in each pass.
        const uint32_t holding = boundMissing ? conditions | kFallback : conditions;
        // The first term is zero only if no required bit is missing. With conditions 0x72, a row
        // for kCluster | kAnalysis (0x0A) leaves 0x08 and is skipped. Absent parameters are
        // skipped too, as there is no value to test.
        const bool applies =
            (constraint.mConditions & ~holding) == 0 && !IsConstraintViolated(set, id) && IsPresent(set, id);
        // The bound is calculated only for rows that apply. A row that does not apply resets the
        // flag, so a fallback is not tried when its main row was skipped.
        boundMissing = applies && !(this->*constraint.mCalcBound)(set);
        // A missing bound has to be ruled out before the comparison, because the proposal slot
        // then holds no result of this row.
        if (!applies || boundMissing ||
            constraint.mIsMet(GetValue(set, id), Parameter(id).GetDouble(ParamValueSlot::Proposal)))
            continue;

        std::string text;
        (this->*constraint.mGetFormula)(set, text);
        // Recording the violation also makes the later rows for this parameter drop out; the
        // message ends with the calculated bound in brackets.
        SetConstraintViolation(set, id, text + " = [" + GetProposalString(id) + "]", report);
        allMet = false;
    }
    return allMet;
}

bool VFlexRayTDMACalculator::DoParameterRangeCheck(bool fromDatabase, bool report, bool checkDesignInputs,
                                                   bool checkCluster, bool checkNode, bool checkAnalysis)
{
    constexpr uint32_t kNotGiven = ParamStatus::Default | ParamStatus::FromRegister | ParamStatus::Calculated;
    constexpr uint32_t kAnyOrigin = kNotGiven | ParamStatus::Given;
    // Ties each parameter group to the switch that selects it and to the status mask handed to
    // CheckParameterRange. A group without a row here is not range checked at all, and since no
    // group appears twice, a parameter is checked at most once.
    const struct
    {
        ParamGroup mGroup;
        bool mbSelected;
        uint32_t mReportMask;
    } groups[] = {
        {ParamGroup::ProtocolConstants, checkCluster, kNotGiven},
        {ParamGroup::ImplementationLimits, checkDesignInputs, 0},
        {ParamGroup::PhysicalLayer, checkNode, 0},
        {ParamGroup::DesignInputs, checkDesignInputs, 0},
        {ParamGroup::Cluster, checkCluster, kNotGiven},
        {ParamGroup::DerivedCluster, checkCluster, kNotGiven},
        {ParamGroup::Node, checkNode, kAnyOrigin},
        {ParamGroup::DerivedNode, checkNode, kAnyOrigin},
        {ParamGroup::AnalysisValues, checkAnalysis, kAnyOrigin},
    };

    bool inRange = true;
    for (const VProtocolParam& param : Parameters())
    {
        for (const auto& group : groups)
        {
            // The &= does not short-circuit, so the remaining parameters are still checked and
            // reported after the first one out of range.
            if (group.mGroup == param.mGroup && group.mbSelected && param.HasFlag(ParamFlags::Active))
                inRange &= CheckParameterRange(fromDatabase, param.mId, report, group.mReportMask);
        }
    }
    return inRange;
}
