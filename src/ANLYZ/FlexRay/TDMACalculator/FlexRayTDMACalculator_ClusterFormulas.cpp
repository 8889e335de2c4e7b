#include "ANLYZ/FlexRay/TDMACalculator/FlexRayTDMACalculator.h"
#include "ANLYZ/FlexRay/TDMACalculator/FormulaText.h"

using namespace NFormulaText;

void VFlexRayTDMACalculator::GetFormula_vNumStars_Max(bool set, std::string& text) const
{
    text += kGeneral + WithValues(*this, set, "{nStarPath} <= 2");
}

void VFlexRayTDMACalculator::GetFormula_vLineLength_Max(bool set, std::string& text) const
{
    text += kGeneral + WithValues(*this, set, "{LineLength} <= ({nStarPath} + 1) * 24");
}

void VFlexRayTDMACalculator::GetFormula_cdCASRxLowMin(bool set, std::string& text) const
{
    text += Numbered("1") +
            WithValues(*this, set,
                       "{cdCASRxLowMin} = floor( {cdCAS} * (1 - {cClockDeviationMax}) / (1 + {cClockDeviationMax}) )");
}

void VFlexRayTDMACalculator::GetFormula_gdMaxPropagationDelay(bool set, std::string& text) const
{
    text += Numbered("3") +
            WithValues(
                *this, set,
                "{gdMaxPropagationDelay} = {pdBDTx} + {LineLength} * {T_0} + {nStarPath} * {pdStarDelay} + {pdBDRx}");
}

void VFlexRayTDMACalculator::GetFormula_gAssumedPrecision_Min2(bool set, std::string& text) const
{
    text += Numbered("4a") + WithValues(*this, set, "{gAssumedPrecision} >= {aBestcasePrecision}");
}

void VFlexRayTDMACalculator::GetFormula_gAssumedPrecision_Max2(bool set, std::string& text) const
{
    text += Numbered("4b") + WithValues(*this, set, "{gAssumedPrecision} <= {aWorstcasePrecision}");
}

void VFlexRayTDMACalculator::GetFormula_gdMacrotick_Min3(bool set, std::string& text) const
{
    text += Numbered("5a") + WithValues(*this, set, "{gdMacrotick} >= {cdMinMTNom}");
}

void VFlexRayTDMACalculator::GetFormula_gdMacrotick_Max3(bool set, std::string& text) const
{
    text += Numbered("5b") + WithValues(*this, set, "{gdMacrotick} <= {cdMaxMTNom}");
}

void VFlexRayTDMACalculator::GetFormula_gdMacrotick_Min(bool set, std::string& text) const
{
    text += Numbered("6") + WithValues(*this, set, "{gdMacrotick} >= {cMicroPerMacroNomMin} * {pdMicrotick}");
}

void VFlexRayTDMACalculator::GetFormula_gdMacrotick_Max(bool set, std::string& text) const
{
    text += Numbered("7") + WithValues(*this, set, "{gdMacrotick} <= {aFrameLengthStatic} * {gdBitMin}");
}

void VFlexRayTDMACalculator::GetFormula_gdMaxInitializationError(bool set, std::string& text) const
{
    text += Numbered("8a") + WithValues(*this, set,
                                        "{gdMaxInitializationError} >= 2 * ({gdMaxMicrotick} * (1 + "
                                        "{cClockDeviationMax})) + {gdMaxPropagationDelay}");
}

void VFlexRayTDMACalculator::GetFormula_gAssumedPrecision_Min(bool set, std::string& text) const
{
    text += Numbered("8b") + WithValues(*this, set, "{gAssumedPrecision} >= {gdMaxInitializationError}");
}

void VFlexRayTDMACalculator::GetFormula_gdActionPointOffset_Lazy(bool set, std::string& text) const
{
    text += Numbered("11") + WithValues(*this, set,
                                        "{gdActionPointOffset} >= ceil( ({gAssumedPrecision} - "
                                        "{gdMinPropagationDelay}) / ({gdMacrotick} * (1 - {cClockDeviationMax})) )");
}

void VFlexRayTDMACalculator::GetFormula_gdActionPointOffset(bool set, std::string& text) const
{
    text += Numbered("12") +
            WithValues(*this, set,
                       "{gdActionPointOffset} >= ceil( (2 * {gAssumedPrecision} - {gdMinPropagationDelay} + 2 * "
                       "{gdMaxInitializationError}) / ({gdMacrotick} * (1 - {cClockDeviationMax})) )");
}

void VFlexRayTDMACalculator::GetFormula_gdMinislotActionPointOffset(bool set, std::string& text) const
{
    if (UsesSpecFormulas())
        text +=
            Numbered("13") + WithValues(*this, set,
                                        "{gdMinislotActionPointOffset} >= ceil( ({gAssumedPrecision} - "
                                        "{gdMinPropagationDelay}) / ({gdMacrotick} * (1 - {cClockDeviationMax})) )");
    else
        text += kGeneral + WithValues(*this, set,
                                      "{gdMinislotActionPointOffset} >= ceil( {gAssumedPrecision} / ({gdMacrotick} * "
                                      "(1 - {cClockDeviationMax})) )");
}

void VFlexRayTDMACalculator::GetFormula_gdMinislot(bool set, std::string& text) const
{
    if (UsesSpecFormulas())
        text += Numbered("14") +
                WithValues(*this, set,
                           "{gdMinislot} >= {gdMinislotActionPointOffset} + ceil( ({gdMaxPropagationDelay} + "
                           "{gAssumedPrecision}) / ({gdMacrotick} * (1 - {cClockDeviationMax})) )");
    else
        text += kGeneral + WithValues(*this, set,
                                      "{gdMinislot} >= 2 * {gdMinislotActionPointOffset} + ceil( "
                                      "{gdMaxPropagationDelay} / ({gdMacrotick} * (1 - {cClockDeviationMax})) )");
}

void VFlexRayTDMACalculator::GetFormula_gdStaticSlot(bool set, std::string& text) const
{
    if (UsesSpecFormulas())
        text +=
            Numbered("15") + WithValues(*this, set,
                                        "{gdStaticSlot} >= 2 * {gdActionPointOffset} + ceil( (({aFrameLengthStatic} + "
                                        "{cChannelIdleDelimiter}) * {gdBitMax} + {gdMinPropagationDelay} + "
                                        "{gdMaxPropagationDelay}) / ({gdMacrotick} * (1 - {cClockDeviationMax})) )");
    else
        text += kGeneral + WithValues(*this, set,
                                      "{gdStaticSlot} >= {gdActionPointOffset} + ceil( ({aFrameLengthStatic} * "
                                      "{gdBitMax}) / ({gdMacrotick} * (1 - {cClockDeviationMax})) ) + {vSilencePart}");
}

void VFlexRayTDMACalculator::GetFormula_gdSymbolWindow(bool set, std::string& text) const
{
    if (UsesSpecFormulas())
        text += Numbered("16") +
                WithValues(*this, set,
                           "{gdSymbolWindow} >= 2 * {gdActionPointOffset} + ceil( (({gdTSSTransmitter} + {cdCAS} + "
                           "{cChannelIdleDelimiter}) * {gdBitMax} + {dBDRxai} + {gdMinPropagationDelay} + "
                           "{gdMaxPropagationDelay}) / ({gdMacrotick} * (1 - {cClockDeviationMax})) )");
    else
        text += WithValues(*this, set,
                           "{gdSymbolWindow} >= {gdActionPointOffset} + ceil( {vMTS} * {gdBitMax} / ({gdMacrotick} * "
                           "(1 - {cClockDeviationMax})) ) + {vSilencePart}");
}

void VFlexRayTDMACalculator::GetFormula_gdStaticSlot_Min(bool set, std::string& text) const
{
    text += kGeneral +
            WithValues(*this, set,
                       "{gdStaticSlot} >= 2 * {gdActionPointOffset} + ceil( (({aFrameLengthStatic} + "
                       "{cChannelIdleDelimiter}) * {gdBitMax}) / ({gdMacrotick} * (1 - {cClockDeviationMax})) )");
}

void VFlexRayTDMACalculator::GetFormula_gdMacrotick_Min2(bool set, std::string& text) const
{
    text += Numbered("17") + WithValues(*this, set, "{gdMacrotick} = {gdCycle} / {gMacroPerCycle}");
}

void VFlexRayTDMACalculator::GetFormula_gMacroPerCycle_Check(bool set, std::string& text) const
{
    text += Numbered("18") +
            WithValues(*this, set,
                       "{gMacroPerCycle} = ({gdStaticSlot} * {gNumberOfStaticSlots}) + {adActionPointDifference} + "
                       "({gdMinislot} * {gNumberOfMinislots}) + {gdSymbolWindow} + {gdNIT}");
}

void VFlexRayTDMACalculator::GetFormula_gMacroPerCycle_Check2(bool set, std::string& text) const
{
    text += kGeneral + WithValues(*this, set, "{gMacroPerCycle} > {gdStaticSlot} * {gNumberOfStaticSlots}");
}

void VFlexRayTDMACalculator::GetFormula_gdDynamicSlotIdlePhase(bool set, std::string& text) const
{
    if (UsesSpecFormulas())
        text +=
            Numbered("20") +
            WithValues(*this, set,
                       "{gdDynamicSlotIdlePhase} >= ceil( ( ceil( ({cChannelIdleDelimiter} * {gdBitMax} + "
                       "{gAssumedPrecision} + {gdMaxPropagationDelay}) / ({gdMacrotick} * (1 - {cClockDeviationMax})) "
                       ") - ({gdMinislot} - {gdMinislotActionPointOffset}) ) / {gdMinislot} )");
    else
        text += kGeneral + WithValues(*this, set,
                                      "{gdDynamicSlotIdlePhase} >= ceil( ({cChannelIdleDelimiter} * {gdBitMax}) / "
                                      "({gdMacrotick} * (1 - {cClockDeviationMax}) * {gdMinislot}) )");
}

void VFlexRayTDMACalculator::GetFormula_gNumberOfMinislots(bool set, std::string& text) const
{
    text +=
        Numbered("21") + WithValues(*this, set,
                                    "{gNumberOfMinislots} = ({gMacroPerCycle} - {gdNIT} - {adActionPointDifference} - "
                                    "({gNumberOfStaticSlots} * {gdStaticSlot}) - {gdSymbolWindow}) / {gdMinislot}");
}

void VFlexRayTDMACalculator::GetFormula_gOffsetCorrectionMax_Min(bool set, std::string& text) const
{
    text +=
        Numbered("23") +
        WithValues(*this, set,
                   "{gOffsetCorrectionMax} >= {gAssumedPrecision} + {gdMaxPropagationDelay} - {gdMinPropagationDelay}");
}

void VFlexRayTDMACalculator::GetFormula_gOffsetCorrectionMax(bool set, std::string& text) const
{
    text += Numbered("24") + WithValues(*this, set,
                                        "{gOffsetCorrectionMax} <= {gdActionPointOffset} * {gdMacrotick} * (1 + "
                                        "{cClockDeviationMax}) + {gdMaxPropagationDelay} + {gdMinPropagationDelay}");
}

void VFlexRayTDMACalculator::GetFormula_adOffsetCorrection(bool set, std::string& text) const
{
    text +=
        Numbered("17") +
        WithValues(*this, set,
                   "{adOffsetCorrection} >= ceil( {gOffsetCorrectionMax} / ({gdMacrotick} * (1 - {cClockDeviationMax}) "
                   "- {gdMaxMicrotick} * {cMicroPerMacroMin} * (1 + {cClockDeviationMax})) )");
}

void VFlexRayTDMACalculator::GetFormula_gOffsetCorrectionStart_2(bool set, std::string& text) const
{
    if (GetControllerType() == kFrControllerERay)
        text += Numbered("26") +
                WithValues(*this, set, "{gOffsetCorrectionStart} = {gMacroPerCycle} - {adOffsetCorrection}");
    else
        text += kGeneral + WithValues(*this, set, "{gOffsetCorrectionStart} = {StartOfNITSegment} + {ContrCorrDelay}");
}

void VFlexRayTDMACalculator::GetFormula_adRemOffsetCalculation(bool set, std::string& text) const
{
    text += Numbered("15") + WithValues(*this, set,
                                        "{adRemOffsetCalculation} <= max( 1; ceil( ({cdMaxOffsetCalculation} * "
                                        "{gdMaxMicrotick} * (1 + {cClockDeviationMax}) - ({adActionPointDifference} + "
                                        "{gdMinislot} * {gNumberOfMinislots} + {gdSymbolWindow}) * {gdMacrotick} * (1 "
                                        "- {cClockDeviationMax})) / ({gdMacrotick} * (1 - {cClockDeviationMax})) ) )");
}

void VFlexRayTDMACalculator::GetFormula_adRemOffsetCalculation_Min(bool set, std::string& text) const
{
    text += Numbered("16") + WithValues(*this, set, "{adRemOffsetCalculation} >= 1");
}

void VFlexRayTDMACalculator::GetFormula_adRemRateCalculation(bool set, std::string& text) const
{
    text += Numbered("18") +
            WithValues(*this, set,
                       "{adRemRateCalculation} <= max( 1; ceil( ({cdMaxRateCalculation} * {gdMaxMicrotick} * (1 + "
                       "{cClockDeviationMax}) - ({adActionPointDifference} + {gdMinislot} * {gNumberOfMinislots} + "
                       "{gdSymbolWindow}) * {gdMacrotick} * (1 - {cClockDeviationMax}) + {gOffsetCorrectionMax}) / "
                       "({gdMacrotick} * (1 - {cClockDeviationMax})) ) )");
}

void VFlexRayTDMACalculator::GetFormula_gdNIT_min(bool set, std::string& text) const
{
    if (GetControllerType() == kFrControllerERay)
        text += Numbered("27") +
                WithValues(*this, set,
                           "{gdNIT} >= max( {adRemRateCalculation}, {adRemOffsetCalculation} + {adOffsetCorrection} )");
    else
        text += kGeneral + WithValues(*this, set, "{gdNIT} >= {ContrMinNIT}");
}

void VFlexRayTDMACalculator::GetFormula_gdNIT_max(bool set, std::string& text) const
{
    text +=
        kGeneral + WithValues(*this, set,
                              "{gdNIT} <= {gMacroPerCycle} - ({gdStaticSlot} * {gNumberOfStaticSlots} + {gdMinislot} * "
                              "{gNumberOfMinislots} + {adActionPointDifference} + {gdSymbolWindow})");
}

void VFlexRayTDMACalculator::GetFormula_gdTSSTransmitter(bool set, std::string& text) const
{
    if (UsesSpecFormulas())
        text += Numbered("37") + WithValues(*this, set,
                                            "{gdTSSTransmitter} >= ceil( ({gdBitMax} + {dBDRxia} + {nStarPath} * "
                                            "{dStarTruncation}) / {gdBitMin} )");
    else
        text +=
            kGeneral +
            WithValues(*this, set, "{gdTSSTransmitter} >= ({nStarPath} + 1) * ceil( {dStarTruncation} / {gdBitMin} )");
}

void VFlexRayTDMACalculator::GetFormula_gdCASRxLowMax(bool set, std::string& text) const
{
    text += Numbered("38") +
            WithValues(*this, set,
                       "{gdCASRxLowMax} = ceil( 2 * ({gdTSSTransmitter} + {cdCAS}) * (1 + {cClockDeviationMax}) / (1 - "
                       "{cClockDeviationMax}) + 2 * {dBDRxai} / {gdBitMin} )");
}

void VFlexRayTDMACalculator::GetFormula_gdWakeupSymbolTxIdle(bool set, std::string& text) const
{
    text +=
        Numbered("39") + WithValues(*this, set, "{gdWakeupSymbolTxIdle} = ceil( {cdWakeupSymbolTxIdle} / {gdBit} )");
}

void VFlexRayTDMACalculator::GetFormula_gdWakeupSymbolTxLow(bool set, std::string& text) const
{
    text += Numbered("40") + WithValues(*this, set, "{gdWakeupSymbolTxLow} = ceil( {cdWakeupSymbolTxLow} / {gdBit} )");
}

void VFlexRayTDMACalculator::GetFormula_gdWakeupSymbolRxIdle(bool set, std::string& text) const
{
    text += Numbered("41") +
            WithValues(*this, set,
                       "{gdWakeupSymbolRxIdle} = floor( ({gdWakeupSymbolTxIdle} * (1 - {cClockDeviationMax}) - "
                       "{gdWakeupSymbolTxLow} * (1 + {cClockDeviationMax})) / (2 * (1 + {cClockDeviationMax})) )");
}

void VFlexRayTDMACalculator::GetFormula_gdWakeupSymbolRxLow(bool set, std::string& text) const
{
    if (UsesSpecFormulas())
        text +=
            Numbered("42") +
            WithValues(*this, set,
                       "{gdWakeupSymbolRxLow} = floor( {gdWakeupSymbolTxLow} - ceil( ({nStarPath} * {dStarTruncation} "
                       "+ {dBDRxia}) / {gdBitMin} ) * (1 - {cClockDeviationMax}) / (1 + {cClockDeviationMax}) )");
    else
        text += WithValues(*this, set,
                           "{gdWakeupSymbolRxLow} = floor( ({gdWakeupSymbolTxLow} * {gdBitMin} - ({nStarPath} * "
                           "{dStarTruncation} + {dBDRxia})) / {gdBitMax} )");
}

void VFlexRayTDMACalculator::GetFormula_gdWakeupSymbolRxWindow(bool set, std::string& text) const
{
    text += Numbered("43") +
            WithValues(*this, set,
                       "{gdWakeupSymbolRxWindow} = ceil( (2 * {gdWakeupSymbolTxLow} + {gdWakeupSymbolTxIdle}) * (1 + "
                       "{cClockDeviationMax}) / (1 - {cClockDeviationMax}) )");
}

void VFlexRayTDMACalculator::GetFormula_gOffsetCorrectionStart_2_Min(bool set, std::string& text) const
{
    text += kGeneral +
            WithValues(*this, set,
                       "{gOffsetCorrectionStart} >= max( ({gMacroPerCycle} - {gdNIT} + 1), floor(({gdStaticSlot} * "
                       "{gNumberOfStaticSlots}) + ceil({pdMicrotick} * {cdMaxOffsetCalculation} / {gdMacrotick})) )");
}

void VFlexRayTDMACalculator::GetFormula_gOffsetCorrectionStart_2_Max(bool set, std::string& text) const
{
    text += kGeneral + WithValues(*this, set, "{gOffsetCorrectionStart} <= {gMacroPerCycle} - 1");
}
