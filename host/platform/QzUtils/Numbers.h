#pragma once

#include <concepts>
#include <cstdint>

/// Truncates towards zero and cuts the result to the integer's width. A value that is not finite, or that does
/// not fit into 64 bits, gives 0.
template <std::integral Integer>
constexpr Integer DoubleToInteger(double value)
{
    constexpr double kLimit = 0x1p63;
    return value >= -kLimit && value < kLimit ? static_cast<Integer>(static_cast<int64_t>(value)) : Integer{};
}
