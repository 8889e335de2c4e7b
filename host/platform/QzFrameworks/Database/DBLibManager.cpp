/*
 * Owns the loaded database networks and answers lookups by name or pointer. Load, Unload and
 * ReOpenDatabases all end in Open, which replaces the whole set and tells the registered sinks
 * before and after. The lookup tables hold raw pointers into mOwnedNetworks and are rebuilt
 * together with it, so pointers and mapping references obtained earlier must be fetched again
 * after a change.
 */
#include "QzFrameworks/Database/DBLibManager.h"

#include "QzFrameworks/Database/DbNetwork.h"
#include "QzFrameworks/Database/LorvoEvents.h"

#include <utility>

using namespace VERudIva;

namespace
{

constexpr VBusType kOtherBusType = 1;

const std::string sNoName;
// Stands in for an unknown network. It has no channels, so Contains is false for each channel.
constexpr AppChannelMapping kNoMapping;

} // namespace

VDBLibManager gDBLibManager;

const IDBNetwork* VDBLibManagerBase::GetDBNetwork(std::string_view name) const
{
    const auto found = mNetworksByName.find(name);
    return found == mNetworksByName.end() ? nullptr : found->second;
}

const std::string& VDBLibManagerBase::GetDBNetworkName(const IDBNetwork* network) const
{
    // The pointer is used only as a key until it is known, so null gives the empty name. The cast
    // holds because Open enters nothing but VDbNetwork objects.
    return mMappings.contains(network) ? static_cast<const VDbNetwork*>(network)->GetDescription().mName : sNoName;
}

const AppChannelMapping& VDBLibManagerBase::GetAppChannelMapping(const IDBNetwork* network) const
{
    const auto found = mMappings.find(network);
    return found == mMappings.end() ? kNoMapping : found->second;
}

const AppChannelMapping& VDBLibManagerBase::GetAppChannelMapping(std::string_view name) const
{
    return GetAppChannelMapping(GetDBNetwork(name));
}

void VDBLibManagerBase::SetAppChannelMapping(const IDBNetwork* network, const AppChannelMapping& mapping)
{
    if (const auto found = mMappings.find(network); found != mMappings.end())
        found->second = mapping;
}

VDBLibManager::VDBLibManager() = default;
VDBLibManager::~VDBLibManager() = default;

// Replaces the loaded set, it does not add to it. AddChannel throws for the wildcard or a channel
// above 64, and as that happens before Open, the current networks then stay loaded.
void VDBLibManager::Load(const std::vector<TNetworkDescription>& networks)
{
    std::vector<TMappedDescription> mapped;
    for (const TNetworkDescription& description : networks)
    {
        AppChannelMapping mapping{.mBusType = description.mbFlexRay ? kFlexRayBusType : kOtherBusType};
        for (const uint16_t channel : description.mChannels)
            mapping.AddChannel(channel);
        mapped.push_back({description, mapping});
    }
    Open(mapped);
}

void VDBLibManager::Unload()
{
    Open({});
}

void VDBLibManager::ReOpenDatabases()
{
    std::vector<TMappedDescription> mapped;
    // The mapping comes from the table, not from the description, so changes made through
    // SetAppChannelMapping survive.
    for (const auto& network : mOwnedNetworks)
        mapped.push_back({network->GetDescription(), GetAppChannelMapping(network.get())});
    Open(mapped);
}

void VDBLibManager::Open(const std::vector<TMappedDescription>& descriptions)
{
    std::vector<std::unique_ptr<VDbNetwork>> networks;
    uint32_t nextKey = 1;
    for (const TMappedDescription& mapped : descriptions)
    {
        networks.push_back(std::make_unique<VDbNetwork>(mapped.mDescription, nextKey));
        // Gives each network its own block of keys: if the first starts at 1 and has 3 objects,
        // the second starts at 4.
        nextKey += static_cast<uint32_t>(networks.back()->GetFramesAndPdus().size());
    }

    // Sent while the old networks and tables are still in place. The new networks are already
    // built, so an exception from building them leaves everything as it was.
    VLorvoEventMgr::GetInstance().Notify(&VLorvoChangedEvent::OnLorvoClosing);

    // The old objects stay until every sink has moved on to the new ones.
    const auto oldNetworks = std::exchange(mOwnedNetworks, std::move(networks));
    mNetworks.clear();
    mNetworksByName.clear();
    mMappings.clear();
    for (size_t i = 0; i < descriptions.size(); ++i)
    {
        const VDbNetwork* network = mOwnedNetworks[i].get();
        mNetworks.push_back(network);
        mNetworksByName.emplace(network->GetDescription().mName, network);
        mMappings.emplace(network, descriptions[i].mMapping);
    }

    // Sinks look up their objects again during this call and must drop old pointers, since the old
    // networks are destroyed when Open returns.
    VLorvoEventMgr::GetInstance().Notify(&VLorvoChangedEvent::OnLorvoChanged);
}

void DataBaseMayHaveChangedHandler()
{
    gDBLibManager.ReOpenDatabases();
}
