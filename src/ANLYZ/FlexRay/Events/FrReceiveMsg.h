#pragma once

#include "ANLYZ/FlexRay/Events/FrEventBase.h"
#include "QzFrameworks/Events/VIFrReceiveMsg.h"

#include <optional>

class VTraceString;

namespace VERudIva
{
class IFrameOrPDU;
}

/// The slots of a database frame each get a trace line of their own. Read from the ini file at load.
extern bool gShowInCycleRepFramesOnSepLines;

/// A frame or a PDU.
class VFrReceiveMsgBase : public VFrEventBase
{
public:
    VIFrReceiveMsg& GetMsg() { return *static_cast<VIFrReceiveMsg*>(GetRecord()); }
    const VIFrReceiveMsg& GetMsg() const { return *static_cast<const VIFrReceiveMsg*>(GetRecord()); }

    uint32_t GetFlags() const { return GetMsg().mFlags; }
    bool GetNFIFlag() const { return GetMsg().HasFlag(kFrNullFrame); }
    bool GetDataValidFlag() const { return GetMsg().HasFlag(kFrDataValid); }
    bool GetSyncFlag() const { return GetMsg().HasFlag(kFrSync); }
    bool GetStartUpFlag() const { return GetMsg().HasFlag(kFrStartup); }
    bool GetNMFlag() const { return GetMsg().HasFlag(kFrNM); }
    bool GetErrorFlag() const { return GetMsg().HasFlag(kFrError); }
    bool GetContainsFrame() const { return !GetMsg().HasFlag(kFrNoFrame); }
    bool GetSpyFlag() const { return GetMsg().HasFlag(kFrSpy); }
    bool IsPDU() const { return GetMsg().IsPDU(); }
    uint8_t GetDir() const { return GetMsg().mDirection; }
    uint16_t GetMessageID() const { return GetMsg().mMessageId; }
    const VIFrReceiveMsg::VCtrlData& GetCtrlData() const { return GetMsg().mCtrlData; }
    const uint8_t* GetGatherData() const { return GetMsg().mData; }
    /// 0 beyond the valid data bytes.
    uint8_t GetDataByte(size_t index) const
    {
        return index < GetMsg().GetValidData().size() ? GetMsg().mData[index] : 0;
    }
    uint32_t GetFrameCRC() const { return GetMsg().GetFrameCrc(); }
    uint32_t GetFrameLengthNS() const { return GetSpyFlag() ? GetMsg().mFrameLengthNS : 0; }

    VBool GetDisplayAttributes(VTraceDisplayAttributes& attributes) const override;
    VBool GetItem(TraceColumn column, VTraceControlLineItem& item) const override;
    VBool HasSublines(int32_t level) const override;
    uint32_t GetSublineCount(int32_t level) const override;
    SublineLayout SublineGetLayout(const VTraceSublineInfo& info) const override;
    VBool SublineGetItem(const VTraceSublineInfo& info, SublineColumn column,
                         VTraceControlLineItem& item) const override;
    VBool SublineGetDisplayAttributes(const VTraceSublineInfo& info,
                                      VTraceDisplayAttributes& attributes) const override;
    void GetDetailViewContent(ITraceDetailViewContent& content) const override;
    bool ColumnSupportsByteColoring(TraceColumn column) const override { return column == TraceColumn::kData; }
    VBool GetDataHighlightingInformation(const std::set<TSublinePath>& selected, SignalSortCriterion criterion,
                                         std::set<uint32_t>& bytes) const override;

    uint32_t GetEventKey() const override { return GetMessageID(); }
    bool CanHavePDUDescription() const override { return true; }
    VBool UniqEq(const VGeneralEvent& other) const override;
    uint32_t Hash() const override;
    void CoerceToString(std::span<char> buffer, PrintMode mode, NumberBase base, int64_t timeNS,
                        bool symbolic) const override;
    bool LogToQRF(IQRLogWriter* log) const override;
    VBool GetSymbolicEvent(VSymbolListItem& symbol) const override;
    VBool GetSymbolicSignal(uint32_t subline, SignalSortCriterion criterion, VSymbolListItem& symbol) const override;

    void TraceBoxAction(ITraceRuntime& runtime) override;
    void GatherAction(ISignalGathererNode& node) override;
    HRESULT GetCountOfEvents(uint64_t& count) const override;
    void DataWinAction(IEventBox* box) override;
    void GraphWinAction(IEventBox* box) override;
    void StatisticAction(IMessageStatisticConsumer& consumer) override;
    bool SignalObjectAction(std::span<const uint8_t>& data) const override;
    VBool ShallBeShown(ITraceRuntime& runtime) override;
    VConfigEvent* GetConfigEvent() const override;
    VConfigEvent* GetConfigEvent(const VTraceSublineInfo& info) const override;
    bool FRObserverAction(IFlexRayFrameObserver* observer) override;
    void UpdateEventCount() override;

    /// Writes the event, its database settings, its data and its signals as a block of text in two columns.
    void AppendFrame(std::span<char> buffer, PrintMode mode, NumberBase base, bool symbolic) const;
    /// Appends the long texts of the frame-state bits. False for an unknown controller type.
    bool GetLongFrameStateString(VTraceString& text) const;

protected:
    /// With a default record of its own.
    VFrReceiveMsgBase();
    /// Without a record.
    explicit VFrReceiveMsgBase(uint64_t) : VFrEventBase(0) {}
    VFrReceiveMsgBase(VIGeneralEvent* record, uint32_t index, VAnlyzEventData* anlyzData)
        : VFrEventBase(record, index, anlyzData)
    {
    }
    VFrReceiveMsgBase(VIGeneralEvent* record, VAnlyzEventData* anlyzData) : VFrEventBase(record, anlyzData) {}

    /// The database frame or PDU of the event, or null.
    const VERudIva::IFrameOrPDU* GetDbObject() const;
    void FormatIdString(std::span<char> buffer) const;
    /// Appends the name under which the trace or the log shows the event; false when it has none.
    VBool GetFrameName(const VERudIva::IFrameOrPDU* dbObject, VTraceString& name, bool forLog) const;

private:
    bool HasSignalData() const;
    /// The byte at which a PDU lies in the frame that carried it, when the database knows.
    std::optional<uint32_t> FindPduOffset() const;
    /// Whether the trace tells the multiplexor values of this object apart.
    static bool IsShownByMultiplexor(const VERudIva::IFrameOrPDU* dbObject);
};

class VFrReceiveMsg final : public VFrReceiveMsgBase
{
public:
    /// With a default record of its own.
    VFrReceiveMsg() = default;
    /// With a default record of its own that has only `recordSize` bytes, but at least the header.
    explicit VFrReceiveMsg(uint64_t recordSize);
    VFrReceiveMsg(VIGeneralEvent* record, uint32_t index, VAnlyzEventData* anlyzData)
        : VFrReceiveMsgBase(record, index, anlyzData)
    {
    }
    VFrReceiveMsg(VIGeneralEvent* record, VAnlyzEventData* anlyzData) : VFrReceiveMsgBase(record, anlyzData) {}

    bool CanHavePDUDescription() const override;
    bool HasPDUDescription() const override;
    const VPDUDescription& DoGetPDUDescription() const override;
    const VPDUDescription& GetContainerDescription() const override;
    VEventClone DoClone() const override;
};
