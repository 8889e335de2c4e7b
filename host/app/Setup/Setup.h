#pragma once

#include "QzFrameworks/Database/NetworkDescription.h"

class VApplication;

/// The content of a set-up file; docs/setup-file.md describes it. Its texts are Windows-1252.
struct TSetup
{
    /// One for each application channel, from channel 1 on; an empty one stands for the default name.
    std::vector<std::string> mChannelNames;
    std::vector<TNetworkDescription> mNetworks;
};

/// Throws a VFileError that names `file` and the place of the first fault.
TSetup ParseSetup(std::string_view text, const std::string& file);
TSetup LoadSetupFile(const std::string& file);
/// examples/vehicle.json, as it was when the program was built.
TSetup GetExampleSetup();

/// Replaces the channels, the databases and the simulation setup, which gets a bus for each channel.
void ApplySetup(VApplication& application, const TSetup& setup);
