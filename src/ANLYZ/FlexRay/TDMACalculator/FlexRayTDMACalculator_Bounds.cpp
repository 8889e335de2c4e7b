#include "ANLYZ/FlexRay/TDMACalculator/FlexRayTDMACalculator.h"

#include <cmath>

using enum ParamId;
using std::ceil, std::floor;

namespace
{

constexpr int kMaxStars = 2;
constexpr int kMaxMetresPerLine = 24;

bool Copy(VCalcStep s, ParamId source)
{
    return s.Write(s[source]);
}

/// The microticks of the shortest static frame, without its start sequences.
bool WriteMicroInitialOffsetMax(VCalcStep s)
{
    return s.Write(floor(((2 * s[gPayloadLengthStatic] + 5 + 3) * 10 + 2) * s[gdBitMin] / s.Shortest(pdMicrotick)));
}

} // namespace

bool VFlexRayTDMACalculator::Calc_gAssumedPrecision_Max2(bool set)
{
    return Copy(Step(set, gAssumedPrecision), aWorstcasePrecision);
}

bool VFlexRayTDMACalculator::Calc_gAssumedPrecision_Min2(bool set)
{
    return Copy(Step(set, gAssumedPrecision), aBestcasePrecision);
}

bool VFlexRayTDMACalculator::Calc_gAssumedPrecision_Min(bool set)
{
    return Copy(Step(set, gAssumedPrecision), gdMaxInitializationError);
}

bool VFlexRayTDMACalculator::Calc_gdMacrotick_Max3(bool set)
{
    return Copy(Step(set, gdMacrotick), cdMaxMTNom);
}

bool VFlexRayTDMACalculator::Calc_gdMacrotick_Min3(bool set)
{
    return Copy(Step(set, gdMacrotick), cdMinMTNom);
}

bool VFlexRayTDMACalculator::Calc_gdMacrotick_Max(bool set)
{
    VCalcStep s = Step(set, gdMacrotick);
    return s.Write(s[aFrameLengthStatic] * s[gdBitMin]);
}

bool VFlexRayTDMACalculator::Calc_gdMacrotick_Min(bool set)
{
    VCalcStep s = Step(set, gdMacrotick);
    return s.Write(s[pdMicrotick] * s.Unchecked(cMicroPerMacroNomMin));
}

bool VFlexRayTDMACalculator::Calc_gMacroPerCycle_Check(bool set)
{
    VCalcStep s = Step(set, gMacroPerCycle);
    return s.Write(s[gNumberOfMinislots] * s[gdMinislot] + s[gNumberOfStaticSlots] * s[gdStaticSlot] + s[gdNIT] +
                   s[gdSymbolWindow] + s[adActionPointDifference]);
}

bool VFlexRayTDMACalculator::Calc_gMacroPerCycle_Check2(bool set)
{
    VCalcStep s = Step(set, gMacroPerCycle);
    return s.Write(s[gNumberOfStaticSlots] * s[gdStaticSlot]);
}

bool VFlexRayTDMACalculator::Calc_pMicroPerCycle_Min(bool set)
{
    VCalcStep s = Step(set, pMicroPerCycle);
    return s.Write((2 * s[gdStaticSlot] + s[gdNIT]) * s[pMicroPerMacroNom]);
}

bool VFlexRayTDMACalculator::Calc_gOffsetCorrectionMax_Min(bool set)
{
    VCalcStep s = Step(set, gOffsetCorrectionMax);
    return s.Write(s[gdMaxPropagationDelay] + s[gAssumedPrecision] - s[gdMinPropagationDelay]);
}

bool VFlexRayTDMACalculator::Calc_gOffsetCorrectionStart_2_Max(bool set)
{
    VCalcStep s = Step(set, gOffsetCorrectionStart);
    return s.Write(s[gMacroPerCycle] - 1);
}

bool VFlexRayTDMACalculator::Calc_gOffsetCorrectionStart_2_Min(bool set)
{
    VCalcStep s = Step(set, gOffsetCorrectionStart);
    const uint32_t insideNit = s.UInt(gMacroPerCycle) - s.UInt(gdNIT) + 1;
    const double calculation = ceil(s[cdMaxOffsetCalculation] * s[pdMicrotick] / s.Positive(gdMacrotick));
    s.Write(floor(calculation + s[gNumberOfStaticSlots] * s[gdStaticSlot]));
    return s.AtLeast(insideNit).HasWritten();
}

bool VFlexRayTDMACalculator::Calc_gdActionPointOffset_Lazy(bool set)
{
    VCalcStep s = Step(set, gdActionPointOffset);
    return s.Write(ceil((s[gAssumedPrecision] - s[gdMinPropagationDelay]) / s.Shortest(gdMacrotick)));
}

bool VFlexRayTDMACalculator::Calc_gdStaticSlot_Min(bool set)
{
    VCalcStep s = Step(set, gdStaticSlot);
    s.Write(ceil((s[cChannelIdleDelimiter] + s[aFrameLengthStatic]) * s[gdBitMax] / s.Shortest(gdMacrotick)) +
            2 * s[gdActionPointOffset]);
    if (IsPresent(set, gdStaticSlot))
        s.AtLeast(cMinStaticSlotLength);
    return s.HasWritten();
}

bool VFlexRayTDMACalculator::Calc_adRemOffsetCalculation_Min(bool set)
{
    return Step(set, adRemOffsetCalculation).Write(1);
}

bool VFlexRayTDMACalculator::Calc_pExternOffsetCorrection_Max(bool set)
{
    return Copy(Step(set, pExternOffsetCorrection), pOffsetCorrectionOut);
}

bool VFlexRayTDMACalculator::Calc_pExternRateCorrection_Max(bool set)
{
    return Copy(Step(set, pExternRateCorrection), pRateCorrectionOut);
}

bool VFlexRayTDMACalculator::Calc_pMicroInitialOffset_A_Max(bool set)
{
    return WriteMicroInitialOffsetMax(Step(set, pMicroInitialOffset_A));
}

bool VFlexRayTDMACalculator::Calc_pMicroInitialOffset_B_Max(bool set)
{
    return WriteMicroInitialOffsetMax(Step(set, pMicroInitialOffset_B));
}

bool VFlexRayTDMACalculator::Calc_vLineLength_Max(bool set)
{
    VCalcStep s = Step(set, LineLength);
    return s.Write(kMaxMetresPerLine * (s[nStarPath] + 1));
}

bool VFlexRayTDMACalculator::Calc_vNumStars_Max(bool set)
{
    return Step(set, nStarPath).Write(kMaxStars);
}
