/*
 * Supplies what the calculation steps are built from: a step that runs under the calculator's
 * flags, and the storing, defaulting and clearing of a single parameter.
 */
#include "ANLYZ/FlexRay/TDMACalculator/FlexRayTDMACalculator.h"

#include "ANLYZ/FlexRay/FlexRayDllInitialized.h"

VFlexRayTDMACalculator::VFlexRayTDMACalculator()
{
    QzAssertInitializedFlexRayDll();
    VFlexRayProtocolParameterBase::SetControllerType(kFrControllerERay);
}

VCalcStep VFlexRayTDMACalculator::Step(bool set, ParamId target, VCalcStep::TMode always)
{
    VCalcStep::TMode mode = mStepMode;
    // A caller can add checking or overwriting to the calculator's flags but cannot switch either
    // off. Proposal mode comes from the calculator alone.
    mode.mbCheckInputs |= always.mbCheckInputs;
    mode.mbOverwrite |= always.mbOverwrite;
    return VCalcStep(*this, set, target, mode);
}

void VFlexRayTDMACalculator::StoreResult(bool set, ParamId id, double value)
{
    Step(set, id, kOverwriting).Write(value);
}

void VFlexRayTDMACalculator::FillDefault(bool set, ParamId id, double value)
{
    if (!IsPresent(set, id))
        SetValue(set, id, value, ParamStatus::Present | ParamStatus::Default);
}

void VFlexRayTDMACalculator::MarkAbsent(bool set, ParamId id)
{
    VProtocolParam& param = Parameter(id);
    param.SetULong(SlotOf(set), 0);
    param.Status(set) &= ~ParamStatus::Present;
}
