#include "ANLYZ/FlexRay/FlexRay_IG/VFlexRayIG.h"

#include "ANLYZ/FlexRay/Panels/PanelConfig_Block.h"
#include "ANLYZ/FlexRay/Panels/PanelConfig_Persistence.h"
#include "QzFrameworks/Hardware/FlexRayHardware.h"

template class VFlexRayPanelConfig<TFramePanel>;

namespace
{
constexpr uint32_t kHelpOnFramePanel = 6501;
constexpr uint32_t kHelpOnFramePanelBlock = 6502;

const auto sRegistration = VPersistency::VRegisterPersistentClass::For<VFlexRayIGConfig>();

QzModules::VFlexRayControl& FlexRayControl()
{
    return QzModules::GetControlCallbacks().GetFlexRayControl();
}
} // namespace

VFlexRayIGConfig::VFlexRayIGConfig()
{
    CreateComponent();
    SetUsedHardware();
    RegisterSinks();
    SetName(TFramePanel::kDefaultName);
}

VFlexRayIGConfig::VFlexRayIGConfig(VPersistency::VPersistentConstructor, int version)
{
    ReadStored(version);
    SetUsedHardware();
    SetNodeMode(GetNodeMode());
}

VFlexRayIGConfig::~VFlexRayIGConfig()
{
    FlexRayControl().UnregisterChipCfgSink(this);
    FlexRayControl().UnregisterChannelNumberSink(this);
}

void VFlexRayIGConfig::InitializeObject()
{
    VFlexRayPanelConfig::InitializeObject();
    RegisterSinks();
}

void VFlexRayIGConfig::RegisterSinks()
{
    FlexRayControl().RegisterChipCfgSink(this);
    FlexRayControl().RegisterChannelNumberSink(this);
}

void VFlexRayIGConfig::ShowHelpForBlock(uint32_t context)
{
    GUIShowHelpContext(context == kHelpOnBlocks ? kHelpOnFramePanelBlock : context);
}

void VFlexRayIGConfig::ShowHelpForBlock()
{
    GUIShowHelpContext(kHelpOnFramePanel);
}

HRESULT VFlexRayIGConfig::Attach(ISSBus* bus)
{
    const HRESULT result = VSSBusItemImpl::Attach(bus);
    SetUsedHardware();
    return result;
}

void VFlexRayIGConfig::OnChipFlexRayCfgChange()
{
    SetUsedHardware();
    mComponent.OnChipFlexRayCfgChanged();
}

void VFlexRayIGConfig::SetUsedHardware()
{
    const IFlexRayChipConfigContainer* container = FlexRayControl().GetChipConfigContainer();
    if (!container)
        return;
    const VNsFlexRay::VFrHwType type = container->GetHwType(1);
    mComponent.SetQvHardwareUsed(type == VNsFlexRay::kFlexRay_HW_Qv);
    mComponent.SetFCC2HardwareUsed(type == VNsFlexRay::kFlexRay_HW_FlexCardBosch_OBSOLETE);
}
