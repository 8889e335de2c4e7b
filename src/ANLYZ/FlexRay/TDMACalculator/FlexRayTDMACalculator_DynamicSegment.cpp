/*
 * Calculates the part of the cycle behind the static segment, mostly in macroticks: minislots,
 * symbol window, NIT, offset correction and the latest dynamic transmission start. Most methods
 * open a VCalcStep for one target parameter, read their inputs from the same set and write one
 * result, so they depend on what earlier steps have left there. Several are inverses of each
 * other, such as start and length of the NIT, and need one side to be known already.
 * UsesSpecFormulas() or the controller type selects between variants of a formula. The returned
 * bool tells CheckConstraints whether there is a bound.
 */
#include "ANLYZ/FlexRay/TDMACalculator/FlexRayTDMACalculator.h"

#include <algorithm>
#include <cmath>

using enum ParamId;
using std::ceil, std::floor;

namespace
{

/// The macroticks from the end of the static segment to the start of the NIT.
uint32_t AfterStaticSegment(VCalcStep& s)
{
    return s.UInt(gNumberOfMinislots) * s.UInt(gdMinislot) + s.UInt(adActionPointDifference) + s.UInt(gdSymbolWindow);
}

/// The macroticks of the NIT that a calculation still needs when it starts at the end of the static segment.
double RemainingCalculation(VCalcStep& s, ParamId duration, double extraTime)
{
    // The need is scaled with Longest() and the time available with Shortest(), so that clock
    // deviation works against the result on both sides. With both factors at 1, 1350 microticks of
    // 0.025 need 33.75; 20 macroticks of 1 cover part of it, and 13.75 is rounded up to 14. If the
    // time before the NIT is enough, the result is still 1.
    const double needed = s[duration] * s[gdMaxMicrotick] * s.Longest();
    const double available = AfterStaticSegment(s) * s[gdMacrotick] * s.Shortest() + extraTime;
    return std::max(1.0, ceil((needed - available) / s.Shortest(gdMacrotick)));
}

} // namespace

bool VFlexRayTDMACalculator::Calc_gdMinislotActionPointOffset(bool set)
{
    VCalcStep s = Step(set, gdMinislotActionPointOffset);
    // The spec formula deducts the minimum propagation delay. With a precision of 3.1, a delay of
    // 0.4 and a macrotick of 1 it gives 3, the other one 4.
    if (UsesSpecFormulas())
        s.Write(ceil((s[gAssumedPrecision] - s[gdMinPropagationDelay]) / s.Shortest(gdMacrotick)));
    else
        s.Write(ceil(s[gAssumedPrecision] / s.Shortest(gdMacrotick)));
    return s.AtMost(cMaxMinislotActionPointOffset).AtLeast(cMinMinislotActionPointOffset).HasWritten();
}

bool VFlexRayTDMACalculator::Calc_gdMinislot(bool set)
{
    VCalcStep s = Step(set, gdMinislot);
    const double macrotick = s.Shortest(gdMacrotick);
    // With a precision of 3.1, a maximum delay of 1.2, a macrotick of 1 and an offset of 4, the
    // spec formula gives 5 + 4 = 9 and the other one 2 + 8 = 10. Both need
    // gdMinislotActionPointOffset to be known first.
    if (UsesSpecFormulas())
        s.Write(ceil((s[gAssumedPrecision] + s[gdMaxPropagationDelay]) / macrotick) + s[gdMinislotActionPointOffset]);
    else
        s.Write(ceil(s[gdMaxPropagationDelay] / macrotick) + 2 * s[gdMinislotActionPointOffset]);
    if (IsPresent(set, gdMinislot))
        s.AtMost(cMaxMinislotLength).AtLeast(cMinMinislotLength);
    return s.HasWritten();
}

bool VFlexRayTDMACalculator::Calc_gdDynamicSlotIdlePhase(bool set)
{
    VCalcStep s = Step(set, gdDynamicSlotIdlePhase);
    const double delimiter = s[cChannelIdleDelimiter] * s[gdBitMax];
    const double macrotick = s.Shortest(gdMacrotick);
    const double minislot = s.Positive(gdMinislot);
    if (UsesSpecFormulas())
    {
        // The part of a minislot behind its action point already counts as idle, so only the rest
        // is turned into minislots. With 6 idle macroticks, a minislot of 5 and an offset of 2, 6
        // - 3 = 3 remain, which takes 1 minislot.
        const double idle = ceil((delimiter + s[gAssumedPrecision] + s[gdMaxPropagationDelay]) / macrotick);
        s.Write(ceil((idle - (minislot - s[gdMinislotActionPointOffset])) / minislot));
    }
    else
    {
        s.Write(ceil(delimiter / (macrotick * minislot)));
    }
    return s.AtMost(cMaxDynamicSlotIdlePhase).AtLeast(cMinDynamicSlotIdlePhase).HasWritten();
}

void VFlexRayTDMACalculator::Calc_DynamicSegOffs(bool set)
{
    VCalcStep s = Step(set, adActionPointDifference);
    // Without minislots there is no dynamic segment to shift, so the difference is 0 even when the
    // static action point lies later. An unknown count takes the general formula.
    if (IsPresent(set, gNumberOfMinislots) && s[gNumberOfMinislots] == 0)
        s.Write(0);
    else
        s.Write(std::max(0.0, s[gdActionPointOffset] - s[gdMinislotActionPointOffset]));
}

bool VFlexRayTDMACalculator::Correct_DynamicSegOffs(bool set)
{
    const bool wasPresent = IsPresent(set, adActionPointDifference);
    const double before = GetValue(set, adActionPointDifference);
    // Marked absent so that the calculation starts afresh instead of meeting the old result. If it
    // yields nothing, the old value is put back below and false is returned; true means that the
    // value is new or has changed.
    MarkAbsent(set, adActionPointDifference);
    Calc_DynamicSegOffs(set);

    if (IsPresent(set, adActionPointDifference))
        return !wasPresent || GetValue(set, adActionPointDifference) != before;
    if (wasPresent)
        StoreResult(set, adActionPointDifference, before);
    return false;
}

bool VFlexRayTDMACalculator::Calc_gNumberOfMinislots(bool set)
{
    VCalcStep s = Step(set, gNumberOfMinislots);
    // The subtraction is unsigned and wraps when the segments exceed the cycle; the cast turns
    // that back into a negative number, so 100 macroticks too many give -100. In the normal case
    // 5000 - 60 * 50 - 10 - 2 - 88 leaves 1900, or 190 minislots of 10.
    const auto room =
        static_cast<int32_t>(s.UInt(gMacroPerCycle) - s.UInt(gdStaticSlot) * s.UInt(gNumberOfStaticSlots) -
                             s.UInt(gdSymbolWindow) - s.UInt(adActionPointDifference) - s.UInt(gdNIT));
    return s.Write(room / s.Positive(gdMinislot));
}

void VFlexRayTDMACalculator::Calc_gNumberOfMinislots2(bool set)
{
    VCalcStep s = Step(set, gNumberOfMinislots);
    s.Write(s[LengthOfDynamicSegment] / s.Positive(gdMinislot));
}

void VFlexRayTDMACalculator::Calc_gNumberOfMinislots3(bool set)
{
    VCalcStep s = Step(set, gNumberOfMinislots);
    s.Write(s[DesiredMinislots]);
}

bool VFlexRayTDMACalculator::Calc_gdNIT_max(bool set)
{
    VCalcStep s = Step(set, gdNIT);
    const uint32_t used = s.UInt(gNumberOfStaticSlots) * s.UInt(gdStaticSlot) + AfterStaticSegment(s);
    // The NIT takes what the other segments leave, here 5000 - 3000 - 1912 = 88. The comparison
    // comes first because a cycle that is already overfull has no NIT length to offer, and then
    // nothing is written.
    if (s[gMacroPerCycle] >= used)
        s.Write(s[gMacroPerCycle] - used);
    return s.AtLeast(vMinNIT).AtMost(vMaxNIT).HasWritten();
}

bool VFlexRayTDMACalculator::Calc_gdNIT_min(bool set)
{
    VCalcStep s = Step(set, gdNIT);
    if (GetControllerType() == kFrControllerERay)
        s.Write(std::max(s.UInt(adRemRateCalculation), s.UInt(adRemOffsetCalculation) + s.UInt(adOffsetCorrection)));
    else
        s.Write(s[ContrMinNIT]);
    return s.AtLeast(vMinNIT).AtMost(vMaxNIT).HasWritten();
}

void VFlexRayTDMACalculator::Calc_gdNIT_byItsStart(bool set)
{
    VCalcStep s = Step(set, gdNIT, kAlwaysChecked);
    s.Write(s[gMacroPerCycle] - s[StartOfNITSegment]);
}

bool VFlexRayTDMACalculator::Calc_adOffsetCorrection(bool set)
{
    VCalcStep s = Step(set, adOffsetCorrection);
    // The time by which one macrotick can be shortened until it reaches its minimum number of
    // microticks. Leaving the deviation aside, 1 - 20 * 0.025 = 0.5, so a correction of 6.2 takes
    // 13 macroticks. If nothing can be gained, no number of macroticks is enough and the method
    // returns false.
    const double perMacrotick = s.Shortest() * s[gdMacrotick] - s.Longest() * s[cMicroPerMacroMin] * s[gdMaxMicrotick];
    return perMacrotick > 0 && s.Write(ceil(s[gOffsetCorrectionMax] / perMacrotick));
}

bool VFlexRayTDMACalculator::Calc_adRemOffsetCalculation(bool set)
{
    VCalcStep s = Step(set, adRemOffsetCalculation);
    return s.Write(RemainingCalculation(s, cdMaxOffsetCalculation, 0));
}

bool VFlexRayTDMACalculator::Calc_adRemRateCalculation(bool set)
{
    VCalcStep s = Step(set, adRemRateCalculation);
    // Unlike the offset calculation, this one is also credited with gOffsetCorrectionMax as extra
    // available time.
    return s.Write(RemainingCalculation(s, cdMaxRateCalculation, s[gOffsetCorrectionMax]));
}

void VFlexRayTDMACalculator::Calc_gOffsetCorrectionStart(bool set, bool& done)
{
    VCalcStep s = Step(set, _gOffsetCorrectionStart);
    if (s.Unchecked(bMaximizeNIT) != 0 && s[gdNIT] == 0)
        return;
    // Lies one above StartOfNITSegment: 5000 - 88 + 1 = 4913. The |= keeps a success that an
    // earlier step has reported in done.
    done |= s.Write(s[gMacroPerCycle] - s[gdNIT] + 1);
}

bool VFlexRayTDMACalculator::Calc_gOffsetCorrectionStart_2(bool set)
{
    VCalcStep s = Step(set, gOffsetCorrectionStart);
    // For this controller the correction fills the end of the cycle, so its start is counted back
    // from there; for others it is counted forward from the start of the NIT.
    if (GetControllerType() == kFrControllerERay)
        return s.Write(s[gMacroPerCycle] - s[adOffsetCorrection]);
    return s.Write(s[ContrCorrDelay] + s[StartOfNITSegment]);
}

void VFlexRayTDMACalculator::Calc_LengthOfStaticSegment(bool set)
{
    VCalcStep s = Step(set, LengthOfStaticSegment);
    s.Write(s[gdStaticSlot] * s[gNumberOfStaticSlots]);
}

void VFlexRayTDMACalculator::Calc_LengthOfDynamicSegment1(bool set, bool& done)
{
    VCalcStep s = Step(set, LengthOfDynamicSegment);
    done |= s.Write(s[gdMinislot] * s[gNumberOfMinislots]);
}

void VFlexRayTDMACalculator::Calc_LengthOfDynamicSegment2(bool set)
{
    VCalcStep s = Step(set, LengthOfDynamicSegment, kAlwaysChecked);
    s.Write(s[StartOfSymbolWindow] - s[StartOfDynamicSegment]);
}

void VFlexRayTDMACalculator::ExtendDynamicSegmentToSymbolWindow(bool set)
{
    VCalcStep s = Step(set, LengthOfDynamicSegment, kOverwriting);
    const uint32_t span = s.UInt(StartOfSymbolWindow) - s.UInt(StartOfDynamicSegment);
    // Never shortens the segment. With 190 minislots of 10 and a span of 1905, the 5 macroticks
    // that fill no minislot are added to the 1900. The old length is read unchecked, and the step
    // overwrites because a length may already be set.
    s.Write(std::max<double>(s.Unchecked(LengthOfDynamicSegment), span));
}

void VFlexRayTDMACalculator::Calc_StartOfDynamicSegment(bool set)
{
    VCalcStep s = Step(set, StartOfDynamicSegment);
    s.Write(s[LengthOfStaticSegment] + s[adActionPointDifference]);
}

void VFlexRayTDMACalculator::Calc_StartOfNITSegment(bool set)
{
    VCalcStep s = Step(set, StartOfNITSegment);
    s.Write(s[gMacroPerCycle] - s[gdNIT]);
}

void VFlexRayTDMACalculator::Calc_StartOfSymbolWindow(bool set)
{
    VCalcStep s = Step(set, StartOfSymbolWindow);
    s.Write(s[StartOfNITSegment] - s[gdSymbolWindow]);
}

bool VFlexRayTDMACalculator::Calc_pLatestTx(bool set)
{
    VCalcStep s = Step(set, pLatestTx);
    // The minislots that the frame occupies, low phase included: (1 + 200) * 0.1 / (1 * 10) =
    // 2.01. With 190 minislots and an idle phase of 1, the last start is floor(186.99) = 186.
    const double frame = (s.UInt(vDTSLow) + s.UInt(aFrameLengthDynamic)) * s[gdBitMax] /
                         (s.Shortest(gdMacrotick) * s.Positive(gdMinislot));
    // A dynamic segment that is too short for the frame leaves no minislot to start in.
    return s.Write(std::max(0.0, floor(s[gNumberOfMinislots] - frame - s[gdDynamicSlotIdlePhase])));
}

void VFlexRayTDMACalculator::Calc_pLatestTx_byLatestDynamicTrStart(bool set)
{
    VCalcStep s = Step(set, pLatestTx);
    // Inverse of Calc_LatestDynamicTrStart, whose + 1 is taken off again: from 3002 + 1 + 10 * 186
    // = 4863 it gets back to 186.
    s.Write((s.UInt(LatestDynamicTrStart) - s.UInt(StartOfDynamicSegment) - 1) / s.Positive(gdMinislot));
}

void VFlexRayTDMACalculator::Calc_LatestDynamicTrStart(bool set)
{
    VCalcStep s = Step(set, LatestDynamicTrStart);
    s.Write(s[StartOfDynamicSegment] + 1 + s[gdMinislot] * s[pLatestTx]);
}
