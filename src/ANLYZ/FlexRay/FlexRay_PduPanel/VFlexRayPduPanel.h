#pragma once

#include "ANLYZ/FlexRay/FlexRay_PduPanel/VFlexRayPduPanelComponent.h"
#include "ANLYZ/FlexRay/FlexRay_PduPanel/VFlexRayPduPanelData.h"
#include "ANLYZ/FlexRay/Panels/PanelConfig.h"

class VFlexRayPduPanelConfig;
using VFlexRayPduPanelRuntimeMode = VFlexRayPanelRuntimeMode;

struct TPduPanel
{
    using Block = VFlexRayPduPanelConfig;
    using Data = VFlexRayPduPanelData;
    using Component = VFlexRayPduPanelComponent;

    static constexpr const char* kDefaultName = "PDU Panel";
    static constexpr const char* kLongBoxText = "FlexRay PDU Panel";
    static constexpr const char* kShortBoxText = "PP";
    static constexpr int32_t kGeneratorType = 4;
    static constexpr ResourceId kRuntimeText = ResourceId::kPduPanelRuntime;
    static constexpr bool kExistsSinceVersion6 = false;
    static constexpr TFileVersion kFirstFileVersionWithComponent = CreateVersion(4, 1, 3);

    static bool IsInsertionEnabled() { return EnableSSConfigurationInsertFlexRayPduPanel(); }
    static void SetActive(Component& component, bool active) { component.SetPduPanelActive(active); }
};

extern template class VFlexRayPanelConfig<TPduPanel>;

/// The block of the PDU panel.
class VFlexRayPduPanelConfig final : public VFlexRayPanelConfig<TPduPanel>, public VFlexRayPersistentBase
{
public:
    VFlexRayPduPanelConfig();
    VFlexRayPduPanelConfig(VPersistency::VPersistentConstructor, int version);
};
