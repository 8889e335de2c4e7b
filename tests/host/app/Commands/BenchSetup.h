#pragma once

#include <sstream>
#include <string>
#include <vector>

// A static slot lasts 66 µs, a minislot 11 µs, and a frame of n bytes 9.3 + n µs.
inline constexpr char kBench[] = R"({
  "channels": [{"name": "Bench"}],
  "networks": [{
    "name": "Net", "channels": [1],
    "cluster": {"baudRate": 10000000, "gdCycle": 5000, "gdMacrotick": 1, "gMacroPerCycle": 5000, "gdStaticSlot": 66,
                "gNumberOfStaticSlots": 60, "gPayloadLengthStatic": 16, "gdMinislot": 11, "gNumberOfMinislots": 91},
    "nodes": [{"name": "Ecu"}],
    "frames": [
      {"name": "Hello", "slots": [1], "sides": "A", "length": 4, "senders": ["Ecu"],
       "pdus": [{"name": "Speed", "offset": 1, "updateBit": 0}]},
      {"name": "Odd", "slots": [16], "sides": "AB", "length": 2, "repetition": 2, "baseCycle": 1},
      {"name": "Late", "slots": [62], "sides": "B", "length": 2}],
    "pdus": [{"name": "Speed", "id": 2048, "length": 1,
              "signals": [{"name": "V", "startBit": 0, "bits": 8, "factor": 0.5, "unit": "km/h"}]}]
  }]
})";

/// The output's lines with single blanks between their words.
inline std::vector<std::string> LinesOf(const std::string& output)
{
    std::vector<std::string> lines;
    std::istringstream stream(output);
    for (std::string line; std::getline(stream, line);)
    {
        std::istringstream words(line);
        lines.emplace_back();
        for (std::string word; words >> word;)
            lines.back() += (lines.back().empty() ? "" : " ") + word;
    }
    return lines;
}

/// From the trace's heading to the end of the monitors' tables.
inline std::string AnalysisOf(const std::string& output)
{
    const std::string rest = output.substr(output.find("Time [s]"));
    return rest.substr(0, rest.find("\nTransmit buffers"));
}
