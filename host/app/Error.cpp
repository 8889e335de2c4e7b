#include "app/Error.h"

#include "QzUtils/Files.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cstring>

VFileError::VFileError(const std::string& file, const std::string& problem)
    : runtime_error(ShowInOneLine(file) + ": " + problem)
{
}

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

std::string QuoteText(std::string_view text)
{
    // A name on the command line need not be UTF-8; such bytes show as replacement characters.
    return nlohmann::json(text).dump(-1, ' ', true, nlohmann::json::error_handler_t::replace);
}

std::string ShowInOneLine(std::string_view text)
{
    const bool plain = std::ranges::none_of(text, [](char c) { return (c >= 0 && c < ' ') || c == '\x7F'; });
    return plain ? std::string(text) : QuoteText(text);
}

std::string ReadInputFile(const std::string& file, const TInputLimit& limit)
{
    const size_t maxBytes = limit.mMiB << 20;
    std::optional<std::string> content = ReadWholeFile(file, maxBytes);
    if (!content && errno == EFBIG)
        throw VFileError(file, "byte " + std::to_string(maxBytes),
                         std::string(limit.mKind) + " holds at most " + std::to_string(limit.mMiB) + " MiB");
    if (!content)
        throw VFileError::CannotRead(file, errno);
    return std::move(*content);
}

void WriteOutputFile(const std::string& file, std::string_view content)
{
    if (!ReplaceFile(file, content))
        throw VFileError::CannotWrite(file, errno);
}

void CheckOutputFile(const std::string& file)
{
    if (!file.empty() && !CanReplaceFile(file))
        throw VFileError::CannotWrite(file, errno);
}
