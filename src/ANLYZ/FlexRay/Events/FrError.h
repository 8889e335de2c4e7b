/*
 * Declares the event class for FlexRay errors, a typed view of a VIFrError record held by the base
 * class. The accessors cast that record without a check, and the display, logging and gathering
 * overrides build on them.
 */
#pragma once

#include "ANLYZ/FlexRay/Events/FrEventBase.h"
#include "QzFrameworks/Events/FlexRayRecords.h"

/// An error that the controller or its driver reports.
class VFrError final : public VFrEventBase
{
public:
    /// With a default record of its own.
    VFrError();
    /// Without a record.
    explicit VFrError(int) : VFrEventBase(0) {}
    // The record must be a VIFrError, since GetMsg later casts it without looking at its type.
    VFrError(VIGeneralEvent* record, uint32_t index, VAnlyzEventData* anlyzData)
        : VFrEventBase(record, index, anlyzData)
    {
    }
    VFrError(VIGeneralEvent* record, VAnlyzEventData* anlyzData) : VFrEventBase(record, anlyzData) {}

    // Dereferences the record, so it must not be called on an event built with the int constructor
    // until a record has been set.
    VIFrError& GetMsg() { return *static_cast<VIFrError*>(GetRecord()); }
    const VIFrError& GetMsg() const { return *static_cast<const VIFrError*>(GetRecord()); }
    const VIFrError::VCtrlData& GetCtrlData() const { return GetMsg().mCtrlData; }

    VBool GetDisplayAttributes(VTraceDisplayAttributes& attributes) const override;
    VBool GetItem(TraceColumn column, VTraceControlLineItem& item) const override;
    SublineLayout SublineGetLayout(const VTraceSublineInfo&) const override { return SublineLayout::kNone; }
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
    // An override hides the base class's other overloads of the same name; the using declaration
    // above keeps them callable.
    VConfigEvent* GetConfigEvent() const override;
    VEventClone DoClone() const override;

    /// Writes the event as several lines at the start of the buffer.
    void AppendEventText(std::span<char> buffer, PrintMode mode, NumberBase base) const;
    // Errors carry no such data, so callers have to expect null.
    const uint8_t* GetNMData() const { return nullptr; }

private:
    // The description for the data column of the trace, chosen by controller type.
    std::string GetErrorText() const;
};
