#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

/// A file is missing, damaged or cannot be written. The text is one line that names the file and the place.
class VFileError : public std::runtime_error
{
public:
    VFileError(const std::string& file, const std::string& problem);
    VFileError(const std::string& file, const std::string& place, const std::string& problem);

    /// The system's reason is an `errno`.
    static VFileError CannotRead(const std::string& file, int reason);
    static VFileError CannotWrite(const std::string& file, int reason);
};

/// Quoted, and safe to show on one line: the form of a text from inside a file in a message.
std::string QuoteText(std::string_view text);
/// The text as it is, or quoted when it would not show as one line, or could steer the terminal that shows it.
std::string ShowInOneLine(std::string_view text);

/// What a real file of one kind can hold at most.
struct TInputLimit
{
    /// As in "a set-up file".
    std::string_view mKind;
    size_t mMiB;
};

/// Room for 512 bytes of frames, PDUs and signals for each of the 2047 slots on both sides of 32 channels.
constexpr TInputLimit kSetupFileLimit{"a set-up file", 64};
/// The same room for send-buffer settings and panels, of which a frame takes some 60 bytes, beside the chip
/// configurations of 32 channels.
constexpr TInputLimit kConfigurationLimit{"a configuration", 64};

/// The file's content; throws `VFileError`, also when the file holds more than the limit.
std::string ReadInputFile(const std::string& file, const TInputLimit& limit);
/// Replaces the file only when the new content is complete; throws `VFileError`.
void WriteOutputFile(const std::string& file, std::string_view content);
/// Throws `VFileError` when a new version could not take the file's place, before the work that makes it. An empty
/// name is no file.
void CheckOutputFile(const std::string& file);
