/*
 * Declares the event for the start of a FlexRay cycle, a typed layer over the record that the base
 * class holds. GetMsg casts that record to VIFrStartCycle and the other accessors build on it, so
 * the event needs a record of this type before they are called. The overrides connect the event to
 * the trace, the log, signal gathering and the windows.
 */
#pragma once

#include "ANLYZ/FlexRay/Events/FrEventBase.h"
#include "QzFrameworks/Events/FlexRayRecords.h"

class VFrStartCycle final : public VFrEventBase
{
public:
    /// With a default record of its own.
    VFrStartCycle();
    /// Without a record.
    explicit VFrStartCycle(int) : VFrEventBase(0) {}
    // The record must be a VIFrStartCycle; its type is not checked here, and GetMsg relies on it.
    VFrStartCycle(VIGeneralEvent* record, uint32_t index, VAnlyzEventData* anlyzData)
        : VFrEventBase(record, index, anlyzData)
    {
    }
    VFrStartCycle(VIGeneralEvent* record, VAnlyzEventData* anlyzData) : VFrEventBase(record, anlyzData) {}

    // Dereferences the record without a null test, so an event made with the int constructor must
    // be given a record first.
    VIFrStartCycle& GetMsg() { return *static_cast<VIFrStartCycle*>(GetRecord()); }
    const VIFrStartCycle& GetMsg() const { return *static_cast<const VIFrStartCycle*>(GetRecord()); }
    const VIFrStartCycle::VCtrlData& GetCtrlData() const { return GetMsg().mCtrlData; }
    /// A byte of the NM vector; 0 from index 12.
    uint8_t GetDataByte(size_t index) const
    {
        // The bound is the size of the array and not mNmVectorLength, so indexes between the
        // claimed length and the end return the stored bytes.
        return index < sizeof(GetMsg().mNmVector) ? GetMsg().mNmVector[index] : 0;
    }

    VBool GetDisplayAttributes(VTraceDisplayAttributes& attributes) const override;
    VBool GetItem(TraceColumn column, VTraceControlLineItem& item) const override;
    // The NM vector line always exists, so nothing has to be counted.
    VBool HasSublines(int32_t) const override { return kTrue; }
    uint32_t GetSublineCount(int32_t level) const override;
    SublineLayout SublineGetLayout(const VTraceSublineInfo& info) const override;
    VBool SublineGetItem(const VTraceSublineInfo& info, SublineColumn column,
                         VTraceControlLineItem& item) const override;
    void GetDetailViewContent(ITraceDetailViewContent& content) const override;
    // The text column shows the same bytes but takes no byte colours.
    bool ColumnSupportsByteColoring(TraceColumn column) const override { return column == TraceColumn::kData; }

    VBool IsIgnorableError() const override { return kTrue; }
    VBool UniqEq(const VGeneralEvent& other) const override;
    void CoerceToString(std::span<char> buffer, PrintMode mode, NumberBase base, int64_t timeNS,
                        bool symbolic) const override;
    bool LogToQRF(IQRLogWriter* log) const override;
    void TraceBoxAction(ITraceRuntime& runtime) override;
    void GatherAction(ISignalGathererNode& node) override;
    HRESULT GetCountOfEvents(uint64_t& count) const override;
    void DataWinAction(IEventBox* box) override;
    void GraphWinAction(IEventBox* box) override;
    bool SignalObjectAction(std::span<const uint8_t>& data) const override;
    VBool ShallBeShown(ITraceRuntime& runtime) override;
    using VFrEventBase::GetConfigEvent;
    // Declaring this override would hide the base class overloads of the same name; the
    // using-declaration above keeps them callable.
    VConfigEvent* GetConfigEvent() const override;
    VEventClone DoClone() const override;

    /// Writes the event as several lines at the start of the buffer.
    void AppendEventText(std::span<char> buffer, PrintMode mode, NumberBase base) const;
    // Points into the record and carries no length. Readers must stay within the array, as
    // mNmVectorLength may claim more.
    const uint8_t* GetNMData() const { return GetMsg().mNmVector; }
};
