#pragma once

#include "app/Application.h"
#include "app/Measurement/Measurement.h"
#include "app/Setup/Setup.h"

#include <string>
#include <string_view>

inline std::string AsText(const uint8_t* data, size_t size)
{
    return {data, data + size};
}

/// The one application of the process, with the module started and `FuzzSetup` applied. Assertion reports are
/// dropped: they are how the module answers bad input.
VApplication& FuzzApplication();

/// The example on channel 1, every variant of XCP on channel 2, and a filter that stops a little of the traffic.
const TSetup& FuzzSetup();

/// A file in a folder that is removed when the process ends.
std::string ScratchFile(std::string_view name);
std::string WriteScratchFile(std::string_view name, std::string_view content);

/// Measures with a `VEventProbe` at the end of the chain, and prints the monitors' tables to nowhere.
void Measure(VMeasurement::Mode mode, IRecordSource& source);
