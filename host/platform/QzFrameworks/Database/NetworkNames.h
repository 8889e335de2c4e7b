#pragma once

#include "QzFrameworks/BusSystem/VAppChannel.h"

#include <cstdint>
#include <string>
#include <string_view>

/// The names of the application channels, which are those of their buses in the simulation setup.
namespace NetworkNames
{

/// The name that was set, else the default name.
std::string GetNetworkName(const VAppChannel& channel);
/// "FlexRay1" and so on; empty for anything but the FlexRay channels 1 to 64.
std::string GetDefaultNetworkName(const VAppChannel& channel);
/// An empty name brings the default name back.
void SetNetworkName(const VAppChannel& channel, std::string_view name);
/// A status code; the channel is left alone when no network has that name.
int32_t GetAppChannel(std::string_view networkName, VAppChannel& channel);
/// The database network is used on several channels, so that its name does not tell the channel.
bool IsNetworkNameNeededForDB(std::string_view dbNetworkName);

} // namespace NetworkNames
