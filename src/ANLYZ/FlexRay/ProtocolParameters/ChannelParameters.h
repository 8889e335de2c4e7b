#pragma once

#include "ANLYZ/FlexRay/ProtocolParameters/ProtocolParameterSet.h"
#include "QzFrameworks/Modules/ControlCallbacks.h"

#include <optional>

/// The protocol parameters that a channel runs on: the database's or the manual ones, as its configuration says.
struct TChannelParameters
{
    template <ParamId id>
    ParamType<id> Get() const
    {
        return mParameters->Get<id>(mbUseDbSettings);
    }

    const VFlexRayProtocolParameterSet* mParameters;
    bool mbUseDbSettings;
};

/// Nothing when the host has no chip configuration for the channel.
inline std::optional<TChannelParameters> FindChannelParameters(uint16_t appChannel)
{
    IFlexRayChipConfigContainer* container = QzModules::GetChipConfigContainer();
    const VFlexRayProtocolParameterSet* parameters =
        container ? container->GetProtocolParameterSet(appChannel) : nullptr;
    if (!parameters)
        return std::nullopt;
    return TChannelParameters{parameters, container->UseDbSettings(appChannel)};
}
