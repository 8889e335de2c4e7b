#include "ANLYZ/FlexRay/ChipConfig/FlexRayChipConfig.h"
#include "ANLYZ/FlexRay/Database/MeasurementChannels.h"
#include "QzFrameworks/BusSystem/BusSystemMgr.h"
#include "QzUtils/Format.h"
#include "QzUtils/Output.h"
#include "app/ChipConfigContainer.h"

#include <algorithm>
#include <tuple>

namespace
{
/// What a check or its undo may replace. The sinks rebuild their tables, so they are told of a real change only.
auto SetupOf(const VFlexRayChipCfg& config)
{
    return std::tuple(config.UseDbSettings(), config.GetHwType(), config.GetOpMode(config.GetHwType()),
                      config.GetBaudrate());
}

/// True when the user has had the manual values replaced.
bool Check(VFlexRayChipCfg& config)
{
    const uint16_t channel = config.GetChannel();
    bool manualSetTaken = false;
    if (!config.CheckForClusterParamsLoaded(channel))
        return false;
    config.VerifyFibexCCConsistency(channel, /*messageBox=*/false, manualSetTaken);

    // A configuration is silent by default, and without a user nothing else would tell of a violated constraint.
    const int32_t threshold = config.GetThreshold();
    config.SetThreshold(std::min(threshold, VWriteLevelFilter::kLevelError));
    bool takenAgain = false;
    if (!config.VerifyFlexRayParameterConsistency(channel, config.UseDbSettings(), /*messageBox=*/false, takenAgain))
        WriteOutput(Severity::kError, Sprintf("The parameters of FlexRay channel %d are not consistent.", channel));
    config.SetThreshold(threshold);
    return manualSetTaken || takenAgain;
}
} // namespace

void VChipConfigContainer::CheckBeforeMeasurement()
{
    const uint64_t activeChannels = VMBBusSystemMgr::Instance().GetActiveChannelsBitmap(kFlexRayBusType);
    bool changed = false;
    for (const auto& config : mConfigs)
    {
        if (!VNsFlexRay::IsChannelActive(config->GetChannel(), activeChannels))
            continue;
        const auto before = SetupOf(*config);
        changed |= Check(*config) || SetupOf(*config) != before;
    }
    if (changed)
        NotifyChange();
}

void VChipConfigContainer::UndoAfterMeasurement()
{
    bool changed = false;
    for (const auto& config : mConfigs)
    {
        const auto before = SetupOf(*config);
        config->UndoFlexRayConfigChangesAtMeasurementStop();
        changed |= SetupOf(*config) != before;
    }
    if (changed)
        NotifyChange();
}
