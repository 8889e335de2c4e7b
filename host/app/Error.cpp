#include "app/Error.h"

#include "QzUtils/Files.h"

#include <cerrno>
#include <cstring>

VFileError::VFileError(const std::string& file, const std::string& problem) : runtime_error(file + ": " + problem) {}

VFileError::VFileError(const std::string& file, const std::string& place, const std::string& problem)
    : VFileError(file, place + ": " + problem)
{
}

VFileError VFileError::CannotRead(const std::string& file, int reason)
{
    return {file, "cannot be read", std::strerror(reason)};
}

VFileError VFileError::CannotWrite(const std::string& file, int reason)
{
    return {file, "cannot be written", std::strerror(reason)};
}

std::string ReadInputFile(const std::string& file)
{
    std::optional<std::string> content = ReadWholeFile(file);
    if (!content)
        throw VFileError::CannotRead(file, errno);
    return std::move(*content);
}

void WriteOutputFile(const std::string& file, std::string_view content)
{
    if (!ReplaceFile(file, content))
        throw VFileError::CannotWrite(file, errno);
}
