/*
 * Checks the table of protocol parameters and what a set does with it: lookup, storing in two
 * value sets, copying, clearing, active flags and range checks with their output. Each parameter
 * keeps its database and manual values and status apart, so several tests change one side and look
 * at the other. Values pass through the parameter's own type when stored, so their text shows the
 * cut value. Tests that read output first set a threshold, since the filter starts silent.
 */
#include "ANLYZ/FlexRay/ProtocolParameters/ProtocolParameterSet.h"
#include "support/ModuleTest.h"

#include <cmath>
#include <map>

namespace
{
using enum ParamId;
using ParameterSetTest = ModuleTest;

// Lies between ids in use, such as 18 and 531, but belongs to no parameter.
constexpr ParamId kUnknownId{26};

static_assert(std::is_same_v<ParamType<gdDynamicSlotIdlePhase>, uint8_t>);
static_assert(std::is_same_v<ParamType<gdCycle>, uint16_t>);
static_assert(std::is_same_v<ParamType<Baudrate>, double>);

Texts ActiveNames(const VFlexRayProtocolParameterSet& set)
{
    Texts names;
    for (const VProtocolParam& param : set.Parameters())
    {
        if (param.HasFlag(ParamFlags::Active))
            names.push_back(param.mName);
    }
    return names;
}

std::string Named(const std::string& name, const std::string& rest)
{
    // Right-aligns the name in 32 columns. A longer name would make the unsigned subtraction wrap
    // and the string constructor throw.
    return std::string(32 - name.size(), ' ') + name + rest;
}

TEST_F(ParameterSetTest, ANewSetHoldsTheWholeTableWithNothingPresent)
{
    const VFlexRayProtocolParameterSet set;
    std::map<int, int> groupSizes;
    ParamId previous{};
    for (const VProtocolParam& param : set.Parameters())
    {
        SCOPED_TRACE(param.mName);
        ++groupSizes[static_cast<int>(param.mGroup)];
        // The exchange returns the former id and stores the current one, so ids must rise
        // strictly; starting from 0 also rules out an id 0.
        EXPECT_LT(std::exchange(previous, param.mId), param.mId);
        EXPECT_EQ(set.FindParameter(param.mId), &param);
        EXPECT_EQ(set.FindParameterByOrder(param.mOrder), &param);
        EXPECT_EQ(param.Status(kDatabaseSet) | param.Status(kManualSet), 0U);
        EXPECT_EQ(param.GetDouble(ParamValueSlot::Manual), param.GetDouble(ParamValueSlot::SpecConstant));
        EXPECT_EQ(param.HasFlag(ParamFlags::IniOverridable), param.mId == cClockDeviationMax);
    }
    // The groups add up to 168 parameters, which is why order 169 finds nothing below.
    EXPECT_EQ(groupSizes,
              (std::map<int, int>{{1, 27}, {2, 14}, {3, 18}, {4, 5}, {5, 14}, {6, 31}, {7, 24}, {8, 21}, {9, 14}}));
    EXPECT_EQ(set.Get<gdCycle>(kDatabaseSet), 5000);
    EXPECT_EQ(set.Parameter(pdAcceptedStartupRange).mColour, 0x800000U);

    EXPECT_EQ(set.FindParameterByOrder(1)->mName, "_gOffsetCorrectionStart");
    EXPECT_LT(set.Parameter(Baudrate).mOrder, set.Parameter(BDMode_A).mOrder);
    EXPECT_EQ(set.FindParameterByOrder(169), nullptr);
}

TEST_F(ParameterSetTest, AnUnknownIdIsNoError)
{
    VFlexRayProtocolParameterSet set;
    // Lets output through, so that the empty list at the end proves silence.
    set.SetThreshold(VWriteLevelFilter::kLevelValue);
    for (const ParamId id : {ParamId{0}, kUnknownId, ParamId{558}, ParamId{0xFFFFFFFF}})
    {
        set.SetConstraintViolation(kManualSet, id, "text", true);
        set.SetProposalValid(id);
        EXPECT_EQ(set.GetParameterName(id), "Parameter?");
        EXPECT_EQ(set.GetValueString(kManualSet, id) + set.GetProposalString(id), "");
        EXPECT_FALSE(set.IsConstraintViolated(kManualSet, id));
        EXPECT_TRUE(set.CheckParameterRange(kManualSet, id, true, 0xFF));
    }
    EXPECT_EQ(TakeOutputTexts(), Texts{});
}

TEST_F(ParameterSetTest, ValuesAreCutToTheirType)
{
    // 65537 keeps its low 16 bits, which is 1; -1 in eight bits is 255; a flag turns true for
    // anything but 0, even 0.0001; the largest 32-bit value prints as -1.
    const std::tuple<ParamId, double, const char*> cases[] = {
        {gdCycle, 1.9, "1"},         {gdCycle, 65537, "1"},      {cdBSS, -1, "255"},
        {pDoWakeup, 0.0001, "true"}, {pDoWakeup, 0, "false"},    {pMicroPerCycle, 4294967295, "-1"},
        {pMicroPerCycle, NAN, "0"},  {gdBit, 0.025, "0.025000"},
    };
    VFlexRayProtocolParameterSet set;
    for (const auto& [id, value, text] : cases)
    {
        set.SetValue(kManualSet, id, value);
        EXPECT_EQ(set.GetValueString(kManualSet, id), text) << value;
    }
    EXPECT_EQ(set.GetValueString(kDatabaseSet, gdCycle), "5000");
}

TEST_F(ParameterSetTest, ACopyLeavesOutTheFilterTheProposalsAndTheViolationTexts)
{
    VFlexRayProtocolParameterSet source;
    source.SetHwType(VNsFlexRay::kFlexRay_HW_Qv);
    source.SetFpiExportMode(3);
    source.SetThreshold(VWriteLevelFilter::kLevelValue);
    source.SetValue(kDatabaseSet, gdMacrotick, 1.375);
    source.Parameter(gdMacrotick).SetDouble(ParamValueSlot::Proposal, 2);
    source.Parameter(gdMacrotick).mUserData = 7;
    source.SetConstraintViolation(kDatabaseSet, gdMacrotick, "text", false);

    VFlexRayProtocolParameterSet copy(source);
    VFlexRayProtocolParameterSet assigned;
    assigned = source;
    for (const auto* set : {&copy, &assigned})
    {
        const VProtocolParam& param = set->Parameter(gdMacrotick);
        EXPECT_EQ(set->GetHwType(), VNsFlexRay::kFlexRay_HW_Qv);
        EXPECT_EQ(set->GetFpiExportMode(), 3U);
        EXPECT_EQ(set->GetThreshold(), VWriteLevelFilter::kLevelSilent);
        EXPECT_EQ(set->Get<gdMacrotick>(kDatabaseSet), 1.375);
        EXPECT_EQ(set->GetProposalString(gdMacrotick), "0.000000");
        EXPECT_EQ(std::tuple(param.Status(kDatabaseSet), param.mFlags, param.mOrder, param.mUserData),
                  std::tuple(3U, 0x961U, 84U, 7U));
        EXPECT_EQ(param.mViolationText, "");
    }
}

TEST_F(ParameterSetTest, ClearingAndDefaultsTouchOneValueSet)
{
    VFlexRayProtocolParameterSet set;
    // Both sides get the same values, so a call that touches the wrong one shows.
    for (const bool valueSet : {kDatabaseSet, kManualSet})
    {
        set.SetValue(valueSet, gdCycle, 3000);
        set.SetValue(valueSet, LineLength, 10);
    }

    // LineLength counts as inactive and goes to 0, while gdCycle stays.
    set.ClearInactiveParameters(kManualSet);
    EXPECT_EQ(set.Get<LineLength>(kManualSet), 0);
    EXPECT_TRUE(set.IsPresent(kManualSet, gdCycle));

    set.ClearParameterValues(kManualSet);
    EXPECT_EQ(set.Get<cClockDeviationMax>(kManualSet), 0);
    EXPECT_FALSE(set.IsPresent(kManualSet, gdCycle));

    // Spoils the stored constant first: the 5000 that ClearParameter brings back cannot come from
    // this slot.
    set.Parameter(gdCycle).SetULong(ParamValueSlot::SpecConstant, 1);
    set.ClearParameter(kManualSet);
    EXPECT_EQ(set.Get<gdCycle>(kManualSet), 5000);
    EXPECT_EQ(set.Get<gdCycle>(kDatabaseSet), 3000);
    EXPECT_TRUE(set.IsPresent(kDatabaseSet, LineLength));
}

TEST_F(ParameterSetTest, TheIniFileCanKeepTheClockDeviation)
{
    // Without this entry the same clearing gives 0, as the test above expects.
    SetIni("FLEXRAY", "cClockDeviationMax", -1);
    VFlexRayProtocolParameterSet set;
    set.ClearParameterValues(kManualSet);
    EXPECT_EQ(set.Get<cClockDeviationMax>(kManualSet), 0.0015);
    EXPECT_EQ(set.Get<Baudrate>(kManualSet), 0);
}

TEST_F(ParameterSetTest, AControllerThatOnlyListensNeedsOnlyTheBaudRate)
{
    VFlexRayProtocolParameterSet set;
    Texts all = ActiveNames(set);
    // Active in a new set but not after UpdateActiveFlags, so it is taken out of the expected
    // names.
    ASSERT_EQ(std::erase(all, "PhysicalLayer"), 1U);

    // Type 5 is restricted when the mode flag is set and default settings are off, type 4 in the
    // row with both set; type 3 is not restricted by the settings that restrict type 5.
    const std::tuple<int, bool, bool, bool> cases[] = {
        {5, true, false, true}, {5, true, true, false},   {5, false, false, false},
        {4, true, true, true},  {4, false, false, false}, {3, true, false, false},
    };
    // One set serves all rows, so the full list must return after a restricted row.
    for (const auto& [hwType, opModeFlag, defaultSettings, restricted] : cases)
    {
        set.SetHwType(static_cast<VNsFlexRay::VFrHwType>(hwType));
        set.SetOpModeFlag(opModeFlag);
        set.SetUseDefaultSettings(defaultSettings);
        set.UpdateActiveFlags();
        EXPECT_EQ(ActiveNames(set), restricted ? Texts{"Baudrate"} : all) << hwType << opModeFlag << defaultSettings;
    }
}

TEST_F(ParameterSetTest, TheRangeCheckDescribesEachKindOfViolation)
{
    // Limits are part of the range, so 2 and 15 pass for gSyncNodeMax and 1 and 16 fail. NaN fails
    // as well. Parameters with a list, such as Baudrate, accept just the listed values.
    const std::tuple<ParamId, double, const char*> cases[] = {
        {gSyncNodeMax, 2, ""},
        {gSyncNodeMax, 15, ""},
        {gSyncNodeMax, 1, "2 <= gSyncNodeMax[1] <= 15"},
        {gSyncNodeMax, 16, "2 <= gSyncNodeMax[16] <= 15"},
        {gdMacrotick, NAN, "1.000000 <= gdMacrotick[nan] <= 6.000000"},
        {Baudrate, 2.5, ""},
        {Baudrate, 7.5, "Baudrate[7.500000] must be 10.000000 or 5.000000 or 2.500000"},
        {pChannels, 4, "pChannels[4] must be 1 or 2 or 3"},
        {gOffsetCorrectionStart, 1e9, ""},
    };
    VFlexRayProtocolParameterSet set;
    for (const auto& [id, value, violation] : cases)
    {
        // The set is used for every row, and an old violation would otherwise still be there.
        set.ClearConstraintViolations(kManualSet);
        set.SetValue(kManualSet, id, value);
        EXPECT_EQ(set.CheckParameterRange(kManualSet, id, false, 0), *violation == '\0') << violation;
        EXPECT_EQ(set.Parameter(id).mViolationText, violation);
        EXPECT_EQ(set.IsConstraintViolated(kManualSet, id), *violation != '\0');
        EXPECT_FALSE(set.IsConstraintViolated(kDatabaseSet, id));
    }

    // SetValue turns any number but 0 into true, so the invalid 2 is written straight into the
    // slot.
    set.SetValue(kManualSet, pDoWakeup, 1);
    *static_cast<uint8_t*>(set.Parameter(pDoWakeup).GetValueReference(ParamValueSlot::Manual)) = 2;
    EXPECT_FALSE(set.CheckParameterRange(kManualSet, pDoWakeup, false, 0));
    EXPECT_EQ(set.Parameter(pDoWakeup).mViolationText, "pDoWakeup must be 0 or 1");
}

TEST_F(ParameterSetTest, TheRangeCheckReportsValuesAndTheirOriginAndEachViolationOnce)
{
    VFlexRayProtocolParameterSet set;
    set.SetThreshold(VWriteLevelFilter::kLevelValue);
    set.SetValue(kDatabaseSet, gSyncNodeMax, 16, 0x1F);
    set.SetValue(kDatabaseSet, gdMacrotick, 1.375, 0x15);
    set.SetValue(kDatabaseSet, pDoWakeup, 1, 0x03);
    // Two ids come twice; the second check of each must add no line.
    for (const ParamId id : {gSyncNodeMax, gSyncNodeMax, gdCycle, gdCycle, pDoWakeup})
        set.CheckParameterRange(kDatabaseSet, id, true, 0x1E);
    // The mask picks which origins are reported: status 0x15 with mask 0x04 leaves one line,
    // calculated, and 0x03 with 0x1E leaves bit 0x02, set.
    set.CheckParameterRange(kDatabaseSet, gdMacrotick, true, 0x04);

    const auto info = Severity::kInformation;
    const std::vector<TOutputLine> expected = {
        {Severity::kError, Named("gSyncNodeMax", " =      16      #      ERROR: 2 <= gSyncNodeMax[16] <= 15")},
        {info, Named("gSyncNodeMax", " has initially been set to        16!")},
        {info, Named("gSyncNodeMax", " has been set to                  16!")},
        {info, Named("gSyncNodeMax", " has been calculated to           16!")},
        {info, Named("gSyncNodeMax", " has been read from CC register to        16!")},
        {Severity::kError, "ERROR: gdCycle is not defined!"},
        {info, Named("pDoWakeup", " =    true ")},
        {info, Named("pDoWakeup", " has been set to                true!")},
        {info, Named("gdMacrotick", " =       1.3750 \xB5s     ")},
        {info, Named("gdMacrotick", " has been calculated to       1.3750!")},
    };
    EXPECT_EQ(TakeOutput(), expected);
}

TEST_F(ParameterSetTest, TheLevelFilterWritesItsHeaderBeforeTheFirstLineThatPasses)
{
    VWriteLevelFilter filter;
    // The header waits for a line that passes. Level 4 fails at the silent start and level 1 stays
    // below 2, so neither may bring it out; later lines do not repeat it.
    filter.SetPendingHeader("header");
    filter.Write(4, "silent at every level");
    filter.SetThreshold(2);
    filter.Write(1, "too low");
    EXPECT_EQ(TakeOutputTexts(), Texts{});

    filter.Write(2, "first");
    filter.Write(3, "second");
    EXPECT_EQ(TakeOutputTexts(), (Texts{"header", "first", "second"}));
}
} // namespace
