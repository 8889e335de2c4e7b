#include "QzUtils/Format.h"

#include <algorithm>
#include <cstdlib>

std::string VSprintf(std::string_view format, fmt::printf_args arguments)
{
    return fmt::vsprintf(fmt::string_view(format.data(), format.size()), arguments);
}

std::string& AppendPadded(std::string& text, std::string_view cell, int width)
{
    const size_t start = text.size();
    text += cell;
    PadFrom(text, start, width);
    return text;
}

void PadFrom(std::string& text, size_t start, int width)
{
    const std::string_view cell = std::string_view(text).substr(start);
    if (width == 0)
        return;
    // The formatter reads the text as UTF-8 to find its width, which is its length only in ASCII.
    if (!IsAscii(cell))
    {
        text.replace(start, std::string::npos, Sprintf("%*s", width, cell));
        return;
    }
    const TPadding padding = GetPadding(cell.size(), width);
    text.insert(start, padding.mBefore, ' ');
    text.append(padding.mAfter, ' ');
}

TPadding GetPadding(size_t length, int width)
{
    const size_t blanks = std::max<size_t>(static_cast<size_t>(std::abs(width)), length) - length;
    return width < 0 ? TPadding{0, blanks} : TPadding{blanks, 0};
}

void AppendHexBytes(std::string& text, std::span<const uint8_t> bytes)
{
    constexpr char kDigits[] = "0123456789ABCDEF";
    constexpr size_t kSeparatedByteLength = 3;

    // Sized once and then filled, as nearly every line of the trace shows a payload.
    if (bytes.empty())
        return;
    const size_t start = text.size();
    text.resize(start + bytes.size() * kSeparatedByteLength - 1, ' ');
    char* digits = text.data() + start;
    for (const uint8_t byte : bytes)
    {
        digits[0] = kDigits[byte >> 4];
        digits[1] = kDigits[byte & 0xF];
        digits += kSeparatedByteLength;
    }
}
