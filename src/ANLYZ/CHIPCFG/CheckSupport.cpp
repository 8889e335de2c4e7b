/*
 * Builds the texts and dialogs that the checks share. A check describes its failure with
 * DescribeFailure and hands the result either to ShowFailure, which just reports it, or to
 * OfferManualFibexValues, which asks for a decision.
 */
#include "ANLYZ/CHIPCFG/CheckSupport.h"

#include "ANLYZ/FlexRay/Database/MeasurementChannels.h"
#include "QzFrameworks/BusSystem/BusSystemMgr.h"
#include "QzFrameworks/Database/NetworkNames.h"
#include "QzGUIUtils/VWarnUserDialog2.h"
#include "QzUtils/Format.h"

namespace CheckSupport
{

std::string Text(ResourceId id)
{
    return LoadResourceText(id);
}

bool IsActive(uint16_t appChannel)
{
    return VNsFlexRay::IsChannelActive(appChannel,
                                       VMBBusSystemMgr::Instance().GetActiveChannelsBitmap(kFlexRayBusType));
}

std::string GetChannelLabel(uint16_t appChannel)
{
    // Channel 2 on a network named Body gives "FlexRay channel 2 'Body'".
    return Text(ResourceId::kChannelLabel) + ' ' +
           Sprintf("%d '%s'", appChannel, NetworkNames::GetNetworkName({appChannel, kFlexRayBusType}));
}

std::string DescribeFailure(ResourceId opening, uint16_t appChannel, const std::string& findings)
{
    // When the findings end in a line break, as those from ListParameterNames do, the added one
    // leaves a blank line before the advice that follows.
    return Text(opening) + Text(ResourceId::kCheckBeforeChannel) + GetChannelLabel(appChannel) + ":\n\n" + findings +
           '\n';
}

void ShowFailure(const std::string& description, ResourceId caption)
{
    MessageBoxA(description + Text(ResourceId::kCheckAdvice) + "\n\n", Text(caption), MB_ICONERROR);
}

bool OfferManualFibexValues(const std::string& description, const char* optionKey, bool& warnAgain)
{
    VWarnUserDialog2 dialog(warnAgain, description, Text(ResourceId::kCheckQuestion), Text(ResourceId::kCheckHint),
                            kOptionSection, optionKey, ResourceId::kCheckAccept, ResourceId::kCheckDecline);
    return IsAcceptance(dialog.DoModal());
}

bool IsAcceptance(int button)
{
    // Accepts either kind of confirming button; anything else, IDCANCEL included, is a refusal.
    return button == IDYES || button == IDOK;
}

} // namespace CheckSupport
