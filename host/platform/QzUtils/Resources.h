/*
 * Gives the host's texts typed numbers and offers two ways to read them: LoadResourceText returns
 * a pointer to constant text, and VResStrT wraps the same lookup in a string object that owns its
 * copy. A new text needs an enumerator here and a case in LoadResourceText.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <string>

/// The numbers of the host's resource texts, in ascending order.
enum class ResourceId : uint32_t
{
    // Each enumerator spells out its number, so that one can be added or removed without shifting
    // the others.
    kBlockUnreadable = 3826,
    kDriverVersion = 4101,
    kDbNameChanged = 4724,
    kDbObjectNotFound = 4725,
    kUnknownDbClient = 4726,
    kFibexCheckCaption = 6320,
    kFibexCheckDiffers = 6321,
    kFibexCheckDatabaseValue = 6322,
    kControllerERay = 6323,
    kControllerMotRelative = 6324,
    kFibexCheckOwnValueSuffix = 6325,
    kFibexCheckFailed = 6326,
    kCheckAdvice = 6327,
    kCheckAccept = 6328,
    kCheckQuestion = 6329,
    kChannelLabel = 6330,
    kCheckBeforeChannel = 6331,
    kCheckHint = 6332,
    kCheckDecline = 6333,
    kParameterCheckCaption = 6334,
    kParameterCheckFailed = 6335,
    kParameterCheckPassed = 6336,
    kControllerMotV8 = 6337,
    kControllerOther = 6338,
    kDatabaseSettingsTitle = 6339,
    kManualSettingsTitle = 6340,
    kDatabaseParamsMissing = 6341,
    kDatabaseParamsOffer = 6342,
    kMissingParamsAdvice = 6343,
    kMissingParamsQuestion = 6344,
    kManualParamsMissing = 6345,
    kManualParamsOffer = 6346,
    kMissingParamsHint = 6347,
    // The numbers jump here from 6347 to 6352, so stepping from one id to the next by arithmetic
    // can land on a number without a text.
    kMissingParamsAccept = 6352,
    kMissingParamsDecline = 6353,
    kTP2Filter = 6354,
    kTP2FilterFrames = 6355,
    kTP2FilterMessages = 6357,
    kTP2FilterOthers = 6358,
    kRegisterHeadline = 6362,
    kProtocolParameterHeadline = 6363,
    kScriptVersionMismatch = 6364,
    kScriptNoticeCaption = 6365,
    kScriptQuestionCaption = 6366,
    kScriptValuesIntro = 6367,
    kScriptValuesProtected = 6368,
    kScriptValuesIgnored = 6369,
    kScriptKeepQuestion = 6370,
    kFlexRayFilter = 6375,
    kFlexRayFilterFrames = 6376,
    kFlexRayFilterPDUs = 6377,
    kFramePanelRuntime = 6500,
    kPduPanelRuntime = 6600,
    kRenameCaption = 7100,
    kCommandRename = 7119,
    kPropertyName = 7121,
    kPropertyActive = 7123,
    kCommandComment = 7128,
    kCommandActivate = 7129,
    kCommandCopy = 7130,
    kCommandCut = 7131,
    kCommandRemove = 7140,
    kCommandConfigure = 7142,
    kDynamicSegment = 18807,
    kStaticSegment = 18808,
    kInactive = 24024,
};

// Does not return null, even for a number without an enumerator. The text belongs to the program,
// not to the caller.
const char* LoadResourceText(ResourceId id);

/// A resource text of the host.
template <std::same_as<char> Char>
class VResStrT : public std::basic_string<Char>
{
public:
    // Copies the text, so the object can be changed without touching the resource.
    explicit VResStrT(ResourceId id) : std::basic_string<Char>(LoadResourceText(id)) {}
};
