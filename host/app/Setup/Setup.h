#pragma once

#include "QzFrameworks/Database/NetworkDescription.h"
#include "app/Setup/FilterReader.h"

class VApplication;

/// The content of a set-up file; docs/setup-file.md describes it. Its texts are Windows-1252.
struct TSetup
{
    /// One for each application channel, from channel 1 on; an empty one stands for the default name.
    std::vector<std::string> mChannelNames;
    std::vector<TNetworkDescription> mNetworks;
    std::optional<TFilterDescription> mFilter{};
    /// What the program goes on with, but the user should know: lines that name the file and the place.
    std::vector<std::string> mWarnings{};
};

/// Throws a VFileError that names `file` and the place of the first fault.
TSetup ParseSetup(std::string_view text, const std::string& file);
TSetup LoadSetupFile(const std::string& file);
/// examples/vehicle.json, as it was when the program was built.
TSetup GetExampleSetup();

/// Replaces the channels, the databases, the filter and the simulation setup, which gets a bus for each channel.
/// Throws a VFileError for a filter entry that cannot be made.
void ApplySetup(VApplication& application, const TSetup& setup);
