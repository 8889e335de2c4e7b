#include "ANLYZ/CHIPCFG/FlexRayChipCfg.h"
#include "QzFrameworks/SystemVariables/SystemVariables.h"
#include "QzUtils/Format.h"
#include "QzUtils/Ini.h"

using namespace SystemVariables;
using namespace VNsFlexRay;

const char* const VFlexRayChipCfg::mFrTrigIONamespace = "FrTrigger";

namespace
{
VSVClientHandle GetFrTrigIOHandle()
{
    static const VSVClientHandle sHandle = CreateNewClientHandle();
    return sHandle;
}

/// Access to the trigger namespace; the module is a registered client of the host for as long as this lives. What the
/// host refuses is not reported.
class VTriggerVariables
{
public:
    VTriggerVariables() { RegisterSysVarClient(); }
    ~VTriggerVariables() { UnregisterSysVarClient(); }
    VTriggerVariables(const VTriggerVariables&) = delete;
    VTriggerVariables& operator=(const VTriggerVariables&) = delete;

    void DefineSysVar(const std::string& name)
    {
        VNamespace* space = DefineSysVarNamespace();
        if (!space || GetSysVar(name))
            return;
        VSVDefinitionParameters definition{name, SVDataType::kInteger, mClient};
        definition.SetMinValuePhys(VVariant(0.0));
        definition.SetMaxValuePhys(VVariant(1.0));
        space->DefineVariable(definition, VVariant(0));
    }

    void UndefineSysVar(const std::string& name)
    {
        if (GetSysVar(name))
            mManager.FindNamespace(mNamespace)->RemoveVariable(name, mClient);
    }

    void UndefineSysVarNamespace() { mManager.RemoveNamespace(mNamespace, mClient); }

private:
    void RegisterSysVarClient() { mManager.RegisterClient({mClient, mNamespace}); }
    void UnregisterSysVarClient() { mManager.UnregisterClient(mClient); }
    ISystemVariable* GetSysVar(const std::string& name) { return mManager.FindVariable(mNamespace, name); }

    VNamespace* DefineSysVarNamespace()
    {
        if (!mManager.FindNamespace(mNamespace))
            mManager.DefineNamespace({mNamespace});
        return mManager.FindNamespace(mNamespace);
    }

    ISystemVariableManager& mManager = *GetSystemVariableManager();
    const VSVClientHandle mClient = GetFrTrigIOHandle();
    const std::string mNamespace = VFlexRayChipCfg::GetFrTrigIONamespace();
};

std::string CreateDefaultSysVarName(int32_t appChannel, int32_t number)
{
    return "Fr" + std::to_string(appChannel) + "_" + std::to_string(number);
}

bool IsTrigOut(int32_t index)
{
    return index >= 0 && index < kTrigOutCount;
}
} // namespace

void VFlexRayChipCfg::InitTriggers()
{
    for (int32_t index = 0; index < kTrigOutCount; ++index)
    {
        const std::string key = Sprintf("QvTrigger%d_OutputIdleLevel", index + 1);
        mTrigOut[index].mIdleLevel = VGetPrivateProfileIntA("FlexRay", key, gRelamoIniPath) == 1 ? 1 : 0;
    }
}

void VFlexRayChipCfg::GetTrigOutConditionQv(int32_t index, VFrTrigOutQv& trigger) const
{
    if (IsTrigOut(index))
        trigger = mTrigOut[index];
}

void VFlexRayChipCfg::SetTrigOutConditionQv(int32_t index, const VFrTrigOutQv& trigger)
{
    if (IsTrigOut(index))
        mTrigOut[index] = trigger;
}

void VFlexRayChipCfg::ConfigureTrigOutSysVarQv(int32_t index, VFrTrigOutQv& trigger, int32_t appChannel)
{
    if (IsTrigOut(index))
        ConfigureSysVar(appChannel, index, trigger.mEnabled != 0, trigger.mSysVarName);
}

void VFlexRayChipCfg::ConfigureTrigInSysVarQv(VFrTrigInQv& trigger, int32_t appChannel)
{
    ConfigureSysVar(appChannel, kTrigInIndex, trigger.mEnabled != 0, trigger.mSysVarName);
}

void VFlexRayChipCfg::ConfigureSysVar(int32_t appChannel, int32_t index, bool enabled, std::string& name)
{
    if (appChannel < 1 || appChannel > kMaxTriggerChannel)
        return;

    VTriggerVariables variables;
    std::string& defined = mDefinedSysVars[appChannel - 1][index];
    if (!enabled || name != defined)
        variables.UndefineSysVar(defined);
    defined.clear();

    if (enabled)
    {
        if (name.empty())
            name = CreateDefaultSysVarName(appChannel, index + 1);
        variables.DefineSysVar(name);
        defined = name;
    }
}

void VFlexRayChipCfg::DeleteTrigIONamespace()
{
    VTriggerVariables().UndefineSysVarNamespace();
}
