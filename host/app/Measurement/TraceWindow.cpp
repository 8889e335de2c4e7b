/*
 * Prints the measurement as a table of text. The start event prints the titles; any other event is
 * handed this window through TraceBoxAction, and AddEvent prints what reaches it, if it is to be
 * shown. Titles, cells and sublines are each built in mLine, so one line must be printed before
 * the next is begun.
 */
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

// Titles and cells both go by this table, so they stay in line. The last column needs no width, as
// nothing follows it.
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

// The five columns before the name take 46 characters and 5 blanks, so the bar, at the right end
// of 52, stands under the first letter of the name. It has to move with their widths.
constexpr int kSublineIndent = 52;
constexpr int kSublineNameWidth = -32;

/// Slots and counts are read in decimal, payloads in hexadecimal.
void AppendText(std::string& text, const VTraceControlLineItem& item)
{
    if (item.mValue.GetType() == VVariant::kByteArray)
        AppendHexBytes(text, item.mValue.GetByteArray());
    else
        item.AppendTo(text);
}

/// Appends a cell from the trace line's item, unless the event leaves the cell empty.
template <class GetItem>
void AppendCell(std::string& line, int width, GetItem getItem)
{
    const size_t start = line.size();
    VTraceControlLineItem item;
    if (getItem(item))
        AppendText(line, item);
    // An empty cell is padded too, which keeps the later columns in place.
    PadFrom(line, start, width);
}
} // namespace

VTraceWindow::VTraceWindow(VTerminal& terminal, bool showSublines)
    : VRNFinalbox(0, "Trace"), mTerminal(terminal), mbShowSublines(showSublines)
{
}

void VTraceWindow::MainDispatcher(VGeneralEvent* event)
{
    if (event->GetEventType() != kMeasurementStartEvent)
    {
        event->TraceBoxAction(*this);
        return;
    }
    mLine.clear();
    for (const TColumn& column : kColumns)
        AppendPadded(mLine, column.mTitle, column.mWidth) += ' ';
    mTerminal.PrintLine(mLine);
}

void VTraceWindow::AddEvent(VGeneralEvent& event)
{
    if (!event.ShallBeShown(*this))
        return;
    mLine.clear();
    for (const TColumn& column : kColumns)
    {
        AppendCell(mLine, column.mWidth, [&](VTraceControlLineItem& item) { return event.GetItem(column.mId, item); });
        mLine += ' ';
    }
    mTerminal.PrintLine(mLine);
    if (mbShowSublines)
        PrintSublines(event);
}

void VTraceWindow::PrintSublines(const VGeneralEvent& event)
{
    const uint32_t count = event.GetSublineCount(0);
    // A path of one step: only the sublines directly below the event are printed.
    VTraceSublineInfo subline{.mPath = {0}};
    for (uint32_t index = 0; index < count; ++index)
    {
        subline.mPath.front() = index;
        const auto appendCell = [&](SublineColumn column, int width)
        {
            AppendCell(mLine, width,
                       [&](VTraceControlLineItem& item) { return event.SublineGetItem(subline, column, item); });
        };
        mLine.clear();
        AppendPadded(mLine, "|", kSublineIndent);
        mLine += ' ';
        appendCell(SublineColumn::kName, kSublineNameWidth);
        mLine += ' ';
        appendCell(SublineColumn::kValue, 0);
        mLine += ' ';
        appendCell(SublineColumn::kUnit, 0);
        mTerminal.PrintLine(mLine);
    }
}
