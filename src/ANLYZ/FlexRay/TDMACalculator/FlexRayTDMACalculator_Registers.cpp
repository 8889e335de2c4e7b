#include "ANLYZ/FlexRay/TDMACalculator/FlexRayTDMACalculator.h"

void VFlexRayTDMACalculator::SetRegisterValuesMotIP(VFlexRayController&, bool) {}

void VFlexRayTDMACalculator::GetRegisterValuesMotIP(VFlexRayController&, bool) {}

void VFlexRayTDMACalculator::SetRegisterValuesERay(VFlexRayController&, bool) {}

void VFlexRayTDMACalculator::GetRegisterValuesERay(VFlexRayController&, bool) {}
