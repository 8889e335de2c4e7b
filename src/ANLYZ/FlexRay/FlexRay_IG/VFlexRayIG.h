#pragma once

#include "ANLYZ/FlexRay/FlexRay_IG/VFlexRayIGComponent.h"
#include "ANLYZ/FlexRay/FlexRay_IG/VFlexRayIGData.h"
#include "ANLYZ/FlexRay/Panels/PanelConfig.h"
#include "QzFrameworks/Modules/ControlCallbacks.h"

class VFlexRayIGConfig;
using VFlexRayIGRuntimeMode = VFlexRayPanelRuntimeMode;

struct TFramePanel
{
    using Block = VFlexRayIGConfig;
    using Data = VFlexRayIGData;
    using Component = VFlexRayIGComponent;

    static constexpr const char* kDefaultName = "Frame Panel";
    static constexpr const char* kLongBoxText = "FlexRay Frame Panel";
    static constexpr const char* kShortBoxText = "FP";
    static constexpr int32_t kGeneratorType = 3;
    static constexpr ResourceId kRuntimeText = ResourceId::kFramePanelRuntime;
    static constexpr bool kExistsSinceVersion6 = true;
    static constexpr TFileVersion kFirstFileVersionWithComponent = CreateVersion(3, 2, 21);

    static bool IsInsertionEnabled() { return EnableSSConfigurationInsertFlexRayIG(); }
    static void SetActive(Component& component, bool active) { component.SetFramePanelActive(active); }
};

extern template class VFlexRayPanelConfig<TFramePanel>;

/// The block of the frame panel, the interactive generator. Its component also hears which hardware is in use, and of
/// changes of the chip configuration and of the number of channels.
class VFlexRayIGConfig final : public VFlexRayPanelConfig<TFramePanel>,
                               public VChipFlexRayCfgChangesSink,
                               public VFlexRayChannelNumberChangesSink
{
public:
    VFlexRayIGConfig();
    VFlexRayIGConfig(VPersistency::VPersistentConstructor, int version);
    ~VFlexRayIGConfig() override;

    void InitializeObject() override;
    void ShowHelpForBlock(uint32_t context) override;
    void ShowHelpForBlock() override;
    HRESULT Attach(ISSBus* bus) override;
    void OnChipFlexRayCfgChange() override;
    void OnFlexRayChannelNumberChanged() override { mComponent.OnFlexRayChannelNumberChanged(); }

    /// Tells the component the hardware type of channel 1.
    void SetUsedHardware();

private:
    void RegisterSinks();
};
