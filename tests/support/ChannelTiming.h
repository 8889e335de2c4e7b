#pragma once

#include "ANLYZ/FlexRay/ProtocolParameters/ProtocolParameterSet.h"
#include "QzFrameworks/Modules/ControlCallbacks.h"

#include <initializer_list>
#include <utility>

/// Puts the values into both value sets of a configured channel and announces the change.
inline void SetChannelTiming(uint16_t appChannel, std::initializer_list<std::pair<ParamId, double>> values)
{
    VFlexRayProtocolParameterSet& parameters =
        *QzModules::GetChipConfigContainer()->GetProtocolParameterSet(appChannel);
    for (const auto& [id, value] : values)
    {
        parameters.SetValue(kDatabaseSet, id, value);
        parameters.SetValue(kManualSet, id, value);
    }
    QzModules::GetControlCallbacks().GetFlexRayControl().NotifyChipCfgChange();
}
