#include "QzFrameworks/Modules/FlexRayCallbacks.h"

namespace QzModules
{
namespace
{
IFlexRayCallbacks* sFlexRayCallbacks = nullptr;
}

void SetFlexRayCallbacks(IFlexRayCallbacks* callbacks)
{
    sFlexRayCallbacks = callbacks;
}

IFlexRayCallbacks* GetFlexRayCallbacks()
{
    return sFlexRayCallbacks;
}
} // namespace QzModules
