#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class IConfigEventFactory;
class IFlexRayCurrentTime;
class IFlexRayDbCache;
class IFlexRayDbCacheEx;
class ISSBus;
class VConfigurationRoot;
class VDORefinement;
class VFlexRaySendBufferCfg;
class VNodeConfDlg;
class VProgrammedNode;

class VGeneralEvent;
struct VAnlyzEventData;
struct VIGeneralEvent;
struct VSymbolListItem;

namespace VERudIva
{
class IFlexRayFrame;
class IFlexRayPDU;
} // namespace VERudIva

namespace DiagOnFlexRay
{
struct TDiagFrameListEntry;
struct TSlotInfo;
} // namespace DiagOnFlexRay

namespace KviNet::FlexRayCallbacks
{
class IFlexRayStatisticsManager;
}

namespace FlexRayTP2Obs
{
class IAccess;
}

namespace QzModules
{
/// The services of the FlexRay module, for the host and its other modules.
class IFlexRayCallbacks
{
public:
    virtual KviNet::FlexRayCallbacks::IFlexRayStatisticsManager& GetFlexRayStatisticsMonitor() = 0;

    virtual IConfigEventFactory& GetConfigEventFactory() = 0;
    // Null when the symbol denotes no such object.
    virtual const VERudIva::IFlexRayFrame* RetrieveFlexRayFrame(const VSymbolListItem& symbol) = 0;
    virtual const VERudIva::IFlexRayPDU* RetrieveFlexRayPDU(const VSymbolListItem& symbol) = 0;

    // Both set the two flags of a panel block and return it. For null they make a new block, which the caller owns;
    // for a block of another kind they return null.
    virtual VConfigurationRoot* GetFlexRayIGConfig(VConfigurationRoot* existing, bool runtimeMode, bool grmn) = 0;
    virtual VConfigurationRoot* GetFlexRayPduPanelConfig(VConfigurationRoot* existing, bool runtimeMode, bool grmn) = 0;

    /// For a branch of the measurement setup that was read from an old file. True when a filter was converted.
    virtual bool ConvertRefinementFlexRayChannelFilters(VDORefinement* refinement) = 0;

    /// Null unless the slot assignment has a buffer that the node sends.
    virtual VFlexRaySendBufferCfg* FindSendBuffer(uint16_t appChannel, int slotId, int baseCycle, int cycleRepetition,
                                                  int channelMask, const std::string& nodeName) = 0;
    virtual void ShowFlexRayTransmitBufferDialog(int appChannel, const std::string& nodeName, bool nodeState) = 0;
    virtual std::unique_ptr<VNodeConfDlg> CreateNodeConfDlg(VProgrammedNode& node, ISSBus* bus) = 0;

    // The functions of DiagOnFlexRay.
    virtual bool GetSlotInfo(uint16_t appChannel, const std::string& text, DiagOnFlexRay::TSlotInfo& info) = 0;
    virtual void CodeFrameName(const DiagOnFlexRay::TDiagFrameListEntry& entry, std::string& text) = 0;
    virtual bool DecodeFrameName(const std::string& text, DiagOnFlexRay::TDiagFrameListEntry& entry) = 0;
    virtual bool GetDiagFrameList(uint16_t appChannel, const std::string& nodeText, bool sentByNode,
                                  std::vector<DiagOnFlexRay::TDiagFrameListEntry>& list) = 0;
    virtual std::string GetSenderNodeOfPDUs(uint16_t appChannel,
                                            const std::vector<DiagOnFlexRay::TDiagFrameListEntry>& list) = 0;
    virtual void CreateDisplayName(const DiagOnFlexRay::TDiagFrameListEntry& entry, std::string& text) = 0;

    /// The host's own, which may be null.
    virtual FlexRayTP2Obs::IAccess* GetFlexRayTP2ObsAccess() = 0;

    /// Appends the names of the channel's ECUs that have a FlexRay controller.
    virtual void GetNodeList(uint32_t appChannel, std::vector<std::string>& names) = 0;
    /// False, and nothing is written, for a channel without a chip configuration.
    virtual bool GetSegmentLayout(uint16_t appChannel, uint32_t& staticSlots, uint32_t& staticPayloadWords,
                                  uint32_t& maxDynamicPayloadWords) = 0;

    /// The database cache in use.
    virtual IFlexRayDbCache& GetFlexRayDbCache() = 0;
    virtual IFlexRayDbCacheEx& GetFlexRayDbCacheEx() = 0;
    virtual IFlexRayCurrentTime& GetFlexRayCurrentTime() = 0;

    /// Empty when the configuration in use has no name.
    virtual std::string GetConfigurationName() = 0;

    /// A frame or PDU event over the given record and analysis data. The caller owns the event.
    virtual VGeneralEvent* CreateFrameEvent(VIGeneralEvent* record, VAnlyzEventData* anlyzData) = 0;

protected:
    ~IFlexRayCallbacks() = default;
};

void SetFlexRayCallbacks(IFlexRayCallbacks* callbacks);
/// Null until the module has registered its callback object.
IFlexRayCallbacks* GetFlexRayCallbacks();
} // namespace QzModules
