#include "app/Commands/Params.h"

#include "ANLYZ/FlexRay/TDMACalculator/FlexRayTDMACalculator.h"
#include "QzUtils/Format.h"
#include "app/Application.h"
#include "app/Error.h"
#include "app/Terminal.h"

#include <cerrno>

namespace
{
using Calculator = VFlexRayTDMACalculator;

/// The importers do not say why they took nothing from a file.
[[noreturn]] void ThrowImportError(const std::string& file, const std::string& message)
{
    ReadInputFile(file);
    throw VFileError(file, message.empty() ? "holds no parameter" : message);
}

void ImportFpi(Calculator& calculator, const std::string& file)
{
    std::string message;
    if (!calculator.ReadFPI(file, message))
        ThrowImportError(file, message);
}

void Derive(Calculator& calculator)
{
    calculator.Init(kManualSet, kFrControllerERay, Calculator::kCalcModeStandard, Calculator::kSpecMode21RevA,
                    VNsFlexRay::kFlexRay_HW_Qv);
    calculator.SetCheckForValidParametersDuringCalculation(true);
    calculator.Calc(kManualSet);
}

/// Status bits only add up, so the value as it was imported tells whether a given one has stayed.
const char* OriginOf(const VProtocolParam& param, const VProtocolParam& imported)
{
    if (imported.IsPresent(kManualSet) && (imported.Status(kManualSet) & ParamStatus::Given) &&
        !(imported.Status(kManualSet) & ParamStatus::Calculated) &&
        imported.GetValueText(ParamValueSlot::Manual) == param.GetValueText(ParamValueSlot::Manual))
        return "given";
    return param.Status(kManualSet) & ParamStatus::Calculated ? "calculated" : "default";
}

void List(const Calculator& calculator, const Calculator& imported, VTerminal& terminal)
{
    for (uint32_t order = 1; const VProtocolParam* param = calculator.FindParameterByOrder(order); ++order)
    {
        if (param->IsPresent(kManualSet))
            terminal.PrintLine(Sprintf("%-33s %12s %-20s %s", param->mName, param->GetValueText(ParamValueSlot::Manual),
                                       param->mUnit, OriginOf(*param, imported.Parameter(param->mId))));
    }
}

bool Check(Calculator& calculator)
{
    calculator.SetThreshold(VWriteLevelFilter::kLevelValue);
    if (!calculator.DoParameterConstraintsCheck(kManualSet, true, true, true, true, true))
        return false;

    // With the analysis values selected, the static slot is measured against the propagation delays, which the check
    // has cleared along with the topology. Only a run without them sees a slot that is too short for its frame.
    calculator.SetThreshold(VWriteLevelFilter::kLevelError);
    return calculator.DoParameterConstraintsCheck(kManualSet, true, true, true, true, false);
}
} // namespace

ExitCode RunParams(const TParamsOptions& options, VTerminal& terminal)
{
    const VApplication application;
    Calculator calculator;
    ImportFpi(calculator, options.mInputFile);
    const Calculator imported = calculator;
    Derive(calculator);
    List(calculator, imported, terminal);

    if (!calculator.WriteFPI(options.mFpiFile))
        throw VFileError::CannotWrite(options.mFpiFile, errno);

    if (!options.mbCheck)
        return kExitSuccess;
    const bool passed = Check(calculator);
    terminal.PrintLine(passed ? "The parameters pass the check." : "The parameters fail the check.");
    return passed ? kExitSuccess : kExitCheckFailed;
}
