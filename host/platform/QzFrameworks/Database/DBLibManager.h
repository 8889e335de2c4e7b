#pragma once

#include "QzFrameworks/Database/AppChannelMapping.h"
#include "QzFrameworks/Database/VERudIva.h"

#include <map>
#include <memory>
#include <vector>

struct TNetworkDescription;
class VDbNetwork;

/// What the module asks of the loaded databases.
class VDBLibManagerBase
{
public:
    using TMappings = std::map<const VERudIva::IDBObject*, AppChannelMapping>;
    using TNetworksByName = std::map<std::string, const VERudIva::IDBNetwork*, std::less<>>;

    bool HasDatabase() const { return !mNetworks.empty(); }
    /// The networks of every bus type, in the order in which they were loaded.
    VERudIva::TCollection<VERudIva::IDBNetwork> GetNetworks() const { return mNetworks; }
    const TNetworksByName& GetNetworksByName() const { return mNetworksByName; }
    const TMappings& GetMappings() const { return mMappings; }

    /// Null when no network has that name.
    const VERudIva::IDBNetwork* GetDBNetwork(std::string_view name) const;
    /// Empty for null and for a network that is not loaded.
    const std::string& GetDBNetworkName(const VERudIva::IDBNetwork* network) const;

    /// A network that is not loaded has a mapping without channels.
    const AppChannelMapping& GetAppChannelMapping(const VERudIva::IDBNetwork* network) const;
    const AppChannelMapping& GetAppChannelMapping(std::string_view name) const;
    /// Nobody is told until the databases are opened again.
    void SetAppChannelMapping(const VERudIva::IDBNetwork* network, const AppChannelMapping& mapping);

protected:
    std::vector<const VERudIva::IDBNetwork*> mNetworks;
    TNetworksByName mNetworksByName;
    TMappings mMappings;
};

/// Owns the databases. Each of its operations sends OnLorvoClosing to every change sink, exchanges the objects and
/// then sends OnLorvoChanged.
class VDBLibManager : public VDBLibManagerBase
{
public:
    VDBLibManager();
    ~VDBLibManager();

    /// Replaces all databases. A description that cannot be built throws a std::logic_error and changes nothing.
    void Load(const std::vector<TNetworkDescription>& networks);
    void Unload();
    /// Builds new objects from the same descriptions, with the channel mappings as they are now.
    void ReOpenDatabases();

private:
    struct TMappedDescription
    {
        const TNetworkDescription& mDescription;
        AppChannelMapping mMapping;
    };

    void Open(const std::vector<TMappedDescription>& descriptions);

    std::vector<std::unique_ptr<VDbNetwork>> mOwnedNetworks;
};

extern VDBLibManager gDBLibManager;

/// Has everything that depends on the databases read them again.
void DataBaseMayHaveChangedHandler();
