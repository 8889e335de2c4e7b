#include "QzFrameworks/Database/NetworkNames.h"

#include "QzFrameworks/Database/DBLibManager.h"
#include "QzUtils/Types.h"

#include <array>

namespace
{

std::array<std::string, AppChannelMapping::kChannelCount> sNames;

bool HasName(const VAppChannel& channel)
{
    return channel.mBusType == kFlexRayBusType && channel.mChannel >= 1 && channel.mChannel <= sNames.size();
}

} // namespace

namespace NetworkNames
{

std::string GetNetworkName(const VAppChannel& channel)
{
    if (HasName(channel) && !sNames[channel.mChannel - 1].empty())
        return sNames[channel.mChannel - 1];
    return GetDefaultNetworkName(channel);
}

std::string GetDefaultNetworkName(const VAppChannel& channel)
{
    return HasName(channel) ? "FlexRay" + std::to_string(channel.mChannel) : std::string();
}

void SetNetworkName(const VAppChannel& channel, std::string_view name)
{
    if (HasName(channel))
        sNames[channel.mChannel - 1] = name;
}

int32_t GetAppChannel(std::string_view networkName, VAppChannel& channel)
{
    for (uint16_t number = 1; number <= sNames.size(); ++number)
    {
        const VAppChannel candidate{number, kFlexRayBusType};
        if (GetNetworkName(candidate) == networkName)
        {
            channel = candidate;
            return S_OK;
        }
    }
    return E_FAIL;
}

bool IsNetworkNameNeededForDB(std::string_view dbNetworkName)
{
    return gDBLibManager.GetAppChannelMapping(dbNetworkName).mChannels.count() > 1;
}

} // namespace NetworkNames
