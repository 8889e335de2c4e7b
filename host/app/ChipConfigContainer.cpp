/*
 * Answers the module's questions about a channel's chip configuration. Callers name channels from
 * 1, while the vector and the cluster numbers count from 0; Find is the one place that converts
 * and checks the range, and the getters go through it. Each getter has its own answer for an
 * unknown channel, such as null, false or an untouched record. Where a value exists both for the
 * database and for manual settings, UseDbSettings picks the set.
 */
#include "app/ChipConfigContainer.h"

#include "ANLYZ/FlexRay/ChipConfig/FlexRayChipConfig.h"
#include "QzFrameworks/Modules/ControlCallbacks.h"
#include "QzFrameworks/Scripting/MizuFlexRay.h"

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
    // Takes the pointer back, so that the module is not left with the address of a destroyed
    // container.
    Control().SetChipConfigContainer(nullptr);
}

std::unique_ptr<VFlexRayChipConfig> VChipConfigContainer::MakeConfig(size_t clusterNo)
{
    auto config = std::make_unique<VFlexRayChipConfig>();
    config->SetClusterNo(static_cast<int32_t>(clusterNo));
    return config;
}

void VChipConfigContainer::Resize(uint16_t channelCount)
{
    // A new configuration gets its index as cluster number: growing from one to three channels
    // adds clusters 1 and 2, each filled from its database at once. Existing ones are not touched.
    while (mConfigs.size() < channelCount)
    {
        mConfigs.push_back(MakeConfig(mConfigs.size()));
        mConfigs.back()->UpdateDB(mConfigs.back()->GetClusterNo());
    }
    // Only ever shortens the vector, dropping the highest channels; after the loop there are at
    // least channelCount entries, so no null pointers are added.
    mConfigs.resize(channelCount);
}

void VChipConfigContainer::UpdateFromDatabases()
{
    for (const auto& config : mConfigs)
        config->UpdateDB(config->GetClusterNo());
}

void VChipConfigContainer::NotifyChange()
{
    Control().NotifyChipCfgChange();
}

VFlexRayChipConfig* VChipConfigContainer::Find(uint16_t appChannel) const
{
    // With two configurations, channel 2 gives the entry at index 1, while channels 0 and 3 give
    // null. Testing for at least 1 first also keeps the subtraction from going below zero.
    return appChannel >= 1 && appChannel <= mConfigs.size() ? mConfigs[appChannel - 1].get() : nullptr;
}

VFlexRayChipCfg* VChipConfigContainer::GetChipConfig(uint16_t appChannel)
{
    return Find(appChannel);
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
    // An unknown channel gives -1, which differs from a configured count of 0.
    return config ? config->Get<ParamId::gNumberOfStaticSlots>(config->UseDbSettings()) : -1;
}

bool VChipConfigContainer::GetDispatchPDU(uint16_t appChannel) const
{
    const VFlexRayChipCfg* config = Find(appChannel);
    return config && config->GetDispatchPDU();
}

void VChipConfigContainer::GetScriptConfiguration(uint16_t appChannel, mizuFlexRayConfiguration& configuration) const
{
    const VFlexRayChipCfg* config = Find(appChannel);
    // For an unknown channel the caller's record stays as it was, so the caller has to fill it
    // beforehand.
    if (!config)
        return;
    const bool set = config->UseDbSettings();
    // Assigns the whole record, so a member not named here is reset to its default.
    configuration = {
        .mBaudrate = config->Get<ParamId::Baudrate>(set),
        .mMacrotick = config->Get<ParamId::gdMacrotick>(set),
        .mMacroPerCycle = config->Get<ParamId::gMacroPerCycle>(set),
        .mNumberOfStaticSlots = config->Get<ParamId::gNumberOfStaticSlots>(set),
        .mPayloadLengthStatic = config->Get<ParamId::gPayloadLengthStatic>(set),
        .mNumberOfMinislots = config->Get<ParamId::gNumberOfMinislots>(set),
    };
}

void VChipConfigContainer::GetControllerConfig(uint16_t appChannel, ControllerConfigRecord& record) const
{
    const VFlexRayChipCfg* config = Find(appChannel);
    if (!config)
        return;
    VIFlexRayColdstartSetup coldstart;
    config->GetColdstartSetup(config->GetHwType(), coldstart);
    // Of the four values in the array only the first and the last are passed on.
    record = {
        .mOpMode = config->GetOpMode(config->GetHwType()),
        .mbColdstart = coldstart.mbEnabled,
        .mColdstartValue1 = static_cast<uint32_t>(coldstart.mValues1To4.front()),
        .mColdstartValue4 = static_cast<uint32_t>(coldstart.mValues1To4.back()),
        .mColdstartValue6 = static_cast<uint32_t>(coldstart.mValue6),
    };
}

void VChipConfigContainer::ReinitializeChannel(uint16_t appChannel)
{
    // An unknown channel is ignored without a report.
    if (VFlexRayChipCfg* config = Find(appChannel))
        config->IinitializeManualFromDBParameters();
}
