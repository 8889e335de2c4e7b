#pragma once

#include "ANLYZ/FlexRay/Panels/PanelComponent.h"

namespace UnmanagedFlexRayPduPanelFunctions
{
/// Does nothing for a null component.
inline void SetPduPanelActive(TPanelComponentPtr& component, bool active)
{
    CallPanelComponent(component, &KviNet::IFlexRayComponents::SetPduPanelActive, active);
}
} // namespace UnmanagedFlexRayPduPanelFunctions

class VFlexRayPduPanelComponent final : public VFlexRayPanelComponent
{
public:
    VFlexRayPduPanelComponent() : VFlexRayPanelComponent("Norvex.Sentaro.FlexRay.PDUPanel.dll") {}

    void SetPduPanelActive(bool active) { UnmanagedFlexRayPduPanelFunctions::SetPduPanelActive(mComponent, active); }
};
