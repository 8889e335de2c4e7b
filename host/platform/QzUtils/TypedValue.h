#pragma once

#include <cstdint>
#include <tuple>

/// Names the type of a value that is passed by address. Configurations store these numbers.
enum class EParamTypeTag : uint32_t
{
    kU8 = 1,
    kU16,
    kU32,
    kI8,
    kI16,
    kI32,
    kFloat,
    kDouble,
    kBool,
};

template <EParamTypeTag tag>
using TypeOfTag =
    std::tuple_element_t<static_cast<uint32_t>(tag) - 1,
                         std::tuple<uint8_t, uint16_t, uint32_t, int8_t, int16_t, int32_t, float, double, bool>>;

/// Both give 0 for an unknown tag. A truth value is read as the byte that holds it.
double GetDoubleValue(const void* value, EParamTypeTag tag);
uint32_t GetULongValue(const void* value, EParamTypeTag tag);
