#include "ANLYZ/CHIPCFG/CheckSupport.h"
#include "ANLYZ/CHIPCFG/FlexRayChipCfg.h"
#include "QzFrameworks/Modules/ControlCallbacks.h"
#include "QzFrameworks/Modules/MainCallbacks.h"
#include "QzUtils/Format.h"
#include "QzUtils/Numbers.h"
#include "QzUtils/Output.h"
#include "Windows/User.h"

#include <cmath>

using namespace CheckSupport;
using enum ParamId;

namespace
{
bool DifferInThirdDecimal(double left, double right)
{
    return std::abs(std::floor(left * 1000) - std::floor(right * 1000)) > 1;
}

ResourceId GetControllerName(FlexRayControllerType type)
{
    switch (type)
    {
    case kFrControllerERay:
        return ResourceId::kControllerERay;
    case kFrControllerMotRelative:
        return ResourceId::kControllerMotRelative;
    case kFrControllerMotV8:
        return ResourceId::kControllerMotV8;
    default:
        return ResourceId::kControllerOther;
    }
}

/// Compares the timing of a database value set with a FIBEX record, and the record with itself.
class VTimingComparison
{
public:
    VTimingComparison(const VFlexRayProtocolParameterSet& own, const VFibexCCParams& fibex) : mOwn(own), mFibex(fibex)
    {
        CompareExactly<gdSampleClockPeriod>("%.4f", fibex.GetSampleClockPeriod());
        // Without a node the sample clock is the interface's own affair.
        mHarmlessCount = fibex.IsControllerLoaded() ? 0 : mMismatches.size();

        CompareCluster();
        if (fibex.IsControllerLoaded())
            CompareNode();
    }

    const std::vector<std::string>& GetMismatches() const { return mMismatches; }
    bool IsConsistent() const { return mMismatches.size() == mHarmlessCount; }

private:
    void CompareCluster()
    {
        const double macrotick = mFibex.GetMacrotick();
        CompareExactly<Baudrate>("%g", mFibex.GetBaudRate());
        if (DifferInThirdDecimal(macrotick, mOwn.GetValue(kDatabaseSet, gdMacrotick)))
            AddDifference<gdMacrotick>("%.4f", macrotick);
        if (std::abs(mFibex.GetCycle() - mOwn.GetValue(kDatabaseSet, gdCycle)) > 1)
            AddDifference<gdCycle>("%u", mFibex.GetCycle());

        if (const double cycle = RoundHalfUp(mFibex.GetMacroPerCycle() * macrotick); cycle != mFibex.GetCycle())
            mMismatches.push_back("ceil(" + Term(gdMacrotick, "%.4f", macrotick) + " * " + MacroPerCycleTerm() +
                                  Sprintf(") = %d != ", DoubleToInteger<int32_t>(cycle)) + CycleTerm() + '!');
    }

    void CompareNode()
    {
        const double microtick = mFibex.GetMicrotick();
        CompareExactly<pSamplesPerMicrotick>("%d", mFibex.GetSamplesPerMicrotick());
        if (microtick != 0)
            CompareExactly<pdMicrotick>("%.4f", microtick);
        CompareExactly<pMicroPerCycle>("%d", mFibex.GetMicroPerCycle());
        if (microtick == 0)
            return;

        const double cycle = mFibex.GetMicroPerCycle() * microtick;
        const std::string product =
            Term(pdMicrotick, "%.4f", microtick) + " * " + Term(pMicroPerCycle, "%d", mFibex.GetMicroPerCycle());
        if (RoundHalfUp(cycle) != mFibex.GetCycle())
            mMismatches.push_back(product + Sprintf(" = %g != ", cycle) + CycleTerm() + '!');

        const uint16_t macroPerCycle = mFibex.GetMacroPerCycle();
        const double macrotick = macroPerCycle != 0 ? cycle / macroPerCycle : mFibex.GetMacrotick();
        if (DifferInThirdDecimal(macrotick, mFibex.GetMacrotick()))
            mMismatches.push_back(product + " / " + MacroPerCycleTerm() + Sprintf(" = %g != ", macrotick) +
                                  Term(gdMacrotick, "%.4f", mFibex.GetMacrotick()));
    }

    template <ParamId id>
    void CompareExactly(const char* format, auto fibexValue)
    {
        if (fibexValue != mOwn.Get<id>(kDatabaseSet))
            AddDifference<id>(format, fibexValue);
    }

    template <ParamId id>
    void AddDifference(const char* format, auto fibexValue)
    {
        std::string line = mOwn.GetParameterName(id) + ' ' + Text(ResourceId::kFibexCheckDiffers) + ": " +
                           Text(ResourceId::kFibexCheckDatabaseValue) + ' ' + Sprintf(format, fibexValue) + ", " +
                           Text(GetControllerName(mOwn.GetControllerType())) + ' ' +
                           Sprintf(format, mOwn.Get<id>(kDatabaseSet));
        if (const std::string suffix = Text(ResourceId::kFibexCheckOwnValueSuffix); !suffix.empty())
            line += ' ' + suffix;
        mMismatches.push_back(line + '!');
    }

    std::string Term(ParamId id, const char* format, auto value) const
    {
        return mOwn.GetParameterName(id) + " (" + Sprintf(format, value) + ')';
    }
    std::string CycleTerm() const { return Term(gdCycle, "%d", mFibex.GetCycle()); }
    std::string MacroPerCycleTerm() const { return Term(gMacroPerCycle, "%d", mFibex.GetMacroPerCycle()); }

    const VFlexRayProtocolParameterSet& mOwn;
    const VFibexCCParams& mFibex;
    std::vector<std::string> mMismatches;
    size_t mHarmlessCount = 0;
};
} // namespace

bool VFlexRayChipCfg::VerifyFibexCCConsistency(uint16_t appChannel, bool messageBox, bool& manualSetTaken)
{
    if (!IsActive(appChannel) || IsAsynchronous() || !UseDbSettings())
        return true;

    // The set-up dialogs check a copy, whose record may be out of date.
    IFlexRayChipConfigContainer* container = messageBox ? QzModules::GetChipConfigContainer() : nullptr;
    const VFlexRayChipCfg* original = container ? container->GetChipConfig(appChannel) : nullptr;
    const VTimingComparison comparison(*this, original ? original->mFibexParams : mFibexParams);

    std::string findings;
    for (const std::string& mismatch : comparison.GetMismatches())
    {
        if (!messageBox)
            WriteOutput(Severity::kError, Text(ResourceId::kFibexCheckCaption) + Text(ResourceId::kCheckBeforeChannel) +
                                              GetChannelLabel(appChannel) + ": " + mismatch);
        findings += mismatch + '\n';
    }
    if (comparison.IsConsistent())
        return true;

    const std::string description = DescribeFailure(ResourceId::kFibexCheckFailed, appChannel, findings);
    bool& warn = QzModules::GetMainCallbacks().GetCurrentConfiguration().mbWarnOnFibexParamMismatch;
    if (messageBox)
        ShowFailure(description, ResourceId::kFibexCheckCaption);
    else if (warn && TovariIsInteractive())
    {
        mbRestoreDbSettingsAtStop = false;
        if (OfferManualFibexValues(description, "WarnOnFIBEXParamMismatch", warn) && SwitchToManualFibexValues())
            manualSetTaken = true;
    }
    return false;
}
