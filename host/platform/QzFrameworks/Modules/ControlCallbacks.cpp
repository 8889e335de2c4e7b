#include "QzFrameworks/Modules/ControlCallbacks.h"

#include "QzUtils/Assert.h"
#include "QzUtils/Immortal.h"

namespace QzModules
{
void VFlexRayControl::NotifyChipCfgChange()
{
    mChipCfgSinks.ForEach([](auto& sink) { sink.OnChipFlexRayCfgChange(); });
}

void VFlexRayControl::NotifyChannelNumberChange()
{
    mChannelNumberSinks.ForEach([](auto& sink) { sink.OnFlexRayChannelNumberChanged(); });
}

void VControlCallbacks::ReportUninitializedFlexRayDll()
{
    QZ_ASSERT(false, "FlexRay module used before QzInitFlexRayDll");
}

VControlCallbacks& GetControlCallbacks()
{
    return Immortal<VControlCallbacks>();
}

IFlexRayChipConfigContainer* GetChipConfigContainer()
{
    return GetControlCallbacks().GetFlexRayControl().GetChipConfigContainer();
}
} // namespace QzModules
