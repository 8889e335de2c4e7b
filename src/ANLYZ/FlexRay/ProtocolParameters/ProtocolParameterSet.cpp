/*
 * Keeps one record for each parameter of the static table, in ascending id order, and finds it
 * through a map computed at compile time. Construction fills the records from the table, sets both
 * value sets to the defaults and then numbers the records by name. `Parameter` throws for an id
 * without a record, while `FindParameter` returns null, and the text getters build on the latter.
 * The value sets are reset separately, and the `Active` flags are derived anew from the operating
 * mode and hardware.
 */
#include "ANLYZ/FlexRay/ProtocolParameters/ProtocolParameterSet.h"

#include "ANLYZ/FlexRay/FlexRayDllInitialized.h"
#include "QzUtils/Ini.h"
#include "QzUtils/Text.h"

#include <algorithm>
#include <utility>

namespace
{
constexpr size_t kParameterCount = std::size(ParameterTable::kRows);

/// For each id, the place of its record in ascending id order; `kParameterCount` for an id without one.
constexpr auto kPlaceOfId = []
{
    // The places are bytes, so the table must stay below 256 rows for `kParameterCount` to fit as
    // the mark for "no record".
    std::array<uint8_t, static_cast<size_t>(ParamId::cdMaxMTNom) + 1> places{};
    places.fill(kParameterCount);
    // First mark the used ids with 0, then number the marks in ascending order. Rows with the ids
    // 9, 3 and 7 get the places 2, 0 and 1, whatever their order in the table. An id beyond the
    // array makes `at` throw, which stops the compilation.
    for (const auto& row : ParameterTable::kRows)
        places.at(static_cast<size_t>(row.mId)) = 0;
    uint8_t next = 0;
    for (uint8_t& place : places)
    {
        if (place == 0)
            place = next++;
    }
    return places;
}();

size_t PlaceOf(ParamId id)
{
    const auto number = static_cast<size_t>(id);
    return number < kPlaceOfId.size() ? kPlaceOfId[number] : kParameterCount;
}

uint32_t ColourOf(const ParameterTable::TRow& row)
{
    constexpr uint32_t kConstant = 0x13458B;
    constexpr uint32_t kDesign = 0xFFFF00;
    constexpr uint32_t kCluster = 0xCD0000;
    constexpr uint32_t kNode = 0x800000;
    constexpr uint32_t kAnalysis = 0x008000;
    // In the order of `ParamGroup`, which starts at 1: `Node` is 7 and reads entry 6. A new group
    // needs an entry here.
    constexpr uint32_t kByGroup[] = {kConstant, kConstant, kConstant, kDesign,  kCluster,
                                     kCluster,  kNode,     kNode,     kAnalysis};

    // Checked with the cluster parameters, but shown with those of the node.
    return row.mId == ParamId::pdAcceptedStartupRange ? kNode : kByGroup[static_cast<size_t>(row.mGroup) - 1];
}

// Leaves the value at 0 and not present, whereas `SetDefaults` puts the table's default back.
void Clear(VProtocolParam& param, bool set)
{
    param.Status(set) = 0;
    param.SetULong(SlotOf(set), 0);
}
} // namespace

VFlexRayProtocolParameterSet::VFlexRayProtocolParameterSet()
{
    QzAssertInitializedFlexRayDll();
    BuildTable();
    NumberParametersByName();
}

// NOLINTNEXTLINE(bugprone-copy-constructor-init): a copy starts with a level filter of its own.
VFlexRayProtocolParameterSet::VFlexRayProtocolParameterSet(const VFlexRayProtocolParameterSet& source)
    : VFlexRayProtocolParameterBase(), VWriteLevelFilter(), mParameters(kParameterCount)
{
    // The assignment writes to existing records by index, so `mParameters` must already have its
    // full size.
    VFlexRayProtocolParameterSet::operator=(source);
}

VFlexRayProtocolParameterSet::~VFlexRayProtocolParameterSet() = default;

VFlexRayProtocolParameterSet& VFlexRayProtocolParameterSet::operator=(const VFlexRayProtocolParameterSet& source)
{
    VFlexRayProtocolParameterBase::operator=(source);
    mFpiExportMode = source.mFpiExportMode;
    // Both sets come from the same table, so equal places hold equal ids.
    for (size_t place = 0; place < kParameterCount; ++place)
        mParameters[place].Assign(source.mParameters[place]);
    return *this;
}

void VFlexRayProtocolParameterSet::BuildTable()
{
    // `AddParameter` looks its record up by id and needs all of them to exist.
    mParameters.resize(kParameterCount);
    for (const auto& row : ParameterTable::kRows)
        AddParameter(row);
    SetDefaults(kDatabaseSet);
    SetDefaults(kManualSet);
}

void VFlexRayProtocolParameterSet::AddParameter(const ParameterTable::TRow& row)
{
    VProtocolParam& param = Parameter(row.mId);
    param.mId = row.mId;
    param.mFlags = row.mMarks | row.mRange.mFlags;
    // `ClearParameterValues` can spare parameters with this flag.
    if (param.HasFlag(ParamFlags::ActiveByDefinition) && row.mGroup == ParamGroup::PhysicalLayer)
        param.mFlags |= ParamFlags::IniOverridable;
    param.mName = row.mName;
    param.mUnit = row.mUnit;
    param.mDescription = row.mDescription;
    param.mType = row.mType;
    param.mGroup = row.mGroup;
    param.mColour = ColourOf(row);
    param.mRangeCount = row.mRange.mCount;
    param.mRangeValues = row.mRange.mValues;
    // Needs `mType` from above, because the default is cut to that type.
    param.SetDouble(ParamValueSlot::SpecConstant, row.mDefault);
}

void VFlexRayProtocolParameterSet::NumberParametersByName()
{
    std::vector<std::pair<std::string, ParamId>> names;
    // Lower case makes the order ignore case: "gdBit" comes before "gMacro", although 'M' sorts
    // before 'd'. Equal names are ordered by id.
    for (const VProtocolParam& param : mParameters)
        names.emplace_back(ToLowerCase(param.mName), param.mId);
    std::sort(names.begin(), names.end());

    uint32_t order = 0;
    for (const auto& [name, id] : names)
        Parameter(id).mOrder = ++order;
}

void VFlexRayProtocolParameterSet::SetValue(bool set, ParamId id, double value, uint32_t statusBits)
{
    VProtocolParam& param = Parameter(id);
    param.SetDouble(SlotOf(set), value);
    // Adds to the bits already there: status 0x11 with `statusBits` 0x03 becomes 0x13. Old bits go
    // only when the status is reset.
    param.Status(set) |= statusBits;
}

VProtocolParam& VFlexRayProtocolParameterSet::Parameter(ParamId id)
{
    // For an unknown id `PlaceOf` gives the size of the vector, so `at` throws
    // `std::out_of_range`.
    return mParameters.at(PlaceOf(id));
}

const VProtocolParam& VFlexRayProtocolParameterSet::Parameter(ParamId id) const
{
    return mParameters.at(PlaceOf(id));
}

VProtocolParam* VFlexRayProtocolParameterSet::FindParameter(ParamId id)
{
    // `std::as_const` selects the const overload; without it this function would call itself
    // forever. The cast is allowed because the object is not const here.
    return const_cast<VProtocolParam*>(std::as_const(*this).FindParameter(id));
}

const VProtocolParam* VFlexRayProtocolParameterSet::FindParameter(ParamId id) const
{
    const size_t place = PlaceOf(id);
    return place < kParameterCount ? &mParameters[place] : nullptr;
}

VProtocolParam* VFlexRayProtocolParameterSet::FindParameterByOrder(uint32_t order)
{
    return const_cast<VProtocolParam*>(std::as_const(*this).FindParameterByOrder(order));
}

const VProtocolParam* VFlexRayProtocolParameterSet::FindParameterByOrder(uint32_t order) const
{
    for (const VProtocolParam& param : mParameters)
    {
        if (param.mOrder == order)
            return &param;
    }
    return nullptr;
}

const std::string& VFlexRayProtocolParameterSet::GetParameterName(ParamId id) const
{
    // Static, because the caller receives a reference that must outlive the call.
    static const std::string sUnknown = "Parameter?";
    const VProtocolParam* param = FindParameter(id);
    return param ? param->mName : sUnknown;
}

std::string VFlexRayProtocolParameterSet::GetValueString(bool set, ParamId id) const
{
    const VProtocolParam* param = FindParameter(id);
    return param ? param->GetValueText(SlotOf(set)) : std::string();
}

std::string VFlexRayProtocolParameterSet::GetProposalString(ParamId id) const
{
    const VProtocolParam* param = FindParameter(id);
    return param ? param->GetValueText(ParamValueSlot::Proposal) : std::string();
}

void VFlexRayProtocolParameterSet::SetDefaults(bool set)
{
    // From the table, because a stored block can have changed the `SpecConstant` values.
    for (const auto& row : ParameterTable::kRows)
    {
        VProtocolParam& param = Parameter(row.mId);
        param.SetDouble(SlotOf(set), row.mDefault);
        // The value is the default now, but the parameter does not count as present.
        param.Status(set) = 0;
    }
}

void VFlexRayProtocolParameterSet::ClearParameterValues(bool set)
{
    // Read once, at the first call, and then shared by all objects and both value sets; a later
    // change of the ini file has no effect while the program runs.
    static const bool sKeepOverridable = VGetPrivateProfileIntA("FLEXRAY", "cClockDeviationMax", gRelamoIniPath) == -1;
    for (VProtocolParam& param : mParameters)
    {
        if (!(sKeepOverridable && param.HasFlag(ParamFlags::IniOverridable)))
            Clear(param, set);
    }
}

// Goes by the current `Active` flags, so `UpdateActiveFlags` has to run first after a change of
// mode or hardware.
void VFlexRayProtocolParameterSet::ClearInactiveParameters(bool set)
{
    for (VProtocolParam& param : mParameters)
    {
        if (!param.HasFlag(ParamFlags::Active))
            Clear(param, set);
    }
}

void VFlexRayProtocolParameterSet::UpdateActiveFlags()
{
    // A controller that only listens needs nothing but the baud rate.
    const bool listensOnly = GetOpModeFlag() && (GetHwType() == VNsFlexRay::kFlexRay_HW_FlexCardBosch_OBSOLETE ||
                                                 (GetHwType() == VNsFlexRay::kFlexRay_HW_Qv && !UseDefaultSettings()));
    for (VProtocolParam& param : mParameters)
    {
        const bool needed = listensOnly ? param.mId == ParamId::Baudrate : param.mId != ParamId::PhysicalLayer;
        // Cleared first, so that a parameter can also become inactive. `ActiveByDefinition` stays
        // untouched and allows the way back: 0x801 turns into 0x800 when not needed, and into
        // 0x801 again later.
        param.mFlags &= ~ParamFlags::Active;
        if (needed && param.HasFlag(ParamFlags::ActiveByDefinition))
            param.mFlags |= ParamFlags::Active;
    }
}

void VFlexRayProtocolParameterSet::SetProposalValid(ParamId id)
{
    // An unknown id is ignored here, while `SetValue` throws. Only the flag changes, not the
    // proposal's value.
    if (VProtocolParam* param = FindParameter(id))
        param->mFlags |= ParamFlags::ProposalValid;
}
