/*
 * Derives the clock side of the schedule: bit time, microtick, macrotick, cycle and the
 * controller's own processing times. Each step writes one parameter through a VCalcStep. Several
 * quantities can be reached from more than one side, for example the macrotick from the cycle or
 * from the microticks, so which ones are given decides which step contributes. The Correct_
 * methods and Calc_Baudrate open their step with kCorrection and bring a value into line with the
 * whole ticks it consists of.
 */
#include "ANLYZ/FlexRay/TDMACalculator/FlexRayTDMACalculator.h"
#include "QzUtils/Numbers.h"

#include <cmath>

using enum ParamId;
using std::ceil, std::floor;

namespace
{

/// Duration of the E-Ray's microtick in us; 0 for a baud rate that the controller cannot run at.
double ERayMicrotick(double baudrate)
{
    constexpr struct
    {
        double mBaudrate;
        double mMicrotick;
    } kRates[] = {{1.25, 0.1}, {2.5, 0.05}, {5.0, 0.025}, {10.0, 0.025}};

    // The rates are compared exactly, which works because all four are exact in binary. A rate
    // such as 9.99 finds no row and yields 0, which Calc_pdMicrotick passes through NonZero.
    for (const auto& rate : kRates)
    {
        if (rate.mBaudrate == baudrate)
            return rate.mMicrotick;
    }
    return 0;
}

/// The time, in macroticks, that the controller works on the clock correction of so many sync nodes.
double CorrectionWork(VCalcStep& s, uint32_t syncNodes, ParamId rate, ParamId offset)
{
    s.Needs(gSyncNodeMax);
    // The cast to a signed number matters for fewer than 10 sync nodes, where the caller's
    // syncNodes - 10 wraps around. For 8 nodes, a rate of 20 and an offset of 100 it brings back
    // -40 + 100 = 60.
    return static_cast<int32_t>(syncNodes * s.UInt(rate) + s.UInt(offset)) / s.Positive(pMicroPerMacroNom);
}

/// The cycle length in us, cut to whole nanoseconds.
double CycleLength(VCalcStep& s)
{
    // Keeps division noise from counting: 5000.0004 becomes 5000, which Calc_gdCycle would
    // otherwise round up to 5001.
    return floor(s[gMacroPerCycle] * s[gdMacrotick] * 1000) / 1000;
}

} // namespace

bool VFlexRayTDMACalculator::Calc_cdCASRxLowMin(bool set)
{
    VCalcStep s = Step(set, cdCASRxLowMin);
    // The shortest low phase that a slow receiver counts from a fast sender: 30 bits at a
    // deviation of 0.0015 give 29.9, cut to 29.
    return s.Write(floor(s.Shortest() * s[cdCAS] / s.NonZero(s.Longest())));
}

void VFlexRayTDMACalculator::Calc_OscillatorFrequency(bool set)
{
    FillDefault(set, OscillatorFrequency, GetControllerType() == kFrController40MHz ? 40 : 80);
}

void VFlexRayTDMACalculator::Calc_gdBit(bool set)
{
    VCalcStep s = Step(set, gdBit);
    s.Write(1 / s.Positive(Baudrate));
}

void VFlexRayTDMACalculator::Calc_pdMicrotick(bool set)
{
    VCalcStep s = Step(set, pdMicrotick);
    // The E-Ray's microtick depends on the baud rate and comes from the table. For the others it
    // is two oscillator periods: 80 MHz gives 0.025 us and 40 MHz gives 0.05 us.
    if (GetControllerType() == kFrControllerERay)
        s.Write(s.NonZero(ERayMicrotick(s[Baudrate])));
    else
        s.Write(2.0 / s.Positive(OscillatorFrequency));
}

void VFlexRayTDMACalculator::Calc_BitDuration(bool set)
{
    VCalcStep s = Step(set, BitDuration);
    // The length of a bit in whole microticks: 10 Mbit/s and 0.025 us give 4.
    s.Write(ceil(1 / (s.Positive(Baudrate) * s.Positive(pdMicrotick))));
}

void VFlexRayTDMACalculator::Calc_Baudrate(bool set)
{
    VCalcStep s = Step(set, Baudrate, kCorrection);
    // The way back from whole microticks to a baud rate. The microtick is first cut to four
    // decimals, so 0.03333 counts as 0.0333.
    s.Write(1 / (floor(s[pdMicrotick] * 10000) / 10000 * s.Positive(BitDuration)));
}

void VFlexRayTDMACalculator::Calc_gdSampleClockPeriod(bool set)
{
    VCalcStep s = Step(set, gdSampleClockPeriod);
    s.Write(s[gdBit] / s.Positive(cSamplesPerBit));
}

void VFlexRayTDMACalculator::Calc_pSamplesPerMicrotick(bool set)
{
    VCalcStep s = Step(set, pSamplesPerMicrotick);
    // At 10 Mbit/s and 8 samples per bit a sample takes 0.0125 us, so a microtick of 0.025 us
    // holds 2.
    s.Write(s[pdMicrotick] / s.Positive(gdSampleClockPeriod));
}

void VFlexRayTDMACalculator::Calc_gdBitMin(bool set)
{
    VCalcStep s = Step(set, gdBitMin);
    s.Write(s.Shortest() * s[gdBit]);
}

void VFlexRayTDMACalculator::Calc_gdBitMax(bool set)
{
    VCalcStep s = Step(set, gdBitMax);
    s.Write(s.Longest() * s[gdBit]);
}

void VFlexRayTDMACalculator::Calc_gdMaxMicrotick(bool set)
{
    VCalcStep s = Step(set, gdMaxMicrotick);
    s.Write(s[pdMicrotick]);
}

void VFlexRayTDMACalculator::Calc_pMicroPerMacroNom1(bool set)
{
    VCalcStep s = Step(set, pMicroPerMacroNom);
    s.Write(s[gdMacrotick] / s.Positive(pdMicrotick));
}

bool VFlexRayTDMACalculator::Calc_pMicroPerCycle(bool set)
{
    VCalcStep s = Step(set, pMicroPerCycle);
    if (!s.Write(s[gdCycle] / s.Positive(pdMicrotick)))
        return false;

    // The division can miss by a tick: prefer the smallest count nearby that gives the cycle length back.
    const uint32_t estimate = Get<pMicroPerCycle>(set);
    // If none of these counts gives the cycle length back, the quotient written above stays in
    // place.
    for (const uint32_t count : {estimate - 1, estimate, estimate + 1, estimate + 2})
    {
        if (DoubleToInteger<uint16_t>(s[pdMicrotick] * count) == s.UInt(gdCycle))
            return s.Write(count);
        if (count > estimate + 1)
            break;
    }
    return true;
}

void VFlexRayTDMACalculator::Calc_pMicroPerMacroNom2(bool set)
{
    VCalcStep s = Step(set, pMicroPerMacroNom);
    // Uses the microticks counted over the whole cycle: 200000 for 5000 macroticks give 40.
    s.Write(s[pMicroPerCycle] / s.Positive(gMacroPerCycle));
}

void VFlexRayTDMACalculator::Calc_ControllerSpecificParam(bool set)
{
    constexpr uint32_t kAssumedSyncNodes = 16;
    VCalcStep delay = Step(set, ContrCorrDelay);
    VCalcStep nit = Step(set, ContrMinNIT);
    // Only profile 3 uses the configured number of sync nodes; the other modes assume 16.
    const uint32_t syncNodes = GetCalcMode() == kCalcModeProfile3 ? delay.UInt(gSyncNodeMax) : kAssumedSyncNodes;
    const double nitWork = CorrectionWork(nit, syncNodes, cContrNITRate, cContrNITOffset);

    switch (const FlexRayControllerType type = GetControllerType())
    {
    case kFrControllerMotRelative:
    case kFrControllerMotV8:
    case kFrControllerMotAnalyzer:
        // For these types the correction delay counts only the sync nodes beyond 10, and both
        // results are rounded to the nearest macrotick. The NIT still counts all of them.
        delay.Write(RoundHalfUp(CorrectionWork(delay, syncNodes - 10, cContrCorrRate, cContrCorrOffset)) + 1);
        nit.Write(RoundHalfUp(nitWork));
        break;
    default:
        delay.Write(ceil(CorrectionWork(delay, syncNodes, cContrCorrRate, cContrCorrOffset)) + 1);
        // Rounded up, with one more macrotick except for kFrControllerMotAbsolute: work of 12.3
        // gives 14, or 13 for that type.
        nit.Write(ceil(nitWork) + (type == kFrControllerMotAbsolute ? 0 : 1));
    }
}

void VFlexRayTDMACalculator::Calc_gMacroPerCycle(bool set)
{
    VCalcStep s = Step(set, gMacroPerCycle);
    // 3300 / 1.1 comes out a hair below 3000.
    constexpr double kDivisionError = 1e-9;
    s.Write(s[gdCycle] / s.Positive(gdMacrotick) + kDivisionError);
}

bool VFlexRayTDMACalculator::Calc_gdMacrotick_Min2(bool set)
{
    VCalcStep s = Step(set, gdMacrotick);
    return s.Write(s[gdCycle] / s.Positive(gMacroPerCycle));
}

void VFlexRayTDMACalculator::Calc_gdMacrotick(bool set)
{
    VCalcStep s = Step(set, gdMacrotick, kAlwaysChecked);
    s.Write(s[pMicroPerMacroNom] * s[pdMicrotick]);
}

void VFlexRayTDMACalculator::Correct_gdMacrotick(bool set)
{
    VCalcStep s = Step(set, gdMacrotick, kCorrection);
    // Makes the macrotick a multiple of the microtick again; nothing is written if it already is
    // what the product gives.
    s.WriteIfDifferent(s[pdMicrotick] * s[pMicroPerMacroNom]);
}

bool VFlexRayTDMACalculator::Correct_pMicroPerMacroNom(bool set)
{
    VCalcStep s = Step(set, pMicroPerMacroNom, kCorrection);
    return s.WriteIfDifferent(s[pMicroPerCycle] / s.Positive(gMacroPerCycle));
}

void VFlexRayTDMACalculator::Calc_gdCycle(bool set)
{
    VCalcStep s = Step(set, gdCycle, kAlwaysChecked);
    // Rounds up, whereas Correct_gdCycle takes the nearest: 4999.3 us become 5000 here and 4999
    // there.
    s.Write(ceil(CycleLength(s)));
}

void VFlexRayTDMACalculator::Correct_gdCycle(bool set)
{
    VCalcStep s = Step(set, gdCycle, kCorrection);
    s.WriteIfDifferent(RoundHalfUp(CycleLength(s)));
}
