/*
 * Converts a parameter's values between their typed storage cells and doubles, 32-bit numbers or
 * text, and copies whole records. Each value write ends in `SetDouble`, which picks the stored
 * form from `mType`, so the type has to be right before a value is written. `Assign` replaces the
 * definition as well, `Merge` keeps it, and both leave the values to `CopyValuesAndStatus`.
 */
#include "ANLYZ/FlexRay/ProtocolParameters/ProtocolParam.h"

#include "QzUtils/Format.h"
#include "QzUtils/Numbers.h"

#include <cstring>

namespace
{
// The bits that `Merge` keeps from its own record; the others come from the stored one.
constexpr uint32_t kTableFlags = ParamFlags::Active | ParamFlags::FlagB | ParamFlags::HasMin | ParamFlags::HasMax |
                                 ParamFlags::ProposalValid | ParamFlags::IniOverridable |
                                 ParamFlags::ActiveByDefinition;

template <class T>
void Store(void* cell, T value)
{
    // Fills only the first `sizeof(T)` bytes of the 8-byte cell; the rest keeps older content, so
    // a cell must be read back by the same type.
    std::memcpy(cell, &value, sizeof value);
}
} // namespace

double VProtocolParam::GetDouble(ParamValueSlot slot) const
{
    return GetDoubleValue(&mValues[static_cast<size_t>(slot)], mType);
}

uint32_t VProtocolParam::GetULong(ParamValueSlot slot) const
{
    return GetULongValue(&mValues[static_cast<size_t>(slot)], mType);
}

void VProtocolParam::SetDouble(ParamValueSlot slot, double value)
{
    void* cell = GetValueReference(slot);
    switch (mType)
    {
    case EParamTypeTag::kU8:
    case EParamTypeTag::kI8:
        return Store(cell, DoubleToInteger<uint8_t>(value));
    case EParamTypeTag::kU16:
    case EParamTypeTag::kI16:
        return Store(cell, DoubleToInteger<uint16_t>(value));
    case EParamTypeTag::kU32:
    case EParamTypeTag::kI32:
        return Store(cell, DoubleToInteger<uint32_t>(value));
    case EParamTypeTag::kFloat:
        return Store(cell, static_cast<float>(value));
    case EParamTypeTag::kDouble:
        return Store(cell, value);
    case EParamTypeTag::kBool:
        // Compares instead of cutting, so 0.25 becomes true.
        return Store(cell, value != 0.0);
    }
}

void VProtocolParam::SetULong(ParamValueSlot slot, uint32_t value)
{
    // A double holds every 32-bit number exactly.
    SetDouble(slot, value);
}

std::string VProtocolParam::GetValueText(ParamValueSlot slot) const
{
    // Must come before the integer test, which is true for truth values too.
    if (IsBool())
        return GetULong(slot) != 0 ? "true" : "false";
    return IsInteger() ? std::to_string(static_cast<int32_t>(GetULong(slot))) : Sprintf("%.6f", GetDouble(slot));
}

bool VProtocolParam::HasMin() const
{
    return HasFlag(ParamFlags::HasMin) && mRangeCount > 0;
}

bool VProtocolParam::HasMax() const
{
    // With both flags set the maximum is the second entry, so a count of 1 gives a minimum only.
    return HasFlag(ParamFlags::HasMax) && mRangeCount > (HasFlag(ParamFlags::HasMin) ? 1U : 0U);
}

double VProtocolParam::GetMin() const
{
    return HasMin() ? mRangeValues[0] : 0.0;
}

double VProtocolParam::GetMax() const
{
    return HasMax() ? mRangeValues[HasMin() ? 1 : 0] : 0.0;
}

void VProtocolParam::Assign(const VProtocolParam& source)
{
    mId = source.mId;
    mFlags = source.mFlags;
    mOrder = source.mOrder;
    mUserData = source.mUserData;
    mName = source.mName;
    mUnit = source.mUnit;
    mDescription = source.mDescription;
    mType = source.mType;
    mGroup = source.mGroup;
    mColour = source.mColour;
    mRangeCount = source.mRangeCount;
    mRangeValues = source.mRangeValues;
    CopyValuesAndStatus(source);
}

void VProtocolParam::Merge(const VProtocolParam& stored)
{
    // Own flags 0x821 and stored flags 0x088 give 0x8A9.
    mFlags = (mFlags & kTableFlags) | (stored.mFlags & ~kTableFlags);
    CopyValuesAndStatus(stored);
}

void VProtocolParam::CopyValuesAndStatus(const VProtocolParam& source)
{
    mDatabaseStatus = source.mDatabaseStatus;
    mManualStatus = source.mManualStatus;
    for (const auto slot : {ParamValueSlot::Database, ParamValueSlot::Manual, ParamValueSlot::SpecConstant})
    {
        // The 32-bit way would lose fractions, so it is taken only when at least one side is not
        // floating point.
        if (IsFloatingPoint() && source.IsFloatingPoint())
            SetDouble(slot, source.GetDouble(slot));
        else
            SetULong(slot, source.GetULong(slot));
    }
}
