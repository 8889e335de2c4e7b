#include "QzUtils/Resources.h"

const char* LoadResourceText(ResourceId id)
{
    switch (id)
    {
    case ResourceId::kDynamicSegment:
        return "Dynamic";
    case ResourceId::kStaticSegment:
        return "Static";
    }
    return "";
}
