/*
 * Runs the calculation steps for one parameter set in an order in which later steps find the
 * results of earlier ones. The steps share no local values except two flags; they communicate
 * through the parameters of the set, where a result is marked absent before it is determined anew.
 * Clock and bit timing come first, then precision, macrotick and slot lengths. Next, the NIT and
 * the minislots are settled together, by MaximizeNIT or SearchSmallestNIT, and the segment
 * positions follow from them.
 */
#include "ANLYZ/FlexRay/TDMACalculator/FlexRayTDMACalculator.h"
#include "QzUtils/Numbers.h"

using enum ParamId;

void VFlexRayTDMACalculator::Calc(bool set)
{
    Calc_cdCASRxLowMin(set);
    Calc_OscillatorFrequency(set);
    Calc_gdBit(set);
    Calc_pdMicrotick(set);
    Calc_BitDuration(set);
    Calc_gdSampleClockPeriod(set);
    Calc_pSamplesPerMicrotick(set);
    Calc_gdBitMin(set);
    Calc_gdBitMax(set);
    Calc_gdMaxMicrotick(set);
    Calc_pMicroPerMacroNom1(set);
    Calc_pMicroPerCycle(set);
    // The second way to the same parameter: it needs pMicroPerCycle, whereas the first starts from
    // gdMacrotick.
    Calc_pMicroPerMacroNom2(set);
    Calc_ControllerSpecificParam(set);

    Calc_gdMaxPropagationDelay(set);
    Calc_gdMinPropagationDelay(set);
    Calc_aWorstcasePrecision(set);
    Calc_aBestcasePrecision(set);
    Calc_gAssumedPrecision(set);
    Calc_pClusterDriftDamping(set);
    Calc_gMacroPerCycle(set);
    Calc_pRateCorrectionOut(set);
    Calc_pOffsetCorrectionOutMin(set);
    Calc_pdMaxDrift(set);
    Calc_pdMaxCycleLengthDeviation(set);

    // The macrotick has to be settled before the offsets and slot lengths below, which divide by
    // it.
    Calc_gdMacrotick_Min2(set);
    Calc_gdMacrotick(set);
    Correct_gdMacrotick(set);
    Correct_pMicroPerMacroNom(set);

    Calc_gdMaxInitializationError(set);
    Calc_gdActionPointOffset(set);
    Calc_gOffsetCorrectionMax(set);
    Calc_pOffsetCorrectionOut(set);
    Calc_pdListenTimeout(set);

    Calc_gdMinislotActionPointOffset(set);
    Calc_gdMinislot(set);
    Calc_gdTSSTransmitter(set);
    Calc_cVotingDelay(set);
    Calc_pDecodingCorrection(set);
    Calc_vStaticFrameLength(set);
    Calc_vSilencePart(set);
    Calc_gdStaticSlot(set);
    Calc_vMTS(set);
    Calc_gdSymbolWindow(set);
    Calc_gdDynamicSlotIdlePhase(set);
    Calc_gdCASRxLowMax(set);
    // The transmit phases come first because Calc_gdWakeupSymbol1 derives the receive phases from
    // them.
    Calc_gdWakeupSymbol2(set);
    Calc_gdWakeupSymbol1(set);

    if (Get<bMaximizeNIT>(set))
        MaximizeNIT(set);
    else
        SearchSmallestNIT(set);

    if (Correct_DynamicSegOffs(set))
    {
        // A changed offset of the dynamic segment makes the remaining times and the NIT stale, so
        // they are determined again.
        RecalculateRemainingCalculations(set);
        MarkAbsent(set, gdNIT);
        Calc_gdNIT_max(set);
    }

    bool hasOffsetCorrectionStart = false;
    Calc_gOffsetCorrectionStart(set, hasOffsetCorrectionStart);
    Calc_pOffsetCorrectionOutMax(set);
    Calc_pMacroInitialOffset_A(set);
    Calc_pMacroInitialOffset_B(set);
    Calc_pMicroInitialOffset_A(set);
    Calc_pMicroInitialOffset_B(set);
    Calc_pdAcceptedStartupRange(set);
    Calc_LengthOfStaticSegment(set);

    bool hasNewDynamicSegment = false;
    Calc_LengthOfDynamicSegment1(set, hasNewDynamicSegment);
    Calc_StartOfDynamicSegment(set);
    Calc_StartOfNITSegment(set);
    Calc_StartOfSymbolWindow(set);
    // Waits until the starts of the NIT and of the symbol window have been calculated.
    if (hasNewDynamicSegment)
        ExtendDynamicSegmentToSymbolWindow(set);

    Calc_vDynamicFrameLength(set);
    Calc_pLatestTx(set);
    Calc_LatestDynamicTrStart(set);
    Calc_gOffsetCorrectionStart_2(set);
}

void VFlexRayTDMACalculator::MaximizeNIT(bool set)
{
    // Tries the desired minislots first and gives the NIT the rest of the cycle. gdNIT being
    // present afterwards is the sign that this worked.
    Calc_gNumberOfMinislots3(set);
    Calc_DynamicSegOffs(set);
    Calc_gdNIT_max(set);
    Calc_adOffsetCorrection(set);
    Calc_adRemOffsetCalculation(set);
    Calc_adRemRateCalculation(set);
    if (IsPresent(set, gdNIT))
        return;

    // The desired minislots do not fit: take as many as the shortest NIT leaves room for.
    Calc_gdNIT_min(set);
    MarkAbsent(set, gNumberOfMinislots);
    Calc_gNumberOfMinislots(set);
}

// The NIT decides how many minislots there are, and these decide how long the NIT has to be. So a candidate moves
// up until it is as long as it has to be, and then takes what the whole minislots leave of the cycle.
void VFlexRayTDMACalculator::SearchSmallestNIT(bool set)
{
    const bool nitGiven = IsPresent(set, gdNIT);
    const bool minislotsGiven = IsPresent(set, gNumberOfMinislots);
    const VProtocolParam& nit = Parameter(gdNIT);
    // Without limits on the parameter, the search runs from 2 to 806.
    uint32_t candidate = nit.HasMin() ? DoubleToInteger<uint32_t>(nit.GetMin()) : 2;
    const uint32_t lastCandidate = nit.HasMax() ? DoubleToInteger<uint32_t>(nit.GetMax()) : 806;

    do
    {
        MarkAbsent(set, adActionPointDifference);
        Calc_DynamicSegOffs(set);
        // The candidate is stored as if it were the result, so that the steps below calculate with
        // it. A given NIT is left alone and needs just one pass.
        if (!nitGiven)
            StoreResult(set, gdNIT, candidate);
        if (!minislotsGiven)
        {
            MarkAbsent(set, gNumberOfMinislots);
            if (!Calc_gNumberOfMinislots(set))
                return;
        }
        MarkAbsent(set, adOffsetCorrection);
        Calc_adOffsetCorrection(set);
        RecalculateRemainingCalculations(set);
        if (nitGiven)
            return;

        MarkAbsent(set, gdNIT);
        // If no minimum can be calculated, the search goes on with the next candidate. For
        // example, candidate 2 may need 9; if 9 then needs 9, Calc_gdNIT_max sets the final
        // length.
        const uint32_t needed = Calc_gdNIT_min(set) ? Get<gdNIT>(set) : candidate + 1;
        MarkAbsent(set, gdNIT);
        if (needed == candidate)
            Calc_gdNIT_max(set);
        if (needed <= candidate)
            return;
        // Here needed exceeds the candidate, so the candidate grows with every pass and the loop
        // ends.
        candidate = needed;
    } while (candidate <= lastCandidate);
}

void VFlexRayTDMACalculator::RecalculateRemainingCalculations(bool set)
{
    MarkAbsent(set, adRemOffsetCalculation);
    Calc_adRemOffsetCalculation(set);
    MarkAbsent(set, adRemRateCalculation);
    Calc_adRemRateCalculation(set);
}
