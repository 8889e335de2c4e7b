#include "QzUtils/Resources.h"

const char* LoadResourceText(ResourceId id)
{
    switch (id)
    {
    case ResourceId::kBlockUnreadable:
        return "A block of the configuration could not be read.";
    case ResourceId::kDriverVersion:
        return "No driver version available";
    case ResourceId::kDbNameChanged:
        return "The database has changed a name that is used in: ";
    case ResourceId::kDbObjectNotFound:
        return "The database no longer has an object that is used in: ";
    case ResourceId::kUnknownDbClient:
        return "(unknown)";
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
    case ResourceId::kScriptVersionMismatch:
        return "The file is meant for another controller or version: expected 0x%X to 0x%X, found 0x%X.";
    case ResourceId::kScriptNoticeCaption:
        return "Values not imported";
    case ResourceId::kScriptQuestionCaption:
        return "Keep the current values?";
    case ResourceId::kScriptValuesIntro:
        return "The file has other values for";
    case ResourceId::kScriptValuesProtected:
        return "and these should not be changed.";
    case ResourceId::kScriptValuesIgnored:
        return "and these are not imported.";
    case ResourceId::kScriptKeepQuestion:
        return "Do you want to keep the current values?";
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
    return "";
}
