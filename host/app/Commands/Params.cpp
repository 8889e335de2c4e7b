#include "app/Commands/Params.h"

#include "ANLYZ/FlexRay/Controller/FlexRayERayControllers.h"
#include "ANLYZ/FlexRay/ScriptFiles/ScriptText.h"
#include "ANLYZ/FlexRay/TDMACalculator/FlexRayTDMACalculator.h"
#include "QzUtils/Files.h"
#include "QzUtils/Format.h"
#include "QzUtils/Text.h"
#include "app/Application.h"
#include "app/Error.h"
#include "app/Terminal.h"

#include <cerrno>

namespace
{
using Calculator = VFlexRayTDMACalculator;

/// The script is read here, once, and the importers get what was read: so a refusal tells why, whether the file
/// cannot be read, is too large or holds nothing that they take, also when it is a pipe.
constexpr TInputLimit kScriptLimit{"a script", kMaxScriptBytes >> 20};

void ImportFpi(Calculator& calculator, const std::string& file)
{
    std::string message;
    if (!calculator.ReadFPIContent(ReadInputFile(file, kScriptLimit), message))
        throw VFileError(file, message.empty() ? "holds no parameter" : message);
}

void ImportChi(Calculator& calculator, const std::string& file)
{
    const std::string script = ReadInputFile(file, kScriptLimit);
    VFlexRayQv5xController model;
    // Every import does this, so what differs afterwards is the file's.
    model.SetByCHIfileIgnoredRegistersToDefaults();
    const std::string before = model.GetFrUserCCParameterString(false, true);

    const std::string answer = model.ReadCHIContent(script);
    if (answer == before)
        throw VFileError(file, "holds no parameter");
    if (!answer.starts_with("FlexRay{"))
        throw VFileError(file, answer);

    // Nothing is to be derived from a register that the script does not name.
    calculator.SetCheckForValidParametersDuringCalculation(true);
    calculator.GetParametersFromController(model, kManualSet);
}

void ExportChi(Calculator& calculator, const std::string& file)
{
    VFlexRayQv5xController model;
    calculator.SetParametersInController(model, kManualSet);
    if (!model.WriteCHI(file))
        throw VFileError::CannotWrite(file, errno);
}

void Derive(Calculator& calculator)
{
    calculator.Init(kManualSet, kFrControllerERay, Calculator::kCalcModeStandard, Calculator::kSpecMode21RevA,
                    VNsFlexRay::kFlexRay_HW_Qv);
    calculator.SetCheckForValidParametersDuringCalculation(true);
    calculator.Calc(kManualSet);
}

/// Status bits only add up, so the record as it was imported tells whether a given value has stayed.
const char* OriginOf(const VProtocolParam& param, const VProtocolParam& imported)
{
    constexpr uint32_t kGiven = ParamStatus::Present | ParamStatus::Given;
    const bool wasGiven = (imported.Status(kManualSet) & (kGiven | ParamStatus::Calculated)) == kGiven;
    if (wasGiven && imported.GetValueText(ParamValueSlot::Manual) == param.GetValueText(ParamValueSlot::Manual))
        return "given";
    if (param.Status(kManualSet) & ParamStatus::FromRegister)
        return "register";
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

/// With the analysis values selected, the static slot is measured against the propagation delays, which the check
/// clears along with the topology. Only a run without them sees a slot that is too short for its frame.
bool CheckStaticSlotHoldsFrame(Calculator& checked)
{
    constexpr ParamId kSlot = ParamId::gdStaticSlot;
    if (checked.IsConstraintViolated(kManualSet, kSlot))
        return false;

    Calculator clusterOnly = checked;
    clusterOnly.DoParameterConstraintsCheck(kManualSet, false, false, true, false, false);
    if (!clusterOnly.IsConstraintViolated(kManualSet, kSlot))
        return true;
    checked.SetConstraintViolation(kManualSet, kSlot, clusterOnly.Parameter(kSlot).mViolationText, true);
    return false;
}

bool Check(Calculator& calculator)
{
    calculator.SetThreshold(VWriteLevelFilter::kLevelValue);
    const bool passed = calculator.DoParameterConstraintsCheck(kManualSet, true, true, true, true, true);
    return CheckStaticSlotHoldsFrame(calculator) && passed;
}
} // namespace

ExitCode RunParams(const TParamsOptions& options, VTerminal& terminal)
{
    if (AreOneFile(options.mFpiFile, options.mChiFile))
        throw VFileError(options.mChiFile, "the outputs of --fpi and --chi are one file");

    const VApplication application;
    Calculator calculator;
    const bool registerScript = ToLowerCase(options.mInputFile).ends_with(".chi");
    if (registerScript)
        ImportChi(calculator, options.mInputFile);
    else
        ImportFpi(calculator, options.mInputFile);
    const Calculator imported = calculator;
    // Before the derivation, so that a name which cannot be used fails at once.
    CheckOutputFile(options.mFpiFile);
    CheckOutputFile(options.mChiFile);
    if (!registerScript)
        Derive(calculator);
    List(calculator, imported, terminal);
    terminal.Flush();

    // When one of the outputs cannot be written, no file is replaced.
    VReplacementGroup outputs;
    if (!calculator.WriteFPI(options.mFpiFile))
        throw VFileError::CannotWrite(options.mFpiFile, errno);
    ExportChi(calculator, options.mChiFile);
    if (!outputs.Commit())
        throw VFileError::CannotWrite(outputs.GetFailedFile().GetString(), errno);

    if (!options.mbCheck)
        return kExitSuccess;
    const bool passed = Check(calculator);
    terminal.PrintLine(passed ? "The parameters pass the check." : "The parameters fail the check.");
    return passed ? kExitSuccess : kExitCheckFailed;
}
