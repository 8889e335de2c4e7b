#pragma once

#include "QzUtils/Text.h"

#include <fmt/compile.h>
#include <fmt/printf.h>

#include <charconv>
#include <concepts>
#include <cstdint>
#include <iterator>
#include <limits>
#include <span>
#include <string>
#include <string_view>

std::string VSprintf(std::string_view format, fmt::printf_args arguments);

/// `fmt::sprintf`, with the formatter compiled once. The format is never outside text.
template <class... Arguments>
std::string Sprintf(std::string_view format, const Arguments&... arguments)
{
    return VSprintf(format, fmt::make_printf_args(arguments...));
}

/// Appends with a format that is parsed when the program is compiled; `format` is written `FMT_COMPILE("…")`.
template <class Format, class... Arguments>
void AppendFormatted(std::string& text, const Format& format, const Arguments&... arguments)
{
    fmt::format_to(std::back_inserter(text), format, arguments...);
}

/// Appends a whole number as `%d` or `%u` prints it.
template <std::integral Number>
void AppendDecimal(std::string& text, Number number)
{
    char digits[std::numeric_limits<Number>::digits10 + 2];
    text.append(digits, std::to_chars(std::begin(digits), std::end(digits), number).ptr);
}

/// Appends the text as `%*s` prints it in C: a negative width aligns it to the left, and a longer text is not cut. The
/// width counts bytes, each a character of Windows-1252; `Sprintf` would read the text as UTF-8 instead.
std::string& AppendPadded(std::string& text, std::string_view cell, int width);
/// Pads what was appended to the text from `start` on, as `AppendPadded` would have.
void PadFrom(std::string& text, size_t start, int width);

/// The blanks that `%*s` puts before and after a text of the length in bytes.
struct TPadding
{
    size_t mBefore;
    size_t mAfter;
};
TPadding GetPadding(size_t length, int width);

/// Appends the value as `%.10g` prints it.
void AppendTenDigits(std::string& text, double value);

/// Appends each byte as two upper-case hexadecimal digits, with a blank between two bytes.
void AppendHexBytes(std::string& text, std::span<const uint8_t> bytes);
