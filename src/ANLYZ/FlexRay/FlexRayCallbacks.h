#pragma once

#include "QzFrameworks/Modules/FlexRayCallbacks.h"

/// The module's callback object. It holds nothing; each operation leads to one of the module's services.
class VFlexRayCallbacks final : public QzModules::IFlexRayCallbacks
{
public:
    KviNet::FlexRayCallbacks::IFlexRayStatisticsManager& GetFlexRayStatisticsMonitor() override;

    IConfigEventFactory& GetConfigEventFactory() override;
    const VERudIva::IFlexRayFrame* RetrieveFlexRayFrame(const VSymbolListItem& symbol) override;
    const VERudIva::IFlexRayPDU* RetrieveFlexRayPDU(const VSymbolListItem& symbol) override;
    VConfigurationRoot* GetFlexRayIGConfig(VConfigurationRoot* existing, bool runtimeMode, bool grmn) override;
    VConfigurationRoot* GetFlexRayPduPanelConfig(VConfigurationRoot* existing, bool runtimeMode, bool grmn) override;
    bool ConvertRefinementFlexRayChannelFilters(VDORefinement* refinement) override;
    VFlexRaySendBufferCfg* FindSendBuffer(uint16_t appChannel, int slotId, int baseCycle, int cycleRepetition,
                                          int channelMask, const std::string& nodeName) override;
    void ShowFlexRayTransmitBufferDialog(int appChannel, const std::string& nodeName, bool nodeState) override;
    std::unique_ptr<VNodeConfDlg> CreateNodeConfDlg(VProgrammedNode& node, ISSBus* bus) override;
    bool GetSlotInfo(uint16_t appChannel, const std::string& text, DiagOnFlexRay::TSlotInfo& info) override;
    void CodeFrameName(const DiagOnFlexRay::TDiagFrameListEntry& entry, std::string& text) override;
    bool DecodeFrameName(const std::string& text, DiagOnFlexRay::TDiagFrameListEntry& entry) override;
    bool GetDiagFrameList(uint16_t appChannel, const std::string& nodeText, bool sentByNode,
                          std::vector<DiagOnFlexRay::TDiagFrameListEntry>& list) override;
    std::string GetSenderNodeOfPDUs(uint16_t appChannel,
                                    const std::vector<DiagOnFlexRay::TDiagFrameListEntry>& list) override;
    void CreateDisplayName(const DiagOnFlexRay::TDiagFrameListEntry& entry, std::string& text) override;
    FlexRayTP2Obs::IAccess* GetFlexRayTP2ObsAccess() override;
    void GetNodeList(uint32_t appChannel, std::vector<std::string>& names) override;
    bool GetSegmentLayout(uint16_t appChannel, uint32_t& staticSlots, uint32_t& staticPayloadWords,
                          uint32_t& maxDynamicPayloadWords) override;
    IFlexRayDbCache& GetFlexRayDbCache() override;
    IFlexRayDbCacheEx& GetFlexRayDbCacheEx() override;
    IFlexRayCurrentTime& GetFlexRayCurrentTime() override;
    std::string GetConfigurationName() override;
    VGeneralEvent* CreateFrameEvent(VIGeneralEvent* record, VAnlyzEventData* anlyzData) override;
};
