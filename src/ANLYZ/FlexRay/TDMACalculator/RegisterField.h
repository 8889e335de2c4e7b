#pragma once

#include "ANLYZ/FlexRay/ProtocolParameters/ParamId.h"
#include "QzUtils/Numbers.h"

#include <string_view>

/// The mask of the bits `first` to `last`.
constexpr uint32_t Bits(int first, int last)
{
    return (~uint32_t{0} >> (31 - last)) & (~uint32_t{0} << first);
}

constexpr uint32_t Bit(int position)
{
    return Bits(position, position);
}

/// How a field, shifted down to bit 0, stands for a value.
struct TFieldCoding
{
    double (*mToValue)(uint32_t field);
    /// Null for a parameter that is only read. The result is cut to the field.
    uint32_t (*mToField)(double value);
};

inline constexpr TFieldCoding kPlainField{[](uint32_t field) -> double { return field; }, DoubleToInteger<uint32_t>};

/// What becomes of a parameter when its register is read and is not set.
enum class WhenUnset
{
    kClear,
    kKeep,
};

/// A parameter's place in a register. In a table, the rows of one register stand together.
struct TRegisterField
{
    std::string_view mRegister;
    uint32_t mMask;
    ParamId mParam;
    TFieldCoding mCoding = kPlainField;
    WhenUnset mWhenUnset = WhenUnset::kClear;
};
