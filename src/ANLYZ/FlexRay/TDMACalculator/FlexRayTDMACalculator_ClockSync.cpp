#include "ANLYZ/FlexRay/TDMACalculator/FlexRayTDMACalculator.h"
#include "QzUtils/Numbers.h"

#include <cmath>

using enum ParamId;
using std::ceil, std::floor;

namespace
{

double WorstCasePrecision(VCalcStep& s)
{
    return (34 + 20 * s[gClusterDriftDamping]) * s[gdMaxMicrotick] + 2 * s[gdMaxPropagationDelay];
}

/// The microticks by which the fastest and the slowest clock drift apart in one cycle.
double DriftPerCycle(VCalcStep& s)
{
    return ceil(s[pMicroPerCycle] * 2 * s[cClockDeviationMax] / s.NonZero(s.Shortest()));
}

/// Microticks per macrotick in a cycle that the rate correction has shortened as far as it may.
double FewestMicroPerMacro(VCalcStep& s)
{
    return (s.UInt(pMicroPerCycle) - s.UInt(pRateCorrectionOut)) / s.Positive(gMacroPerCycle);
}

bool WriteMacroInitialOffset(VCalcStep s, ParamId delayCompensation, bool specFormula)
{
    const double microPerMacro = s.Positive(pMicroPerMacroNom);
    if (specFormula)
        return s.Write(ceil((s[delayCompensation] + s[pDecodingCorrection]) / microPerMacro) + s[gdActionPointOffset]);

    const double bits = s[cdFSS] + s[gdTSSTransmitter] + 0.5 * s[cdBSS] + s[cStrobeOffset] + s[cVotingDelay];
    const double delay = bits * s[gdBitMax] / (s.Shortest() * s[gdMacrotick]) + s[delayCompensation];
    return s.Write(RoundHalfUp(delay / microPerMacro) + s[gdActionPointOffset]);
}

bool WriteMicroInitialOffset(VCalcStep s, ParamId delayCompensation)
{
    const uint32_t microPerMacro = DoubleToInteger<uint16_t>(RoundHalfUp(s[pMicroPerMacroNom]));
    if (microPerMacro == 0)
        return false;
    const uint32_t intoMacrotick = (s.UInt(delayCompensation) + s.UInt(pDecodingCorrection)) % microPerMacro;
    return s.Write(DoubleToInteger<uint32_t>(floor(s[pMicroPerMacroNom] - intoMacrotick)) % microPerMacro);
}

} // namespace

bool VFlexRayTDMACalculator::Calc_gdMaxPropagationDelay(bool set)
{
    VCalcStep s = Step(set, gdMaxPropagationDelay);
    return s.Write(s[LineLength] * s[T_0] + s[pdBDTx] + s[nStarPath] * s[pdStarDelay] + s[pdBDRx]);
}

void VFlexRayTDMACalculator::Calc_gdMinPropagationDelay(bool set)
{
    Step(set, gdMinPropagationDelay).Write(0);
}

void VFlexRayTDMACalculator::Calc_aWorstcasePrecision(bool set)
{
    VCalcStep s = Step(set, aWorstcasePrecision);
    s.Write(WorstCasePrecision(s));
}

void VFlexRayTDMACalculator::Calc_aBestcasePrecision(bool set)
{
    VCalcStep s = Step(set, aBestcasePrecision);
    s.Write(6 * (s[gClusterDriftDamping] + 2) * s[gdMaxMicrotick] + s[gdMaxPropagationDelay] -
            s[gdMinPropagationDelay]);
}

void VFlexRayTDMACalculator::Calc_gAssumedPrecision(bool set)
{
    VCalcStep s = Step(set, gAssumedPrecision);
    s.Write(WorstCasePrecision(s));
}

bool VFlexRayTDMACalculator::Calc_pClusterDriftDamping(bool set)
{
    VCalcStep s = Step(set, pClusterDriftDamping);
    return s.Write(s[gdMaxMicrotick] / s.Positive(pdMicrotick) * s[gClusterDriftDamping]);
}

bool VFlexRayTDMACalculator::Calc_gClusterDriftDamping(bool set)
{
    VCalcStep s = Step(set, gClusterDriftDamping);
    return s.Write(ceil(s[pdMicrotick] / s.Positive(gdMaxMicrotick) * s[pClusterDriftDamping]));
}

bool VFlexRayTDMACalculator::Calc_pRateCorrectionOut(bool set)
{
    VCalcStep s = Step(set, pRateCorrectionOut);
    return s.Write(DriftPerCycle(s));
}

void VFlexRayTDMACalculator::Calc_pOffsetCorrectionOutMin(bool set)
{
    VCalcStep s = Step(set, pOffsetCorrectionOutMin);
    s.Write(ceil(s[gAssumedPrecision] / s.Shortest(pdMicrotick)));
}

bool VFlexRayTDMACalculator::Calc_pOffsetCorrectionOut(bool set)
{
    VCalcStep s = Step(set, pOffsetCorrectionOut);
    if (UsesSpecFormulas())
        return s.Write(ceil(s[gOffsetCorrectionMax] / s.Shortest(pdMicrotick)));
    return s.Write(s[pOffsetCorrectionOutMin]);
}

void VFlexRayTDMACalculator::Calc_pOffsetCorrectionOutMax(bool set)
{
    VCalcStep s = Step(set, pOffsetCorrectionOutMax);
    s.Write(ceil((FewestMicroPerMacro(s) - s[cMicroPerMacroMin]) * (s[gMacroPerCycle] - s[_gOffsetCorrectionStart])));
}

bool VFlexRayTDMACalculator::Calc_pdMaxDrift(bool set)
{
    VCalcStep s = Step(set, pdMaxDrift);
    return s.Write(UsesSpecFormulas() ? DriftPerCycle(s) : s[pRateCorrectionOut]);
}

void VFlexRayTDMACalculator::Calc_pdMaxCycleLengthDeviation(bool set)
{
    VCalcStep s = Step(set, pdMaxCycleLengthDeviation);
    s.Write(ceil(s[pMicroPerCycle] * s[cClockDeviationMax]));
}

bool VFlexRayTDMACalculator::Calc_gdMaxInitializationError(bool set)
{
    VCalcStep s = Step(set, gdMaxInitializationError);
    return s.Write(2 * s.Longest() * s[gdMaxMicrotick] + s[gdMaxPropagationDelay]);
}

bool VFlexRayTDMACalculator::Calc_gOffsetCorrectionMax(bool set)
{
    VCalcStep s = Step(set, gOffsetCorrectionMax);
    return s.Write(s[gdActionPointOffset] * s[gdMacrotick] * s.Longest() + s[gdMaxPropagationDelay] +
                   s[gdMinPropagationDelay]);
}

bool VFlexRayTDMACalculator::Calc_pdListenTimeout(bool set)
{
    VCalcStep s = Step(set, pdListenTimeout);
    return s.Write(2 * (s[pMicroPerCycle] + s[pdMaxDrift]));
}

bool VFlexRayTDMACalculator::Calc_pdAcceptedStartupRange(bool set)
{
    VCalcStep s = Step(set, pdAcceptedStartupRange);
    return s.Write(ceil((s[gdMaxInitializationError] + s[gAssumedPrecision]) / s.Shortest(pdMicrotick)));
}

bool VFlexRayTDMACalculator::Calc_pMacroInitialOffset_A(bool set)
{
    return WriteMacroInitialOffset(Step(set, pMacroInitialOffset_A), pDelayCompensation_A, UsesSpecFormulas());
}

bool VFlexRayTDMACalculator::Calc_pMacroInitialOffset_B(bool set)
{
    return WriteMacroInitialOffset(Step(set, pMacroInitialOffset_B), pDelayCompensation_B, UsesSpecFormulas());
}

bool VFlexRayTDMACalculator::Calc_pMicroInitialOffset_A(bool set)
{
    return WriteMicroInitialOffset(Step(set, pMicroInitialOffset_A), pDelayCompensation_A);
}

bool VFlexRayTDMACalculator::Calc_pMicroInitialOffset_B(bool set)
{
    return WriteMicroInitialOffset(Step(set, pMicroInitialOffset_B), pDelayCompensation_B);
}

void VFlexRayTDMACalculator::Calc_cMicroPerMacroMin(bool set)
{
    VCalcStep s = Step(set, cMicroPerMacroMin);
    const double correctionPhase = s[gMacroPerCycle] - s[_gOffsetCorrectionStart];
    if (correctionPhase >= 1)
        s.Write(FewestMicroPerMacro(s) - s[pOffsetCorrectionOutMin] / correctionPhase);
}
