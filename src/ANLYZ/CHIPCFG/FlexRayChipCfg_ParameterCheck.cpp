#include "ANLYZ/CHIPCFG/CheckSupport.h"
#include "ANLYZ/CHIPCFG/FlexRayChipCfg.h"
#include "QzFrameworks/Modules/MainCallbacks.h"
#include "Windows/User.h"

using namespace CheckSupport;

bool VFlexRayChipCfg::VerifyFlexRayParameterConsistency(uint16_t appChannel, bool set, bool messageBox,
                                                        bool& manualSetTaken)
{
    if (IsAsynchronous())
        return true;

    const bool checkAll = set == kManualSet && (GetFpiExportMode() & FpiIncludeUpTo399) != 0;
    const bool passed = DoParameterConstraintsCheck(set, !messageBox, checkAll, true, true, checkAll);
    manualSetTaken = false;
    if (!TovariIsInteractive())
        return passed;

    if (passed)
    {
        if (messageBox)
            MessageBoxA(Text(ResourceId::kParameterCheckPassed) + Text(ResourceId::kCheckBeforeChannel) +
                            GetChannelLabel(appChannel) + ".\n\n",
                        Text(ResourceId::kParameterCheckCaption), MB_OK);
        return true;
    }

    const auto isViolated = [set](const VProtocolParam& param) { return param.HasFlag(ParamFlags::Violated(set)); };
    const std::string description =
        DescribeFailure(ResourceId::kParameterCheckFailed, appChannel, ListParameterNames(*this, isViolated));
    bool& warn = QzModules::GetMainCallbacks().GetCurrentConfiguration().mbWarnOnClusterParamMismatch;
    if (messageBox)
        ShowFailure(description, ResourceId::kParameterCheckCaption);
    else if (warn && OfferManualFibexValues(description, "WarnOnClusterParamMismatch", warn))
        manualSetTaken = SwitchToManualFibexValues();
    return false;
}
