#include "ANLYZ/FlexRay/FlexRay_IG/VFlexRayIGComponent.h"

namespace UnmanagedFlexRayFramePanelFunctions
{
using KviNet::IFlexRayComponents;

void SetFramePanelActive(TPanelComponentPtr& component, bool active)
{
    CallPanelComponent(component, &IFlexRayComponents::SetFramePanelActive, active);
}

void SetQvHardwareUsed(TPanelComponentPtr& component, bool used)
{
    CallPanelComponent(component, &IFlexRayComponents::SetQvHardwareUsed, used);
}

void SetFCC2HardwareUsed(TPanelComponentPtr& component, bool used)
{
    CallPanelComponent(component, &IFlexRayComponents::SetFCC2HardwareUsed, used);
}

void OnChipFlexRayCfgChanged(TPanelComponentPtr& component)
{
    CallPanelComponent(component, &IFlexRayComponents::OnChipFlexRayCfgChanged);
}

void OnFlexRayChannelNumberChanged(TPanelComponentPtr& component)
{
    CallPanelComponent(component, &IFlexRayComponents::OnFlexRayChannelNumberChanged);
}

void SetWindowTitle(TPanelComponentPtr& component, const std::string& title)
{
    QzAssertInitializedFlexRayDll();
    if (component)
        component->GetBox().SetTitle(title);
}
} // namespace UnmanagedFlexRayFramePanelFunctions
