#include "ANLYZ/CHIPCFG/FlexRayControllerSet.h"

#include "ANLYZ/FlexRay/FlexRayDllInitialized.h"

using namespace VNsFlexRay;

VFlexRayControllerSet::VFlexRayControllerSet()
{
    QzAssertInitializedFlexRayDll();
}

const VFlexRayController& VFlexRayControllerSet::GetController(VFrHwType type) const
{
    if (type == kFlexRay_HW_Qv)
        return mQv5x;
    return mDefault;
}

FlexRayControllerType VFlexRayControllerSet::GetControllerType(VFrHwType type)
{
    return GetController(type).GetControllerType();
}

VxDrv_FlexRayControllerType VFlexRayControllerSet::GetContrVer(VFrHwType type) const
{
    return type == kFlexRay_HW_Qv ? mQv5x.GetContrVer() : kDrvControllerUnknown;
}

void VFlexRayControllerSet::SetDbParam(const std::string& registerString)
{
    mFCBIP.ImportDbString(registerString);
    mQv5x.ImportDbString(registerString);
}

void VFlexRayControllerSet::ResetDbParam()
{
    mFCBIP.ResetDbParam();
    mQv5x.ResetDbParam();
}
