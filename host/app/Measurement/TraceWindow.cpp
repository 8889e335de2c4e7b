#include "app/Measurement/TraceWindow.h"

#include "QzFrameworks/Trace/TraceLineItem.h"
#include "QzUtils/Format.h"
#include "app/Terminal.h"

namespace
{
struct TColumn
{
    TraceColumn mId;
    const char* mTitle;
    /// Negative for a column that is aligned to the left.
    int mWidth;
};

constexpr TColumn kColumns[] = {
    {TraceColumn::kTime, "Time [s]", 11},
    {TraceColumn::kChannel, "Channel", -8},
    {TraceColumn::kCycle, "Cycle", 5},
    {TraceColumn::kId, "Slot", -11},
    {TraceColumn::kEventKind, "Kind", -11},
    {TraceColumn::kName, "Name", -24},
    {TraceColumn::kSenderNodes, "Sender", -12},
    {TraceColumn::kSegment, "Segment", -7},
    {TraceColumn::kDirection, "Dir", -3},
    {TraceColumn::kLength, "Len", 3},
    {TraceColumn::kData, "Data", 0},
};

template <class CellText>
std::string MakeLine(CellText textOf)
{
    std::string line;
    for (const TColumn& column : kColumns)
        line += Sprintf("%*s ", column.mWidth, textOf(column));
    return line;
}

/// Slots and counts are read in decimal, payloads in hexadecimal.
std::string TextOf(const VTraceControlLineItem& item)
{
    if (item.mValue.GetType() != VVariant::kByteArray)
        return item.ToString();
    std::string text;
    for (const uint8_t byte : item.mValue.GetByteArray())
        text += Sprintf("%s%02X", text.empty() ? "" : " ", byte);
    return text;
}
} // namespace

VTraceWindow::VTraceWindow(VTerminal& terminal, bool showSublines)
    : VRNFinalbox(0, "Trace"), mTerminal(terminal), mbShowSublines(showSublines)
{
}

void VTraceWindow::MainDispatcher(VGeneralEvent* event)
{
    if (event->GetEventType() == kMeasurementStartEvent)
        mTerminal.PrintLine(MakeLine([](const TColumn& column) { return column.mTitle; }));
    else
        event->TraceBoxAction(*this);
}

void VTraceWindow::AddEvent(VGeneralEvent& event)
{
    if (!event.ShallBeShown(*this))
        return;
    mTerminal.PrintLine(MakeLine(
        [&](const TColumn& column)
        {
            VTraceControlLineItem item;
            return event.GetItem(column.mId, item) ? TextOf(item) : std::string();
        }));
    if (mbShowSublines)
        PrintSublines(event);
}

void VTraceWindow::PrintSublines(const VGeneralEvent& event)
{
    const uint32_t count = event.GetSublineCount(0);
    for (uint32_t index = 0; index < count; ++index)
    {
        const VTraceSublineInfo subline{.mPath = {index}};
        const auto textOf = [&](SublineColumn column)
        {
            VTraceControlLineItem item;
            return event.SublineGetItem(subline, column, item) ? TextOf(item) : std::string();
        };
        mTerminal.PrintLine(Sprintf("%52s %-32s %s %s", "|", textOf(SublineColumn::kName),
                                    textOf(SublineColumn::kValue), textOf(SublineColumn::kUnit)));
    }
}
