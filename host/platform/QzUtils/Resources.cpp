#include "QzUtils/Resources.h"

const char* LoadResourceText(ResourceId id)
{
    switch (id)
    {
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
    case ResourceId::kDynamicSegment:
        return "Dynamic";
    case ResourceId::kStaticSegment:
        return "Static";
    }
    return "";
}
