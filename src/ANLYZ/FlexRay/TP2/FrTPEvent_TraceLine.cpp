/*
 * Supplies the trace's columns and sublines for TP events. While mbShowAsFrame is set, the frame
 * class answers, except for an atom's name. Otherwise the values come from the observer's event,
 * some as numbers or bytes and some as ready text, and columns that the event has nothing for go
 * to the frame class. An atom looks at its own few columns first and leaves the others to
 * VFrTPEventBase.
 */
#include "ANLYZ/FlexRay/FlexRayAnlyzConfig.h"
#include "ANLYZ/FlexRay/TP2/FrTPEvent.h"
#include "QzFrameworks/Trace/TraceLineItem.h"
#include "QzFrameworks/Trace/TraceString.h"
#include "QzUtils/Text.h"

#include <algorithm>

using FlexRayTP2Obs::EventKind;
using FlexRayTP2Obs::TextItem;

namespace
{
constexpr size_t kTextBufferSize = 1024;

uint16_t GetAddress(const FlexRayTP2Obs::IEvent& event, bool source)
{
    const FlexRayTP2Obs::TAddress& address = event.GetAddress();
    // With first 0x10 and second 0x20, and the first being the source, asking for the source gives
    // 0x10 and asking for the target 0x20. If the first is not the source, both answers swap.
    return source == event.IsFirstAddressSource() ? address.mFirst : address.mSecond;
}

/// Takes "name: value" apart. A text without a colon is all name.
VBool SetSublineItem(std::string_view text, SublineColumn column, VTraceControlLineItem& item)
{
    const size_t colon = text.find(':');
    // The value column then succeeds without touching the item.
    if (colon == std::string_view::npos)
        return column == SublineColumn::kName ? item.SetText(text) : kTrue;

    if (column == SublineColumn::kName)
    {
        const std::string_view name = text.substr(0, colon);
        // Drops blanks before the colon: "Length : 8" gives "Length". If there are only blanks,
        // npos + 1 wraps to 0 and the name is empty.
        return item.SetText(name.substr(0, name.find_last_not_of(' ') + 1));
    }
    // Skips the blanks after the first colon, so "Length : 8" gives "8" and "Time: 12:30" gives
    // "12:30". With nothing behind the colon the search yields npos, which the minimum turns into
    // the text's size; substr would throw on npos.
    return item.SetText(text.substr(std::min(text.find_first_not_of(' ', colon + 1), text.size())));
}
} // namespace

VBool VFrTPEventBase::GetItem(TraceColumn column, VTraceControlLineItem& item) const
{
    if (mbShowAsFrame)
        return VFrReceiveMsgBase::GetItem(column, item);

    const FlexRayTP2Obs::IEvent& event = GetTPEvent();
    switch (column)
    {
    case TraceColumn::kData:
    case TraceColumn::kDataText:
        // The configured limit caps the number of bytes shown.
        return item.SetBytes(event.GetData(static_cast<size_t>(GetFlexRayAnlyzConfigInstance().MaxPayloadByteTrace)));
    case TraceColumn::kEventKind:
        return GetTextItem(TextItem::kKind, column, item);
    case TraceColumn::kCycle:
        return GetTextItem(TextItem::kDetail, column, item);
    case TraceColumn::kName:
    case TraceColumn::kFrameState:
    case TraceColumn::kFrameStateBits:
    case TraceColumn::kSegment:
    case TraceColumn::kSync:
    case TraceColumn::kNM:
    case TraceColumn::kHeaderCrc:
    case TraceColumn::kFrameCrc:
    case TraceColumn::kStartup:
    case TraceColumn::kUpdateBit:
    case TraceColumn::kReservedBit:
        // Blank on purpose of the switch: falling through to the frame class would show values of
        // the carrying frame beside a whole message.
        return item.SetText("");
    case TraceColumn::kSourceAddress:
    case TraceColumn::kTargetAddress:
        return item.SetInteger(GetAddress(event, column == TraceColumn::kSourceAddress));
    case TraceColumn::kLength:
        // A single frame leaves the switch and shows the length of its frame; other kinds show the
        // length of the event. The id below is split the same way, with no item for the other
        // kinds.
        if (event.GetKind() != EventKind::kFrame)
            return item.SetCount(event.GetLength());
        break;
    case TraceColumn::kId:
        if (event.GetKind() != EventKind::kFrame)
            return item.SetNoItem();
        break;
    default:
        break;
    }
    return VFrReceiveMsgBase::GetItem(column, item);
}

VBool VFrTPAtom::GetItem(TraceColumn column, VTraceControlLineItem& item) const
{
    // Stands before the test of mbShowAsFrame, so an atom has the same name in both forms, with a
    // fixed text when no frame name is found.
    if (column == TraceColumn::kName)
    {
        VTraceCellString name;
        return item.SetText(GetFrameName(GetDbObject(), name, false) ? name.View() : "<FlexRay TP>");
    }

    if (!mbShowAsFrame)
    {
        if (column == TraceColumn::kData || column == TraceColumn::kDataText)
            return GetTextItem(TextItem::kFrameContent, column, item);
        if (column == TraceColumn::kSegment && GetTPEvent().GetKind() == EventKind::kFrame)
        {
            // Without a value the call goes on to the base class, which leaves this column blank.
            if (const std::optional<uint8_t> value = GetTPEvent().GetSegmentValue())
                return item.SetInteger(*value);
        }
    }
    return VFrTPEventBase::GetItem(column, item);
}

VBool VFrTPEventBase::GetTextItem(TextItem text, TraceColumn column, VTraceControlLineItem& item) const
{
    char buffer[kTextBufferSize] = {};
    // Only a negative result means that there is no text. A result of 0 still counts as text and
    // gives an empty cell.
    if (GetTPEvent().GetText(text, gIsHex, buffer) < 0)
        return VFrReceiveMsgBase::GetItem(column, item);
    return item.SetText(TextOf(buffer));
}

bool VFrTPEventBase::ColumnSupportsByteColoring(TraceColumn column) const
{
    return mbShowAsFrame ? VFrReceiveMsgBase::ColumnSupportsByteColoring(column) : column == TraceColumn::kData;
}

VBool VFrTPEventBase::HasSublines(int32_t level) const
{
    return mbShowAsFrame ? VFrReceiveMsgBase::HasSublines(level) : GetSublineCount(level) > 0;
}

uint32_t VFrTPEventBase::GetSublineCount(int32_t level) const
{
    return mbShowAsFrame ? VFrReceiveMsgBase::GetSublineCount(level) : GetTPEvent().GetSublineCount(level);
}

SublineLayout VFrTPEventBase::SublineGetLayout(const VTraceSublineInfo& info) const
{
    return mbShowAsFrame ? VFrReceiveMsgBase::SublineGetLayout(info) : SublineLayout::kText;
}

VBool VFrTPEventBase::SublineGetItem(const VTraceSublineInfo& info, SublineColumn column,
                                     VTraceControlLineItem& item) const
{
    if (mbShowAsFrame)
        return VFrReceiveMsgBase::SublineGetItem(info, column, item);
    // Text sublines have no columns after kValue, and the first element of the path is needed
    // below to pick the subline.
    if (info.mPath.empty() || column > SublineColumn::kValue)
        return kFalse;

    char buffer[kTextBufferSize] = {};
    // Unlike in GetTextItem, an empty text counts as none here.
    if (GetTPEvent().GetSublineText(info.mPath.front(), gIsHex, buffer) <= 0)
        return kFalse;
    return SetSublineItem(TextOf(buffer), column, item);
}
