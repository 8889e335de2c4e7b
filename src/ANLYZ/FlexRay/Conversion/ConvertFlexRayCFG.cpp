#include "ANLYZ/FlexRay/Conversion/ConvertFlexRayCFG.h"

#include "ANLYZ/CHIPCFG/FlexRayChipCfg.h"
#include "ANLYZ/FlexRay/Conversion/SetupConversion.h"
#include "ANLYZ/FlexRay/FlexRayDllInitialized.h"
#include "QzFrameworks/BusSystem/BusSystemMgr.h"
#include "QzFrameworks/Database/DBLibManager.h"
#include "QzFrameworks/Modules/ControlCallbacks.h"
#include "QzFrameworks/Persistence/Persistency.h"
#include "QzUtils/Output.h"

using namespace VNsFlexRay;

namespace
{
constexpr TFileVersion kFirstClusterVersion = CreateVersion(3, 2, 8);
// These versions describe the second key slot by the coldstart set-up.
constexpr TFileVersion kFirstColdstartVersion = CreateVersion(3, 2, 30);
constexpr TFileVersion kLastColdstartVersion = CreateVersion(4, 1, 23);

constexpr size_t kReportWidth = 208;
constexpr const char* kReportedChanges[] = {
    "Channel filters of the measurement setup that stops or pass only one FlexRay channel has been replaced or "
    "extended by an appropriate message filter.",
    "Channel filters of the simulation setup that stops or pass only one FlexRay channel (and that do not stop or pass "
    "any other channels besides FlexRay) have been replaced by an appropriate message filter.",
    "The Mizu nodes, replay blocks, and non FlexRay database assignments from the second FlexRay channel have been "
    "copied to the first FlexRay channel.",
    "The second FlexRay channel (of the old ones) has been removed.",
    "The first FlexRay channel (of the old ones) became the first (and only) FlexRay cluster.",
    "The number of active FlexRay clusters (formerly named 'channels') has been set to 1.",
};

void WriteReportLine(std::initializer_list<std::string_view> texts)
{
    WriteOutput(Severity::kInformation, "### ");
    for (const std::string_view text : texts)
        WriteOutput(Severity::kInformation, text, false);
}

void WriteReport()
{
    const std::string frame(kReportWidth, '#');
    WriteOutput(Severity::kInformation, frame);
    WriteReportLine({"Attention:", " ", "Conversion of the Current Configuration"});
    WriteReportLine({"The current configuration has been modified due to changing the old FlexRay channel mapping to "
                     "the new cluster mapping:"});
    for (const char* change : kReportedChanges)
        WriteReportLine({std::string("- ") + change});
    WriteOutput(Severity::kInformation, frame);
}

bool ConvertChannelsToCluster()
{
    bool changed = SetupConversion::ConvertMeasurementSetup();
    changed |= SetupConversion::ConvertSimulationSetup();
    if (GetFlexRayChannelCount() > 1)
    {
        VMBBusSystemMgr::Instance().SetConfiguredChannels(kFlexRayBusType, 1);
        changed = true;
    }
    if (changed)
    {
        DataBaseMayHaveChangedHandler();
        WriteReport();
    }
    return changed;
}

VIFlexRayKeySlotConfig SecondKeySlotOf(const ControllerConfigRecord& record)
{
    if (record.mOpMode == kFlexRay_OpMode_Asynchronous || !record.mbColdstart)
        return {VIFlexRayKeySlotConfig::kModeOff, 0, 1, 0, 1};
    return {1, 0, record.mColdstartValue1, static_cast<int32_t>(record.mColdstartValue4 - 1),
            record.mColdstartValue6 == 0 ? 1 : 0};
}

void RewriteKeySlots(IFlexRayChipConfigContainer& container, uint16_t channel)
{
    ControllerConfigRecord record;
    container.GetControllerConfig(channel, record);
    VFlexRayChipCfg* config = container.GetChipConfig(channel);
    if (!config || container.GetHwType(channel) != kFlexRay_HW_Qv)
        return;
    config->SetKeySlotConfig(kFlexRay_HW_Qv, 0, kInitialKeySlot);
    config->SetKeySlotConfig(kFlexRay_HW_Qv, 1, SecondKeySlotOf(record));
}
} // namespace

bool VConvertFlexRayCFG::ConvertOldFlexRayCFG()
{
    QzAssertInitializedFlexRayDll();
    const TFileVersion version = VPersistency::GetFileVersion();
    bool changed = version < kFirstClusterVersion && ConvertChannelsToCluster();

    IFlexRayChipConfigContainer* container = QzModules::GetChipConfigContainer();
    const uint16_t channels = container ? GetFlexRayChannelCount() : 0;
    for (uint16_t channel = 1; channel <= channels; ++channel)
        container->ReinitializeChannel(channel);

    if (version >= kFirstColdstartVersion && version <= kLastColdstartVersion)
    {
        for (uint16_t channel = 1; channel <= channels; ++channel)
            RewriteKeySlots(*container, channel);
        changed |= channels > 0;
    }
    return changed;
}

bool VConvertFlexRayCFG::convertRefinementFlexRayChannelFilters(VDORefinement* refinement)
{
    QzAssertInitializedFlexRayDll();
    return refinement && VPersistency::GetFileVersion() < kFirstClusterVersion &&
           SetupConversion::ConvertRefinement(*refinement);
}
