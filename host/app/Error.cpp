#include "app/Error.h"

#include "QzUtils/Files.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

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

namespace
{
/// The character that begins the text when it is valid UTF-8, and how many bytes it takes; else nothing.
std::optional<std::pair<char32_t, size_t>> DecodeUtf8(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    const size_t length = lead < 0x80                   ? 1
                          : lead >= 0xC2 && lead < 0xE0 ? 2
                          : lead >= 0xE0 && lead < 0xF0 ? 3
                          : lead >= 0xF0 && lead < 0xF5 ? 4
                                                        : 0;
    if (length == 0 || length > text.size())
        return std::nullopt;
    char32_t character = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t index = 1; index < length; ++index)
    {
        const auto next = static_cast<unsigned char>(text[index]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        character = character << 6 | (next & 0x3F);
    }
    constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (character < kShortest[length] || character > 0x10FFFF || (character >= 0xD800 && character < 0xE000))
        return std::nullopt;
    return std::pair(character, length);
}

/// Controls would move the cursor or change what follows, the direction marks the order in which it shows. A byte that
/// is no UTF-8 is taken as a terminal that reads single bytes takes it, where 0x80 to 0x9F are controls as well.
bool SteersTheTerminal(char32_t character)
{
    return character < 0x20 || (character >= 0x7F && character < 0xA0) ||
           (character >= 0x202A && character <= 0x202E) || (character >= 0x2066 && character <= 0x2069);
}
} // namespace

std::string ShowInOneLine(std::string_view text)
{
    for (std::string_view rest = text; !rest.empty();)
    {
        const auto decoded = DecodeUtf8(rest);
        const char32_t character = decoded ? decoded->first : static_cast<unsigned char>(rest[0]);
        if (SteersTheTerminal(character))
            return QuoteText(text);
        rest.remove_prefix(decoded ? decoded->second : 1);
    }
    return std::string(text);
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
