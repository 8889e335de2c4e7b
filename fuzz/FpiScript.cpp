// An FPI script: read, completed by the calculator, checked and exported. The length chooses the calculator's modes.

#include "ANLYZ/FlexRay/Controller/FlexRayERayControllers.h"
#include "ANLYZ/FlexRay/TDMACalculator/FlexRayTDMACalculator.h"
#include "support/FuzzHost.h"

#include <utility>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using Calculator = VFlexRayTDMACalculator;
    FuzzApplication();

    Calculator calculator;
    std::string error;
    if (!calculator.ReadFPI(WriteScratchFile("in.fpi", AsText(data, size)), error))
        return 0;

    // Takes the length apart like digits: a call returns the remainder by its count and keeps the
    // quotient for the next call. With a length of 11, a count of 3 gives 2 and leaves 3; a count
    // of 2 then gives 1. The order of the calls matters, since swapping two gives the same input
    // other modes.
    auto choose = [rest = size](size_t count) mutable
    { return static_cast<int32_t>(std::exchange(rest, rest / count) % count); };
    // The last enumerator plus one is the count, so that the last mode can be chosen too.
    const Calculator::TDMASpecMode specMode{choose(Calculator::kSpecMode21RevA + 1)};
    const Calculator::TDMACalcMode calcMode{choose(Calculator::kCalcModeProfile3 + 1)};
    const FlexRayControllerType controller{choose(kFrControllerERay + 1)};
    calculator.Init(kManualSet, controller, calcMode, specMode, VNsFlexRay::kFlexRay_HW_Qv);
    calculator.SetCheckForValidParametersDuringCalculation(choose(2) == 0);
    calculator.Calc(kManualSet);
    calculator.DoParameterConstraintsCheck(kManualSet, true, true, true, true, true);

    calculator.WriteFPI(ScratchFile("out.fpi"));
    VFlexRayQv5xController model;
    calculator.SetParametersInController(model, kManualSet);
    return 0;
}
