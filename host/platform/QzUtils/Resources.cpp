/*
 * Turns a resource number into a fixed English text through a single switch, without a table to
 * load or any state. Some texts stand alone as captions, labels or questions, while others are
 * fragments that callers join, so a blank, a colon or a lower-case opening at either end is part
 * of what callers rely on. CheckSupport::Text and VResStrT both copy the result into a string of
 * their own.
 */
#include "QzUtils/Resources.h"

// The result points to a string literal, so it stays valid for the whole run and must be neither
// freed nor written to.
const char* LoadResourceText(ResourceId id)
{
    // There is no default label, which lets a compiler that checks switches over enums report an
    // enumerator without a text.
    switch (id)
    {
    case ResourceId::kBlockUnreadable:
        return "A block of the configuration could not be read.";
    case ResourceId::kDriverVersion:
        return "No driver version available";
    // This text and the next end in a colon and a blank, so that the place of use can be appended
    // directly.
    case ResourceId::kDbNameChanged:
        return "The database has changed a name that is used in: ";
    case ResourceId::kDbObjectNotFound:
        return "The database no longer has an object that is used in: ";
    case ResourceId::kUnknownDbClient:
        return "(unknown)";
    case ResourceId::kFibexCheckCaption:
        return "FIBEX consistency check";
    case ResourceId::kFibexCheckDiffers:
        return "differs";
    case ResourceId::kFibexCheckDatabaseValue:
        return "FIBEX";
    case ResourceId::kControllerERay:
        return "E-Ray";
    case ResourceId::kControllerMotRelative:
        return "MotIP";
    case ResourceId::kFibexCheckOwnValueSuffix:
        return "(in use)";
    case ResourceId::kFibexCheckFailed:
        return "The timing values disagree with the FIBEX database";
    // CheckSupport::ShowFailure appends this to the description without a separator and relies on
    // the description to end its own line.
    case ResourceId::kCheckAdvice:
        return "Please correct the database or the controller settings.";
    case ResourceId::kCheckAccept:
        return "Use manual settings";
    // CheckSupport::OfferManualFibexValues passes this question along with kCheckHint,
    // kCheckAccept and kCheckDecline, so the four have to make sense together when one is
    // reworded.
    case ResourceId::kCheckQuestion:
        return "Do you want to overwrite the manual settings with the FIBEX values and measure with them?";
    // Has no blank at its end, because CheckSupport::GetChannelLabel adds one before the number.
    case ResourceId::kChannelLabel:
        return "FlexRay channel";
    // Both blanks are needed: CheckSupport::DescribeFailure puts this between the opening and the
    // channel label with no separator of its own.
    case ResourceId::kCheckBeforeChannel:
        return " for ";
    case ResourceId::kCheckHint:
        return "The choice of settings is put back when the measurement stops.";
    case ResourceId::kCheckDecline:
        return "Keep settings";
    case ResourceId::kParameterCheckCaption:
        return "Parameter consistency check";
    case ResourceId::kParameterCheckFailed:
        return "These parameters violate a constraint or their range";
    case ResourceId::kParameterCheckPassed:
        return "The parameters meet all constraints";
    case ResourceId::kControllerMotV8:
        return "MotV8";
    case ResourceId::kControllerOther:
        return "controller";
    case ResourceId::kDatabaseSettingsTitle:
        return "Database settings";
    case ResourceId::kManualSettingsTitle:
        return "Manual settings";
    // Lacks a subject, so a caller has to put one in front, with a blank between.
    case ResourceId::kDatabaseParamsMissing:
        return "has no cluster parameters.";
    case ResourceId::kDatabaseParamsOffer:
        return "Without a database the channel can only listen to the bus.";
    case ResourceId::kMissingParamsAdvice:
        return "Please assign a FlexRay database or complete the manual settings.";
    case ResourceId::kMissingParamsQuestion:
        return "Do you want to measure in asynchronous mode?";
    // Also lacks a subject and, unlike kDatabaseParamsMissing, has no full stop, so the two are
    // not interchangeable in a longer text.
    case ResourceId::kManualParamsMissing:
        return "lacks parameter values";
    case ResourceId::kManualParamsOffer:
        return "Without them the channel can only listen to the bus.";
    case ResourceId::kMissingParamsHint:
        return "The set-up is put back when the measurement stops.";
    case ResourceId::kMissingParamsAccept:
        return "Asynchronous mode";
    case ResourceId::kMissingParamsDecline:
        return "Keep set-up";
    case ResourceId::kTP2Filter:
        return "FlexRay TP";
    case ResourceId::kTP2FilterFrames:
        return "TP frames";
    case ResourceId::kTP2FilterMessages:
        return "TP messages";
    case ResourceId::kTP2FilterOthers:
        return "Other TP events";
    case ResourceId::kRegisterHeadline:
        return "Register";
    case ResourceId::kProtocolParameterHeadline:
        return "Protocol parameter";
    // A printf format that takes three unsigned values in the order lowest, highest, found. With
    // 0x10, 0x1F and 0x20 it ends in "expected 0x10 to 0x1F, found 0x20." A new wording must keep
    // the number, type and order of the placeholders.
    case ResourceId::kScriptVersionMismatch:
        return "The file is meant for another controller or version: expected 0x%X to 0x%X, found 0x%X.";
    case ResourceId::kScriptNoticeCaption:
        return "Values not imported";
    case ResourceId::kScriptQuestionCaption:
        return "Keep the current values?";
    // Opens a sentence that either kScriptValuesProtected or kScriptValuesIgnored closes. None of
    // the three has a blank or line break at the joins, so whoever lists the values between them
    // has to supply it.
    case ResourceId::kScriptValuesIntro:
        return "The file has other values for";
    case ResourceId::kScriptValuesProtected:
        return "and these should not be changed.";
    case ResourceId::kScriptValuesIgnored:
        return "and these are not imported.";
    case ResourceId::kScriptKeepQuestion:
        return "Do you want to keep the current values?";
    case ResourceId::kFlexRayFilter:
        return "FlexRay";
    case ResourceId::kFlexRayFilterFrames:
        return "Frames";
    case ResourceId::kFlexRayFilterPDUs:
        return "PDUs";
    case ResourceId::kFramePanelRuntime:
        return "FlexRay Frame Panel";
    case ResourceId::kPduPanelRuntime:
        return "FlexRay PDU Panel";
    case ResourceId::kRenameCaption:
        return "Rename";
    case ResourceId::kCommandRename:
        return "Rename...";
    case ResourceId::kPropertyName:
        return "Name";
    case ResourceId::kPropertyActive:
        return "Active";
    case ResourceId::kCommandComment:
        return "Comment...";
    case ResourceId::kCommandActivate:
        return "Block Active";
    case ResourceId::kCommandCopy:
        return "Copy";
    case ResourceId::kCommandCut:
        return "Cut";
    case ResourceId::kCommandRemove:
        return "Remove";
    case ResourceId::kCommandConfigure:
        return "Configuration...";
    case ResourceId::kDynamicSegment:
        return "Dynamic";
    case ResourceId::kStaticSegment:
        return "Static";
    case ResourceId::kInactive:
        return "inactive";
    }
    // Reached for a number that has no case, such as 6356, which lies between kTP2FilterFrames and
    // kTP2FilterMessages. The pointer is still not null, which VResStrT needs because it builds a
    // std::string from it.
    return "";
}
