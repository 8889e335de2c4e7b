#pragma once

#include "ANLYZ/FlexRay/ProtocolParameters/CalculatorInterface.h"
#include "ANLYZ/FlexRay/ProtocolParameters/ParameterTable.h"
#include "ANLYZ/FlexRay/ProtocolParameters/WriteLevelFilter.h"

#include <iosfwd>
#include <span>
#include <vector>

class VChipMultibusConfig;

/// The protocol parameters of one communication controller, in a database and a manual value set.
class VFlexRayProtocolParameterSet : public VFlexRayProtocolParameterBase, public VWriteLevelFilter
{
public:
    enum PhysicalLayerType : uint32_t
    {
        kPhysicalLayerRS485_0 = 0,
        kPhysicalLayerRS485_1 = 1,
        kPhysicalLayerElectrical = 2,
    };

    // The bits of the FPI export mode: the highest id that an exported file holds.
    static constexpr uint32_t FpiIncludeUpTo399 = 0x1;
    static constexpr uint32_t FpiIncludeUpTo599 = 0x2;

    VFlexRayProtocolParameterSet();
    /// Neither a copy nor an assignment takes the level filter, the proposals or the violation texts.
    VFlexRayProtocolParameterSet(const VFlexRayProtocolParameterSet& source);

    void ClearParameter(bool set) override { SetDefaults(set); }
    virtual ~VFlexRayProtocolParameterSet();
    virtual VFlexRayProtocolParameterSet& operator=(const VFlexRayProtocolParameterSet& source);
    /// Merges the text block that the configuration reader stands before; false when it is incomplete.
    virtual bool SetObject(VChipMultibusConfig* reader);
    virtual void InitFlags(bool set) { SetDefaults(set); }

    /// A value in the parameter's own type, present or not: `Get<ParamId::gdCycle>(kManualSet)`.
    template <ParamId id>
    ParamType<id> Get(ParamValueSlot slot) const
    {
        return static_cast<ParamType<id>>(Parameter(id).GetDouble(slot));
    }
    template <ParamId id>
    ParamType<id> Get(bool set) const
    {
        return Get<id>(SlotOf(set));
    }

    double GetValue(bool set, ParamId id) const { return Parameter(id).GetDouble(SlotOf(set)); }
    /// Stores the value, cut to the parameter's type, and adds the `ParamStatus` bits to its status word.
    void SetValue(bool set, ParamId id, double value, uint32_t statusBits = ParamStatus::Present | ParamStatus::Given);
    bool IsPresent(bool set, ParamId id) const { return Parameter(id).IsPresent(set); }

    /// For the named ids. Numbers from outside go through `FindParameter`.
    VProtocolParam& Parameter(ParamId id);
    const VProtocolParam& Parameter(ParamId id) const;
    /// In ascending id.
    std::span<VProtocolParam> Parameters() { return mParameters; }
    std::span<const VProtocolParam> Parameters() const { return mParameters; }

    /// Null when there is no such parameter.
    VProtocolParam* FindParameter(ParamId id);
    const VProtocolParam* FindParameter(ParamId id) const;
    VProtocolParam* FindParameterByOrder(uint32_t order);
    const VProtocolParam* FindParameterByOrder(uint32_t order) const;

    const std::string& GetParameterName(ParamId id) const;
    std::string GetValueString(bool set, ParamId id) const;
    std::string GetProposalString(ParamId id) const;
    /// The number of range values that are bounds; the allowed values follow them.
    static uint32_t GetRangeKind(const VProtocolParam& param);

    /// Every value of the set becomes the table's default, and none is present.
    void SetDefaults(bool set);
    /// Every value of the set becomes 0, and none is present. The ini file can exempt cClockDeviationMax.
    void ClearParameterValues(bool set);
    void ClearInactiveParameters(bool set);
    void UpdateActiveFlags();

    void ClearConstraintViolations(bool set);
    bool IsConstraintViolated(bool set, ParamId id) const;
    void SetConstraintViolation(bool set, ParamId id, const std::string& text, bool report);
    void SetProposalValid(ParamId id);
    /// Marks a value that is absent or out of range as violated. The mask's `ParamStatus` bits choose the report
    /// lines that tell how the value came about.
    bool CheckParameterRange(bool set, ParamId id, bool report, uint32_t reportMask);

    uint32_t GetFpiExportMode() const { return mFpiExportMode; }
    void SetFpiExportMode(uint32_t mode) { mFpiExportMode = mode; }

private:
    void BuildTable();
    void AddParameter(const ParameterTable::TRow& row);
    void NumberParametersByName();
    void MergeParameter(const VProtocolParam& stored);

    uint32_t mFpiExportMode = 0;
    std::vector<VProtocolParam> mParameters;
};

/// Writes the text block that `SetObject` reads; its last line is complete.
std::ostream& operator<<(std::ostream& stream, const VFlexRayProtocolParameterSet& parameters);
