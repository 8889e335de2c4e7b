#pragma once

#include "ANLYZ/FlexRay/Events/FrEventBase.h"
#include "QzFrameworks/Events/FlexRayRecords.h"

/// A controller or POC state, a wakeup, a symbol, a hardware sync pulse or a trigger.
class VFrStatus final : public VFrEventBase
{
public:
    /// With a default record of its own.
    VFrStatus();
    /// Without a record.
    explicit VFrStatus(int) : VFrEventBase(0) {}
    VFrStatus(VIGeneralEvent* record, VAnlyzEventData* anlyzData) : VFrEventBase(record, anlyzData) {}

    VIFrStatus& GetMsg() { return *static_cast<VIFrStatus*>(GetRecord()); }
    const VIFrStatus& GetMsg() const { return *static_cast<const VIFrStatus*>(GetRecord()); }
    const VIFrStatus::VCtrlData& GetCtrlData() const { return GetMsg().mCtrlData; }
    bool GetSpyFlag() const
    {
        return GetCtrlData().mKind == VIFrStatus::kKindQv && (GetCtrlData().mFlags & VIFrStatus::kFlagSpy) != 0;
    }

    VBool GetDisplayAttributes(VTraceDisplayAttributes& attributes) const override;
    VBool GetItem(TraceColumn column, VTraceControlLineItem& item) const override;
    void GetDetailViewContent(ITraceDetailViewContent& content) const override;

    VBool IsIgnorableError() const override { return kTrue; }
    VBool UniqEq(const VGeneralEvent& other) const override;
    void CoerceToString(std::span<char> buffer, PrintMode mode, NumberBase base, int64_t timeNS,
                        bool symbolic) const override;
    bool LogToQRF(IQRLogWriter* log) const override;
    void TraceBoxAction(ITraceRuntime& runtime) override;
    void GatherAction(ISignalGathererNode& node) override;
    HRESULT GetCountOfEvents(uint64_t& count) const override;
    VBool ShallBeShown(ITraceRuntime& runtime) override;
    using VFrEventBase::GetConfigEvent;
    VConfigEvent* GetConfigEvent() const override;
    VEventClone DoClone() const override;

    /// Writes the event as several lines at the start of the buffer.
    void AppendEventText(std::span<char> buffer, PrintMode mode, NumberBase base) const;
};
