/*
 * Translates between the registers of a MotIP controller and the protocol parameters. Tables cover
 * the registers that map directly to parameters, while cycle length, listen noise, physical layer
 * and the MCR registers are handled in code because they combine several values or depend on the
 * controller type. Reading stores the register contents first and then derives lengths from the
 * segment boundaries; writing first completes the boundaries from the lengths and then fills the
 * registers. The controller type must be settled before the deviation register is touched, since
 * it decides which parameter that register holds.
 */
#include "ANLYZ/FlexRay/Controller/FlexRayController.h"
#include "ANLYZ/FlexRay/TDMACalculator/FlexRayTDMACalculator.h"
#include "ANLYZ/FlexRay/TDMACalculator/RegisterField.h"
#include "QzFrameworks/BusSystem/FlexRayConstants.h"

#include <optional>

namespace
{
using enum ParamId;
using Parameters = VFlexRayProtocolParameterSet;

constexpr uint32_t kWhole = Bits(0, 31);
constexpr double kSamplesPerBit = 8;

// MCR0
constexpr uint32_t kConfigMode = Bit(15);
// Channel A has the higher bit of the two, so the channel masks cannot simply be shifted into
// MCR0.
constexpr uint32_t kChannelAEnable = Bit(9);
constexpr uint32_t kChannelBEnable = Bit(8);
constexpr int kScmShift = 3;
// MCR1
constexpr uint32_t kDynamicSegmentEnable = Bit(5);
constexpr uint32_t kSymbolWindowEnable = Bit(4);

// The codes of the physical layers, in SCM and in MCR0.
constexpr uint32_t kScmRS485_0 = 0;
// Code 2 has no name: PhysicalLayerOf reads it as electrical, and ScmOf then writes it back as 1.
constexpr uint32_t kScmElectrical = 1;
constexpr uint32_t kScmRS485_1 = 3;

// Any value other than the two RS485 layers yields the electrical code.
uint32_t ScmOf(uint32_t physicalLayer)
{
    if (physicalLayer == Parameters::kPhysicalLayerRS485_0)
        return kScmRS485_0;
    return physicalLayer == Parameters::kPhysicalLayerRS485_1 ? kScmRS485_1 : kScmElectrical;
}

Parameters::PhysicalLayerType PhysicalLayerOf(uint32_t scm)
{
    if (scm == kScmRS485_0)
        return Parameters::kPhysicalLayerRS485_0;
    return scm == kScmRS485_1 ? Parameters::kPhysicalLayerRS485_1 : Parameters::kPhysicalLayerElectrical;
}

/// Exchanges the offset and rate controls and inverts the low bit of each; it is its own inverse.
uint32_t ConvertExternalCorrection(uint32_t code)
{
    // Code 6 (0110) becomes 3 (0011) after the inversion and 12 (1100) after the exchange; 12 goes
    // through 9 back to 6. That is why one function serves both directions of the coding.
    code ^= 5;
    return (code >> 2 & 3) | (code & 3) << 2;
}

constexpr TFieldCoding kExternalCorrection{[](uint32_t field) -> double { return ConvertExternalCorrection(field); },
                                           [](double value)
                                           { return ConvertExternalCorrection(DoubleToInteger<uint32_t>(value)); }};
/// The receiver's length, one bit more, stands above the transmitter's.
constexpr TFieldCoding kStartSequence{[](uint32_t field) -> double { return field & 0xFF; },
                                      [](double value)
                                      {
                                          // A length of 11 is written as 0x0C0B, and reading keeps
                                          // just the low byte, 11. Up to 254, both lengths fit
                                          // into their bytes.
                                          const auto length = DoubleToInteger<uint32_t>(value);
                                          return (length + 1) << 8 | (length & 0xFF);
                                      }};

// Reading and writing share this table. LDTSR, NITR and SWCR hold positions, so pLatestTx, gdNIT
// and the symbol window's length have no row and are derived after reading.
constexpr TRegisterField kMotFields[] = {
    {"CDDR", kWhole, pClusterDriftDamping},
    {"BDR", kWhole, BitDuration},
    {"CLR", kWhole, gMacroPerCycle},
    {"NMLR", kWhole, pMicroPerMacroNom},
    {"NSSR", kWhole, gNumberOfStaticSlots},
    {"SPLR", kWhole, gPayloadLengthStatic},
    {"MPLDR", kWhole, MaxDynamicPayloadLength},
    {"MSFR", kWhole, gSyncNodeMax},
    {"CSMR", kWhole, gColdStartAttempts},
    {"SSAPOR", kWhole, gdActionPointOffset},
    {"IDLR", kWhole, gdDynamicSlotIdlePhase},
    {"MSLR", kWhole, gdMinislot},
    {"MSAPOR", kWhole, gdMinislotActionPointOffset},
    {"NITR", kWhole, StartOfNITSegment},
    {"SSLR", kWhole, gdStaticSlot},
    {"SWCR", kWhole, StartOfSymbolWindow},
    {"TSSLR", Bits(0, 15), gdTSSTransmitter, kStartSequence, WhenUnset::kKeep},
    {"LDTSR", kWhole, LatestDynamicTrStart},
    {"MOCWCFR", kWhole, gMaxWithoutClockCorrectionFatal},
    {"SOCCTR", kWhole, gOffsetCorrectionStart},
    {"BGTR", kWhole, BusGuardianTick},
    {"DCAR", kWhole, pDelayCompensation_A},
    {"DCBR", kWhole, pDelayCompensation_B},
    {"MOCWCPR", kWhole, gMaxWithoutClockCorrectionPassive},
    {"MOCR", kWhole, pOffsetCorrectionOut},
    {"MRCR", kWhole, pRateCorrectionOut},
    {"WUSTXIR", kWhole, gdWakeupSymbolTxIdle},
    {"WUSTXLR", kWhole, gdWakeupSymbolTxLow},
    {"EOCR", kWhole, pExternOffsetCorrection},
    {"ERCR", kWhole, pExternRateCorrection},
    {"NMVLR", kWhole, gNetworkManagementVectorLength},
    {"ECCR", Bits(0, 3), ExternalClockCorrectionMode, kExternalCorrection, WhenUnset::kKeep},
    {"WMCTRLR", Bits(0, 4), pWakeupPattern, kPlainField, WhenUnset::kKeep},
    {"WMCTRLR", Bits(5, 6), pWakeupChannel, kPlainField, WhenUnset::kKeep},
    {"SWCTRLR", Bits(5, 6), pChannelsMTS, kPlainField, WhenUnset::kKeep},
};

/// For reading only: the register is written whether its parameters are present or not, and without bit 9.
constexpr TRegisterField kMcr1Fields[] = {
    {"MCR1", kSymbolWindowEnable, bHasSymbolWindow, kPlainField, WhenUnset::kKeep},
    {"MCR1", kDynamicSegmentEnable, pDynamicSegmentEnable, kPlainField, WhenUnset::kKeep},
    {"MCR1", Bit(9), pAllowHaltDueToClock, kPlainField, WhenUnset::kKeep},
};

// Absolute controllers keep pdMaxDrift in MCLDAR, the others pdMaxCycleLengthDeviation. Ask for
// the field only once the type is final.
TRegisterField DeviationField(FlexRayControllerType type)
{
    return {"MCLDAR", kWhole, type == kFrControllerMotAbsolute ? pdMaxDrift : pdMaxCycleLengthDeviation};
}

std::optional<uint32_t> ReadIfSet(const VFlexRayController& model, bool set, const std::string& name)
{
    // Separates a register that is not set from one that holds 0, which is a valid value. The
    // conversion to unsigned keeps the bit pattern.
    const int32_t word = GetRegisterFromController(model, set, name);
    return word != kRegisterNotSet ? std::optional<uint32_t>(word) : std::nullopt;
}

/// The product wraps at 32 bits.
uint32_t Scaled(uint32_t value, uint32_t factor, uint32_t divisor)
{
    // The divisor must not be 0; both callers test it beforehand.
    return DoubleToInteger<uint32_t>(RoundHalfUp(static_cast<double>(value * factor) / divisor));
}
} // namespace

// Needs gMacroPerCycle and pMicroPerMacroNom, so the table has to be read first. If either half of
// the length is not set, the cycle length and the controller type stay as they are.
void VFlexRayTDMACalculator::ReadMotCycleLength(const VFlexRayController& model, bool set)
{
    const auto low = ReadIfSet(model, set, "MPCLR");
    const auto high = ReadIfSet(model, set, "MPCHR");
    if (!low || !high)
        return;

    const uint32_t length = (*high << 16) + *low;
    // With 5000 macroticks of 40 microticks, a register length of 200000 is the full product and
    // means absolute. A length of 195000 differs, so it counts as relative and 5000 is added to
    // get 200000.
    const bool absolute = length == Get<gMacroPerCycle>(set) * Get<pMicroPerMacroNom>(set);
    StoreFromRegister(set, pMicroPerCycle, absolute ? length : length + Get<gMacroPerCycle>(set));
    // The test relies on the order of the enumerators; a type outside the range keeps its identity
    // whatever the length says.
    if (GetControllerType() >= kFrControllerMotAbsolute && GetControllerType() <= kFrControllerMotAnalyzer)
        SetControllerType(absolute ? kFrControllerMotAbsolute : kFrControllerMotRelative);
}

void VFlexRayTDMACalculator::ReadMotPhysicalLayer(const VFlexRayController& model, bool set)
{
    // SCM takes precedence. MCR0 carries the same code in bits 3-4 and is consulted only if SCM is
    // not set.
    if (const auto scm = ReadIfSet(model, set, "SCM"))
    {
        StoreFromRegister(set, PhysicalLayer, PhysicalLayerOf(*scm & 3));
    }
    else if (const auto mcr0 = ReadIfSet(model, set, "MCR0"))
    {
        StoreFromRegister(set, pChannels,
                          (*mcr0 & kChannelAEnable ? kChannelMaskA : 0) |
                              (*mcr0 & kChannelBEnable ? kChannelMaskB : 0));
        // The shift binds tighter than the mask: 0x8318 gives code 3, and its bits 8 and 9 enable
        // both channels.
        StoreFromRegister(set, PhysicalLayer, PhysicalLayerOf(*mcr0 >> kScmShift & 3));
    }
}

void VFlexRayTDMACalculator::GetRegisterValuesMotIP(VFlexRayController& model, bool set)
{
    SetControllerType(model.GetControllerType());

    // Controller versions differ in the registers they have; a missing one says nothing about its parameter.
    const auto readIfExists = [&](const TRegisterField& field)
    {
        if (model.ExistsRegisterByName(std::string(field.mRegister)))
            ReadRegisterField(model, set, field);
    };
    for (const TRegisterField& field : kMotFields)
        readIfExists(field);
    for (const TRegisterField& field : kMcr1Fields)
        readIfExists(field);
    // May change the controller type, so it must run before DeviationField picks the parameter for
    // MCLDAR.
    ReadMotCycleLength(model, set);
    readIfExists(DeviationField(GetControllerType()));
    ReadMotPhysicalLayer(model, set);

    // The register counts cycles, the parameter listen timeouts.
    if (const auto cycles = ReadIfSet(model, set, "LNLR"))
    {
        // The timeout has no register here and must be calculated before the conversion. With
        // 200000 microticks per cycle and a timeout of 401202, 4 cycles give 1.99, rounded to a
        // listen noise of 2. A timeout of 0 is skipped, as it would be the divisor.
        Calc_pdListenTimeout(set);
        if (Get<pdListenTimeout>(set) != 0)
            StoreFromRegister(set, gListenNoise, Scaled(*cycles, Get<pMicroPerCycle>(set), Get<pdListenTimeout>(set)));
    }

    const bool recalculating = GetCalcParametersAlthoughAlreadySet();
    SetCalcParametersAlthoughAlreadySet(true);
    // No table row supplies these two constants, so they are filled in ahead of the calculations.
    FillDefault(set, cClockDeviationMax, gClockDeviationMax);
    FillDefault(set, cSamplesPerBit, kSamplesPerBit);
    Calc_OscillatorFrequency(set);
    Calc_pdMicrotick(set);
    Calc_Baudrate(set);
    Calc_gdBit(set);
    Calc_gdSampleClockPeriod(set);
    Calc_DynamicSegOffs(set);
    Calc_gdMacrotick(set);
    Calc_gdCycle(set);
    Calc_LengthOfStaticSegment(set);
    Calc_StartOfDynamicSegment(set);
    // Works backwards from the position read from LDTSR, the reverse of what
    // CompleteForMotRegisters does.
    Calc_pLatestTx_byLatestDynamicTrStart(set);
    Calc_gdNIT_byItsStart(set);
    Calc_gdSymbolWindow2(set);
    Calc_LengthOfDynamicSegment2(set);
    Calc_gNumberOfMinislots2(set);
    Correct_gdMacrotick(set);
    Correct_gdCycle(set);
    Calc_pMicroPerCycle(set);
    SetCalcParametersAlthoughAlreadySet(recalculating);
}

/// The registers hold the boundaries of the segments, where the parameters hold their lengths.
void VFlexRayTDMACalculator::CompleteForMotRegisters(bool set)
{
    FillDefault(set, cClockDeviationMax, gClockDeviationMax);
    Calc_OscillatorFrequency(set);
    Calc_pdMicrotick(set);
    Calc_gdBit(set);
    Calc_BitDuration(set);
    Calc_gdSampleClockPeriod(set);
    Calc_DynamicSegOffs(set);
    Calc_pdAcceptedStartupRange(set);
    Calc_LengthOfStaticSegment(set);
    // Starts as false and is handed to the next step, which reports through it whether a dynamic
    // length exists. The extension further down waits until the start of the symbol window has
    // been calculated.
    bool hasDynamicLength = false;
    Calc_LengthOfDynamicSegment1(set, hasDynamicLength);
    Calc_StartOfDynamicSegment(set);
    Calc_gdNIT_max(set);
    Calc_StartOfNITSegment(set);
    Calc_StartOfSymbolWindow(set);
    if (hasDynamicLength)
        ExtendDynamicSegmentToSymbolWindow(set);
    // A position that is already present is kept. Otherwise a dynamic segment starting at 3000,
    // with pLatestTx 200 and minislots of 8, gives 3000 + 1 + 1600 = 4601.
    if (!IsPresent(set, LatestDynamicTrStart))
        StoreResult(set, LatestDynamicTrStart,
                    GetValue(set, StartOfDynamicSegment) + 1 + GetValue(set, pLatestTx) * GetValue(set, gdMinislot));
}

void VFlexRayTDMACalculator::SetRegisterValuesMotIP(VFlexRayController& model, bool set)
{
    SetControllerType(model.GetControllerType());
    CompleteForMotRegisters(set);

    // A one-element array, because the type-dependent field goes through the same function as the
    // table.
    const TRegisterField deviation[] = {DeviationField(GetControllerType())};
    WriteRegisterFields(model, set, kMotFields, false);
    WriteRegisterFields(model, set, deviation, false);

    const auto write = [&](const char* name, uint32_t word)
    { SetRegisterInController(model, set, name, static_cast<int32_t>(word)); };
    constexpr auto kNotSet = static_cast<uint32_t>(kRegisterNotSet);

    const uint32_t microPerCycle = Get<pMicroPerCycle>(set);
    // The reverse of ReadMotCycleLength: types other than absolute store the length without
    // gMacroPerCycle, so 200000 with 5000 macroticks is written as 195000.
    const uint32_t length =
        GetControllerType() == kFrControllerMotAbsolute ? microPerCycle : microPerCycle - Get<gMacroPerCycle>(set);
    // The length is split into 16 low and 8 high bits: 195000 is 0x2F9B8, giving 0xF9B8 here and 2
    // in MPCHR. Presence is tested because the subtraction yields a number even without a cycle
    // length.
    write("MPCLR", IsPresent(set, pMicroPerCycle) ? length & 0xFFFF : kNotSet);
    write("MPCHR", IsPresent(set, pMicroPerCycle) ? length >> 16 & 0xFF : kNotSet);
    write("LNLR",
          microPerCycle != 0 ? Scaled(Get<gListenNoise>(set), Get<pdListenTimeout>(set), microPerCycle) : kNotSet);

    // The code goes into both SCM and MCR0, so ReadMotPhysicalLayer finds the same layer through
    // either register.
    const uint32_t scm = ScmOf(Get<PhysicalLayer>(set));
    const uint32_t channels = Get<pChannels>(set);
    write("SCM", scm);
    write("MCR0", kConfigMode | (channels & kChannelMaskA ? kChannelAEnable : 0) |
                      (channels & kChannelMaskB ? kChannelBEnable : 0) | scm << kScmShift);
    // The word is built from nothing but these two flags: 0x30 with both, 0 with neither.
    write("MCR1", (Get<pDynamicSegmentEnable>(set) ? kDynamicSegmentEnable : 0) |
                      (Get<bHasSymbolWindow>(set) ? kSymbolWindowEnable : 0));
}
