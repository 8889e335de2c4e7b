#include "QzGUIFrameworks/Components/FlexRayComponents.h"

#include "QzUtils/Immortal.h"

namespace KviNet
{
namespace
{
IFlexRayComponents* sComponents = nullptr;
}

IFlexRayComponents& GetFlexRayComponents()
{
    return sComponents ? *sComponents : Immortal<IFlexRayComponents>();
}

void SetFlexRayComponents(IFlexRayComponents* components)
{
    sComponents = components;
}
} // namespace KviNet
