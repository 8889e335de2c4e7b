#include "app/ChipConfigContainer.h"

#include "ANLYZ/CHIPCFG/FlexRayChipCfg.h"
#include "QzFrameworks/Modules/ControlCallbacks.h"

namespace
{
QzModules::VFlexRayControl& Control()
{
    return QzModules::GetControlCallbacks().GetFlexRayControl();
}
} // namespace

VChipConfigContainer::VChipConfigContainer()
{
    Control().SetChipConfigContainer(this);
}

VChipConfigContainer::~VChipConfigContainer()
{
    Control().SetChipConfigContainer(nullptr);
}

void VChipConfigContainer::Resize(uint16_t channelCount)
{
    while (mConfigs.size() < channelCount)
    {
        auto config = std::make_unique<VFlexRayChipCfg>();
        config->SetClusterNo(GetChipConfigCount());
        config->GetDefaultHwTypeFromIni();
        mConfigs.push_back(std::move(config));
    }
    mConfigs.resize(channelCount);
}

void VChipConfigContainer::NotifyChange()
{
    Control().NotifyChipCfgChange();
}

VFlexRayChipCfg* VChipConfigContainer::Find(uint16_t appChannel) const
{
    return appChannel >= 1 && appChannel <= mConfigs.size() ? mConfigs[appChannel - 1].get() : nullptr;
}

VFlexRayProtocolParameterSet* VChipConfigContainer::GetProtocolParameterSet(uint16_t appChannel)
{
    return Find(appChannel);
}

bool VChipConfigContainer::UseDbSettings(uint16_t appChannel) const
{
    const VFlexRayChipCfg* config = Find(appChannel);
    return config && config->UseDbSettings();
}

VNsFlexRay::VFrHwType VChipConfigContainer::GetHwType(uint16_t appChannel) const
{
    const VFlexRayChipCfg* config = Find(appChannel);
    return config ? config->GetHwType() : VNsFlexRay::kFlexRay_HW_Undefined;
}

int32_t VChipConfigContainer::GetStaticSlotCount(uint16_t appChannel) const
{
    const VFlexRayChipCfg* config = Find(appChannel);
    return config ? config->Get<ParamId::gNumberOfStaticSlots>(config->UseDbSettings()) : -1;
}

bool VChipConfigContainer::GetDispatchPDU(uint16_t appChannel) const
{
    const VFlexRayChipCfg* config = Find(appChannel);
    return config && config->GetDispatchPDU();
}
