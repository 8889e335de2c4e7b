#pragma once

#include "ANLYZ/FlexRay/Controller/FlexRayDefaultController.h"
#include "ANLYZ/FlexRay/Controller/FlexRayERayControllers.h"

/// One register model of each kind of controller.
class VFlexRayControllerSet
{
public:
    VFlexRayControllerSet();

    /// Only one hardware type is still in use, so whatever is written goes to its model.
    VFlexRayController& GetController(VNsFlexRay::VFrHwType) { return mQv5x; }
    /// The obsolete types give a model without registers.
    const VFlexRayController& GetController(VNsFlexRay::VFrHwType type) const;
    FlexRayControllerType GetControllerType(VNsFlexRay::VFrHwType type);
    VxDrv_FlexRayControllerType GetContrVer(VNsFlexRay::VFrHwType type) const;

    /// Takes the defaults of the E-Ray models from a database's register string.
    void SetDbParam(const std::string& registerString);
    void ResetDbParam();

private:
    VFlexRayFCBIPController mFCBIP;
    VFlexRayQv5xController mQv5x;
    VFlexRayDefaultController mDefault;
};
