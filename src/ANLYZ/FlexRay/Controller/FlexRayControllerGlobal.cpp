/*
 * Chooses a register mapping from the hardware type of the model and hands the transfer to the
 * matching private virtual, with `set` passed on unchanged. Reading and writing use the same two
 * tests, so both directions agree on the mapping.
 */
#include "ANLYZ/FlexRay/Controller/FlexRayControllerGlobal.h"

#include "ANLYZ/FlexRay/Controller/FlexRayController.h"

namespace
{

bool HasMotIP(const VFlexRayController& model)
{
    return model.GetHwType() == VNsFlexRay::kFlexRay_HW_Analyzer_OBSOLETE;
}

// Two hardware types share this mapping; both transfer directions depend on this one condition.
bool HasERay(const VFlexRayController& model)
{
    return model.GetHwType() == VNsFlexRay::kFlexRay_HW_FlexCardBosch_OBSOLETE ||
           model.GetHwType() == VNsFlexRay::kFlexRay_HW_Qv;
}

} // namespace

void VFlexRayControllerGlobal::GetParametersFromController(VFlexRayController& model, bool set)
{
    if (HasMotIP(model))
        GetRegisterValuesMotIP(model, set);
    else if (HasERay(model))
        GetRegisterValuesERay(model, set);
}

void VFlexRayControllerGlobal::SetParametersInController(VFlexRayController& model, bool set)
{
    if (HasMotIP(model))
        SetRegisterValuesMotIP(model, set);
    else if (HasERay(model))
        SetRegisterValuesERay(model, set);
}
