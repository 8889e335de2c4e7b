#pragma once

#include "ANLYZ/FlexRay/Events/FrReceiveMsg.h"
#include "QzFrameworks/TP2/VIFrTPEvent.h"

/// An event of the TP2 observer in the analysis chain. It is also the frame that carried it, and the trace shows it
/// as that frame when the TP2 filter hides the event but the FlexRay filter shows the frame.
class VFrTPEventBase : public VFrReceiveMsgBase
{
public:
    VIFrTPEvent* GetTPData() { return static_cast<VIFrTPEvent*>(GetRecord()); }
    const VIFrTPEvent* GetTPData() const { return static_cast<const VIFrTPEvent*>(GetRecord()); }

    VBool GetItem(TraceColumn column, VTraceControlLineItem& item) const override;
    VBool HasSublines(int32_t level) const override;
    uint32_t GetSublineCount(int32_t level) const override;
    SublineLayout SublineGetLayout(const VTraceSublineInfo& info) const override;
    VBool SublineGetItem(const VTraceSublineInfo& info, SublineColumn column,
                         VTraceControlLineItem& item) const override;
    /// Also decides whether the event is shown as its frame from now on.
    VBool ShallBeShown(ITraceRuntime& runtime) override;
    bool ColumnSupportsByteColoring(TraceColumn column) const override;
    /// Makes the record let go of the observer's event, whoever owns the record.
    ~VFrTPEventBase() override;

    VBool UniqEq(const VGeneralEvent& other) const override;
    void CoerceToString(std::span<char> buffer, PrintMode mode, NumberBase base, int64_t timeNS,
                        bool symbolic) const override;
    bool LogToQRF(IQRLogWriter* log) const override;
    void TraceBoxAction(ITraceRuntime& runtime) override;
    size_t GetSizeOfVGeneralEventClass() const override { return sizeof(VFrTPEventBase); }

protected:
    VFrTPEventBase(VIFrTPEvent* record, VAnlyzEventData* anlyzData) : VFrReceiveMsgBase(record, anlyzData) {}
    /// The copy owns its record and analysis data. It has no record when there is no memory for either.
    VFrTPEventBase(const VFrTPEventBase& other);

    const FlexRayTP2Obs::IEvent& GetTPEvent() const { return GetTPData()->GetEvent(); }
    /// The observer's text or, when it has none, what the frame has in that column.
    VBool GetTextItem(FlexRayTP2Obs::TextItem text, TraceColumn column, VTraceControlLineItem& item) const;

    bool mbShowAsFrame = false;

private:
    bool IsAtom() const { return GetEventType() == kFlexRayTPAtomEvent; }
};
static_assert(sizeof(VFrTPEventBase) == 56);

/// One frame of the transport protocol.
class VFrTPAtom final : public VFrTPEventBase
{
public:
    VFrTPAtom(VIFrTPEvent* record, VAnlyzEventData* anlyzData) : VFrTPEventBase(record, anlyzData) {}
    /// The copy is not shown as a frame.
    VFrTPAtom(const VFrTPAtom&) = default;

    VBool GetItem(TraceColumn column, VTraceControlLineItem& item) const override;
    VBool UniqEq(const VGeneralEvent& other) const override { return VFrReceiveMsgBase::UniqEq(other); }
    VEventClone DoClone() const override { return VEventClone::Create<VFrTPAtom>(*this); }
};

/// A complete message, or any other event of the observer that is not a single frame.
class VFrTPEvent final : public VFrTPEventBase
{
public:
    VFrTPEvent(VIFrTPEvent* record, VAnlyzEventData* anlyzData) : VFrTPEventBase(record, anlyzData) {}
    VFrTPEvent(const VFrTPEvent& other) : VFrTPEventBase(other) { mbShowAsFrame = other.mbShowAsFrame; }

    VEventClone DoClone() const override { return VEventClone::Create<VFrTPEvent>(*this); }
};
