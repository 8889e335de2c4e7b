#pragma once

#include <concepts>
#include <cstdint>
#include <limits>

/// Truncates towards zero and cuts the result to the integer's width. A value that is not finite, or that does
/// not fit into 64 bits, gives 0.
template <std::integral Integer>
constexpr Integer DoubleToInteger(double value)
{
    constexpr double kLimit = 0x1p63;
    return value >= -kLimit && value < kLimit ? static_cast<Integer>(static_cast<int64_t>(value)) : Integer{};
}

/// The sum, or the limit of the type where the sum would pass it.
template <std::signed_integral Integer>
constexpr Integer SaturatingAdd(Integer left, Integer right)
{
    Integer sum{};
    if (!__builtin_add_overflow(left, right, &sum))
        return sum;
    return right > 0 ? std::numeric_limits<Integer>::max() : std::numeric_limits<Integer>::min();
}
