/*
 * Reads a number of a type known only at run time by mapping its tag to a typed load and widening
 * the result to double, which holds each of the integer types here exactly.
 */
#include "QzUtils/TypedValue.h"

#include "QzUtils/Numbers.h"

#include <cstring>

namespace
{
template <class T>
double Load(const void* address)
{
    // Copying the bytes avoids any demand on the alignment of the address.
    T value;
    std::memcpy(&value, address, sizeof value);
    return value;
}
} // namespace

double GetDoubleValue(const void* value, EParamTypeTag tag)
{
    switch (tag)
    {
    case EParamTypeTag::kU8:
    // Loading a byte other than 0 or 1 as bool would be undefined; as uint8_t, a byte of 2 gives
    // 2.0.
    case EParamTypeTag::kBool:
        return Load<uint8_t>(value);
    case EParamTypeTag::kU16:
        return Load<uint16_t>(value);
    case EParamTypeTag::kU32:
        return Load<uint32_t>(value);
    case EParamTypeTag::kI8:
        return Load<int8_t>(value);
    case EParamTypeTag::kI16:
        return Load<int16_t>(value);
    case EParamTypeTag::kI32:
        return Load<int32_t>(value);
    case EParamTypeTag::kFloat:
        return Load<float>(value);
    case EParamTypeTag::kDouble:
        return Load<double>(value);
    }
    return 0.0;
}

uint32_t GetULongValue(const void* value, EParamTypeTag tag)
{
    return DoubleToInteger<uint32_t>(GetDoubleValue(value, tag));
}
