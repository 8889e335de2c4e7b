/*
 * Keeps the buses and items of the simulation setup, and the network names that follow the bus
 * names. The configuration owns both kinds of object, while a bus has only plain pointers to its
 * items. Links are therefore undone through the item's Detach() before a bus goes. Observers of a
 * bus hear of its items and channels, and observers of the configuration hear of opening, closing
 * and removed buses.
 */
#include "QzGUIFrameworks/Setup/SimulationSetup.h"

#include "QzFrameworks/Database/NetworkNames.h"
#include "QzGUIFrameworks/Setup/BusItem.h"
#include "QzUtils/Immortal.h"

namespace
{
template <class T>
std::vector<T*> PointersOf(const std::vector<std::unique_ptr<T>>& owners)
{
    std::vector<T*> pointers;
    for (const auto& owner : owners)
        pointers.push_back(owner.get());
    return pointers;
}

/// The list is in order again before the object's destructor can look at it.
template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& owners, const T* object)
{
    const auto found = std::find_if(owners.begin(), owners.end(), [&](auto& owner) { return owner.get() == object; });
    if (found == owners.end())
        return nullptr;
    std::unique_ptr<T> owner = std::move(*found);
    owners.erase(found);
    return owner;
}
} // namespace

ISSBus::~ISSBus()
{
    // Relies on Detach() to take the item out of mItems; otherwise the loop would not end.
    while (!mItems.empty())
        mItems.back()->Detach(this);
    for (const VAppChannel& channel : mChannels)
        NetworkNames::SetNetworkName(channel, "");
}

void ISSBus::SetName(std::string name)
{
    mName = std::move(name);
    // The channels get the new name before the observers are told, so that these find both in
    // step.
    for (const VAppChannel& channel : mChannels)
        NetworkNames::SetNetworkName(channel, mName);
    NotifyChange();
}

void ISSBus::AttachChannel(VAppChannel channel)
{
    mChannels.push_back(channel);
    NetworkNames::SetNetworkName(channel, mName);
    mObservers.ForEach([&](ISSBusEvents& observer) { observer.OnAttachChannel(channel); });
}

bool ISSBus::DetachChannel(VAppChannel channel)
{
    // AttachChannel() accepts duplicates. All copies go at once here, with a single notification.
    if (std::erase(mChannels, channel) == 0)
        return false;
    NetworkNames::SetNetworkName(channel, "");
    mObservers.ForEach([&](ISSBusEvents& observer) { observer.OnDetachChannel(channel); });
    return true;
}

void ISSBus::DetachAll()
{
    while (!mItems.empty())
        mItems.back()->Detach(this);
    // DetachChannel() takes its argument by value, so erasing the element does not affect the
    // channel it reports.
    while (!mChannels.empty())
        DetachChannel(mChannels.back());
}

std::vector<ISSNode*> ISSBus::GetNodes() const
{
    std::vector<ISSNode*> nodes;
    for (ISSBusItem* item : mItems)
    {
        // ISSNode derives virtually from ISSBusItem, so a static_cast down to it is not possible.
        if (auto* node = dynamic_cast<ISSNode*>(item))
            nodes.push_back(node);
    }
    return nodes;
}

void ISSBus::AddItem(ISSBusItem& item)
{
    mItems.push_back(&item);
    mObservers.ForEach([&](ISSBusEvents& observer) { observer.OnAttachItem(&item); });
    // The item subscribes only after its own arrival was announced, so it does not hear of itself.
    // It then catches up on the earlier items: as the third one it is told of indexes 0 and 1.
    if (auto* observer = dynamic_cast<ISSBusEvents*>(&item))
    {
        Advise(observer);
        for (size_t i = 0; i + 1 < mItems.size(); ++i)
            observer->OnAttachItem(mItems[i]);
    }
}

void ISSBus::RemoveItem(ISSBusItem& item)
{
    std::erase(mItems, &item);
    // The item is already off the list and unsubscribes first, so it hears the others leave but
    // not itself. The remaining observers are told last.
    if (auto* observer = dynamic_cast<ISSBusEvents*>(&item))
    {
        Unadvise(observer);
        for (ISSBusItem* other : mItems)
            observer->OnDetachItem(other);
    }
    mObservers.ForEach([&](ISSBusEvents& observer) { observer.OnDetachItem(&item); });
}

ISSConfiguration::ISSConfiguration() = default;
// Defined here because destroying mItems needs the complete ISSBusItem, which the header only
// declares.
ISSConfiguration::~ISSConfiguration() = default;

std::vector<ISSBus*> ISSConfiguration::GetBuses() const
{
    return PointersOf(mBuses);
}

ISSBus& ISSConfiguration::AddBus(std::string name, VAppChannel channel)
{
    ISSBus& bus = *mBuses.emplace_back(std::make_unique<ISSBus>(std::move(name), channel.mBusType));
    bus.AttachChannel(channel);
    return bus;
}

bool ISSConfiguration::RemoveBus(ISSBus* bus)
{
    // The bus leaves the list at once but lives until the function returns, so observers get a
    // valid pointer to a bus that GetBuses() no longer reports.
    const std::unique_ptr<ISSBus> owner = Extract(mBuses, bus);
    if (!owner)
        return false;
    // Without this the choice would dangle. GetCurrentBus() falls back to the first remaining bus.
    if (mCurrentBus == bus)
        mCurrentBus = nullptr;
    mObservers.ForEach([&](ISSConfigurationEvents& observer) { observer.OnRemoveBus(bus); });
    return true;
}

ISSBus* ISSConfiguration::GetCurrentBus() const
{
    // Without a choice and without buses this yields the null mCurrentBus, and front() is not
    // called on an empty list.
    return mCurrentBus || mBuses.empty() ? mCurrentBus : mBuses.front().get();
}

std::vector<ISSBusItem*> ISSConfiguration::GetItems() const
{
    return PointersOf(mItems);
}

ISSBusItem& ISSConfiguration::AddItem(std::unique_ptr<ISSBusItem> item)
{
    return *mItems.emplace_back(std::move(item));
}

void ISSConfiguration::RemoveItem(const ISSBusItem* item)
{
    // The returned owner is dropped here, which destroys the item. An item that is not in the list
    // is left alone.
    Extract(mItems, item);
}

void ISSConfiguration::Open()
{
    mObservers.ForEach([](ISSConfigurationEvents& observer) { observer.OnSetupOpened(); });
}

void ISSConfiguration::Close()
{
    mObservers.ForEach([](ISSConfigurationEvents& observer) { observer.OnSetupClosing(); });
    // Items go before buses, so they can still detach from live ones. Each bus is also announced
    // by OnRemoveBus(), after OnSetupClosing().
    while (!mItems.empty())
        RemoveItem(mItems.back().get());
    while (!mBuses.empty())
        RemoveBus(mBuses.back().get());
}

ISSConfiguration& SSGetConfiguration()
{
    return Immortal<ISSConfiguration>();
}

std::vector<ISSBus*> SSGetBuses()
{
    return SSGetConfiguration().GetBuses();
}

std::string SSGetBusName(VAppChannel channel)
{
    // If several buses have the channel, the one added first gives the name.
    for (const ISSBus* bus : SSGetBuses())
    {
        if (std::count(bus->GetChannels().begin(), bus->GetChannels().end(), channel) != 0)
            return bus->GetName();
    }
    return {};
}
