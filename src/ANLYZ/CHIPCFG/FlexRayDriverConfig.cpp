#include "ANLYZ/CHIPCFG/FlexRayDriverConfig.h"

#include "ANLYZ/CHIPCFG/FlexRayControllerSet.h"
#include "ANLYZ/FlexRay/FlexRayDllInitialized.h"

using namespace VNsFlexRay;

VFlexRayDriverConfig::VFlexRayDriverConfig()
{
    QzAssertInitializedFlexRayDll();
}

bool VFlexRayDriverConfig::ReadFRParameterSetFromController(bool set, VFrHwType type,
                                                            VFlexRayControllerSet& controllers)
{
    GetParametersFromController(controllers.GetController(type), set);
    return true;
}

bool VFlexRayDriverConfig::ReadFRProtocolParamsFromController(bool set, VFlexRayControllerSet& controllers)
{
    ClearParameter(set);
    Init(set, controllers.GetControllerType(mHwType), kCalcModeStandard, kSpecMode21RevA, mHwType);
    return ReadFRParameterSetFromController(set, mHwType, controllers);
}

bool VFlexRayDriverConfig::WriteFRParameterSetToController(bool set, VFrHwType type,
                                                           VFlexRayControllerSet& controllers) const
{
    // Const for the configuration writers' sake; the mapping notes the controller type in the table.
    auto& table = const_cast<VFlexRayDriverConfig&>(*this);

    // The registers hold the NIT by its start, which a configuration file does not store. It is derived for this call
    // only, so that it cannot go stale.
    using enum ParamId;
    const VProtocolParam nitStart = Parameter(StartOfNITSegment);
    if (!nitStart.IsPresent(set) && IsPresent(set, gMacroPerCycle) && IsPresent(set, gdNIT))
        table.SetValue(set, StartOfNITSegment, GetValue(set, gMacroPerCycle) - GetValue(set, gdNIT));
    table.SetParametersInController(controllers.GetController(type), set);
    table.Parameter(StartOfNITSegment) = nitStart;
    return true;
}

bool VFlexRayDriverConfig::WriteFRTDMAParamsToControllerAndProtocolParams(bool set, VFlexRayControllerSet& controllers)
{
    ReCalcDependentProtocolParams(set);
    return WriteFRParameterSetToController(set, mHwType, controllers);
}

void VFlexRayDriverConfig::SetHwType(VFrHwType type)
{
    if (IsValidHwType(type))
        mHwType = type;
}

void VFlexRayDriverConfig::SetPersistentHwType(VFrHwType type)
{
    if (IsValidHwType(type))
        mPersistentHwType = type;
}

int32_t VFlexRayDriverConfig::GetGatewayChannel(VFrHwType type) const
{
    return type == kFlexRay_HW_Qv ? mGatewayChannel : kNoGatewayChannel;
}

void VFlexRayDriverConfig::SetGatewayChannel(VFrHwType type, int32_t appChannel)
{
    if (type == kFlexRay_HW_Qv)
        mGatewayChannel = appChannel;
}

int32_t VFlexRayDriverConfig::GetBypassDyn(VFrHwType type) const
{
    return type == kFlexRay_HW_Qv ? mBypassDyn : 0;
}

void VFlexRayDriverConfig::SetBypassDyn(VFrHwType type, int32_t bypass)
{
    if (type == kFlexRay_HW_Qv)
        mBypassDyn = bypass;
}

int32_t VFlexRayDriverConfig::GetOpMode(VFrHwType type) const
{
    return type == kFlexRay_HW_Qv ? mOpMode : kFlexRay_OpMode_Undefined;
}

void VFlexRayDriverConfig::SetOpMode(VFrHwType type, int32_t mode)
{
    if (type == kFlexRay_HW_Qv)
        mOpMode = mode;
}

void VFlexRayDriverConfig::SetBaudrate(double mbitPerSecond)
{
    SetValue(mbUseDbSettings, ParamId::Baudrate, mbitPerSecond);
    ReCalcDependentProtocolParams(mbUseDbSettings);
}

VFlexRayDriverConfig::PhysicalLayerType VFlexRayDriverConfig::GetPhysicalLayer() const
{
    return static_cast<PhysicalLayerType>(Get<ParamId::PhysicalLayer>(mbUseDbSettings));
}

void VFlexRayDriverConfig::SetPhysicalLayer(PhysicalLayerType layer)
{
    SetValue(mbUseDbSettings, ParamId::PhysicalLayer, layer);
    ReCalcDependentProtocolParams(mbUseDbSettings);
}

bool VFlexRayDriverConfig::DoFlexRayCCRegisterCheck(VFrHwType type, VFrHwType, int32_t checkArgument,
                                                    int32_t operationMode, const std::string& userRegisters,
                                                    bool& checkFlag, std::string& registerText, std::string& hintText,
                                                    int32_t mode) const
{
    if (type != kFlexRay_HW_Qv)
        return false;

    VFlexRayControllerSet controllers;
    VFlexRayController& model = controllers.GetController(type);
    model.ImportUserString(userRegisters);
    const bool checkAsNormal = mHwType == kFlexRay_HW_Qv && operationMode == kFlexRay_OpMode_Asynchronous && mode == 1;
    model.SetOperationMode(checkAsNormal ? kFlexRay_OpMode_Normal : static_cast<VFrOpMode>(operationMode));
    if (model.DoFlexRayCCRegisterCheck(checkArgument, checkFlag))
        return false;

    registerText = model.GetFrUserCCParameterString(false, true);
    hintText = model.GetFrHintString(true);
    return true;
}
