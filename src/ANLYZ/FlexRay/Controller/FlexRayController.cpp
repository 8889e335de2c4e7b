#include "ANLYZ/FlexRay/Controller/FlexRayController.h"

#include "ANLYZ/FlexRay/FlexRayDllInitialized.h"
#include "QzUtils/Ini.h"
#include "QzUtils/Tokens.h"

#include <algorithm>

namespace
{

constexpr size_t kIniSectionCapacity = 5000;

template <class Registers, class Key>
auto Find(Registers& registers, Key VControllerParam::* key, const Key& wanted)
{
    const auto found = std::ranges::find(registers, wanted, key);
    return found != registers.end() ? &*found : nullptr;
}

template <class Registers>
auto ByName(Registers& registers, const std::string& name)
{
    return Find(registers, &VControllerParam::mName, name);
}

template <class Registers>
auto ByAddress(Registers& registers, int32_t address)
{
    return Find(registers, &VControllerParam::mAddress, address);
}

const VControllerParam* ByIndex(const std::vector<VControllerParam>& registers, uint32_t index)
{
    return index < registers.size() ? &registers[index] : nullptr;
}

int32_t Load(const VControllerParam* param, int32_t VControllerParam::* field)
{
    return param ? param->*field : kRegisterNotSet;
}

bool Load(const VControllerParam* param, std::string VControllerParam::* field, std::string& text)
{
    if (param)
        text = param->*field;
    return param != nullptr;
}

template <class Value>
bool Store(VControllerParam* param, Value VControllerParam::* field, const Value& value)
{
    if (param)
        param->*field = value;
    return param != nullptr;
}

} // namespace

VFlexRayController::VFlexRayController(VNsFlexRay::VFrHwType hwType) : mHwType(hwType)
{
    QzAssertInitializedFlexRayDll();
}

void VFlexRayController::AddRegister(int32_t defaultValue, int32_t address, const std::string& name,
                                     const std::string& description, const std::string& command,
                                     const std::string& unit, bool fromDatabase)
{
    mRegisters.emplace_back(this, defaultValue, address, name, description, command, unit, fromDatabase);
}

bool VFlexRayController::ExistsRegisterByName(const std::string& name) const
{
    return ByName(mRegisters, name) != nullptr;
}

VControllerParam* VFlexRayController::FindRegisterByAddress(int32_t address)
{
    return ByAddress(mRegisters, address);
}

int32_t VFlexRayController::GetRegisterValueByName(const std::string& name) const
{
    return Load(ByName(mRegisters, name), &VControllerParam::mValue);
}

int32_t VFlexRayController::GetRegisterValueByAddress(int32_t address) const
{
    return Load(ByAddress(mRegisters, address), &VControllerParam::mValue);
}

int32_t VFlexRayController::GetRegisterValueByIndex(uint32_t index) const
{
    return Load(ByIndex(mRegisters, index), &VControllerParam::mValue);
}

int32_t VFlexRayController::GetDefaultRegisterByName(const std::string& name) const
{
    return Load(ByName(mRegisters, name), &VControllerParam::mDefault);
}

int32_t VFlexRayController::GetDefaultRegisterValueByAddress(int32_t address) const
{
    return Load(ByAddress(mRegisters, address), &VControllerParam::mDefault);
}

bool VFlexRayController::GetRegNameByIndex(uint32_t index, std::string& name) const
{
    return Load(ByIndex(mRegisters, index), &VControllerParam::mName, name);
}

bool VFlexRayController::GetHintByIndex(uint32_t index, std::string& hint) const
{
    return Load(ByIndex(mRegisters, index), &VControllerParam::mHint, hint);
}

bool VFlexRayController::IsRegisterLorvoParamByName(const std::string& name) const
{
    const VControllerParam* param = ByName(mRegisters, name);
    return param && param->mbFromDatabase;
}

bool VFlexRayController::SetRegisterByName(const std::string& name, int32_t value)
{
    return Store(ByName(mRegisters, name), &VControllerParam::mValue, value);
}

bool VFlexRayController::SetRegisterByAddress(int32_t address, int32_t value)
{
    return Store(ByAddress(mRegisters, address), &VControllerParam::mValue, value);
}

bool VFlexRayController::SetDefaultRegisterByName(const std::string& name, int32_t value)
{
    return Store(ByName(mRegisters, name), &VControllerParam::mDefault, value);
}

bool VFlexRayController::SetDefaultRegisterByAddress(int32_t address, int32_t value)
{
    return Store(ByAddress(mRegisters, address), &VControllerParam::mDefault, value);
}

bool VFlexRayController::SetHintByName(const std::string& name, const std::string& hint)
{
    return Store(ByName(mRegisters, name), &VControllerParam::mHint, hint);
}

void VFlexRayController::SortRegisters()
{
    std::ranges::sort(mRegisters, {}, &VControllerParam::mName);
}

void VFlexRayController::SortRegistersByAddr()
{
    std::ranges::sort(mRegisters, {}, &VControllerParam::mAddress);
}

void VFlexRayController::UpdateDefaultFromIni()
{
    const NPathUtils::VPath file = VIniFileUtil::Instance().GetIniFolder() / "FlexRay_CC.ini";
    for (const std::string& entry : VGetPrivateProfileSectionW("FlexRay_CC", kIniSectionCapacity, file))
    {
        const size_t equals = entry.find('=');
        if (equals == std::string::npos)
            break;
        SetDefaultRegisterByName(entry.substr(0, equals),
                                 static_cast<int32_t>(LeadingInteger<int64_t>(entry.substr(equals + 1))));
    }
}

void VFlexRayController::UpdateDefaultSettings(const VFlexRayController* other)
{
    if (!other)
        return;
    for (VControllerParam& param : mRegisters)
    {
        if (const int32_t value = other->GetDefaultRegisterValueByAddress(param.mAddress); value != kRegisterNotSet)
            param.mDefault = value;
    }
}

void VFlexRayController::ResetLORVODefaultSettings(const VFlexRayController* other)
{
    if (!other)
        return;
    for (VControllerParam& param : mRegisters)
    {
        if (param.mbFromDatabase)
            param.mDefault = other->GetDefaultRegisterValueByAddress(param.mAddress);
    }
}

int32_t GetRegisterFromController(const VFlexRayController& model, bool useDefault, const std::string& name)
{
    return useDefault ? model.GetDefaultRegisterByName(name) : model.GetRegisterValueByName(name);
}

void SetRegisterInController(VFlexRayController& model, bool useDefault, const std::string& name, int32_t value)
{
    if (useDefault)
        model.SetDefaultRegisterByName(name, value);
    else
        model.SetRegisterByName(name, value);
}
