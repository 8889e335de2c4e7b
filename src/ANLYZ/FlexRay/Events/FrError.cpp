/*
 * Connects FlexRay error events to the trace, the signal gatherer and the text output. Most
 * methods pass the event, or an accessor wrapped around it, to shared helpers and add only what is
 * particular to errors. The readable description comes from GetErrorText, while the line output
 * prints the raw numbers.
 */
#include "ANLYZ/FlexRay/Events/FrError.h"

#include "ANLYZ/FlexRay/Events/FrEventSupport.h"
#include "ANLYZ/FlexRay/Events/TraceTexts.h"
#include "QzFrameworks/Trace/TraceRuntime.h"

VFrError::VFrError() : VFrEventBase(0)
{
    // The event starts with a record at once, so GetMsg can be used right after this constructor.
    AdoptRecord(NSystemBuffer::MakeInEventMemory<VIFrError>());
}

VEventClone VFrError::DoClone() const
{
    return CloneIntoOneBlock(*this);
}

VBool VFrError::UniqEq(const VGeneralEvent& other) const
{
    return IsSameTypeAndChannel(*this, other);
}

void VFrError::TraceBoxAction(ITraceRuntime& runtime)
{
    runtime.AddEvent(*this);
}

void VFrError::GatherAction(ISignalGathererNode& node)
{
    QzAssertInitializedFlexRayDll();
    GatherEvent(VFrErrorAccessor(*this), node);
}

HRESULT VFrError::GetCountOfEvents(uint64_t& count) const
{
    return GetGatheredEventCount(VFrErrorAccessor(*this), count);
}

VBool VFrError::GetDisplayAttributes(VTraceDisplayAttributes& attributes) const
{
    return SetDisplayAttributes(*this, TraceStyle::kError, VTNHLSystemFr::kErrorEvent, attributes);
}

void VFrError::GetDetailViewContent(ITraceDetailViewContent& content) const
{
    AddEventGroup(content, "FlexRay Error");
}

VBool VFrError::GetItem(TraceColumn column, VTraceControlLineItem& item) const
{
    switch (column)
    {
    // These columns get an empty text, whereas a column that GetCommonItem does not list gets no
    // item.
    case TraceColumn::kDirection:
    case TraceColumn::kFrameState:
        return item.SetText("");
    case TraceColumn::kData:
        return item.SetText(GetErrorText());
    case TraceColumn::kEventKind:
        return item.SetText("Error");
    case TraceColumn::kCycle:
        return SetCycleItem(GetMsg().mCycle, item);
    default:
        return GetCommonItem(column, item);
    }
}

void VFrError::CoerceToString(std::span<char> buffer, PrintMode, NumberBase base, int64_t timeNS, bool) const
{
    const VIFrError::VCtrlData& error = GetCtrlData();
    VTraceString text = PrepareBuff(buffer);
    AppendLineStart(text, timeNS, "EE ", GetMsg());
    // The controller type is printed in decimal whatever base was asked for; only the code and the
    // three details follow the base.
    AppendFields(text, NumberBase::kDecimal, {error.mCtrlType});
    AppendFields(text, base, {error.mCode, error.mDetail, error.mDetail2, error.mDetail3});
}
