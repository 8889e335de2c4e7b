#pragma once

#include <cstdint>
#include <functional>
#include <string>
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

/// A warning about a file that the module reads, such as one that it reads past. It is no line of the output window:
/// the host shows it where it shows its own messages about files.
void WriteFileWarning(const std::string& file, std::string_view problem);

using FileWarnings = std::function<void(const std::string& file, std::string_view problem)>;

/// Without a place for them, file warnings go to the output window as "FILE: problem".
void SetFileWarnings(FileWarnings warnings);
