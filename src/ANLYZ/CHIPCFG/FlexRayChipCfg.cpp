/*
 * Keeps one channel's controller set-up: the chosen hardware type and one settings record for each
 * type. The constructor reads the ini values, selects a type and then fills the records from a
 * constant table; this order matters, because the selection needs the mask of allowed types and
 * the records need the export switch. The setters ignore a type that does not exist, while most
 * getters reach a default record through SettingsOf. The mask is static, so constructing one
 * object changes which types the others accept.
 */
#include "ANLYZ/CHIPCFG/FlexRayChipCfg.h"

#include "ANLYZ/CHIPCFG/FlexRayControllerSet.h"
#include "ANLYZ/FlexRay/FlexRayDllInitialized.h"
#include "QzUtils/Ini.h"
#include "QzUtils/Resources.h"
#include "QzUtils/Text.h"

#include <cstring>

using namespace VNsFlexRay;

namespace
{
constexpr char kIniSection[] = "FLEXRAY";
constexpr char kHwTypeKey[] = "HwType";
constexpr uint32_t kDescFlagChiExport = 0x02;

struct THwTypeDefaults
{
    int32_t mFlags;
    int32_t mHwMode;
    int32_t mHwModeCount;
    const char* mModeWords;
    uint32_t mHwSubType;
    std::array<uint8_t, 2> mDescBytes;
    uint32_t mDescFlags;
};

// Indexed by VFrHwType, so the rows must stay in the order of the type numbers. A mode is an index
// into the row's words, counted from 0: mode 1 of the first row is "monitoring". Rows without
// words have mode -1 and count 0.
constexpr THwTypeDefaults kHwTypeDefaults[kHwTypeCount] = {
    {0x416, 1, 3, "analyze monitoring simulation", 0, {4, 7}, 0x05},
    {0x412, -1, 0, "", 0, {4, 7}, 0x05},
    {0x5BC, 1, 2, "monitoring_async monitoring_sync", 0, {4, 7}, 0x05},
    {0x712, -1, 0, "", 0, {4, 7}, 0x05},
    {0x772, -1, 0, "", 0, {8, 7}, 0x25},
    {0x772, -1, 0, "", 36, {8, 7}, 0x25},
};

bool IsAllowed(VFrHwType type)
{
    // The range test has to come first, since shifting by a negative or too large count is
    // undefined. With a mask of 0x05, types 0 and 2 pass and type 1 does not.
    return IsValidHwType(type) && (VFlexRayChipCfg::mFrAllowedHw >> type & 1) != 0;
}

bool IsKeySlot(VFrHwType type, int32_t index)
{
    return IsValidHwType(type) && index >= 0 && index < kKeySlotCount;
}
} // namespace

uint32_t VFlexRayChipCfg::mFrAllowedHw = 0;
bool VFlexRayChipCfg::mbAllowCHIExport = false;

VFlexRayChipCfg::VFlexRayChipCfg()
    : mProtocolHeadline(VResStrT<char>(ResourceId::kProtocolParameterHeadline)),
      mProtocolFileExtension(GetExportImportFileExtension())
{
    QzAssertInitializedFlexRayDll();
    // Must precede the loop below, as SetHwType ignores a type whose bit is not set. A mask of 0
    // leaves the type as the base class has set it.
    mFrAllowedHw = GetFrHwUseFromIni();
    LoadIniSettings();

    // The highest allowed type wins.
    for (int32_t type = 0; type < kHwTypeCount; ++type)
        SetHwType(static_cast<VFrHwType>(type));

    InitHwTypeSettings();
    InitTriggers();
}

void VFlexRayChipCfg::LoadIniSettings()
{
    // Without the file every key reads 0.
    const auto isOn = [](const char* key) { return VGetPrivateProfileIntA(kIniSection, key, gRelamoIniPath) != 0; };
    mbAllowCHIExport = isOn("AllowCHIExport");
    mbShowFibexCalculation = isOn("ShowFibexCalculation");
    mbExchangePhysicalLayer = isOn("ExChangePhysicalLayerElectricalByOther");
}

void VFlexRayChipCfg::InitHwTypeSettings()
{
    VFlexRayControllerSet controllers;
    for (int32_t type = 0; type < kHwTypeCount; ++type)
    {
        const THwTypeDefaults& defaults = kHwTypeDefaults[type];
        // Assigning the whole record returns what is not named here, such as the key slots, to its
        // default. The export switch adds its bit to the flags of every type: 0x05 becomes 0x07
        // and 0x25 becomes 0x27.
        mHwSettings[type] = {
            .mHwSubType = defaults.mHwSubType,
            .mHwMode = defaults.mHwMode,
            .mHwModeCount = defaults.mHwModeCount,
            .mModeWords = defaults.mModeWords,
            .mFlags = defaults.mFlags,
            .mDescBytes = defaults.mDescBytes,
            .mDescFlags = defaults.mDescFlags | (mbAllowCHIExport ? kDescFlagChiExport : 0),
            .mRegisterHeadline = VResStrT<char>(ResourceId::kRegisterHeadline),
            .mFileExtension = controllers.GetController(static_cast<VFrHwType>(type)).GetExportImportFileExtension(),
        };
    }
}

void VFlexRayChipCfg::SetHwType(VFrHwType type)
{
    if (IsAllowed(type))
        VFlexRayDriverConfig::SetHwType(type);
}

void VFlexRayChipCfg::SetHwTypeFromPersistence(VFrHwType type)
{
    // Gets the type unchecked, even when SetHwType then refuses it and the active type stays.
    SetPersistentHwType(type);
    SetHwType(type);
}

void VFlexRayChipCfg::GetDefaultHwTypeFromIni()
{
    SetHwType(static_cast<VFrHwType>(VGetPrivateProfileIntA(kIniSection, kHwTypeKey, gRelamoIniPath)));
}

void VFlexRayChipCfg::PutDefaultHwTypeToIni() const
{
    VWritePrivateProfileStringA(kIniSection, kHwTypeKey, std::to_string(GetHwType()), gRelamoIniPath);
}

uint32_t VFlexRayChipCfg::GetFrHwUseFromIni()
{
    return static_cast<uint32_t>(VGetPrivateProfileIntA("System", "Fruse", gRelamoIniPath.GetFolder() / "norvex.ini"));
}

bool VFlexRayChipCfg::UseFrQv5000()
{
    return IsAllowed(kFlexRay_HW_Qv);
}

const VFrHwTypeSettings& VFlexRayChipCfg::SettingsOf(VFrHwType type) const
{
    static const VFrHwTypeSettings sNone;
    return IsValidHwType(type) ? mHwSettings[type] : sNone;
}

void VFlexRayChipCfg::SetHwSubType(VFrHwType type, uint32_t subType)
{
    if (IsValidHwType(type))
        mHwSettings[type].mHwSubType = subType;
}

void VFlexRayChipCfg::SetFlags(VFrHwType type, int32_t flags)
{
    if (IsValidHwType(type))
        mHwSettings[type].mFlags = flags;
}

void VFlexRayChipCfg::SetHwMode(VFrHwType type, int32_t mode)
{
    if (IsValidHwType(type))
        mHwSettings[type].mHwMode = mode;
}

std::string VFlexRayChipCfg::GetHwModeString(VFrHwType type, int32_t mode) const
{
    // The word lies in a buffer that the next call overwrites, so it is copied into a string at
    // once.
    const char* word = GetIdxStr(mode, SettingsOf(type).mModeWords.c_str());
    return word ? word : "";
}

char* VFlexRayChipCfg::GetIdxStr(int32_t index, const char* words)
{
    static char sBuffer[50];
    CopyText(sBuffer, words);
    char* rest = nullptr;
    char* word = strtok_r(sBuffer, " ", &rest);
    // Index 1 of "analyze monitoring simulation" moves on once and stops at "monitoring". Index 3
    // runs out of words and gives null, as does a negative index, which the counter never meets.
    for (int32_t passed = 0; word && passed != index; ++passed)
        word = strtok_r(nullptr, " ", &rest);
    return word;
}

void VFlexRayChipCfg::GetTrigOutCondition(VFrHwType type, VFrTrigOutEx& condition) const
{
    if (IsValidHwType(type))
        condition = mHwSettings[type].mTrigOutCondition;
}

void VFlexRayChipCfg::SetTrigOutCondition(VFrHwType type, const VFrTrigOutEx& condition)
{
    if (IsValidHwType(type))
        mHwSettings[type].mTrigOutCondition = condition;
}

void VFlexRayChipCfg::GetColdstartSetup(VFrHwType type, VIFlexRayColdstartSetup& setup) const
{
    setup = SettingsOf(type).mColdstartSetup;
}

void VFlexRayChipCfg::SetColdstartSetup(VFrHwType type, const VIFlexRayColdstartSetup& setup)
{
    if (IsValidHwType(type))
        mHwSettings[type].mColdstartSetup = setup;
}

void VFlexRayChipCfg::GetKeySlotConfig(VFrHwType type, int32_t index, VIFlexRayKeySlotConfig& config) const
{
    // A bad type or slot index gives the initial slot, so the caller's record is overwritten in
    // either case, unlike in GetTrigOutCondition.
    config = IsKeySlot(type, index) ? mHwSettings[type].mKeySlots[index] : kInitialKeySlot;
}

void VFlexRayChipCfg::SetKeySlotConfig(VFrHwType type, int32_t index, const VIFlexRayKeySlotConfig& config)
{
    if (IsKeySlot(type, index))
        mHwSettings[type].mKeySlots[index] = config;
}
