#pragma once

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

/// The pieces between the separators, without the empty ones.
inline std::vector<std::string_view> SplitIntoTokens(std::string_view text, char separator)
{
    std::vector<std::string_view> tokens;
    for (size_t begin = 0; begin < text.size();)
    {
        const size_t end = std::min(text.find(separator, begin), text.size());
        if (end > begin)
            tokens.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return tokens;
}

/// Reads blanks, a sign and decimal digits, as far as they go: 0 without a digit, the type's limit beyond it.
template <std::signed_integral Integer>
Integer LeadingInteger(std::string_view text)
{
    using Limits = std::numeric_limits<Integer>;
    const long long value = std::strtoll(std::string(text).c_str(), nullptr, 10);
    return static_cast<Integer>(std::clamp<long long>(value, Limits::min(), Limits::max()));
}
