/*
 * Builds the text that shows a user which constraint on a node parameter applies and with which
 * numbers. Each method appends a header, from Numbered or kGeneral, and then a formula whose
 * braced names WithValues replaces by name and value from the chosen set. Nothing is calculated
 * here: the formulas are plain strings, so a change to a calculation has to be repeated in its
 * text by hand. Some methods ask UsesSpecFormulas first and show a different header and formula
 * depending on the answer.
 */
#include "ANLYZ/FlexRay/TDMACalculator/FlexRayTDMACalculator.h"
#include "ANLYZ/FlexRay/TDMACalculator/FormulaText.h"

using namespace NFormulaText;

void VFlexRayTDMACalculator::GetFormula_pdAcceptedStartupRange(bool set, std::string& text) const
{
    // A braced name is filled in only if it equals a parameter's mName to the letter; a misspelt
    // one reaches the user with its braces.
    text += Numbered("9") + WithValues(*this, set,
                                       "{pdAcceptedStartupRange} >= ceil( ({gAssumedPrecision} + "
                                       "{gdMaxInitializationError}) / ({pdMicrotick} * (1 - {cClockDeviationMax})) )");
}

void VFlexRayTDMACalculator::GetFormula_pClusterDriftDamping(bool set, std::string& text) const
{
    // Calc_gdMaxMicrotick writes pdMicrotick itself, so with a calculated gdMaxMicrotick the
    // quotient is 1 and the limit is gClusterDriftDamping.
    text +=
        Numbered("10") +
        WithValues(*this, set, "{pClusterDriftDamping} <= {gdMaxMicrotick} / {pdMicrotick} * {gClusterDriftDamping}");
}

void VFlexRayTDMACalculator::GetFormula_pMicroPerCycle(bool set, std::string& text) const
{
    // Upper limit: a cycle of 5000 us with microticks of 0.025 us allows 200000 of them.
    text += Numbered("19a") + WithValues(*this, set, "{pMicroPerCycle} <= ROUND( {gdCycle} / {pdMicrotick} )");
}

void VFlexRayTDMACalculator::GetFormula_pMicroPerCycle_Min(bool set, std::string& text) const
{
    // Lower limit: two static slots and the NIT, counted in macroticks, have to fit into the
    // cycle. Slots of 50, an NIT of 10 and 40 microticks per macrotick give (100 + 10) * 40 =
    // 4400.
    text += Numbered("19b") +
            WithValues(*this, set, "{pMicroPerCycle} >= (2 * {gdStaticSlot} + {gdNIT}) * {pMicroPerMacroNom}");
}

void VFlexRayTDMACalculator::GetFormula_pRateCorrectionOut(bool set, std::string& text) const
{
    // For 200000 microticks and a deviation of 0.0015 this is 600 / 0.9985 = 600.9, rounded up to
    // 601.
    text +=
        Numbered("22") +
        WithValues(
            *this, set,
            "{pRateCorrectionOut} = ceil( {pMicroPerCycle} * 2 * {cClockDeviationMax} / (1 - {cClockDeviationMax}) )");
}

void VFlexRayTDMACalculator::GetFormula_pOffsetCorrectionOut(bool set, std::string& text) const
{
    // The first formula turns a time into microticks, and dividing by the shortened microtick
    // gives the larger count: 10 us at 0.025 us and a deviation of 0.0015 make ceil(400.6) = 401.
    // The other formula takes over a minimum that has its own step, Calc_pOffsetCorrectionOutMin.
    if (UsesSpecFormulas())
        text += Numbered("25") + WithValues(*this, set,
                                            "{pOffsetCorrectionOut} = ceil( {gOffsetCorrectionMax} / ({pdMicrotick} * "
                                            "(1 - {cClockDeviationMax})) )");
    else
        text += kGeneral + WithValues(*this, set, "{pOffsetCorrectionOut} = {pOffsetCorrectionOutMin}");
}

void VFlexRayTDMACalculator::GetFormula_pExternRateCorrection_Max(bool set, std::string& text) const
{
    text += Numbered("28") + WithValues(*this, set, "{pExternRateCorrection} <= {pRateCorrectionOut}");
}

void VFlexRayTDMACalculator::GetFormula_pExternOffsetCorrection_Max(bool set, std::string& text) const
{
    text += Numbered("29") + WithValues(*this, set, "{pExternOffsetCorrection} <= {pOffsetCorrectionOut}");
}

void VFlexRayTDMACalculator::GetFormula_pdMaxDrift(bool set, std::string& text) const
{
    // Constraint 30 has the same right side as constraint 22, so both branches show the same
    // number as long as pRateCorrectionOut follows constraint 22.
    if (UsesSpecFormulas())
        text += Numbered("30") +
                WithValues(
                    *this, set,
                    "{pdMaxDrift} = ceil( {pMicroPerCycle} * 2 * {cClockDeviationMax} / (1 - {cClockDeviationMax}) )");
    else
        text += kGeneral + WithValues(*this, set, "{pdMaxDrift} = {pRateCorrectionOut}");
}

void VFlexRayTDMACalculator::GetFormula_pdListenTimeout(bool set, std::string& text) const
{
    text += Numbered("31") + WithValues(*this, set, "{pdListenTimeout} = 2 * ({pMicroPerCycle} + {pdMaxDrift})");
}

void VFlexRayTDMACalculator::GetFormula_pDecodingCorrection(bool set, std::string& text) const
{
    // The inner bracket counts bits until cSamplesPerBit turns it into samples; the strobe offset
    // and the voting delay are added as samples. Calc_pDecodingCorrection uses the same terms, so
    // the two have to change together.
    text +=
        Numbered("32") + WithValues(*this, set,
                                    "{pDecodingCorrection} = ROUND( (({gdTSSTransmitter} + {cdFSS} +  0.5 * {cdBSS}) * "
                                    "{cSamplesPerBit} + {cStrobeOffset} + {cVotingDelay}) / {pSamplesPerMicrotick} )");
}

void VFlexRayTDMACalculator::GetFormula_pMacroInitialOffset_A(bool set, std::string& text) const
{
    // The channel suffix stands inside the braces and is part of the name that is looked up. The
    // method for channel B repeats both texts with its own suffix, so a change to one belongs in
    // the other as well.
    if (UsesSpecFormulas())
        text +=
            Numbered("33") + WithValues(*this, set,
                                        "{pMacroInitialOffset[A]} = {gdActionPointOffset} + ceil( "
                                        "({pDecodingCorrection} + {pDelayCompensation[A]}) / {pMicroPerMacroNom} )");
    else
        text += kGeneral +
                WithValues(*this, set,
                           "{pMacroInitialOffset[A]} = {gdActionPointOffset} + ROUND( (((({gdTSSTransmitter} + {cdFSS} "
                           "+ 0.5 * {cdBSS} + {cStrobeOffset} + {cVotingDelay}) * {gdBitMax}) / ({gdMacrotick} * (1 - "
                           "{cClockDeviationMax}))) + {pDelayCompensation[A]}) / {pMicroPerMacroNom} )");
}

void VFlexRayTDMACalculator::GetFormula_pMacroInitialOffset_B(bool set, std::string& text) const
{
    if (UsesSpecFormulas())
        text +=
            Numbered("33") + WithValues(*this, set,
                                        "{pMacroInitialOffset[B]} = {gdActionPointOffset} + ceil( "
                                        "({pDecodingCorrection} + {pDelayCompensation[B]}) / {pMicroPerMacroNom} )");
    else
        text += kGeneral +
                WithValues(*this, set,
                           "{pMacroInitialOffset[B]} = {gdActionPointOffset} + ROUND( (((({gdTSSTransmitter} + {cdFSS} "
                           "+ 0.5 * {cdBSS} + {cStrobeOffset} + {cVotingDelay}) * {gdBitMax}) / ({gdMacrotick} * (1 - "
                           "{cClockDeviationMax}))) + {pDelayCompensation[B]}) / {pMicroPerMacroNom} )");
}

void VFlexRayTDMACalculator::GetFormula_pMicroInitialOffset_A(bool set, std::string& text) const
{
    // The microticks that fill up the last macrotick counted by constraint 33. With 40 per
    // macrotick and a sum of 85, constraint 33 rounds up to 3 macroticks, and 40 - 5 = 35 remain:
    // 85 + 35 = 120. The outer modulo matters for a sum of 80, where 40 - 0 has to become 0.
    text += Numbered("34") +
            WithValues(*this, set,
                       "{pMicroInitialOffset[A]} = ( {pMicroPerMacroNom} - (({pDecodingCorrection} + "
                       "{pDelayCompensation[A]}) modulo {pMicroPerMacroNom}) ) modulo {pMicroPerMacroNom}");
}

void VFlexRayTDMACalculator::GetFormula_pMicroInitialOffset_B(bool set, std::string& text) const
{
    text += Numbered("34") +
            WithValues(*this, set,
                       "{pMicroInitialOffset[B]} = ( {pMicroPerMacroNom} - (({pDecodingCorrection} + "
                       "{pDelayCompensation[B]}) modulo {pMicroPerMacroNom}) ) modulo {pMicroPerMacroNom}");
}

void VFlexRayTDMACalculator::GetFormula_pMicroInitialOffset_A_Max(bool set, std::string& text) const
{
    // The limit depends on the static payload and not on the channel. A payload of 16 gives (5 +
    // 32 + 3) * 10 + 2 = 402 bits, which are then converted to microticks.
    text += Numbered("35") + WithValues(*this, set,
                                        "{pMicroInitialOffset[A]} < floor( (((5 + 2 * {gPayloadLengthStatic} + 3) * 10 "
                                        "+ 2) * {gdBitMin}) / ({pdMicrotick} * (1 - {cClockDeviationMax})) )");
}

void VFlexRayTDMACalculator::GetFormula_pMicroInitialOffset_B_Max(bool set, std::string& text) const
{
    text += Numbered("35") + WithValues(*this, set,
                                        "{pMicroInitialOffset[B]} < floor( (((5 + 2 * {gPayloadLengthStatic} + 3) * 10 "
                                        "+ 2) * {gdBitMin}) / ({pdMicrotick} * (1 - {cClockDeviationMax})) )");
}

void VFlexRayTDMACalculator::GetFormula_pLatestTx(bool set, std::string& text) const
{
    // The quotient is the length of the longest dynamic frame in minislots. If it is 12.4, with
    // 100 minislots and an idle phase of 1, the last start is floor(86.6) = 86.
    text +=
        Numbered("36") +
        WithValues(*this, set,
                   "{pLatestTx} <= floor( {gNumberOfMinislots} - ( (({aFrameLengthDynamic} + {vDTSLow}) * {gdBitMax}) "
                   "/ ({gdMacrotick} * (1 - {cClockDeviationMax}) * {gdMinislot}) ) - {gdDynamicSlotIdlePhase} )");
}
