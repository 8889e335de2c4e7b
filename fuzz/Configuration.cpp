// A configuration: opened, saved in the file version that the length chooses, and measured with. What follows a zero
// byte is the side file of version 5.1.

#include "QzGUIFrameworks/Setup/SimulationSetup.h"
#include "app/Configuration/ConfigurationFile.h"
#include "app/Error.h"
#include "app/Measurement/SimulatedBus.h"
#include "support/FuzzHost.h"

#include <algorithm>

namespace
{
constexpr TFileVersion kFileVersions[] = {
    CreateVersion(5, 0), CreateVersion(5, 1), CreateVersion(5, 2), CreateVersion(6, 0), CreateVersion(6, 1),
    CreateVersion(7, 0), CreateVersion(7, 1), CreateVersion(7, 2), kCurrentFileVersion,
};

template <class TAction>
bool Succeeds(TAction action)
try
{
    action();
    return true;
}
catch (const VFileError&)
{
    return false;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    VApplication& application = FuzzApplication();
    // The conversion of the oldest files merges buses.
    if (SSGetBuses().size() != FuzzSetup().mChannelNames.size())
        ApplySetup(application, FuzzSetup());

    const std::string input = AsText(data, size);
    const size_t length = std::min(input.find('\0'), size);
    WriteScratchFile("in_Fr51.ccp", input.substr(std::min(length + 1, size)));

    if (!Succeeds([&] { OpenConfiguration(application, input.substr(0, length), ScratchFile("in.cfg")); }))
        return 0;
    const TFileVersion fileVersion = kFileVersions[size % std::size(kFileVersions)];
    Succeeds([&] { SaveConfiguration(application, ScratchFile("out.cfg"), fileVersion); });

    VSimulatedBus bus(1);
    VMeasurement measurement(application, VMeasurement::kOnline);
    measurement.Start();
    measurement.Play(bus);
    return 0;
}
