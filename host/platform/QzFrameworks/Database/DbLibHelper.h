#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// Of the databases of a FlexRay channel, the primary one gives the controller its parameters.
namespace FlexRay::DbLibHelper
{

/// The chosen database while it is on the channel, else the channel's first; empty when it has none.
std::string GetPrimaryDatabeseAlias(uint16_t appChannel);
/// False, and nothing changes, unless that database is on the channel.
bool SetPrimaryNetwork(uint16_t appChannel, std::string_view dbNetworkName);
/// Makes the channel's first database the primary one, unless a choice is to be kept. False when it has none.
bool SetPrimaryNetworks(uint16_t appChannel, bool keepChoice);

} // namespace FlexRay::DbLibHelper
