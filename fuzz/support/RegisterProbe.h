/*
 * Fills the calculator from the register set that `set` names and lets both sides run their
 * checks, before the last call stores the parameters back into the same set.
 */
#pragma once

#include "ANLYZ/FlexRay/Controller/FlexRayERayControllers.h"
#include "ANLYZ/FlexRay/TDMACalculator/FlexRayTDMACalculator.h"

/// Turns the registers into parameters and back, and checks both.
inline void ProbeRegisters(VFlexRayController& model, bool set)
{
    VFlexRayTDMACalculator calculator;
    calculator.GetParametersFromController(model, set);
    calculator.DoParameterConstraintsCheck(set, true, true, true, true, true);

    bool doCheck = true;
    model.DoFlexRayCCRegisterCheck(set, doCheck);
    model.GetFrHintString(true);
    calculator.SetParametersInController(model, set);
}
