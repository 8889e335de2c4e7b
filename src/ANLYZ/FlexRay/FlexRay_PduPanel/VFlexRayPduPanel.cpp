#include "ANLYZ/FlexRay/FlexRay_PduPanel/VFlexRayPduPanel.h"

#include "ANLYZ/FlexRay/Panels/PanelConfig_Block.h"
#include "ANLYZ/FlexRay/Panels/PanelConfig_Persistence.h"

template class VFlexRayPanelConfig<TPduPanel>;

namespace
{
const auto sRegistration = VPersistency::VRegisterPersistentClass::For<VFlexRayPduPanelConfig>();
}

VFlexRayPduPanelConfig::VFlexRayPduPanelConfig()
{
    CreateComponent();
    SetName(TPduPanel::kDefaultName);
}

VFlexRayPduPanelConfig::VFlexRayPduPanelConfig(VPersistency::VPersistentConstructor, int version)
{
    ReadStored(version);
    SetNodeMode(GetNodeMode());
}
