#include "app/Setup/Setup.h"

#include "ExampleSetup.h"
#include "QzFrameworks/Database/DBLibManager.h"
#include "QzFrameworks/Database/NetworkNames.h"
#include "QzFrameworks/Lifecycle/ConfigurationEvents.h"
#include "QzGUIFrameworks/Setup/SimulationSetup.h"
#include "app/Application.h"
#include "app/Configuration/EventFilterBlock.h"
#include "app/Error.h"
#include "app/Setup/JsonReader.h"
#include "app/Setup/NetworkReader.h"

#include <algorithm>

namespace
{

std::vector<std::string> ReadChannelNames(const VJsonValue& list)
{
    const std::vector<VJsonValue> channels = list.Elements();
    if (channels.empty() || channels.size() > kMaxFlexRayChannels)
        list.Fail("there must be 1 to " + std::to_string(kMaxFlexRayChannels) + " channels");

    std::vector<std::string> names;
    VUniqueNames uniqueNames("channel");
    for (const VJsonValue& value : channels)
    {
        VJsonObject channel(value);
        const std::optional<VJsonValue> name = channel.Find("name");
        names.push_back(name ? uniqueNames.Add(*name) : "");
        channel.RejectUnknownKeys();
    }
    return names;
}

} // namespace

TSetup ParseSetup(std::string_view text, const std::string& file)
{
    const VJsonDocument document(text, file);
    VJsonObject root(document.GetRoot());

    TSetup setup;
    setup.mChannelNames = ReadChannelNames(root.Get("channels"));
    VUniqueNames networkNames("network");
    VSlotOwners slotOwners;
    for (const VJsonValue& network : root.Elements("networks"))
        setup.mNetworks.push_back(
            ReadNetwork(network, static_cast<uint16_t>(setup.mChannelNames.size()), networkNames, slotOwners));
    setup.mWarnings = slotOwners.TakeWarnings();
    if (const std::optional<VJsonValue> filter = root.Find("filter"))
        setup.mFilter = ReadFilter(*filter, file, static_cast<uint16_t>(setup.mChannelNames.size()));
    root.RejectUnknownKeys();
    return setup;
}

TSetup LoadSetupFile(const std::string& file)
{
    return ParseSetup(ReadInputFile(file, kSetupFileLimit), file);
}

TSetup GetExampleSetup()
{
    return ParseSetup(kExampleSetup, "the built-in example");
}

void ApplySetup(VApplication& application, const TSetup& setup)
{
    ISSConfiguration& simulationSetup = SSGetConfiguration();
    application.SetFilter(nullptr);
    simulationSetup.Close();

    const auto channelCount = static_cast<uint16_t>(setup.mChannelNames.size());
    application.SetChannelCount(channelCount);
    for (uint16_t channel = 1; channel <= channelCount; ++channel)
    {
        const std::string& name = setup.mChannelNames[channel - 1];
        ISSBus& bus =
            simulationSetup.AddBus(name.empty() ? NetworkNames::GetDefaultNetworkName({channel}) : name, {channel});
        for (const TNetworkDescription& network : setup.mNetworks)
            if (std::ranges::count(network.mChannels, channel) != 0)
                bus.AttachDatabase({network.mName});
    }
    gDBLibManager.Load(setup.mNetworks);
    simulationSetup.Open();
    if (setup.mFilter)
        application.SetFilter(CreateFilter(*setup.mFilter));
    NotifyConfigurationOpened(true);
}
