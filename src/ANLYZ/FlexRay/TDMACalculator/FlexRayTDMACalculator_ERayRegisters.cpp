/*
 * Translates between the registers of an E-Ray controller and the calculator's protocol
 * parameters, in both directions. One table ties register bits to parameters and, where their
 * representations differ, names a coding that converts them. Reading walks the table row by row
 * and then derives parameters without a field of their own, such as gdMacrotick and gdCycle;
 * writing hands over the same table as a whole and then adds STPW. Since both directions share the
 * table, a changed row or coding can alter what is read as well as what is written.
 */
#include "ANLYZ/FlexRay/Controller/FlexRayController.h"
#include "ANLYZ/FlexRay/TDMACalculator/FlexRayTDMACalculator.h"
#include "ANLYZ/FlexRay/TDMACalculator/RegisterField.h"
#include "QzFrameworks/BusSystem/FlexRayConstants.h"

#include <algorithm>

namespace
{
using enum ParamId;

struct TPrescaler
{
    double mBaudrate;
    double mSamplesPerMicrotick;
    double mMicrotick;
};

/// By the value of the baud-rate field.
constexpr TPrescaler kPrescalers[] = {{10.0, 2, 0.025}, {5.0, 1, 0.025}, {2.5, 1, 0.05}, {1.25, 1, 0.1}};

uint32_t PrescalerOf(double baudrate)
{
    // The doubles are compared exactly: 2.5 gives index 2, while a rate that is not in the table,
    // however close, gives 0, the code of 10.0.
    const auto found = std::ranges::find(kPrescalers, baudrate, &TPrescaler::mBaudrate);
    return found != std::end(kPrescalers) ? static_cast<uint32_t>(found - kPrescalers) : 0;
}

// The decoders index the table without a range check, so it needs a row for each code of the
// two-bit field.
constexpr TFieldCoding kBaudrate{[](uint32_t field) { return kPrescalers[field].mBaudrate; }, PrescalerOf};
// Samples and microtick have no encoder. They share bits 14-15 of PRTC1 with the baud rate, which
// alone supplies the code; a sample count of 1 would fit three rows.
constexpr TFieldCoding kSamples{[](uint32_t field) { return kPrescalers[field].mSamplesPerMicrotick; }, nullptr};
constexpr TFieldCoding kMicrotick{[](uint32_t field) { return kPrescalers[field].mMicrotick; }, nullptr};

/// The register counts from 0, the parameter from 1.
constexpr TFieldCoding kLessOne{[](uint32_t field) { return field + 1.0; },
                                [](double value) { return DoubleToInteger<uint32_t>(value) - 1; }};
// A count such as 3 is written as 1, because the field is a single bit; reading the bit back gives
// 1, not the count.
constexpr TFieldCoding kNotZero{kPlainField.mToValue, [](double value) -> uint32_t { return value != 0; }};
constexpr TFieldCoding kInverted{[](uint32_t field) -> double { return field == 0; },
                                 [](double value) -> uint32_t { return value == 0; }};
// Only a value exactly equal to kChannelMaskB sets the bit; anything else is written as channel A.
constexpr TFieldCoding kIsChannelB{[](uint32_t field) -> double { return field ? kChannelMaskB : kChannelMaskA; },
                                   [](double value) -> uint32_t { return value == kChannelMaskB; }};
/// The offset control in bits 0-1 is the value's upper half, the rate control in bits 8-9 its lower half.
constexpr TFieldCoding kOffsetAndRate{[](uint32_t field) -> double { return (field & 3) << 2 | field >> 8; },
                                      [](double value)
                                      {
                                          // Mode 6 (binary 0110) has upper half 1 and lower half
                                          // 2, so it becomes 0x201; decoding gives 1 << 2 | 2,
                                          // which is 6 again.
                                          const auto mode = DoubleToInteger<uint32_t>(value);
                                          return (mode >> 2 & 3) | (mode & 3) << 8;
                                      }};

constexpr TRegisterField kERayFields[] = {
    {"SUCC1", Bit(8), pKeySlotUsedForStartup},
    {"SUCC1", Bit(9), pKeySlotUsedForSync},
    {"SUCC1", Bits(11, 15), gColdStartAttempts},
    {"SUCC1", Bits(16, 20), pAllowPassiveToActive},
    {"SUCC1", Bit(21), pWakeupChannel, kIsChannelB},
    {"SUCC1", Bit(22), pSingleSlotEnabled},
    {"SUCC1", Bit(23), pAllowHaltDueToClock, kNotZero},
    {"SUCC1", Bits(24, 25), pChannelsMTS, kPlainField, WhenUnset::kKeep},
    {"SUCC1", Bits(26, 27), pChannels, kPlainField, WhenUnset::kKeep},
    {"SUCC2", Bits(0, 20), pdListenTimeout},
    {"SUCC2", Bits(24, 27), gListenNoise, kLessOne},
    {"SUCC3", Bits(0, 3), gMaxWithoutClockCorrectionPassive},
    {"SUCC3", Bits(4, 7), gMaxWithoutClockCorrectionFatal},
    {"NEMC", Bits(0, 3), gNetworkManagementVectorLength},
    {"PRTC1", Bits(0, 3), gdTSSTransmitter},
    {"PRTC1", Bits(4, 10), gdCASRxLowMax},
    {"PRTC1", Bits(12, 13), pStrobePointPosition},
    {"PRTC1", Bits(14, 15), Baudrate, kBaudrate, WhenUnset::kKeep},
    {"PRTC1", Bits(14, 15), pSamplesPerMicrotick, kSamples, WhenUnset::kKeep},
    {"PRTC1", Bits(14, 15), pdMicrotick, kMicrotick, WhenUnset::kKeep},
    {"PRTC1", Bits(16, 24), gdWakeupSymbolRxWindow},
    {"PRTC1", Bits(26, 31), pWakeupPattern},
    {"PRTC2", Bits(0, 5), gdWakeupSymbolRxIdle},
    {"PRTC2", Bits(8, 13), gdWakeupSymbolRxLow},
    {"PRTC2", Bits(16, 23), gdWakeupSymbolTxIdle},
    {"PRTC2", Bits(24, 29), gdWakeupSymbolTxLow},
    {"MHDC", Bits(0, 6), gPayloadLengthStatic},
    {"MHDC", Bits(16, 28), pLatestTx},
    {"GTUC1", Bits(0, 19), pMicroPerCycle},
    {"GTUC2", Bits(0, 13), gMacroPerCycle},
    {"GTUC2", Bits(16, 19), gSyncNodeMax},
    {"GTUC3", Bits(0, 7), pMicroInitialOffset_A},
    {"GTUC3", Bits(8, 15), pMicroInitialOffset_B},
    {"GTUC3", Bits(16, 22), pMacroInitialOffset_A},
    {"GTUC3", Bits(24, 30), pMacroInitialOffset_B},
    {"GTUC4", Bits(0, 13), StartOfNITSegment, kLessOne},
    {"GTUC4", Bits(16, 29), gOffsetCorrectionStart, kLessOne},
    {"GTUC5", Bits(0, 7), pDelayCompensation_A},
    {"GTUC5", Bits(8, 15), pDelayCompensation_B},
    {"GTUC5", Bits(16, 20), pClusterDriftDamping},
    {"GTUC5", Bits(24, 31), pDecodingCorrection},
    {"GTUC6", Bits(0, 10), pdAcceptedStartupRange},
    {"GTUC6", Bits(16, 26), pdMaxDrift},
    {"GTUC7", Bits(0, 9), gdStaticSlot},
    {"GTUC7", Bits(16, 25), gNumberOfStaticSlots},
    {"GTUC8", Bits(0, 5), gdMinislot},
    {"GTUC8", Bits(16, 28), gNumberOfMinislots},
    {"GTUC9", Bits(0, 5), gdActionPointOffset},
    {"GTUC9", Bits(8, 12), gdMinislotActionPointOffset},
    {"GTUC9", Bits(16, 17), gdDynamicSlotIdlePhase},
    {"GTUC10", Bits(0, 13), pOffsetCorrectionOut},
    {"GTUC10", Bits(16, 26), pRateCorrectionOut},
    {"GTUC11", Bits(0, 1) | Bits(8, 9), ExternalClockCorrectionMode, kOffsetAndRate, WhenUnset::kKeep},
    {"GTUC11", Bits(16, 18), pExternOffsetCorrection},
    {"GTUC11", Bits(24, 26), pExternRateCorrection},
    {"BGSC", Bits(0, 5), BusGuardianTick},
    {"BGSC", Bit(8), BGEnable, kInverted},
    {"BGSC", Bit(9), pDynamicSegmentEnable},
    {"USR1", Bits(0, 6), MaxDynamicPayloadLength},
};
} // namespace

// The fields must be read first, because the calculations below work on the stored parameters.
// GTUC4, for example, yields where the NIT starts, and Calc_gdNIT_byItsStart follows from that.
void VFlexRayTDMACalculator::GetRegisterValuesERay(VFlexRayController& model, bool set)
{
    SetControllerType(model.GetControllerType());
    for (const TRegisterField& field : kERayFields)
        ReadRegisterField(model, set, field);

    // The flag belongs to the calculator and outlives this call, so the caller's setting is kept
    // here and put back after the last calculation. A return added in between would leave it
    // switched on.
    const bool recalculating = GetCalcParametersAlthoughAlreadySet();
    SetCalcParametersAlthoughAlreadySet(true);
    Calc_pdMicrotick(set);
    Calc_gdBit(set);
    Calc_gdSampleClockPeriod(set);
    Calc_pMicroPerMacroNom2(set);
    Calc_gdMacrotick(set);
    Calc_gdCycle(set);
    Calc_DynamicSegOffs(set);
    Calc_gdSymbolWindow3(set);
    Calc_gdNIT_byItsStart(set);
    Calc_gdMaxMicrotick(set);
    Calc_gClusterDriftDamping(set);
    SetCalcParametersAlthoughAlreadySet(recalculating);
}

void VFlexRayTDMACalculator::SetRegisterValuesERay(VFlexRayController& model, bool set)
{
    SetControllerType(model.GetControllerType());
    WriteRegisterFields(model, set, kERayFields, true);
    // STPW has no row in the table, so it is written separately: as not set for the database set,
    // as 0 for the other.
    SetRegisterInController(model, set, "STPW", set == kDatabaseSet ? kRegisterNotSet : 0);
}
