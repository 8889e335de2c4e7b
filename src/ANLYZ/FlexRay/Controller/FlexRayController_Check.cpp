/*
 * Checks the registers of a model against fixed rules and repairs those that break them.
 * DoFlexRayCCRegisterCheck runs the rules in order, each through one of the CheckFlexRayRegister
 * overloads: an expected value, a range, or a masked bit pattern. All three leave the repair to
 * CorrectRegister, which also stores a hint that states the rule. The result is false as soon as
 * one register was changed, but the remaining rules still run.
 */
#include "ANLYZ/FlexRay/Controller/FlexRayController.h"

#include <fmt/format.h>

#include <algorithm>

namespace
{

constexpr int32_t kSkipDatabaseRegisters = 1;
constexpr int32_t kAllBits = -1;

// A value outside mMin to mMax is replaced by mSetValue, not by the nearer limit: a BGTR of 40
// becomes 1, not 31.
struct TRangeRule
{
    const char* mName;
    int32_t mSetValue;
    int32_t mMin;
    int32_t mMax;
};

constexpr TRangeRule kClockAndStartupRules[] = {
    {"NMVLR", 0, 0, 15},   {"BGTR", 1, 0, 31}, {"CSMR", 20, 0, 0x7FFF}, {"MSFR", 16, 0, 0x3FFF}, {"MOCWCFR", 10, 0, 15},
    {"MOCWCPR", 6, 0, 15}, {"CDDR", 1, 1, 15}, {"EOCR", 0, 0, 0xFFFF},  {"ERCR", 0, 0, 0xFFFF},  {"ECCR", 0, 0, 15},
};

// Multiplying in 64 bits avoids signed overflow, which would be undefined; the cast then keeps the
// low 32 bits.
int32_t WrappingProduct(int32_t a, int32_t b)
{
    return static_cast<int32_t>(int64_t{a} * b);
}

/// The drift of 1500 ppm over a number of ticks, in the width of MCLDAR.
int32_t MaxDeviation(int32_t ticks)
{
    // The fraction is dropped and the result wraps at 1024: 5000 ticks give 7, while 1000000 ticks
    // give 1500 and so 476.
    return static_cast<int32_t>(ticks * 1.5 / 1000) & 0x3FF;
}

} // namespace

/// False when the correction was made; a register that is exempt or missing is not corrected.
bool VFlexRayController::CorrectRegister(const std::string& name, int32_t value, const std::string& hint,
                                         int32_t databaseMode)
{
    // A register also counts as exempt when its dialog name differs from its own name.
    // ConvertConfNameToHwDlgName in this class returns an empty name for FSIZR, for example, so
    // with that naming a bad FSIZR is left as it is and reported as passed.
    const bool exempt = (databaseMode == kSkipDatabaseRegisters && IsRegisterLorvoParamByName(name)) ||
                        ConvertConfNameToHwDlgName(name) != name;
    if (exempt || !SetRegisterByName(name, value))
        return true;
    SetHintByName(name, hint);
    return false;
}

bool VFlexRayController::CheckFlexRayRegister(const std::string& name, int32_t expected, const std::string& hint,
                                              int32_t databaseMode)
{
    return GetRegisterValueByName(name) == expected || CorrectRegister(name, expected, hint, databaseMode);
}

bool VFlexRayController::CheckFlexRayRegister(const std::string& name, int32_t setValue, int32_t min, int32_t max,
                                              int32_t databaseMode)
{
    const int32_t value = GetRegisterValueByName(name);
    return (min <= value && value <= max) ||
           CorrectRegister(name, setValue, fmt::format("{}<={}<={}", min, name, max), databaseMode);
}

// Bits in `replaceMask` come from `setValue` and the others are kept. For the first MCR0 rule,
// 0x0018 & 0xECE7 is 0, which is not 0x8000; the kept bits 0x0018 and the replaced bits 0x8000
// then give 0x8018.
bool VFlexRayController::CheckFlexRayRegister(const std::string& name, int32_t setValue, int32_t replaceMask,
                                              int32_t checkMask, const std::vector<int32_t>& allowed,
                                              int32_t databaseMode)
{
    const int32_t value = GetRegisterValueByName(name);
    if (std::ranges::count(allowed, value & checkMask) != 0)
        return true;

    // An unset register has no bits worth keeping, so it takes `setValue` as a whole.
    const int32_t kept = value == kRegisterNotSet ? setValue : value;
    // The unsigned copy makes the hint show bit patterns; a negative number would be formatted
    // with a minus sign.
    const std::vector<uint32_t> patterns(allowed.begin(), allowed.end());
    const std::string hint =
        fmt::format("(value & {:#x}) not in ({:#x})", static_cast<uint32_t>(checkMask), fmt::join(patterns, ", "));
    return CorrectRegister(name, (kept & ~replaceMask) | (setValue & replaceMask), hint, databaseMode);
}

bool VFlexRayController::CheckCycleLengthRegisters(int32_t databaseMode)
{
    const int32_t macroPerCycle = GetRegisterValueByName("CLR");
    const int32_t microPerMacro = GetRegisterValueByName("NMLR");
    const bool bothSet = macroPerCycle >= 0 && microPerMacro >= 0;

    bool ok = true;
    if (bothSet)
    {
        // Equals CLR * NMLR - CLR. With CLR 5000 and NMLR 40 it is 195000, or 0x2F9B8, so MPCLR
        // has to be 0xF9B8 and MPCHR 0x02.
        const int32_t length = WrappingProduct(microPerMacro - 1, macroPerCycle);
        ok &= CheckFlexRayRegister("MPCLR", length & 0xFFFF, "MPCLR = ((CLR * NMLR) - CLR) & 0xFFFF", databaseMode);
        ok &= CheckFlexRayRegister("MPCHR", (length >> 16) & 0xFF, "MPCHR = (((CLR * NMLR) - CLR) >> 16) & 0x00FF",
                                   databaseMode);
    }
    // Version 2 takes the drift from CLR alone, so it needs no NMLR. With CLR 5000 and NMLR 40,
    // MCLDAR is 7 here and 300 in the other branch.
    if (GetContrVer() == kDrvControllerVersion2)
    {
        if (macroPerCycle >= 0)
            ok &= CheckFlexRayRegister("MCLDAR", MaxDeviation(macroPerCycle), "MCLDAR = (CLR * 1.5E-3) & 0x03FF",
                                       databaseMode);
    }
    else if (bothSet)
    {
        ok &= CheckFlexRayRegister("MCLDAR", MaxDeviation(WrappingProduct(macroPerCycle, microPerMacro)),
                                   "MCLDAR = ((CLR * NMLR) * 1.5E-3) & 0x03FF", databaseMode);
    }
    return ok;
}

bool VFlexRayController::DoFlexRayCCRegisterCheck(int32_t databaseMode, bool& doCheck)
{
    if (!doCheck)
        return true;

    bool ok = CheckFlexRayRegister("SCM", 1, kAllBits, 0xFFFF, {0, 1, 3}, databaseMode);
    if (GetControllerType() == kFrControllerMotV8 && GetOperationMode() == VNsFlexRay::kFlexRay_OpMode_Monitoring)
        return ok;

    ok &= CheckFlexRayRegister("MCR0", 0x8308, ~0x1318, 0xECE7, {0x8000}, databaseMode);
    // Follows the rule above, which leaves bits 0x18 alone. Of their four combinations only 0x10
    // is refused, and it becomes 8.
    ok &= CheckFlexRayRegister("MCR0", 8, 0x18, 0x18, {0, 8, 0x18}, databaseMode);
    ok &= CheckFlexRayRegister("MCR1", 0x30, kAllBits, 0xF88B, {0}, databaseMode);

    // Built on each call because the limits depend on the controller type. A row for a register
    // that the model lacks does no harm, since CorrectRegister then reports success.
    const TRangeRule sizeRules[] = {
        {"SPLR", 1, 1, GetPayloadLengthLimit()},
        {"MPLDR", 0, 0, GetPayloadLengthLimit()},
        {"NSSR", 1, 1, 2047},
        {"SSN", 1, 1, 2047},
        {"FSIZR", GetFifoSizeLimit() / 2, 0, GetFifoSizeLimit()},
        {"FAFCHR", 3, 1, 3},
    };
    const auto checkRanges = [&](const auto& rules)
    {
        for (const TRangeRule& rule : rules)
            ok &= CheckFlexRayRegister(rule.mName, rule.mSetValue, rule.mMin, rule.mMax, databaseMode);
    };
    checkRanges(sizeRules);
    ok &= CheckCycleLengthRegisters(databaseMode);
    checkRanges(kClockAndStartupRules);
    return ok;
}
