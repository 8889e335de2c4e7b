#include "QzUtils/Format.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
constexpr int kTenDigits = 10;
constexpr uint64_t kPowers[] = {1,           10,           100,           1000,          10000,
                                100000,      1000000,      10000000,      100000000,     1000000000,
                                10000000000, 100000000000, 1000000000000, 10000000000000};
constexpr double kTenDigitLimit = static_cast<double>(kPowers[kTenDigits]);

/// False when the value needs an exponent, or when it is too close to half a unit of its tenth digit to be sure of
/// its rounding.
bool AppendTenDigitsWithoutExponent(std::string& text, double value)
{
    // Beyond these exponents the value is written with one.
    constexpr int kLeastExponent = -4;
    constexpr int kGreatestExponent = kTenDigits - 1;
    constexpr double kLeastScaled = static_cast<double>(kPowers[kGreatestExponent]);
    constexpr double kMargin = 1e-4;
    constexpr int kAttempts = 3;

    const double magnitude = std::abs(value);
    if (!(magnitude > 0 && magnitude < kTenDigitLimit))
        return false;

    // The value is scaled to ten digits before the point. The product differs from the exact one by less than 2^-20,
    // so that it rounds the same way unless it is close to one half.
    int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
    double scaled = 0;
    for (int attempt = 0; attempt < kAttempts; ++attempt)
    {
        if (exponent < kLeastExponent || exponent > kGreatestExponent)
            return false;
        scaled = magnitude * static_cast<double>(kPowers[kGreatestExponent - exponent]);
        if (scaled >= kLeastScaled && scaled < kTenDigitLimit)
            break;
        exponent += scaled < kLeastScaled ? -1 : 1;
    }
    if (!(scaled >= kLeastScaled && scaled < kTenDigitLimit))
        return false;
    const std::optional<uint64_t> digits = RoundUnlessNearHalf(scaled, kMargin);
    if (!digits || *digits >= kPowers[kTenDigits])
        return false;

    char buffer[kTenDigits];
    std::to_chars(std::begin(buffer), std::end(buffer), *digits);
    const std::string_view all(buffer, kTenDigits);
    const size_t wholeLength = exponent >= 0 ? static_cast<size_t>(exponent) + 1 : 0;
    const size_t end = std::max(all.find_last_not_of('0') + 1, wholeLength);
    if (value < 0)
        text += '-';
    if (wholeLength == 0)
        text += '0';
    text += all.substr(0, wholeLength);
    if (end > wholeLength)
        text.append(".")
            .append(static_cast<size_t>(std::max(-exponent - 1, 0)), '0')
            .append(all.substr(wholeLength, end - wholeLength));
    return true;
}
} // namespace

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
    // The exact decimal conversion is slow. Many values of signals are whole numbers, which are shown as they are.
    if (std::abs(value) < kTenDigitLimit && value == std::trunc(value) && (value != 0 || !std::signbit(value)))
        AppendDecimal(text, static_cast<int64_t>(value));
    else if (!AppendTenDigitsWithoutExponent(text, value))
        AppendFormatted(text, FMT_COMPILE("{:.10g}"), value);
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
