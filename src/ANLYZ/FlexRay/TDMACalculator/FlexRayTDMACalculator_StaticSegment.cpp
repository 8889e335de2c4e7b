/*
 * Calculates the lengths of the static slot and the symbol window, and the transmission and wakeup
 * values they rest on. Each method opens a VCalcStep for one target, reads its operands through it
 * and writes the result. Times in us are divided by the shortest macrotick or bit and rounded up
 * where a length must suffice in the worst case. Most of the differences between the specification
 * and the general formulas are chosen by UsesSpecFormulas. The action point offset comes first,
 * since the silence part and the slots contain it.
 */
#include "ANLYZ/FlexRay/TDMACalculator/FlexRayTDMACalculator.h"

#include <cmath>

using enum ParamId;
using std::ceil, std::floor;

namespace
{

/// Bits of a frame on the wire, from the start sequence to the end sequence.
double FrameLength(VCalcStep& s, ParamId payloadLength)
{
    // The payload counts words of two bytes, and each byte costs 8 bits plus cdBSS. With a payload
    // of 16, cdBSS 2, cdFES 2, cdFSS 1 and a start sequence of 5 this is 2 * (160 + 40) + 8 = 408.
    return 2 * ((s[cdBSS] + 8) * s[payloadLength] + 40) + s[cdFES] + s[cdFSS] + s[gdTSSTransmitter];
}

/// The general formula for a slot that holds so many bits.
double GeneralSlotLength(VCalcStep& s, ParamId bits)
{
    // Only the time on the wire is rounded; the other two terms are macroticks already.
    return ceil(s[bits] * s[gdBitMax] / s.Shortest(gdMacrotick)) + s[gdActionPointOffset] + s[vSilencePart];
}

/// The formula of the FlexRay Protocol Specification for a slot that is busy for so many us.
double SpecSlotLength(VCalcStep& s, double busyTime)
{
    return ceil((busyTime + s[gdMinPropagationDelay] + s[gdMaxPropagationDelay]) / s.Shortest(gdMacrotick)) +
           2 * s[gdActionPointOffset];
}

/// By how many us the stars and the receiver shorten a low phase.
double Truncation(VCalcStep& s)
{
    return s[nStarPath] * s[dStarTruncation] + s[dBDRxia];
}

} // namespace

bool VFlexRayTDMACalculator::Calc_gdActionPointOffset(bool set)
{
    VCalcStep s = Step(set, gdActionPointOffset);
    // Rounded up to whole macroticks: a precision of 2.5 us, no minimum delay and an error of 0.5
    // us give 6 / 0.9985 = 6.01, hence 7 for a nominal macrotick of 1 us and a deviation of
    // 0.0015.
    s.Write(ceil((2 * s[gAssumedPrecision] - s[gdMinPropagationDelay] + 2 * s[gdMaxInitializationError]) /
                 s.Shortest(gdMacrotick)));
    return s.AtMost(cMaxActionPointOffset).AtLeast(cMinActionPointOffset).HasWritten();
}

bool VFlexRayTDMACalculator::Calc_gdTSSTransmitter(bool set)
{
    VCalcStep s = Step(set, gdTSSTransmitter);
    // The specification formula rounds the whole sum once. The general one rounds the bits lost
    // per star and multiplies afterwards: 4.5 bits become 5, and with two stars 5 * 3 = 15.
    if (UsesSpecFormulas())
        s.Write(ceil((Truncation(s) + s[gdBitMax]) / s.Positive(gdBitMin)));
    else
        s.Write(ceil(s[dStarTruncation] / s.Positive(gdBitMin)) * (s[nStarPath] + 1));
    return s.AtLeast(cMinTSSTransmitter).AtMost(cMaxTSSTransmitter).HasWritten();
}

void VFlexRayTDMACalculator::Calc_cVotingDelay(bool set)
{
    VCalcStep s = Step(set, cVotingDelay);
    // Half of the samples besides the middle one: 5 samples give 2, and 4 give 1.5, rounded up to
    // 2.
    s.Write(ceil((s[cVotingSamples] - 1) * 0.5));
}

bool VFlexRayTDMACalculator::Calc_pDecodingCorrection(bool set)
{
    VCalcStep s = Step(set, pDecodingCorrection);
    // Goes from bits to samples to microticks. A start sequence of 5, cdFSS 1 and cdBSS 2 are 7
    // bits; at 8 samples each, plus 5 and 2, that is 63 samples, and at 2 samples per microtick
    // 31.5 becomes 32.
    const double bits = s[gdTSSTransmitter] + s[cdFSS] + 0.5 * s[cdBSS];
    const double samples = bits * s[cSamplesPerBit] + s[cStrobeOffset] + s[cVotingDelay];
    return s.Write(RoundHalfUp(samples / s.Positive(pSamplesPerMicrotick)));
}

void VFlexRayTDMACalculator::Calc_vStaticFrameLength(bool set)
{
    VCalcStep s = Step(set, aFrameLengthStatic);
    s.Write(FrameLength(s, gPayloadLengthStatic));
}

void VFlexRayTDMACalculator::Calc_vDynamicFrameLength(bool set)
{
    VCalcStep s = Step(set, aFrameLengthDynamic);
    s.Write(FrameLength(s, MaxDynamicPayloadLength));
}

void VFlexRayTDMACalculator::Calc_vSilencePart(bool set)
{
    VCalcStep s = Step(set, vSilencePart);
    s.Write(ceil((s[cChannelIdleDelimiter] * s[gdBitMax] + s[gdMaxPropagationDelay]) / s.Shortest(gdMacrotick)) +
            s[gdActionPointOffset]);
    // The bus guardian part sets a lower limit of one macrotick more than itself, but only where
    // it may be used.
    if (s.MayUse(gdBGpostEnablePart))
        s.AtLeast(s[gdBGpostEnablePart] + 1);
}

bool VFlexRayTDMACalculator::Calc_gdStaticSlot(bool set)
{
    VCalcStep s = Step(set, gdStaticSlot);
    // The idle delimiter is added to the frame only here, because the general formula has it in
    // vSilencePart.
    if (UsesSpecFormulas())
        s.Write(SpecSlotLength(s, (s[cChannelIdleDelimiter] + s[aFrameLengthStatic]) * s[gdBitMax]));
    else
        s.Write(GeneralSlotLength(s, aFrameLengthStatic));
    if (IsPresent(set, gdStaticSlot))
        s.AtMost(cMaxStaticSlotLength).AtLeast(cMinStaticSlotLength);
    return s.HasWritten();
}

void VFlexRayTDMACalculator::Calc_vMTS(bool set)
{
    VCalcStep s = Step(set, vMTS);
    s.Write(s[cdCAS] + s[gdTSSTransmitter]);
}

bool VFlexRayTDMACalculator::Calc_gdSymbolWindow(bool set)
{
    VCalcStep s = Step(set, gdSymbolWindow);
    const double length =
        UsesSpecFormulas()
            ? SpecSlotLength(s, (s[cdCAS] + s[gdTSSTransmitter] + s[cChannelIdleDelimiter]) * s[gdBitMax] + s[dBDRxai])
            : GeneralSlotLength(s, vMTS);
    // Without a symbol window the result is 0, yet the length has been calculated by then and its
    // operands have been read.
    return s.Write(s.Unchecked(bHasSymbolWindow) != 0 ? length : 0);
}

void VFlexRayTDMACalculator::Calc_gdSymbolWindow2(bool set)
{
    VCalcStep s = Step(set, gdSymbolWindow, kAlwaysChecked);
    s.Write(s[StartOfNITSegment] - s[StartOfSymbolWindow]);
}

void VFlexRayTDMACalculator::Calc_gdSymbolWindow3(bool set)
{
    VCalcStep s = Step(set, gdSymbolWindow, kAlwaysChecked);
    // What the other segments leave before the NIT: a start at 4900 less 100 * 8 for the
    // minislots, 60 * 60 for the static slots and a difference of 2 gives 498.
    // Calc_gdSymbolWindow2 gets the length from two start positions instead.
    s.Write(s[StartOfNITSegment] - s[gNumberOfMinislots] * s[gdMinislot] - s[gNumberOfStaticSlots] * s[gdStaticSlot] -
            s[adActionPointDifference]);
}

void VFlexRayTDMACalculator::Calc_bHasSymbolWindow(bool set)
{
    VCalcStep s = Step(set, bHasSymbolWindow);
    s.Write(s[gdSymbolWindow] != 0);
}

bool VFlexRayTDMACalculator::Calc_gdCASRxLowMax(bool set)
{
    VCalcStep s = Step(set, gdCASRxLowMax);
    // The first term is a number of bits, stretched by the ratio of the slowest to the fastest
    // clock; the second is a time that has to be converted to bits.
    return s.Write(ceil(2 * (s[cdCAS] + s[gdTSSTransmitter]) * s.Longest() / s.NonZero(s.Shortest()) +
                        2 * s[dBDRxai] / s.Positive(gdBitMin)));
}

bool VFlexRayTDMACalculator::Calc_gdWakeupSymbolTxIdle(bool set)
{
    VCalcStep s = Step(set, gdWakeupSymbolTxIdle);
    return s.Write(ceil(s[cdWakeupSymbolTxIdle] / s.Positive(gdBit)));
}

bool VFlexRayTDMACalculator::Calc_gdWakeupSymbolTxLow(bool set)
{
    VCalcStep s = Step(set, gdWakeupSymbolTxLow);
    return s.Write(ceil(s[cdWakeupSymbolTxLow] / s.Positive(gdBit)));
}

bool VFlexRayTDMACalculator::Calc_gdWakeupSymbolRxIdle(bool set)
{
    VCalcStep s = Step(set, gdWakeupSymbolRxIdle);
    // A fast sender's idle phase less a slow sender's low phase, halved. For 180 and 60 bits and a
    // deviation of 0.0015 it is (179.73 - 60.09) / 2.003 = 59.7, cut to 59.
    return s.Write(floor((s.Shortest() * s[gdWakeupSymbolTxIdle] - s.Longest() * s[gdWakeupSymbolTxLow]) /
                         (2 * s.NonZero(s.Longest()))));
}

bool VFlexRayTDMACalculator::Calc_gdWakeupSymbolRxLow(bool set)
{
    VCalcStep s = Step(set, gdWakeupSymbolRxLow);
    if (!UsesSpecFormulas())
        return s.Write(floor((s[gdWakeupSymbolTxLow] * s[gdBitMin] - Truncation(s)) / s.Positive(gdBitMax)));

    // Whole lost bits are counted before the clocks are compared, while the general formula above
    // subtracts the lost time and rounds once.
    const double lostBits = ceil(Truncation(s) / s.Positive(gdBitMin));
    return s.Write(floor(s[gdWakeupSymbolTxLow] - lostBits * s.Shortest() / s.NonZero(s.Longest())));
}

bool VFlexRayTDMACalculator::Calc_gdWakeupSymbolRxWindow(bool set)
{
    VCalcStep s = Step(set, gdWakeupSymbolRxWindow);
    return s.Write(
        ceil((2 * s[gdWakeupSymbolTxLow] + s[gdWakeupSymbolTxIdle]) * s.Longest() / s.NonZero(s.Shortest())));
}

void VFlexRayTDMACalculator::Calc_gdWakeupSymbol1(bool set)
{
    // The receive values read both transmit phases, so these two calls have to stay in front.
    Calc_gdWakeupSymbolTxIdle(set);
    Calc_gdWakeupSymbolTxLow(set);
    Calc_gdWakeupSymbolRxIdle(set);
    Calc_gdWakeupSymbolRxLow(set);
    Calc_gdWakeupSymbolRxWindow(set);
}

void VFlexRayTDMACalculator::Calc_gdWakeupSymbol2(bool set)
{
    if (UsesSpecFormulas())
        return;
    if (GetControllerType() != kFrControllerMotAbsolute)
    {
        Calc_gdWakeupSymbolTxIdle(set);
        Calc_gdWakeupSymbolTxLow(set);
        return;
    }
    // This controller type gets 0 for both transmit phases, written only when gdBit is positive.
    for (const ParamId phase : {gdWakeupSymbolTxIdle, gdWakeupSymbolTxLow})
    {
        VCalcStep s = Step(set, phase);
        if (s[gdBit] > 0)
            s.Write(0);
    }
}
