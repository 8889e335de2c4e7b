#include "ANLYZ/FlexRay/Controller/FlexRayERayControllers.h"

#include "ANLYZ/FlexRay/ScriptFiles/ScriptText.h"
#include "QzUtils/Format.h"

#include <algorithm>

namespace
{

constexpr bool kFromDatabase = true;
constexpr bool kLocal = false;

struct TRegisterRow
{
    const char* mName;
    int32_t mAddress;
    const char* mDescription;
    const char* mUnit;
    bool mbFromDatabase;
};

constexpr TRegisterRow kRegisterTable[] = {
    {"EILS", 0x0028, "Error Interrupt Line Select", "-", kLocal},
    {"SILS", 0x002C, "Status Interrupt Line Select", "-", kLocal},
    {"EIES", 0x0030, "Error Interrupt Enable Set", "-", kLocal},
    {"EIER", 0x0034, "Error Interrupt Enable Reset", "-", kLocal},
    {"SIES", 0x0038, "Status Interrupt Enable Set", "-", kLocal},
    {"SIER", 0x003C, "Status Interrupt Enable Reset", "-", kLocal},
    {"ILE", 0x0040, "Interrupt Line Enable", "-", kLocal},
    {"T0C", 0x0044, "Timer 0 Configuration", "-", kLocal},
    {"T1C", 0x0048, "Timer 1 Configuration", "-", kLocal},
    {"BGSC", 0x00CC, "BGS Configuration Register", "-;Microtick", kLocal},
    {"FRF", 0x0304, "FIFO Rejection Filter", "-", kLocal},
    {"FRFM", 0x0308, "FIFO Rejection Filter Mask", "-", kLocal},
    {"STPW", 0x004C, "Stop Watch Register", "-", kLocal},
    {"SUCC1", 0x0080, "SUC Configuration Register 1", "-", kLocal},
    {"SUCC2", 0x0084, "SUC Configuration Register 2", "-", kFromDatabase},
    {"SUCC3", 0x0088, "SUC Configuration Register 3", "-", kFromDatabase},
    {"NEMC", 0x008C, "Network Management Configuration", "-", kFromDatabase},
    {"PRTC1", 0x0090, "PRT Configuration Register 1", "-", kFromDatabase},
    {"PRTC2", 0x0094, "PRT Configuration Register 2", "-", kFromDatabase},
    {"MHDC", 0x0098, "MHD Configuration Register", "Minislots;Word", kFromDatabase},
    {"GTUC1", 0x00A0, "GTU Configuration Register 1", "Microtick", kFromDatabase},
    {"GTUC2", 0x00A4, "GTU Configuration Register 2", "#;Macrotick", kFromDatabase},
    {"GTUC3", 0x00A8, "GTU Configuration Register 3", "Macrotick;Microtick;Microtick", kFromDatabase},
    {"GTUC4", 0x00AC, "GTU Configuration Register 4", "Macrotick;Macrotick", kFromDatabase},
    {"GTUC5", 0x00B0, "GTU Configuration Register 5", "Microtick;Microtick;Microtick;Microtick", kFromDatabase},
    {"GTUC6", 0x00B4, "GTU Configuration Register 6", "Microtick;Microtick", kFromDatabase},
    {"GTUC7", 0x00B8, "GTU Configuration Register 7", "#;Macrotick", kFromDatabase},
    {"GTUC8", 0x00BC, "GTU Configuration Register 8", "#;Macroticks", kFromDatabase},
    {"GTUC9", 0x00C0, "GTU Configuration Register 9", "Minislot;Macrotick;Macrotick", kFromDatabase},
    {"GTUC10", 0x00C4, "GTU Configuration Register 10", "Microtick;Microtick", kFromDatabase},
    {"GTUC11", 0x00C8, "GTU Configuration Register 11", "Microtick;Microtick;-", kFromDatabase},
    {"MRC", 0x0300, "Message RAM Configuration", "#;#;#", kLocal},
    {"USR1", 0xF000, "User Controlled Register 1", "-", kLocal},
};

struct TRegisterValue
{
    const char* mName;
    int32_t mValue;
};

constexpr TRegisterValue kInitialValues[] = {{"PRTC1", 0x092D0633}, {"PRTC2", 0x0F2D0A0E}};

/// Interrupts, timers and the message RAM are the driver's: no script, database or dialog sets them.
constexpr TRegisterValue kDriverRegisters[] = {
    {"EIER", 0}, {"EIES", 0}, {"EILS", 0},         {"SIER", 0}, {"SIES", 0}, {"SILS", 0x03033FFF}, {"FRF", 0},
    {"FRFM", 0}, {"ILE", 0},  {"MRC", 0x00400000}, {"STPW", 0}, {"T0C", 0},  {"T1C", 0x00020000},
};

// Bits of SUCC1.
constexpr int32_t kKeySlotStartupAndSync = 0x00000300;
constexpr int32_t kMtsOnBothChannels = 0x03000000;

/// Not a register of the chip: it carries the longest dynamic payload to the driver.
constexpr char kUserRegister[] = "USR1";

bool IsDriverRegister(const std::string& name)
{
    return std::ranges::any_of(kDriverRegisters, [&](const TRegisterValue& row) { return name == row.mName; });
}

} // namespace

VFlexRayERayController::VFlexRayERayController(VNsFlexRay::VFrHwType hwType) : VFlexRayController(hwType)
{
    InitRegisters();
}

void VFlexRayERayController::InitRegisters()
{
    ClearRegisters();
    for (const TRegisterRow& row : kRegisterTable)
        AddRegister(kRegisterNotSet, row.mAddress, row.mName, row.mDescription, "WRITE32", row.mUnit,
                    row.mbFromDatabase);
    SortRegisters();
    for (const auto& [name, value] : kInitialValues)
    {
        SetRegisterByName(name, value);
        SetDefaultRegisterByName(name, value);
    }
    UpdateDefaultFromIni();
}

// Both models start with the same defaults, so a new one of either kind serves in these two.

void VFlexRayERayController::RefreshDefaults()
{
    const VFlexRayQv5xController fresh;
    UpdateDefaultSettings(&fresh);
    UpdateDefaultFromIni();
}

void VFlexRayERayController::ResetDbParam()
{
    const VFlexRayQv5xController fresh;
    ResetLORVODefaultSettings(&fresh);
}

std::string VFlexRayERayController::ConvertConfNameToHwDlgName(const std::string& name) const
{
    if (name == "VERSION")
        return '_' + name;
    if (name == kUserRegister)
        return '~' + name;
    return IsDriverRegister(name) ? "" : name;
}

bool VFlexRayERayController::GetRegisterIgnoreAndDefaultValue(std::string& name, uint32_t& value) const
{
    if (!IsDriverRegister(name) && name != "BGSC" && name != kUserRegister)
        return false;
    name.clear();
    value = 0;
    return true;
}

VFlexRayController::VChiReadClass
VFlexRayERayController::ShouldRegisterBeIgnoredFromCHIRead(const std::string& name) const
{
    return IsDriverRegister(name) ? kChiIgnore : kChiTake;
}

int32_t VFlexRayERayController::ShouldRegisterBeIgnoredFromCHIWrite(const std::string& name) const
{
    return name == kUserRegister ? 1 : 0;
}

void VFlexRayERayController::SetByDBfileIgnoredRegistersToDefaults()
{
    // A default that does not exist has every bit set, and so stays as it is.
    SetDefaultRegisterByName("SUCC1", GetDefaultRegisterByName("SUCC1") | kMtsOnBothChannels);
    for (const auto& [name, value] : kDriverRegisters)
        SetDefaultRegisterByName(name, value);
}

void VFlexRayERayController::SetByCHIfileIgnoredRegistersToDefaults()
{
    if (const int32_t succ1 = GetRegisterValueByName("SUCC1"); succ1 != kRegisterNotSet)
        SetRegisterByName("SUCC1", succ1 & ~kKeySlotStartupAndSync);
    SetRegisterByName(kUserRegister, GetPayloadLengthLimit());
}

void VFlexRayFCBIPController::SetByCHIfileIgnoredRegistersToDefaults()
{
    VFlexRayERayController::SetByCHIfileIgnoredRegistersToDefaults();
    for (const auto& [name, value] : kDriverRegisters)
        SetRegisterByName(name, value);
}

void VFlexRayERayController::WriteCHIHeader(norvex_streams::vbasic_ofstream& stream,
                                            const NPathUtils::VPath& fileName) const
{
    WriteScriptComment(stream, GetExportImportFileExtension(), fileName.GetFileName());
    WriteScriptText(stream, Sprintf("\n"
                                    "SET_CONFIGMODE();\n"
                                    "\n"
                                    "/* --- CONTROLLER TYPE --- */\n"
                                    "CHECK_CTRL_TYPE(0x%x); /* Bosch IP */\n"
                                    "\n",
                                    GetCHICheckValueMin()));
}

void VFlexRayERayController::WriteCHITrailer(norvex_streams::vbasic_ofstream& stream) const
{
    WriteScriptText(stream, "\nCONFIG_COMPLETE();\n\n/* --- EOF --- */\n\n");
}
