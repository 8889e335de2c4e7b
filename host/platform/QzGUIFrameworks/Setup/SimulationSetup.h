#pragma once

#include "QzGUIFrameworks/Setup/Properties.h"
#include "QzGUIFrameworks/Setup/SetupEvents.h"

#include <memory>
#include <string>
#include <vector>

class ISSNode;

/// A database network that is assigned to a bus.
struct TSSDatabase
{
    std::string mName;
    VBusType mBusType = kFlexRayBusType;
};

/// A bus of the simulation setup. Its name is the network name of its channels.
class ISSBus final : private ICMProperties
{
public:
    ISSBus(std::string name, VBusType busType) : mName(std::move(name)), mBusType(busType) {}
    ISSBus(const ISSBus&) = delete;
    ISSBus& operator=(const ISSBus&) = delete;
    ~ISSBus();

    const std::string& GetName() const { return mName; }
    void SetName(std::string name);
    VBusType GetBusType() const { return mBusType; }
    ICMProperties& GetPropertyObject() { return *this; }

    const std::vector<VAppChannel>& GetChannels() const { return mChannels; }
    void AttachChannel(VAppChannel channel);
    /// False if the bus has no such channel.
    bool DetachChannel(VAppChannel channel);
    /// Takes every item and channel off the bus.
    void DetachAll();

    const std::vector<TSSDatabase>& GetDatabases() const { return mDatabases; }
    void AttachDatabase(TSSDatabase database) { mDatabases.push_back(std::move(database)); }

    /// In the order of their ISSBusItem::Attach().
    const std::vector<ISSBusItem*>& GetItems() const { return mItems; }
    std::vector<ISSNode*> GetNodes() const;

    void Advise(ISSBusEvents* observer) { mObservers.Add(observer); }
    void Unadvise(ISSBusEvents* observer) { mObservers.Remove(observer); }

private:
    friend class IBusItemImpl;

    // An item that is an observer of buses hears of the other items when it comes and when it goes.
    void AddItem(ISSBusItem& item);
    void RemoveItem(ISSBusItem& item);

    std::string mName;
    VBusType mBusType;
    std::vector<VAppChannel> mChannels;
    std::vector<TSSDatabase> mDatabases;
    std::vector<ISSBusItem*> mItems;
    VObserverList<ISSBusEvents> mObservers;
};

/// The simulation setup. It owns the buses and the items that are handed to it.
class ISSConfiguration final
{
public:
    ISSConfiguration();
    ~ISSConfiguration();

    std::vector<ISSBus*> GetBuses() const;
    /// A new bus of the channel's type, with that channel.
    ISSBus& AddBus(std::string name, VAppChannel channel);
    /// False if it is no bus of the setup.
    bool RemoveBus(ISSBus* bus);

    /// The bus that the user looks at: the first one, unless another was chosen. Null without buses.
    ISSBus* GetCurrentBus() const;
    void SetCurrentBus(ISSBus* bus) { mCurrentBus = bus; }

    std::vector<ISSBusItem*> GetItems() const;
    ISSBusItem& AddItem(std::unique_ptr<ISSBusItem> item);
    /// Destroys the item if the setup owns it.
    void RemoveItem(const ISSBusItem* item);

    void Advise(ISSConfigurationEvents* observer) { mObservers.Add(observer); }
    void Unadvise(ISSConfigurationEvents* observer) { mObservers.Remove(observer); }

    /// Tells the observers that the buses are complete.
    void Open();
    /// Tells the observers, then destroys every item and bus.
    void Close();

private:
    std::vector<std::unique_ptr<ISSBus>> mBuses;
    std::vector<std::unique_ptr<ISSBusItem>> mItems;
    ISSBus* mCurrentBus = nullptr;
    VObserverList<ISSConfigurationEvents> mObservers;
};

ISSConfiguration& SSGetConfiguration();
std::vector<ISSBus*> SSGetBuses();
/// Empty when no bus has the channel.
std::string SSGetBusName(VAppChannel channel);
