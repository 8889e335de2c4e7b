/*
 * Takes protocol parameters from callers as plain arguments and runs the calculations that derive
 * further ones from them. The setters only store their arguments in the parameter set chosen by
 * the flag; nothing is derived until one of the ReCalc methods is called. Those methods run a
 * fixed sequence of steps that communicate solely through the stored parameters, so the order of
 * the steps matters. Success is judged at the end by whether the expected parameters are present,
 * not by results of the single steps.
 */
#include "ANLYZ/FlexRay/TDMACalculator/FlexRayTDMACalculator.h"

#include <algorithm>

using enum ParamId;

namespace
{

// Stands for a cluster drift damping that the database does not give. Only that argument is
// checked against it; the other arguments are stored as they come.
constexpr uint16_t kMissingInDatabase = 0xFFFF;
constexpr uint16_t kMaxClusterDriftDamping = 5;

} // namespace

void VFlexRayTDMACalculator::SetHighLevelTDMAParam(bool set, double macrotick, uint16_t clusterDriftDamping,
                                                   double baudrate, uint16_t cycle, uint16_t payloadLengthStatic,
                                                   uint16_t maxDynamicPayloadLength, uint16_t syncNodeMax,
                                                   uint16_t numberOfStaticSlots, uint16_t networkManagementVectorLength,
                                                   uint16_t lineLength, uint16_t starPath, bool dynamicSegmentEnable,
                                                   bool hasSymbolWindow, uint16_t channels)
{
    // The replacement has to happen before Give, otherwise 65535 would be stored as a real damping
    // value. With it, the parameter becomes 5.
    if (clusterDriftDamping == kMissingInDatabase)
        clusterDriftDamping = kMaxClusterDriftDamping;
    Give(set, {{gdMacrotick, macrotick},
               {gClusterDriftDamping, clusterDriftDamping},
               {Baudrate, baudrate},
               {gdCycle, cycle},
               {gPayloadLengthStatic, payloadLengthStatic},
               {MaxDynamicPayloadLength, maxDynamicPayloadLength},
               {gSyncNodeMax, syncNodeMax},
               {gNumberOfStaticSlots, numberOfStaticSlots},
               {gNetworkManagementVectorLength, networkManagementVectorLength},
               {LineLength, lineLength},
               {nStarPath, starPath},
               {pDynamicSegmentEnable, dynamicSegmentEnable},
               {bHasSymbolWindow, hasSymbolWindow},
               {pChannels, channels}});
}

// The NIT and the symbol window arrive here as lengths. Their start positions, which some
// controllers keep in registers instead, are left to the calculations.
void VFlexRayTDMACalculator::SetGlobalLowLevelTDMAParam(
    bool set, uint16_t coldStartAttempts, uint16_t actionPointOffset, uint8_t dynamicSlotIdlePhase, uint16_t minislot,
    uint16_t minislotActionPointOffset, uint16_t nit, uint16_t staticSlot, uint16_t symbolWindow,
    uint16_t tssTransmitter, uint16_t listenNoise, uint16_t macroPerCycle, uint16_t maxWithoutClockCorrectionFatal,
    uint16_t maxWithoutClockCorrectionPassive, uint32_t numberOfMinislots, uint32_t offsetCorrectionStart)
{
    Give(set, {{gColdStartAttempts, coldStartAttempts},
               {gdActionPointOffset, actionPointOffset},
               {gdDynamicSlotIdlePhase, dynamicSlotIdlePhase},
               {gdMinislot, minislot},
               {gdMinislotActionPointOffset, minislotActionPointOffset},
               {gdNIT, nit},
               {gdStaticSlot, staticSlot},
               {gdSymbolWindow, symbolWindow},
               {gdTSSTransmitter, tssTransmitter},
               {gListenNoise, listenNoise},
               {gMacroPerCycle, macroPerCycle},
               {gMaxWithoutClockCorrectionFatal, maxWithoutClockCorrectionFatal},
               {gMaxWithoutClockCorrectionPassive, maxWithoutClockCorrectionPassive},
               {gNumberOfMinislots, numberOfMinislots},
               {gOffsetCorrectionStart, offsetCorrectionStart}});
}

void VFlexRayTDMACalculator::SetLocalLowLevelTDMAParam(bool set, uint16_t maxDrift, uint16_t externOffsetCorrection,
                                                       uint16_t externRateCorrection, uint32_t microPerCycle,
                                                       uint16_t offsetCorrectionOut, uint16_t rateCorrectionOut,
                                                       uint16_t acceptedStartupRange, bool singleSlotEnabled,
                                                       bool keySlotUsedForSync, bool keySlotUsedForStartup,
                                                       bool bgEnable, uint16_t externalClockCorrectionMode,
                                                       uint16_t allowHaltDueToClock, uint16_t allowPassiveToActive,
                                                       uint16_t delayCompensationA, uint16_t delayCompensationB)
{
    // pAllowHaltDueToClock is kept as a number, although its neighbours are flags; the E-Ray
    // coding reduces it to one bit only when the register is written.
    Give(set, {{pdMaxDrift, maxDrift},
               {pExternOffsetCorrection, externOffsetCorrection},
               {pExternRateCorrection, externRateCorrection},
               {pMicroPerCycle, microPerCycle},
               {pOffsetCorrectionOut, offsetCorrectionOut},
               {pRateCorrectionOut, rateCorrectionOut},
               {pdAcceptedStartupRange, acceptedStartupRange},
               {pSingleSlotEnabled, singleSlotEnabled},
               {pKeySlotUsedForSync, keySlotUsedForSync},
               {pKeySlotUsedForStartup, keySlotUsedForStartup},
               {BGEnable, bgEnable},
               {ExternalClockCorrectionMode, externalClockCorrectionMode},
               {pAllowHaltDueToClock, allowHaltDueToClock},
               {pAllowPassiveToActive, allowPassiveToActive},
               {pDelayCompensation_A, delayCompensationA},
               {pDelayCompensation_B, delayCompensationB}});
}

void VFlexRayTDMACalculator::SetLocalRxWakeupParam(bool set, uint16_t wakeupChannel, uint16_t wakeupPattern,
                                                   uint16_t wakeupSymbolRxIdle, uint16_t wakeupSymbolRxLow,
                                                   uint16_t wakeupSymbolRxWindow)
{
    // These are the receiving side's values only. The transmit counterparts, gdWakeupSymbolTxIdle
    // and gdWakeupSymbolTxLow, are not among the arguments of the setters here.
    Give(set, {{pWakeupChannel, wakeupChannel},
               {pWakeupPattern, wakeupPattern},
               {gdWakeupSymbolRxIdle, wakeupSymbolRxIdle},
               {gdWakeupSymbolRxLow, wakeupSymbolRxLow},
               {gdWakeupSymbolRxWindow, wakeupSymbolRxWindow}});
}

// Leaves the recalculation flag as the caller set it, unlike ReCalcHwDependentProtocolParams. A
// true result means that the four parameters are present, which they may already have been before
// the call.
bool VFlexRayTDMACalculator::ReCalcDependentProtocolParams(bool set)
{
    Calc_pMicroPerMacroNom2(set);
    Calc_gdCycle(set);
    Calc_StartOfNITSegment(set);
    Calc_bHasSymbolWindow(set);
    return ArePresent(set, {pMicroPerMacroNom, gdCycle, StartOfNITSegment, bHasSymbolWindow});
}

bool VFlexRayTDMACalculator::ReCalcHwDependentProtocolParams(bool set)
{
    // Forces recalculation for this sequence only; the caller's setting is put back before the
    // result is determined.
    const bool recalculating = GetCalcParametersAlthoughAlreadySet();
    SetCalcParametersAlthoughAlreadySet(true);
    Calc_gdBit(set);
    Calc_pdMicrotick(set);
    Calc_gdSampleClockPeriod(set);
    Calc_pSamplesPerMicrotick(set);
    // In FlexRay a macrotick consists of microticks and a cycle of macroticks, so the corrections
    // go from the smallest unit upwards: 40 microticks of 0.025 us make 1 us, and 5000 of those
    // make a 5 ms cycle. Their outcome does not enter the return value.
    Correct_pMicroPerMacroNom(set);
    Correct_gdMacrotick(set);
    Correct_gdCycle(set);
    SetCalcParametersAlthoughAlreadySet(recalculating);
    return ArePresent(set, {gdBit, pdMicrotick, gdSampleClockPeriod, pSamplesPerMicrotick});
}

// No step stops the sequence, so parameters derived before or after an unsuccessful step remain
// stored even if the method returns false.
bool VFlexRayTDMACalculator::ReCalcGeneralProtocolParams(bool set)
{
    Calc_cdCASRxLowMin(set);
    Calc_OscillatorFrequency(set);
    Calc_pdMicrotick(set);
    Calc_BitDuration(set);
    Calc_gdBit(set);
    Calc_gdBitMax(set);
    Calc_gdBitMin(set);
    Calc_gdSampleClockPeriod(set);
    Calc_pMicroPerMacroNom1(set);
    Calc_pMicroPerMacroNom2(set);
    // The corrections come after the calculation of the same parameter, here and for gdMacrotick
    // and gdCycle below; moved ahead, they would have no fresh value to work on.
    Correct_pMicroPerMacroNom(set);
    Calc_gdMacrotick(set);
    Calc_gdCycle(set);
    Calc_pMicroPerCycle(set);
    Calc_pSamplesPerMicrotick(set);
    Calc_DynamicSegOffs(set);
    Calc_gdSymbolWindow3(set);
    Calc_gdNIT_byItsStart(set);
    Correct_gdMacrotick(set);
    Correct_gdCycle(set);
    Calc_bHasSymbolWindow(set);
    Calc_LengthOfStaticSegment(set);
    Calc_StartOfDynamicSegment(set);
    Calc_LatestDynamicTrStart(set);
    Calc_pdMaxCycleLengthDeviation(set);
    // One absent parameter is enough for false, and the result does not tell which one it was. A
    // new step whose result callers depend on needs its id in this list.
    return ArePresent(set, {cdCASRxLowMin,
                            OscillatorFrequency,
                            pdMicrotick,
                            pMicroPerCycle,
                            BitDuration,
                            gdBit,
                            gdBitMax,
                            gdBitMin,
                            gdSampleClockPeriod,
                            pMicroPerMacroNom,
                            gdMacrotick,
                            gdCycle,
                            pSamplesPerMicrotick,
                            adActionPointDifference,
                            gdSymbolWindow,
                            gdNIT,
                            bHasSymbolWindow,
                            LengthOfStaticSegment,
                            StartOfDynamicSegment,
                            LatestDynamicTrStart,
                            pdMaxCycleLengthDeviation});
}

bool VFlexRayTDMACalculator::ReCalc_pLatestTx(bool set, uint16_t maxDynamicPayloadLength, uint16_t& latestTx)
{
    // Initialises again with the calculator's own current controller type, modes and hardware
    // type, so the call changes none of these choices.
    Init(set, GetControllerType(), GetCalcMode(), GetSpecMode(), GetHwType());
    for (const ParamId id : {aFrameLengthDynamic, pLatestTx, LatestDynamicTrStart, MaxDynamicPayloadLength})
    {
        // Both the presence and the status of the earlier results are dropped, so that a previous
        // payload length cannot show through in the new pLatestTx.
        MarkAbsent(set, id);
        Parameter(id).Status(set) = 0;
    }
    // Must follow the loop, which also clears MaxDynamicPayloadLength and would otherwise erase
    // the new input.
    SetValue(set, MaxDynamicPayloadLength, maxDynamicPayloadLength);

    // Bit times and the macrotick come first, then the frame length, then pLatestTx.
    // LatestDynamicTrStart is last because it is the position that belongs to pLatestTx.
    Calc_gdBit(set);
    Calc_gdBitMin(set);
    Calc_gdBitMax(set);
    Correct_gdMacrotick(set);
    Calc_vDynamicFrameLength(set);
    Calc_pLatestTx(set);
    Calc_LatestDynamicTrStart(set);

    // The output is assigned even when the calculation produced nothing, so callers may use it
    // only if the method returns true.
    latestTx = Get<pLatestTx>(set);
    return IsPresent(set, pLatestTx);
}

void VFlexRayTDMACalculator::Give(bool set, std::initializer_list<std::pair<ParamId, double>> values)
{
    // A double holds every 16-bit and 32-bit integer exactly, so counts, flags (as 0 or 1) and
    // real values can share one list without loss.
    for (const auto& [id, value] : values)
        SetValue(set, id, value);
}

bool VFlexRayTDMACalculator::ArePresent(bool set, std::initializer_list<ParamId> ids) const
{
    // Stops at the first absent id; an empty list counts as present.
    return std::all_of(ids.begin(), ids.end(), [&](ParamId id) { return IsPresent(set, id); });
}
