#pragma once

#include <stdexcept>
#include <string>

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

/// The file's content; throws `VFileError`.
std::string ReadInputFile(const std::string& file);
/// Replaces the file only when the new content is complete; throws `VFileError`.
void WriteOutputFile(const std::string& file, std::string_view content);
