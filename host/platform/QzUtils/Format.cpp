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
    if (width == 0)
        return;
    const TPadding padding = GetPadding(text.size() - start, width);
    if (padding.mBefore > 0)
        text.insert(start, padding.mBefore, ' ');
    if (padding.mAfter > 0)
        text.append(padding.mAfter, ' ');
}

TPadding GetPadding(size_t length, int width)
{
    const size_t blanks = std::max<size_t>(static_cast<size_t>(std::abs(width)), length) - length;
    return width < 0 ? TPadding{0, blanks} : TPadding{blanks, 0};
}

void AppendTenDigits(std::string& text, double value)
{
    // With a precision, the general form is by definition what `%.10g` prints.
    constexpr int kSignificantDigits = 10;
    char characters[sizeof("-1.234567891e-308") - 1];
    const std::to_chars_result written = std::to_chars(std::begin(characters), std::end(characters), value,
                                                       std::chars_format::general, kSignificantDigits);
    text.append(characters, written.ptr);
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
