#include "QzFrameworks/Database/DbLibHelper.h"

#include "QzFrameworks/Database/DBLibManager.h"

namespace
{

std::map<uint16_t, std::string> sChosenDatabases;

bool IsOnChannel(const VERudIva::IDBNetwork* network, uint16_t appChannel)
{
    const AppChannelMapping& mapping = gDBLibManager.GetAppChannelMapping(network);
    return mapping.mBusType == kFlexRayBusType && mapping.Contains(appChannel);
}

} // namespace

namespace FlexRay::DbLibHelper
{

std::string GetPrimaryDatabeseAlias(uint16_t appChannel)
{
    const auto chosen = sChosenDatabases.find(appChannel);
    if (chosen != sChosenDatabases.end() && IsOnChannel(gDBLibManager.GetDBNetwork(chosen->second), appChannel))
        return chosen->second;

    for (const VERudIva::IDBNetwork* network : gDBLibManager.GetNetworks())
        if (IsOnChannel(network, appChannel))
            return gDBLibManager.GetDBNetworkName(network);
    return {};
}

bool SetPrimaryNetwork(uint16_t appChannel, std::string_view dbNetworkName)
{
    if (!IsOnChannel(gDBLibManager.GetDBNetwork(dbNetworkName), appChannel))
        return false;
    sChosenDatabases[appChannel] = dbNetworkName;
    return true;
}

bool SetPrimaryNetworks(uint16_t appChannel, bool keepChoice)
{
    if (!keepChoice)
        sChosenDatabases.erase(appChannel);
    return !GetPrimaryDatabeseAlias(appChannel).empty();
}

} // namespace FlexRay::DbLibHelper
