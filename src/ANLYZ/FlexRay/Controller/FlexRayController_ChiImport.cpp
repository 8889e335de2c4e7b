/*
 * Imports a CHI script into the registers of a model. ReadCHILines first collects the write
 * statements and checks the declared versions, then has ConfirmKeptRegisters ask about protected
 * registers, and only then changes values. The string returned to the caller is normally the new
 * user parameter string, but it is a message when a version does not fit and empty when there is
 * no file to read.
 */
#include "ANLYZ/FlexRay/Controller/FlexRayController.h"
#include "ANLYZ/FlexRay/ScriptFiles/ExtendedFileDialog.h"
#include "ANLYZ/FlexRay/ScriptFiles/ScriptText.h"
#include "QzUtils/Format.h"
#include "QzUtils/Resources.h"
#include "Windows/User.h"

namespace
{

bool IsCheckStatement(std::string_view line)
{
    return IsStatement(line, "CHECKMVR") || IsStatement(line, "CHECK_CTRL_TYPE");
}

bool IsWriteStatement(std::string_view line)
{
    return IsStatement(line, "WRITE16") || IsStatement(line, "WRITE32") || IsStatement(line, "SETPARAM");
}

/// The values end at the first piece that holds no number.
std::vector<int32_t> ValuesOf(std::string_view line)
{
    std::vector<int32_t> values;
    for (const std::string_view piece : SplitStatement(line))
    {
        const auto value = ParseStatementInteger(piece, 16);
        if (!value)
            break;
        values.push_back(*value);
    }
    return values;
}

// Returns an empty text for no names, which lets ConfirmKeptRegisters see from the joined text
// whether there is anything to report.
std::string Sentence(const std::string& names, ResourceId ending)
{
    if (names.empty())
        return {};
    return VResStrT<char>(ResourceId::kScriptValuesIntro) + " " + names + " " + VResStrT<char>(ending) + "\n";
}

} // namespace

// `mRegister` points into the model, so registers must not be removed or reordered between
// collecting and applying the statements.
struct VFlexRayController::TChiStatement
{
    VControllerParam* mRegister;
    int32_t mValue;
    VChiReadClass mClass;
};

std::string VFlexRayController::ImportCHI()
{
    const auto path = AskForImportFile(GetExportImportFileExtension());
    return path ? ReadCHI(*path) : "";
}

std::string VFlexRayController::ReadCHI(const NPathUtils::VPath& path)
{
    const auto lines = ReadScriptLines(path);
    return lines ? ReadCHILines(*lines) : "";
}

std::string VFlexRayController::ReadCHIContent(std::string_view content)
{
    return ReadCHILines(SplitScriptLines(content));
}

std::string VFlexRayController::ReadCHILines(const std::vector<std::string>& lines)
{
    SetByCHIfileIgnoredRegistersToDefaults();
    std::vector<TChiStatement> writes;
    for (const std::string& line : lines)
    {
        const std::vector<int32_t> values = ValuesOf(line);
        if (IsCheckStatement(line) && !values.empty())
        {
            // As an unsigned number, a negative value becomes very large and fails the upper
            // limit.
            const auto declared = static_cast<uint32_t>(values[0]);
            // Leaves before any collected write is applied, even if writes came earlier in the
            // script. The registers reset at the top of this method stay reset.
            if (declared < GetCHICheckValueMin() || declared > GetCHICheckValueMax())
                return Sprintf(VResStrT<char>(ResourceId::kScriptVersionMismatch), GetCHICheckValueMin(),
                               GetCHICheckValueMax(), values[0]);
        }
        else if (IsWriteStatement(line) && values.size() >= 2)
        {
            // The second value is the address; a statement for an address the model does not have
            // is dropped.
            if (VControllerParam* param = FindRegisterByAddress(values[1]))
                writes.push_back({param, values[0], ShouldRegisterBeIgnoredFromCHIRead(param->mName)});
        }
    }

    // Has to run before the loop below, since it compares the script's values with those still in
    // the model.
    const bool keepConfirmed = ConfirmKeptRegisters(writes);
    // Statements apply in script order, so the last one wins for a register written twice. A
    // register that is not taken keeps its value, or gets its default if it has none.
    for (const auto& [param, value, readClass] : writes)
    {
        if (readClass == kChiTake || (readClass == kChiAskUser && !keepConfirmed))
            param->mValue = value;
        else if (param->mValue == kRegisterNotSet)
            param->mValue = param->mDefault;
    }
    // The first reset came before the writes; repeating it here overrides what the script wrote to
    // those registers.
    if (GetControllerType() == kFrControllerERay)
        SetByCHIfileIgnoredRegistersToDefaults();
    return GetFrUserCCParameterString(false, true);
}

/// Names the registers that would not get the script's values. False when the user wants those that can have them to.
bool VFlexRayController::ConfirmKeptRegisters(const std::vector<TChiStatement>& writes)
{
    std::string questionable;
    std::string ignored;
    for (const auto& [param, value, readClass] : writes)
    {
        // A value that equals the present one needs no mention, as keeping or taking it makes no
        // difference.
        if (readClass == kChiTake || value == param->mValue)
            continue;
        std::string& names = readClass == kChiAskUser ? questionable : ignored;
        names += (names.empty() ? "" : ", ") + param->mName;
    }

    const std::string text = Sentence(questionable, ResourceId::kScriptValuesProtected) +
                             Sentence(ignored, ResourceId::kScriptValuesIgnored);
    if (text.empty())
        return true;

    MessageBeep(MB_ICONEXCLAMATION);
    // Ignored registers leave the user no choice, so they only cause a notice, and the question
    // appears only if a protected register differs.
    if (questionable.empty())
    {
        MessageBoxA(text, VResStrT<char>(ResourceId::kScriptNoticeCaption), MB_OK | MB_ICONEXCLAMATION | MB_TASKMODAL);
        return true;
    }
    return MessageBoxA(text + "\n" + VResStrT<char>(ResourceId::kScriptKeepQuestion),
                       VResStrT<char>(ResourceId::kScriptQuestionCaption),
                       MB_YESNO | MB_ICONQUESTION | MB_TASKMODAL) == IDYES;
}
