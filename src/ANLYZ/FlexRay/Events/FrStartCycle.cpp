/*
 * Presents the start of a FlexRay cycle as a trace line with sublines, as a log line and as a
 * block of text. Subline 0 shows the NM vector, and the ones below it are driven by
 * kCorrectionValues, which AppendEventText also walks, so names and order agree in both. The
 * action methods pass the event on to the trace, the signal gatherer and the windows. The data
 * shown is read from the event's record through GetMsg and GetCtrlData.
 */
#include "ANLYZ/FlexRay/Events/FrStartCycle.h"

#include "ANLYZ/FlexRay/Events/FrEventSupport.h"
#include "ANLYZ/FlexRay/Events/TraceTexts.h"
#include "QzFrameworks/Events/EventConsumers.h"
#include "QzFrameworks/Trace/TraceRuntime.h"
#include "QzUtils/Format.h"

namespace
{
using TCtrlData = VIFrStartCycle::VCtrlData;

struct TCorrectionValue
{
    // Gives 0 when the record has no correction values, so callers need no check of their own
    // before reading a field.
    int32_t Get(const TCtrlData& data) const { return data.HasCorrectionValues() ? data.*mField : 0; }

    const char* mName;
    const char* mUnit; ///< null for none
    int32_t TCtrlData::* mField;
};

/// The sublines below the NM vector.
constexpr TCorrectionValue kCorrectionValues[] = {
    {"Offset correction", "Microticks", &TCtrlData::mOffsetCorrection},
    {"Rate correction", "Microticks", &TCtrlData::mRateCorrection},
    {"Correction failed counter", nullptr, &TCtrlData::mCorrectionFailedCounter},
    {"Passive to active counter", nullptr, &TCtrlData::mPassiveToActiveCounter},
};

VBool GetNmVectorItem(std::span<const uint8_t> nmVector, SublineColumn column, VTraceControlLineItem& item)
{
    if (column == SublineColumn::kName)
        return item.SetText("NM Vector");
    if (column == SublineColumn::kValue)
        return nmVector.empty() ? item.SetText("not configured") : item.SetBytes(nmVector);
    return kFalse;
}

/// One number for each byte that the record claims to have, which may be any number.
void AppendNmBytes(VTraceString& text, const VFrStartCycle& event, const char* format)
{
    // A negative length gives no pass, and a huge one ends once the text is full. GetDataByte
    // returns 0 beyond the stored array, so a claimed length of 14 prints the 12 stored bytes and
    // two zeros.
    for (int32_t index = 0; index < event.GetMsg().mNmVectorLength && !text.IsFull(); ++index)
        text << Sprintf(format, event.GetDataByte(static_cast<size_t>(index)));
}
} // namespace

VFrStartCycle::VFrStartCycle() : VFrEventBase(0)
{
    // The base class starts without a record, so one has to be adopted here before GetMsg can be
    // used.
    AdoptRecord(NSystemBuffer::MakeInEventMemory<VIFrStartCycle>());
}

VEventClone VFrStartCycle::DoClone() const
{
    return CloneIntoOneBlock(*this);
}

VBool VFrStartCycle::UniqEq(const VGeneralEvent& other) const
{
    // The cycle number is not compared: the starts of cycles 5 and 6 on one channel count as
    // equal.
    return IsSameTypeAndChannel(*this, other);
}

void VFrStartCycle::TraceBoxAction(ITraceRuntime& runtime)
{
    runtime.AddEvent(*this);
}

void VFrStartCycle::GatherAction(ISignalGathererNode& node)
{
    GatherEvent(VFrStartCycleAccessor(*this), node);
}

HRESULT VFrStartCycle::GetCountOfEvents(uint64_t& count) const
{
    return GetGatheredEventCount(VFrStartCycleAccessor(*this), count);
}

VBool VFrStartCycle::GetDisplayAttributes(VTraceDisplayAttributes& attributes) const
{
    return SetDisplayAttributes(*this, TraceStyle::kStartCycle, VTNHLSystemFr::kStartCycleEvent, attributes);
}

void VFrStartCycle::GetDetailViewContent(ITraceDetailViewContent& content) const
{
    AddEventGroup(content, "Cycle Start");
}

void VFrStartCycle::DataWinAction(IEventBox* box)
{
    // A null box is ignored here, and GraphWinAction relies on that when it forwards its box
    // unchecked.
    if (box)
        box->Enter(*this);
}

void VFrStartCycle::GraphWinAction(IEventBox* box)
{
    DataWinAction(box);
}

bool VFrStartCycle::SignalObjectAction(std::span<const uint8_t>& data) const
{
    // Hands out a view and not a copy, so the span must not be used after the memory behind it is
    // gone. An empty vector is reported as success too.
    data = GetMsg().GetNmVector();
    return true;
}

VBool VFrStartCycle::GetItem(TraceColumn column, VTraceControlLineItem& item) const
{
    switch (column)
    {
    case TraceColumn::kDirection:
        // The cell stays blank although the record has a direction, which CoerceToString does
        // write.
        return item.SetText("");
    case TraceColumn::kDataText:
        item.mFlags |= VTraceControlLineItem::kBytesAsText;
        [[fallthrough]];
    case TraceColumn::kData:
        return item.SetBytes(GetMsg().GetNmVector());
    case TraceColumn::kEventKind:
        return item.SetText("Cycle Start");
    case TraceColumn::kCycle:
        return item.SetCount(GetMsg().mCycle);
    default:
        return GetCommonItem(column, item);
    }
}

uint32_t VFrStartCycle::GetSublineCount(int32_t) const
{
    // The NM vector line is there even without a vector, so the count is 1, or 1 + 4 = 5 with
    // correction values.
    return 1 + (GetCtrlData().HasCorrectionValues() ? std::size(kCorrectionValues) : 0);
}

SublineLayout VFrStartCycle::SublineGetLayout(const VTraceSublineInfo& info) const
{
    return GetSublineIndex(info) == 0 ? SublineLayout::kNmVector : SublineLayout::kValueWithUnit;
}

VBool VFrStartCycle::SublineGetItem(const VTraceSublineInfo& info, SublineColumn column,
                                    VTraceControlLineItem& item) const
{
    const uint32_t index = GetSublineIndex(info);
    if (index == 0)
        return GetNmVectorItem(GetMsg().GetNmVector(), column, item);
    // Index 0 is the NM vector, so the table is reached with 1 to 4: index 4 reads entry 3, and 5
    // is refused. The limit is the table size, not GetSublineCount, so without correction values
    // these indexes yield 0.
    if (index > std::size(kCorrectionValues))
        return kFalse;

    const TCorrectionValue& value = kCorrectionValues[index - 1];
    switch (column)
    {
    case SublineColumn::kName:
        return item.SetText(value.mName);
    case SublineColumn::kValue:
        item.mValue.SetLongLong(value.Get(GetCtrlData()));
        return kTrue;
    case SublineColumn::kUnit:
        // The null test comes first, so a counter without a unit returns false and leaves the item
        // alone.
        return value.mUnit && item.SetText(value.mUnit);
    }
    return kFalse;
}

void VFrStartCycle::CoerceToString(std::span<char> buffer, PrintMode, NumberBase base, int64_t timeNS, bool) const
{
    const VIFrStartCycle& msg = GetMsg();
    const TCtrlData& data = msg.mCtrlData;
    VTraceString text = PrepareBuff(buffer);
    AppendLineStart(text, timeNS, "SCE ", msg);
    text << " " << GetNumberText(msg.mCycle, base) << " " << GetDirectionText(msg.mCycleDirection);
    AppendFields(text, NumberBase::kDecimal, {data.mCtrlType});
    // Rate comes before offset here, the reverse of the sublines. The fields are written as
    // stored, whether or not the record has correction values, and a negative value goes out
    // unsigned: -1 becomes 4294967295.
    for (const int32_t value :
         {data.mRateCorrection, data.mOffsetCorrection, data.mCorrectionFailedCounter, data.mPassiveToActiveCounter})
        AppendFields(text, base, {static_cast<uint32_t>(value)});
    AppendFields(text, base, {data.mExtraWord});
    text << " NM_Vector: " << GetNumberText(static_cast<uint32_t>(msg.mNmVectorLength), base) << " ";
    AppendNmBytes(text, *this, IsHex(base) ? "%x " : "%u ");
}

void VFrStartCycle::AppendEventText(std::span<char> buffer, PrintMode, NumberBase base) const
{
    const VIFrStartCycle& msg = GetMsg();
    const bool hex = IsHex(base);
    VTraceString text(GetTextBlockBuffer(buffer));
    text << "\nChannel  : " << gFlexRayShortName << " AB";
    // Cycle 5 is written as "05" in hexadecimal and "005" in decimal.
    text << "\nCycle    : " << Sprintf(hex ? "%2.2x" : "%3.3u", msg.mCycle);
    text << "\nNM Vector length: " << GetNumberText(static_cast<uint32_t>(msg.mNmVectorLength), base);
    text << "\nNM Vector       :" << (msg.mNmVectorLength == 0 ? " not configured" : "");
    // Here the blank precedes the number: byte 10 becomes " 0a" or " 010".
    AppendNmBytes(text, *this, hex ? "%3.2x" : "%4.3u");
    text << "\n";
    // Get supplies 0 for missing values, so the block has the same four lines for any record.
    for (const TCorrectionValue& value : kCorrectionValues)
        text << Sprintf(hex ? "\n%-26s:%x" : "\n%-26s:%d", value.mName, value.Get(msg.mCtrlData));
}
