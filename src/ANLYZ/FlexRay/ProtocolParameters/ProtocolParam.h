#pragma once

#include "ANLYZ/FlexRay/ProtocolParameters/ParamId.h"
#include "QzUtils/TypedValue.h"

#include <array>
#include <cstddef>
#include <string>

// A leading `bool set` chooses the value set throughout the parameter classes.
inline constexpr bool kDatabaseSet = true;
inline constexpr bool kManualSet = false;

enum class ParamValueSlot
{
    Database,
    Manual,
    /// The table's default.
    SpecConstant,
    /// The result of a calculation in proposal mode.
    Proposal,
};

constexpr ParamValueSlot SlotOf(bool set)
{
    return set ? ParamValueSlot::Database : ParamValueSlot::Manual;
}

/// The bits of a status word. Each value set has one for every parameter.
namespace ParamStatus
{
inline constexpr uint32_t Present = 0x01;
/// From a database, a dialog or an FPI file.
inline constexpr uint32_t Given = 0x02;
inline constexpr uint32_t Calculated = 0x04;
inline constexpr uint32_t FromRegister = 0x08;
inline constexpr uint32_t Default = 0x10;
} // namespace ParamStatus

namespace ParamFlags
{
/// The parameter takes part in the checks.
inline constexpr uint32_t Active = 0x001;
inline constexpr uint32_t FlagB = 0x002;
/// Only a stored configuration can bring this bit; the FPI import clears it.
inline constexpr uint32_t OtherSource = 0x004;
inline constexpr uint32_t FromFpiFile = 0x008;
inline constexpr uint32_t HasMin = 0x020;
inline constexpr uint32_t HasMax = 0x040;
inline constexpr uint32_t ViolatedManual = 0x080;
inline constexpr uint32_t ViolatedDatabase = 0x100;
inline constexpr uint32_t ProposalValid = 0x200;
inline constexpr uint32_t IniOverridable = 0x400;
inline constexpr uint32_t ActiveByDefinition = 0x800;

constexpr uint32_t Violated(bool set)
{
    return set ? ViolatedDatabase : ViolatedManual;
}
} // namespace ParamFlags

enum class ParamGroup : int32_t
{
    ProtocolConstants = 1,
    ImplementationLimits,
    PhysicalLayer,
    DesignInputs,
    Cluster,
    DerivedCluster,
    Node,
    DerivedNode,
    AnalysisValues,
};

/// One protocol parameter with its four values and two status words.
class VProtocolParam
{
public:
    static constexpr uint32_t kMaxRangeValues = 10;

    double GetDouble(ParamValueSlot slot) const;
    uint32_t GetULong(ParamValueSlot slot) const;
    /// Both cut the value to the parameter's type, and leave the status words alone.
    void SetDouble(ParamValueSlot slot, double value);
    void SetULong(ParamValueSlot slot, uint32_t value);
    /// The value's storage, to be used as `mType` says.
    void* GetValueReference(ParamValueSlot slot) { return &mValues[static_cast<size_t>(slot)]; }
    std::string GetValueText(ParamValueSlot slot) const;

    uint32_t& Status(bool set) { return set ? mDatabaseStatus : mManualStatus; }
    uint32_t Status(bool set) const { return set ? mDatabaseStatus : mManualStatus; }
    bool IsPresent(bool set) const { return (Status(set) & ParamStatus::Present) != 0; }
    bool HasFlag(uint32_t mask) const { return (mFlags & mask) != 0; }

    bool IsBool() const { return mType == EParamTypeTag::kBool; }
    bool IsFloatingPoint() const { return mType == EParamTypeTag::kFloat || mType == EParamTypeTag::kDouble; }
    /// True for truth values too.
    bool IsInteger() const { return !IsFloatingPoint(); }

    bool HasMin() const;
    bool HasMax() const;
    /// Both give 0 without such a bound.
    double GetMin() const;
    double GetMax() const;

    /// Takes everything but the violation text and the proposal.
    void Assign(const VProtocolParam& source);
    /// Takes the values, the status words and those flags of a stored record that do not come from the table.
    void Merge(const VProtocolParam& stored);

    ParamId mId{};
    uint32_t mFlags = 0;
    /// The place in name order, from 1.
    uint32_t mOrder = 0;
    /// At the host's disposal; it is copied but not stored.
    uint32_t mUserData = 0;
    std::string mName;
    std::string mUnit;
    std::string mDescription;
    std::string mViolationText;
    EParamTypeTag mType{};
    ParamGroup mGroup{};
    uint32_t mColour = 0;
    uint32_t mRangeCount = 0;
    /// The bounds that the flags announce, then the allowed values.
    std::array<double, kMaxRangeValues> mRangeValues{};

private:
    void CopyValuesAndStatus(const VProtocolParam& source);

    uint32_t mDatabaseStatus = 0;
    uint32_t mManualStatus = 0;
    std::array<uint64_t, 4> mValues{};
};
