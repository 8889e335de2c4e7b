/*
 * Supplies the starting values of a parameter set. Init stores controller type and modes first,
 * then fills in the protocol version, the fixed defaults and two tables whose column depends on
 * the controller type or the calculation mode. The clock deviation comes from the ini file and is
 * read once, when the static member gClockDeviationMax is initialised.
 * GetUninitializedManualFromDBParameters completes the manual set from the database set.
 */
#include "ANLYZ/FlexRay/TDMACalculator/FlexRayTDMACalculator.h"
#include "QzUtils/Ini.h"

using enum ParamId;

namespace
{

struct TDefault
{
    ParamId mId;
    double mValue;
};

// Values that depend on neither controller nor mode. Flags are stored as numbers, true as 1 and
// false as 0. There is no entry for pChannels, which is why DoParameterConstraintsCheck handles
// its absence itself.
constexpr TDefault kDefaults[] = {
    {pdStarDelay, 0.7},
    {cPropagationDelayMax, 2.5},
    {T_0, 0.01},
    {pdBDTx, 0.1},
    {pdBDRx, 0.1},
    {dStarTruncation, 0.4},
    {dBDRxai, 0.4},
    {dBDRxia, 0.45},
    {cdBSS, 2},
    {cdFSS, 1},
    {cdFES, 2},
    {cdCAS, 30},
    {cdWakeupSymbolTxIdle, 18},
    {cdWakeupSymbolTxLow, 6},
    {cCASActionPointOffset, 1},
    {cChannelIdleDelimiter, 11},
    {cMicroPerMacroMin, 20.0},
    {cMicroPerMacroNomMin, 40.0},
    {cdMaxOffsetCalculation, 1350},
    {cdMaxRateCalculation, 1500},
    {cdMinMTNom, 1.0},
    {cdMaxMTNom, 6.0},
    {cMaxTSSTransmitter, 15},
    {cMinStaticSlotLength, 4},
    {cMaxStaticSlotLength, 659},
    {cMinMinislotLength, 2},
    {cMaxMinislotLength, 63},
    {vMinNIT, 0},
    {vMaxNIT, 16000},
    {bMaximizeNIT, false},
    {DesiredMinislots, 0},
    {cSamplesPerBit, 8},
    {cStrobeOffset, 5},
    {cVotingSamples, 5},
    {gColdStartAttempts, 20},
    {pExternOffsetCorrection, 0},
    {pExternRateCorrection, 0},
    {ExternalClockCorrectionMode, 0},
    {gMaxWithoutClockCorrectionFatal, 10},
    {gMaxWithoutClockCorrectionPassive, 6},
    {pAllowHaltDueToClock, 1},
    {pAllowPassiveToActive, 1},
    {BGEnable, true},
    {pChannelsMTS, 3},
    {pKeySlotID, 0},
    {pAllowColdstart, true},
    {pDoWakeup, false},
    {pStrobePointPosition, 0},
    {PhysicalLayer, VFlexRayProtocolParameterSet::kPhysicalLayerElectrical},
    {gChannels, 3},
    {pDynamicSegmentEnable, true},
};

// The position in mValues is the result of the matching ColumnOf overload. A row with fewer than
// four values would still compile and give 0 for the missing columns.
struct TDefaultByColumn
{
    ParamId mId;
    double mValues[4];
};

// clang-format off
constexpr TDefaultByColumn kDefaultsByController[] = {
    //                                   other      V8  40 MHz    abs.
    {OscillatorFrequency,            {     80,     80,     40,     80}},
    {BusGuardianTick,                {      1,      1,      1,      0}},
    {cContrCorrOffset,               {    500,    754,    754,    500}},
    {cContrCorrRate,                 {    110,     90,     90,    110}},
    {cContrNITOffset,                {   1300,   1164,   1164,   1300}},
    {cContrNITRate,                  {    170,    260,    260,    170}},
    {CCMaxBuffers,                   {     59,     59,     28,     59}},
};

// In the last column the smallest and largest action point offsets are both 15, as are those for
// the minislot, so these limits leave a single value.
constexpr TDefaultByColumn kDefaultsByCalcMode[] = {
    //                                   other  mode 1  mode 2  mode 3
    {pDelayCompensation_A,           {     10,     10,     10,      4}},
    {pDelayCompensation_B,           {     10,     10,     10,      4}},
    {gdBGpostEnablePart,             {      0,     54,      2,     22}},
    {cMaxActionPointOffset,          {     31,      2,      2,     15}},
    {cMaxMinislotActionPointOffset,  {     31,      2,      2,     15}},
    {cMinActionPointOffset,          {      0,      0,      0,     15}},
    {cMinMinislotActionPointOffset,  {      0,      0,      0,     15}},
    {cMaxDynamicSlotIdlePhase,       {      3,      3,      3,      1}},
    {cMinDynamicSlotIdlePhase,       {      1,      2,      2,      1}},
    {gListenNoise,                   {     10,     10,     10,      2}},
    {cMinTSSTransmitter,             {      0,      0,      0,     14}},
};
// clang-format on

size_t ColumnOf(FlexRayControllerType type)
{
    // Controller types without a case, such as kFrControllerERay, use the first column. For
    // kFrController40MHz column 2 gives an OscillatorFrequency of 40 and 28 for CCMaxBuffers.
    switch (type)
    {
    case kFrControllerMotV8:
        return 1;
    case kFrController40MHz:
        return 2;
    case kFrControllerMotAbsolute:
        return 3;
    default:
        return 0;
    }
}

size_t ColumnOf(VFlexRayCalculatorInterface::TDMACalcMode mode)
{
    // The mode value itself serves as the column, so kCalcModeProfile3 must not exceed 3, the last
    // index of mValues. Larger values fall back to column 0, and so would a negative one, which
    // the cast turns into a very large number.
    const auto column = static_cast<size_t>(mode);
    return column <= VFlexRayCalculatorInterface::kCalcModeProfile3 ? column : 0;
}

double ReadClockDeviationMax()
{
    constexpr int32_t kDefaultPpm = 1500;
    // The key is given in parts per million and returned as a fraction: 1500 becomes 0.0015. A
    // value of 0 is kept; only negative ones are replaced by the default.
    const int32_t ppm = VGetPrivateProfileIntWithExplicitDefaultValueA("FlexRay", "cClockDeviationMax", kDefaultPpm,
                                                                       VIniFileUtil::Instance().GetIniFilePath());
    // In the main ini file a key of the same name takes -1, which must not become a deviation here.
    return (ppm < 0 ? kDefaultPpm : ppm) / 1e6;
}

} // namespace

// Runs during static initialisation, so VIniFileUtil has to work that early, and a later change to
// the ini file has no effect until the next start.
const double VFlexRayTDMACalculator::gClockDeviationMax = ReadClockDeviationMax();

void VFlexRayTDMACalculator::Init(bool set, FlexRayControllerType controllerType, TDMACalcMode calcMode,
                                  TDMASpecMode specMode, VNsFlexRay::VFrHwType hwType)
{
    // These have to come first, because the column lookups below read controller type and
    // calculation mode back from the object.
    VFlexRayProtocolParameterBase::SetControllerType(controllerType);
    SetHwType(hwType);
    SetCalcMode(calcMode);
    SetSpecMode(specMode);
    SetPendingHeader("FlexRay CC values from FIBEX database:");

    // The version names the formulas in use, so a given one does not stay.
    for (const ParamId id : {cProtocolVersionMajor, cProtocolVersionMinor, cProtocolVersionPatch})
        MarkAbsent(set, id);
    // Gives version 2.1.0 with the spec formulas and 1.1.0 without them.
    FillDefault(set, cProtocolVersionMajor, UsesSpecFormulas() ? 2 : 1);
    FillDefault(set, cProtocolVersionMinor, 1);
    FillDefault(set, cProtocolVersionPatch, 0);

    FillDefault(set, vDTSLow, UsesSpecFormulas() ? 1 : 2);
    FillDefault(set, cClockDeviationMax, gClockDeviationMax);
    for (const auto& [id, value] : kDefaults)
        FillDefault(set, id, value);
    for (const auto& [id, values] : kDefaultsByController)
        FillDefault(set, id, values[ColumnOf(GetControllerType())]);
    for (const auto& [id, values] : kDefaultsByCalcMode)
        FillDefault(set, id, values[ColumnOf(GetCalcMode())]);
}

void VFlexRayTDMACalculator::GetUninitializedManualFromDBParameters()
{
    for (const VProtocolParam& param : Parameters())
    {
        // Values already present in the manual set win; a parameter missing from both sets stays
        // absent.
        if (!param.IsPresent(kManualSet) && param.IsPresent(kDatabaseSet))
            SetValue(kManualSet, param.mId, GetValue(kDatabaseSet, param.mId));
    }
}
