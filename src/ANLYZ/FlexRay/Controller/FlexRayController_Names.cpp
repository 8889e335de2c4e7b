/*
 * Translates register names between configuration, model and hardware dialog, and holds the table
 * of registers with fixed values. That one table decides what the dialog leaves out, what a CHI
 * import ignores and which values a parameter string reports, so a new row affects all of these.
 */
#include "ANLYZ/FlexRay/Controller/FlexRayController.h"

#include <algorithm>
#include <string_view>

namespace
{

// A row without a number stands for the value 0.
struct TFixedRegister
{
    std::string_view mName;
    uint32_t mValue = 0;
};

/// The registers of the Motorola-style controller that neither a script nor the user can set.
constexpr TFixedRegister kFixedRegisters[] = {
    {"IER0", 0x20}, {"FAFCHR", 3}, {"SIER"},      {"SSCIMR"},    {"TICR0L"},    {"TICR0H"},
    {"TICR1L"},     {"TICR1H"},    {"SSCC0R"},    {"SSCC1R"},    {"SSCC2R"},    {"SSCC3R"},
    {"SSCC4R"},     {"SSCC5R"},    {"SSCC6R"},    {"SSCC7R"},    {"SSS0R"},     {"SSS1R"},
    {"SSS2R"},      {"SSS3R"},     {"SSCCONF0R"}, {"SSCCONF1R"}, {"SSCCONF2R"}, {"SSCCONF3R"},
    {"FSIZR"},      {"SYNCFR"},    {"SYNCHR"},    {"SWCTRLR"},   {"WMCTRLR"},   {"SYNFAFMR"},
    {"SYNFAFVR"},   {"SYNFRFR"},   {"FAFMIDVR"},  {"FAFMIDMR"},  {"FRFFIDVR"},  {"FRFFIDMR"},
};

constexpr std::pair<std::string_view, const char*> kRenamedRegisters[] = {
    {"ML", "NMLR"},
    {"SSN", "NSSR"},
    {"NITCR", "NITR"},
};

constexpr std::string_view kNamesWithoutSuffix[] = {"VERSION", "MCR0",   "MCR1",   "IER0", "TICR0L",
                                                    "TICR0H",  "TICR1L", "TICR1H", "SCM"};

const TFixedRegister* FindFixedRegister(std::string_view name)
{
    const auto found = std::ranges::find(kFixedRegisters, name, &TFixedRegister::mName);
    return found != std::end(kFixedRegisters) ? found : nullptr;
}

} // namespace

// ML becomes NMLR, BGT becomes BGTR, and CLR and MCR0 stay as they are. The rename table has to be
// searched first: NITCR already ends in R and would otherwise be returned unchanged.
std::string VFlexRayController::ConvertConfNameToRegName(const std::string& name) const
{
    for (const auto& [configurationName, registerName] : kRenamedRegisters)
    {
        if (name == configurationName)
            return registerName;
    }
    return name.ends_with('R') || std::ranges::count(kNamesWithoutSuffix, name) != 0 ? name : name + 'R';
}

// An empty result has two effects: WriteRegisterString leaves the register's entry out, and
// CorrectRegister does not repair the register.
std::string VFlexRayController::ConvertConfNameToHwDlgName(const std::string& name) const
{
    return name == "VERSION" || FindFixedRegister(name) ? "" : name;
}

std::string VFlexRayController::ConvertHwDlgNameToConfName(const std::string& name) const
{
    // Removes one leading mark at most, so `_CLR` gives CLR and a name without a mark is
    // unchanged.
    return name.starts_with('_') || name.starts_with('~') ? name.substr(1) : name;
}

// `value` is written only when the name is in the table; otherwise the caller's value stands.
bool VFlexRayController::GetRegisterIgnoreAndDefaultValue(std::string& name, uint32_t& value) const
{
    const TFixedRegister* fixed = FindFixedRegister(name);
    if (fixed)
        value = fixed->mValue;
    return fixed != nullptr;
}

// This version never answers kChiAskUser, so on its own it leads to no question during an import.
VFlexRayController::VChiReadClass VFlexRayController::ShouldRegisterBeIgnoredFromCHIRead(const std::string& name) const
{
    return FindFixedRegister(name) ? kChiIgnore : kChiTake;
}

int32_t VFlexRayController::ShouldRegisterBeIgnoredFromCHIWrite(const std::string&) const
{
    return 0;
}

void VFlexRayController::SetByCHIfileIgnoredRegistersToDefaults()
{
    for (const TFixedRegister& fixed : kFixedRegisters)
        SetRegisterByName(std::string(fixed.mName), static_cast<int32_t>(fixed.mValue));
    // DCR is not in the table, so it starts an import at 0 but a script may still set it.
    SetRegisterByName("DCR", 0);
}
