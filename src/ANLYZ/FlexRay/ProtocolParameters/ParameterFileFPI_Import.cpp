/*
 * Reads an FPI script into the manual values of a parameter set. The text is split into lines, the
 * lines become statements with their numbers, and one VFpiImport goes over the statements twice:
 * the first pass checks versions, notes whether a value will be taken and compares derived values,
 * the second runs commands and stores values in file order. Nothing in the set changes before the
 * first pass has ended without an error. The second pass relies on the version and the value flag
 * that the first leaves behind, so it cannot run alone.
 */
#include "ANLYZ/FlexRay/ProtocolParameters/FpiFormat.h"
#include "ANLYZ/FlexRay/ProtocolParameters/ParameterFileFPI.h"
#include "ANLYZ/FlexRay/ScriptFiles/ExtendedFileDialog.h"
#include "ANLYZ/FlexRay/ScriptFiles/ScriptText.h"
#include "QzUtils/Format.h"
#include "QzUtils/Numbers.h"
#include "QzUtils/Resources.h"
#include "Windows/User.h"

namespace
{
using FPI = VFlexRayParameterFileFPI;

enum class StatementKind
{
    kCheck,
    kCommand,
    kSetInteger,
    kSetDouble,
};

constexpr std::pair<const char*, StatementKind> kStatementNames[] = {
    {"CHECKMVR", StatementKind::kCheck},     {"CHECK_CTRL_TYPE", StatementKind::kCheck},
    {"COMMAND", StatementKind::kCommand},    {"SETPARAM", StatementKind::kSetInteger},
    {"SETDPAR1", StatementKind::kSetDouble},
};

struct TNumber
{
    int32_t mInteger;
    double mDouble;
    bool mbFloating;
};

struct TStatement
{
    StatementKind mKind;
    std::vector<TNumber> mNumbers;

    // Number 0 is the value and number 1 the parameter's id. With fewer than two, FindTarget
    // returns null instead of indexing past the end, so an incomplete line changes no parameter.
    bool SetsValue() const
    {
        return (mKind == StatementKind::kSetInteger || mKind == StatementKind::kSetDouble) && mNumbers.size() >= 2;
    }
};

enum class FpiParameterClass
{
    kTaken = 0,
    /// A derived value: the file's is only compared with the set's.
    kCompared = 2,
};

FpiParameterClass GetFpiParameterClass(ParamId id)
{
    // Id 499 is still stored from the file; from 500 on the set keeps its own value.
    return id < ParamId{500} ? FpiParameterClass::kTaken : FpiParameterClass::kCompared;
}

std::optional<TNumber> ParseNumber(std::string_view piece, bool floating)
{
    if (floating)
    {
        if (const auto value = ParseStatementDouble(piece))
            return TNumber{DoubleToInteger<int32_t>(*value), *value, true};
    }
    else if (const auto value = ParseStatementInteger(piece, 10))
    {
        return TNumber{*value, static_cast<double>(*value), false};
    }
    return std::nullopt;
}

TStatement ParseStatement(StatementKind kind, std::string_view line)
{
    // Only a separator completes a number; otherwise a line that was cut off could name another parameter.
    while (!line.empty() && !IsStatementSeparator(line.back()))
        line.remove_suffix(1);

    TStatement statement{kind, {}};
    for (const std::string_view piece : SplitStatement(line))
    {
        // Only the first number of a SETDPAR1 may be fractional; the id behind it is read as an
        // integer, as in a SETPARAM.
        const auto number = ParseNumber(piece, kind == StatementKind::kSetDouble && statement.mNumbers.empty());
        // Going on after a bad piece would move the later numbers forward, and an id could then be
        // read as the value.
        if (!number)
            break;
        statement.mNumbers.push_back(*number);
    }
    return statement;
}

std::vector<TStatement> ParseScript(const std::vector<std::string>& lines)
{
    std::vector<TStatement> statements;
    for (const std::string& line : lines)
    {
        for (const auto& [name, kind] : kStatementNames)
        {
            if (IsStatement(line, name))
                statements.push_back(ParseStatement(kind, line));
        }
    }
    return statements;
}

int32_t PhysicalLayerOfCode(int32_t code)
{
    switch (code)
    {
    case FpiFormat::kCodeRS485_0:
        return FPI::kPhysicalLayerRS485_0;
    case FpiFormat::kCodeRS485_1:
        return FPI::kPhysicalLayerRS485_1;
    default:
        return FPI::kPhysicalLayerElectrical;
    }
}

TNumber AdjustInputParam(ParamId id, TNumber value)
{
    // Must come first: a Baudrate of -1 would otherwise become -1 / 1000 = -0.001, which Store no
    // longer recognizes as not defined, and a physical layer of -1 would become the electrical
    // one.
    if (value.mInteger == FpiFormat::kNotDefined)
        return value;
    // Only the integer statement is in the smaller unit: a SETPARAM with 10000 gives a Baudrate of
    // 10000 / 1000 = 10, while a SETDPAR1 already holds 10.
    if (const auto* scaled = FpiFormat::FindScaling(id); scaled && !value.mbFloating)
        return {value.mInteger, value.mInteger / scaled->mFactor, true};
    if (id == ParamId::PhysicalLayer)
        value.mDouble = value.mInteger = PhysicalLayerOfCode(value.mInteger);
    return value;
}

bool Differs(const VProtocolParam& param, const TNumber& value)
{
    return value.mbFloating ? param.GetDouble(ParamValueSlot::Manual) != value.mDouble
                            : param.GetULong(ParamValueSlot::Manual) != static_cast<uint32_t>(value.mInteger);
}

void Store(VProtocolParam& param, const TNumber& value)
{
    uint32_t& status = param.Status(kManualSet);
    // Both forms have to be -1, so a fraction that merely converts to the integer -1 still counts
    // as a value. The number already in the slot is left alone; only its Present bit goes.
    if (value.mInteger == FpiFormat::kNotDefined && value.mDouble == FpiFormat::kNotDefined)
    {
        status &= ~ParamStatus::Present;
    }
    else
    {
        if (param.IsFloatingPoint())
            param.SetDouble(ParamValueSlot::Manual, value.mDouble);
        else
            param.SetULong(ParamValueSlot::Manual, static_cast<uint32_t>(value.mInteger));
        status |= ParamStatus::Present;
    }
    // Done for both branches: a parameter that the file declares undefined also counts as given,
    // and it no longer counts as calculated or read from a register.
    status = (status | ParamStatus::Given) & ~(ParamStatus::Calculated | ParamStatus::FromRegister);
    param.mFlags = (param.mFlags | ParamFlags::FromFpiFile) & ~ParamFlags::OtherSource;
}

/// One import: a pass that only looks, then a pass that changes the set.
class VFpiImport
{
public:
    explicit VFpiImport(FPI& target) : mTarget(target) {}

    bool Run(const std::vector<TStatement>& statements, std::string& errorText)
    {
        for (const TStatement& statement : statements)
        {
            // Version 16 ends the import here, with the set untouched. A script without a check
            // statement is not rejected: mVersion stays 0, and the second pass handles it as an
            // old file.
            if (TakeVersion(statement) && (mVersion < FPI::GetFPIMinVer() || mVersion > FPI::GetFPIMaxVer()))
            {
                errorText = Sprintf(VResStrT<char>(ResourceId::kScriptVersionMismatch), FPI::GetFPIMinVer(),
                                    FPI::GetFPIMaxVer(), mVersion);
                return false;
            }
            Inspect(statement);
        }
        // Stands between the passes because the differences were taken against the values from
        // before the import. The box is modal, so nothing is stored until the user has closed it.
        WarnAboutDifferences();
        for (const TStatement& statement : statements)
            Apply(statement);
        // Decided in the first pass, so a script that holds commands but no value to take returns
        // false although its commands have been run.
        return mbHasValues;
    }

private:
    bool TakeVersion(const TStatement& statement)
    {
        if (statement.mKind != StatementKind::kCheck || statement.mNumbers.empty())
            return false;
        mVersion = statement.mNumbers[0].mInteger;
        return true;
    }

    VProtocolParam* FindTarget(const TStatement& statement) const
    {
        return statement.SetsValue() ? mTarget.FindParameter(static_cast<ParamId>(statement.mNumbers[1].mInteger))
                                     : nullptr;
    }

    void Inspect(const TStatement& statement)
    {
        const VProtocolParam* param = FindTarget(statement);
        if (!param)
            return;
        if (GetFpiParameterClass(param->mId) == FpiParameterClass::kTaken)
            mbHasValues = true;
        else if (Differs(*param, statement.mNumbers[0]))
            mDifferingNames += (mDifferingNames.empty() ? "" : ", ") + param->mName;
    }

    void WarnAboutDifferences() const
    {
        if (mDifferingNames.empty())
            return;
        MessageBeep(MB_ICONEXCLAMATION);
        MessageBoxA(VResStrT<char>(ResourceId::kScriptValuesIntro) + " " + mDifferingNames + " " +
                        VResStrT<char>(ResourceId::kScriptValuesIgnored) + "\n",
                    VResStrT<char>(ResourceId::kScriptNoticeCaption), MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
    }

    void Apply(const TStatement& statement)
    {
        if (statement.mKind == StatementKind::kCommand && !statement.mNumbers.empty())
            RunCommand(statement.mNumbers);
        // The first pass leaves the last version of the file in mVersion. Taking it again here
        // lets a check count for the statements below it.
        TakeVersion(statement);

        // An old file replaces the whole set, provided that it has anything to put in its place.
        if (!mbCleared && mbHasValues && mVersion < FPI::GetFPIExtVer())
            ClearManualSet();

        // Storing is the last step, since the clearing above would wipe a value stored before it.
        VProtocolParam* param = FindTarget(statement);
        if (param && GetFpiParameterClass(param->mId) == FpiParameterClass::kTaken)
            Store(*param, AdjustInputParam(param->mId, statement.mNumbers[0]));
    }

    void ClearManualSet()
    {
        mTarget.ClearParameter(kManualSet);
        // Without this an old file would clear the set again at its next statement and lose the
        // values stored so far.
        mbCleared = true;
    }

    void RunCommand(const std::vector<TNumber>& numbers)
    {
        const uint32_t mode = mTarget.GetFpiExportMode();
        switch (numbers[0].mInteger)
        {
        case FpiFormat::kIncludeUpTo399:
            return mTarget.SetFpiExportMode(mode | FPI::FpiIncludeUpTo399);
        case FpiFormat::kExcludeUpTo399:
            return mTarget.SetFpiExportMode(mode & ~FPI::FpiIncludeUpTo399);
        case FpiFormat::kIncludeUpTo599:
            return mTarget.SetFpiExportMode(mode | FPI::FpiIncludeUpTo599);
        case FpiFormat::kExcludeUpTo599:
            return mTarget.SetFpiExportMode(mode & ~FPI::FpiIncludeUpTo599);
        default:
            // Old files cannot steer the calculator, while the export commands above work in every
            // version. A missing argument becomes -1 and fails the range tests in
            // RunCalculatorCommand, so COMMAND(3) without a mode changes nothing.
            if (mVersion >= FPI::GetFPIExtVer())
                RunCalculatorCommand(numbers[0].mInteger, numbers.size() > 1 ? numbers[1].mInteger : -1);
        }
    }

    void RunCalculatorCommand(int32_t command, int32_t argument)
    {
        switch (command)
        {
        case FpiFormat::kClear:
            ClearManualSet();
            break;
        case FpiFormat::kSetControllerType:
            // Tested before the cast, so that a number beyond the last enumerator never reaches
            // the set.
            if (argument >= 0 && argument <= kFrControllerERay)
                mTarget.SetControllerType(static_cast<FlexRayControllerType>(argument));
            break;
        case FpiFormat::kSetCalcMode:
            if (argument >= 0 && argument <= FPI::kCalcModeProfile3)
                mTarget.SetCalcMode(static_cast<FPI::TDMACalcMode>(argument));
            break;
        case FpiFormat::kSetSpecMode:
            if (argument >= 0 && argument <= FPI::kSpecMode21RevA)
                mTarget.SetSpecMode(static_cast<FPI::TDMASpecMode>(argument));
            break;
        case FpiFormat::kInit:
            // Uses the settings of this moment, so commands 2 to 4 affect the initialization only
            // if the script gives them before command 9.
            mTarget.Init(kManualSet, mTarget.GetControllerType(), mTarget.GetCalcMode(), mTarget.GetSpecMode(),
                         mTarget.GetHwType());
            break;
        case FpiFormat::kCalc:
            mTarget.SetCheckForValidParametersDuringCalculation(true);
            mTarget.SetCalcParametersAlthoughAlreadySet(false);
            mTarget.SetCalcProposalValues(false);
            // Calculates from what has been stored so far; values further down in the script are
            // stored after the calculation.
            mTarget.Calc(kManualSet);
            break;
        default:
            break;
        }
    }

    FPI& mTarget;
    int32_t mVersion = 0;
    bool mbCleared = false;
    bool mbHasValues = false;
    std::string mDifferingNames;
};
} // namespace

bool VFlexRayParameterFileFPI::ImportFPI(std::string& errorText)
{
    if (const auto path = AskForImportFile(GetExportImportFileExtension()))
        return ReadFPI(*path, errorText);
    // Removes what an earlier call may have left, since the empty text is what tells a cancelled
    // dialog from a rejected version.
    errorText.clear();
    return false;
}

bool VFlexRayParameterFileFPI::ReadFPI(const NPathUtils::VPath& path, std::string& errorText)
{
    const auto lines = ReadScriptLines(path);
    // An unreadable file ends here, before an import object exists, so the set and the error text
    // both stay as they were.
    return lines && VFpiImport(*this).Run(ParseScript(*lines), errorText);
}

bool VFlexRayParameterFileFPI::ReadFPIContent(std::string_view content, std::string& errorText)
{
    return VFpiImport(*this).Run(ParseScript(SplitScriptLines(content)), errorText);
}
