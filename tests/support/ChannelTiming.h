#pragma once

#include "ANLYZ/CHIPCFG/FlexRayChipCfg.h"
#include "QzFrameworks/Modules/ControlCallbacks.h"

#include <initializer_list>
#include <utility>

/// Puts the values into both value sets of a configured channel and announces the change. The channel runs on the
/// manual set from then on, which a change of the databases leaves alone.
inline void SetChannelTiming(uint16_t appChannel, std::initializer_list<std::pair<ParamId, double>> values)
{
    VFlexRayChipCfg& parameters = *QzModules::GetChipConfigContainer()->GetChipConfig(appChannel);
    parameters.SetUseDbSettings(false);
    for (const auto& [id, value] : values)
    {
        parameters.SetValue(kDatabaseSet, id, value);
        parameters.SetValue(kManualSet, id, value);
    }
    QzModules::GetControlCallbacks().GetFlexRayControl().NotifyChipCfgChange();
}
