#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

enum class Severity : uint32_t
{
    kPlain = 0,
    kInformation = 0x40000000,
    kWarning = 0x80000000,
    kError = 0xC0000000,
};

/// Writes to the output window. The text starts a new line, or else goes on the current one.
void WriteOutput(Severity severity, std::string_view text, bool newLine = true);

using OutputWindow = std::function<void(Severity severity, std::string_view text, bool newLine)>;

/// Without a window, output is dropped.
void SetOutputWindow(OutputWindow window);
