#pragma once

#include "ANLYZ/FlexRay/Panels/PanelComponent.h"

/// Each does nothing for a null component.
namespace UnmanagedFlexRayFramePanelFunctions
{
void SetFramePanelActive(TPanelComponentPtr& component, bool active);
void SetQvHardwareUsed(TPanelComponentPtr& component, bool used);
void SetFCC2HardwareUsed(TPanelComponentPtr& component, bool used);
void OnChipFlexRayCfgChanged(TPanelComponentPtr& component);
void OnFlexRayChannelNumberChanged(TPanelComponentPtr& component);
void SetWindowTitle(TPanelComponentPtr& component, const std::string& title);
} // namespace UnmanagedFlexRayFramePanelFunctions

class VFlexRayIGComponent final : public VFlexRayPanelComponent
{
public:
    VFlexRayIGComponent() : VFlexRayPanelComponent("Norvex.Sentaro.FlexRay.FramePanel.dll") {}

    void SetFramePanelActive(bool active)
    {
        UnmanagedFlexRayFramePanelFunctions::SetFramePanelActive(mComponent, active);
    }
    void SetQvHardwareUsed(bool used) { UnmanagedFlexRayFramePanelFunctions::SetQvHardwareUsed(mComponent, used); }
    void SetFCC2HardwareUsed(bool used) { UnmanagedFlexRayFramePanelFunctions::SetFCC2HardwareUsed(mComponent, used); }
    void OnChipFlexRayCfgChanged() { UnmanagedFlexRayFramePanelFunctions::OnChipFlexRayCfgChanged(mComponent); }
    void OnFlexRayChannelNumberChanged()
    {
        UnmanagedFlexRayFramePanelFunctions::OnFlexRayChannelNumberChanged(mComponent);
    }
};
