/*
 * Reads an event filter from JSON in one step and builds its events in a second one. ReadFilter
 * checks the entries while the JSON is at hand and keeps, for each, its place and a closure that
 * can make the event; CreateFilter later runs the closures in order and hands the events to a
 * VEventFilterBlock. The databases have to be loaded between the two, since entries that give a
 * name are looked up only when their closure runs. The closures therefore hold copies and no
 * reference into the JSON.
 */
#include "app/Setup/FilterReader.h"

#include "ANLYZ/FlexRay/ConfigEvent/ConfigEventCreation.h"
#include "QzFrameworks/BusSystem/FlexRayConstants.h"
#include "QzFrameworks/Database/NetworkNames.h"
#include "VERudIvaUtils/DbLibUtils.h"
#include "app/Configuration/EventFilterBlock.h"
#include "app/Error.h"
#include "app/Setup/AttributeReader.h"

#include <bit>

using namespace KviNet::FlexRayCallbacks;
using KviNet::AsConfigEvent;
using KviNet::IConfigEvent;

namespace
{
using Creator = std::function<IConfigEvent*()>;

struct TCycles
{
    int32_t mBaseCycle = 0;
    int32_t mRepetition = 1;
};

// The repetition comes first because it limits the base cycle: 4 allows base cycles 0 to 3, and
// the default of 1 allows only 0. The default is itself a power of two, so the failure below is
// reached only when the key is present and Get finds it.
TCycles ReadCycles(VJsonObject& entry)
{
    TCycles cycles;
    entry.Read("repetition", cycles.mRepetition, 1, kCycleCount);
    if (!std::has_single_bit(static_cast<uint32_t>(cycles.mRepetition)))
        entry.Get("repetition").Fail("must be a power of two");
    entry.Read("baseCycle", cycles.mBaseCycle, 0, cycles.mRepetition - 1);
    return cycles;
}

int32_t ReadSlot(VJsonObject& entry, std::string_view key, int32_t lowest = 1)
{
    return static_cast<int32_t>(entry.Get(key).AsInteger(lowest, kMaxSlotId));
}

int32_t ReadSides(VJsonObject& entry)
{
    int32_t sides = kEitherSide;
    entry.Read("sides", sides, kSideChoices);
    return sides;
}

/// Asks each of the channel's networks for a named object, and makes the event for the first that is found.
template <class Find, class Create>
Creator ByName(VJsonObject& entry, uint16_t channel, Find find, Create create)
{
    // The name is checked and copied now, while the entry exists; the networks are searched on
    // each call. Null means that no network of the channel has the object, which CreateFilter
    // turns into an error.
    return [=, name = entry.Get("name").AsName()]() -> IConfigEvent*
    {
        for (const VERudIva::IDBNetwork* network : MakeNetworkRange(channel))
        {
            // The strings behind both c_str() calls are temporaries that live until this return
            // statement is done, so the pointers are good only during the call of create.
            if (const auto* object = find(*network, name))
                return AsConfigEvent(create(*object, gDBLibManager.GetDBNetworkName(network).c_str(),
                                            std::string(NetworkNames::GetNetworkName({channel})).c_str()));
        }
        return nullptr;
    };
}

Creator ReadFrame(VJsonObject& entry, uint16_t channel)
{
    // A name excludes the slot keys: they are not asked for on this path, so RejectUnknownKeys
    // refuses an entry that has both "name" and "slot".
    if (entry.Find("name"))
    {
        return ByName(
            entry, channel, [](const auto& network, const std::string& name) { return network.FindFrame(name); },
            [](const VERudIva::IFlexRayFrame& frame, const char* database, const char* bus)
            {
                return CreateConfigFrameEvent(frame.GetSlotId(), static_cast<int32_t>(frame.GetBaseCycle()),
                                              static_cast<int32_t>(frame.GetCycleRepetition()),
                                              static_cast<int32_t>(frame.GetChannelMask()), database, bus);
            });
    }
    return [channel, slot = ReadSlot(entry, "slot"), cycles = ReadCycles(entry), sides = ReadSides(entry)]
    { return AsConfigEvent(CreateConfigFrameEvent(slot, cycles.mBaseCycle, cycles.mRepetition, sides, channel)); };
}

Creator ReadPdu(VJsonObject& entry, uint16_t channel)
{
    return ByName(
        entry, channel, [](const auto& network, const std::string& name) { return network.FindPdu(name); },
        [](const VERudIva::IFlexRayPDU& pdu, const char* database, const char* bus)
        { return CreateConfigPDUEvent(static_cast<int32_t>(pdu.GetId()), database, bus); });
}

Creator ReadEcu(VJsonObject& entry, uint16_t channel)
{
    return ByName(
        entry, channel, [](const auto& network, const std::string& name) { return network.FindNode(name); },
        [](const VERudIva::IDBNode& node, const char* database, const char* bus)
        { return CreateConfigECUEvent(node.GetName().c_str(), database, bus); });
}

Creator ReadSlotRange(VJsonObject& entry, uint16_t channel)
{
    const int32_t first = ReadSlot(entry, "from");
    // The start is the lower limit of the end: with "from" 10, a "to" of 9 fails and 10 selects a
    // single slot.
    return [channel, first, last = ReadSlot(entry, "to", first), cycles = ReadCycles(entry), sides = ReadSides(entry)]
    {
        return AsConfigEvent(
            CreateConfigSlotRangeEvent(first, last, cycles.mBaseCycle, cycles.mRepetition, sides, channel));
    };
}

Creator ReadService(VJsonObject& entry, uint16_t channel)
{
    return [channel, service = entry.Get("service").AsChoice(kServiceChoices)]
    { return AsConfigEvent(CreateConfigServiceTypeEvent(service, channel)); };
}

// The factory is a template argument, so each instance is an ordinary function that fits the
// table's mRead pointer. The channel is set on the finished event because these factories take no
// arguments.
template <IConfigEvent* (*create)()>
Creator ReadPlain(VJsonObject&, uint16_t channel)
{
    return [channel]
    {
        IConfigEvent* event = create();
        if (event)
            event->GetConfigEvent()->Set(VConfigEventMetaType::sChannel, int32_t{channel});
        return event;
    };
}

constexpr struct
{
    std::string_view mType;
    Creator (*mRead)(VJsonObject& entry, uint16_t channel);
    /// The module does not look at the channel of such an event, so naming one would mislead.
    bool mbEveryChannel = false;
} kEntryTypes[] = {
    {"frame", ReadFrame},
    {"pdu", ReadPdu},
    {"ecu", ReadEcu},
    {"slotRange", ReadSlotRange},
    {"service", ReadService, true},
    {"status", ReadPlain<CreateConfigStatusEvent>, true},
    {"error", ReadPlain<CreateConfigErrorEvent>, true},
    {"frameError", ReadPlain<CreateConfigFrameErrorEvent>, true},
    {"cycleStart", ReadPlain<CreateConfigStartCycleEvent>},
};

Creator ReadEntry(const VJsonValue& value, uint16_t channelCount)
{
    // The position in the table serves as the choice's value, so "pdu" yields 1 and can index
    // kEntryTypes directly.
    std::vector<TJsonChoice> types;
    for (const auto& type : kEntryTypes)
        types.push_back({type.mType, static_cast<int32_t>(types.size())});

    VJsonObject entry(value);
    const int32_t type = entry.Get("type").AsChoice(types);
    if (kEntryTypes[type].mbEveryChannel && entry.Find("channel"))
        entry.Get("channel").Fail("an entry of this type selects its events on every channel");
    uint16_t channel = 1;
    entry.Read("channel", channel, 1, channelCount);
    Creator create = kEntryTypes[type].mRead(entry, channel);
    // Has to follow mRead, whose requests tell the entry which keys are known.
    entry.RejectUnknownKeys();
    return create;
}
} // namespace

TFilterDescription ReadFilter(const VJsonValue& value, const std::string& file, uint16_t channelCount)
{
    constexpr TJsonChoice kModes[] = {{"pass", true}, {"stop", false}};

    VJsonObject filter(value);
    TFilterDescription description{file, filter.Get("mode").AsChoice(kModes) != 0, {}};
    for (const VJsonValue& entry : filter.Get("events").Elements())
        description.mEntries.push_back({entry.GetPlace(), ReadEntry(entry, channelCount)});
    filter.RejectUnknownKeys();
    return description;
}

std::unique_ptr<VEventFilterBlock> CreateFilter(const TFilterDescription& description)
{
    auto filter = std::make_unique<VEventFilterBlock>(description.mbPass);
    for (const TFilterDescription::TEntry& entry : description.mEntries)
    {
        // An entry that fails discards the whole filter, so a caller never gets a partly filled
        // one.
        VEventFilterBlock::TEventPtr event(entry.mCreate());
        if (!event)
            throw VFileError(description.mFile, entry.mPlace, "the channel's databases have nothing of that name");
        filter->Add(std::move(event));
    }
    return filter;
}
