#include "ANLYZ/FlexRay/FlexRayCallbacks.h"

#include "ANLYZ/FlexRay/ChipConfig/FibexCCParams.h"
#include "ANLYZ/FlexRay/ConfigEvent/ConfigEventHelper.h"
#include "ANLYZ/FlexRay/ConfigEvent/FlexRayConfigEventFactory.h"
#include "ANLYZ/FlexRay/Conversion/ConvertFlexRayCFG.h"
#include "ANLYZ/FlexRay/DbCache/IFlexRayCurrentTime.h"
#include "ANLYZ/FlexRay/DbCache/IFlexRayDbCacheEx.h"
#include "ANLYZ/FlexRay/Diagnostics/DiagOnFlexRay.h"
#include "ANLYZ/FlexRay/Events/FrReceiveMsg.h"
#include "ANLYZ/FlexRay/FlexRayDllInitialized.h"
#include "ANLYZ/FlexRay/HostCallbacks/MonitorCallbacks.h"
#include "ANLYZ/FlexRay/ProtocolParameters/ChannelParameters.h"
#include "QzFrameworks/Modules/MainCallbacks.h"
#include "QzFrameworks/TP2/FlexRayTP2Obs.h"

KviNet::FlexRayCallbacks::IFlexRayStatisticsManager& VFlexRayCallbacks::GetFlexRayStatisticsMonitor()
{
    return KviNet::FlexRayCallbacks::GetFlexRayStatisticsMonitor();
}

IConfigEventFactory& VFlexRayCallbacks::GetConfigEventFactory()
{
    static VFlexRayConfigEventFactory sFactory;
    return sFactory;
}

const VERudIva::IFlexRayFrame* VFlexRayCallbacks::RetrieveFlexRayFrame(const VSymbolListItem& symbol)
{
    return VNsFlexRay::ConfigEventHelper::RetrieveFlexRayFrame(symbol);
}

const VERudIva::IFlexRayPDU* VFlexRayCallbacks::RetrieveFlexRayPDU(const VSymbolListItem& symbol)
{
    return VNsFlexRay::ConfigEventHelper::RetrieveFlexRayPDU(symbol);
}

bool VFlexRayCallbacks::ConvertRefinementFlexRayChannelFilters(VDORefinement* refinement)
{
    return VConvertFlexRayCFG::convertRefinementFlexRayChannelFilters(refinement);
}

bool VFlexRayCallbacks::GetSlotInfo(uint16_t appChannel, const std::string& text, DiagOnFlexRay::TSlotInfo& info)
{
    return DiagOnFlexRay::getSlotInfo(appChannel, text, info);
}

void VFlexRayCallbacks::CodeFrameName(const DiagOnFlexRay::TDiagFrameListEntry& entry, std::string& text)
{
    DiagOnFlexRay::codeFrameName(entry, text);
}

bool VFlexRayCallbacks::DecodeFrameName(const std::string& text, DiagOnFlexRay::TDiagFrameListEntry& entry)
{
    return DiagOnFlexRay::decodeFrameName(text, entry);
}

bool VFlexRayCallbacks::GetDiagFrameList(uint16_t appChannel, const std::string& nodeText, bool sentByNode,
                                         std::vector<DiagOnFlexRay::TDiagFrameListEntry>& list)
{
    return DiagOnFlexRay::getDiagFrameList(appChannel, nodeText, sentByNode, list);
}

std::string VFlexRayCallbacks::GetSenderNodeOfPDUs(uint16_t appChannel,
                                                   const std::vector<DiagOnFlexRay::TDiagFrameListEntry>& list)
{
    return DiagOnFlexRay::GetSenderNodeOfPDUs(appChannel, list);
}

void VFlexRayCallbacks::CreateDisplayName(const DiagOnFlexRay::TDiagFrameListEntry& entry, std::string& text)
{
    DiagOnFlexRay::createDisplayName(entry, text);
}

FlexRayTP2Obs::IAccess* VFlexRayCallbacks::GetFlexRayTP2ObsAccess()
{
    return ::GetFlexRayTP2ObsAccess();
}

void VFlexRayCallbacks::GetNodeList(uint32_t appChannel, std::vector<std::string>& names)
{
    VFibexCCParams params;
    params.SetClusterNo(static_cast<int32_t>(appChannel - 1));

    std::vector<VFibexCCParams::VFlexRayCCName> nodes;
    bool equalLocalParameters = false;
    params.getNodeList(nodes, equalLocalParameters);
    for (const VFibexCCParams::VFlexRayCCName& node : nodes)
        names.push_back(node.mEcuName);
}

bool VFlexRayCallbacks::GetSegmentLayout(uint16_t appChannel, uint32_t& staticSlots, uint32_t& staticPayloadWords,
                                         uint32_t& maxDynamicPayloadWords)
{
    const auto parameters = FindChannelParameters(appChannel);
    if (!parameters)
        return false;
    staticSlots = parameters->Get<ParamId::gNumberOfStaticSlots>();
    staticPayloadWords = parameters->Get<ParamId::gPayloadLengthStatic>();
    maxDynamicPayloadWords = parameters->Get<ParamId::MaxDynamicPayloadLength>();
    return true;
}

IFlexRayDbCache& VFlexRayCallbacks::GetFlexRayDbCache()
{
    return GetFlexRayDbCacheInstance();
}

IFlexRayDbCacheEx& VFlexRayCallbacks::GetFlexRayDbCacheEx()
{
    return GetFlexRayDbCacheExInstance();
}

IFlexRayCurrentTime& VFlexRayCallbacks::GetFlexRayCurrentTime()
{
    return GetFlexRayCurrentTimeInstance();
}

std::string VFlexRayCallbacks::GetConfigurationName()
{
    return QzModules::GetMainCallbacks().GetCurrentConfiguration().mName.value_or("");
}

VGeneralEvent* VFlexRayCallbacks::CreateFrameEvent(VIGeneralEvent* record, VAnlyzEventData* anlyzData)
{
    QzAssertInitializedFlexRayDll();
    return new VFrReceiveMsg(record, anlyzData);
}
