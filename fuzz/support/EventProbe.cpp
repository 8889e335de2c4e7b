/*
 * Puts an event through its display, text and logging calls and throws the answers away.
 * ProbeEvent starts with the event itself and goes on with a clone, while one sink takes in what
 * both hand out. The helpers see the event as const and put results into local items and buffers.
 * Configuration events that the calls return belong to the probe, which deletes them at once.
 */
#include "support/EventProbe.h"

#include "ANLYZ/FlexRay/Events/FrReceiveMsg.h"
#include "ANLYZ/FlexRay/TraceFilter/FlexRayTraceEventFilter.h"
#include "Ostrec/LogWriter.h"
#include "QzFrameworks/ConfigEvents/VConfigEvent.h"
#include "QzFrameworks/Database/VSymbolListItem.h"
#include "QzFrameworks/Events/VGeneralEvent.h"
#include "QzFrameworks/Trace/DetailViewContent.h"
#include "QzFrameworks/Trace/TraceLineItem.h"
#include "QzFrameworks/Trace/TraceRuntime.h"

namespace
{
// The loop in ProbeColumns includes this column, so a column added behind it needs a change here.
constexpr TraceColumn kLastColumn = TraceColumn::kComment;
constexpr SignalSortCriterion kSortCriteria[] = {SignalSortCriterion::kDatabaseOrder, SignalSortCriterion::kByName,
                                                 SignalSortCriterion::kByPosition};

/// Copies what it is handed, so that the sanitizer sees every byte read.
class VSink final : public ITraceDetailViewContent,
                    public ITraceDetailViewGroup,
                    public ITraceRuntime,
                    public IQRLogWriter
{
public:
    // Returns the sink itself as the new group, so rows of nested groups end up in the same place.
    ITraceDetailViewGroup& AddGroup(std::string_view title, std::string_view summary, bool) override
    {
        AddRow(title, summary);
        return *this;
    }
    // Both texts are copied in full, but only the latest row is kept, because assign replaces the
    // one before.
    void AddRow(std::string_view label, std::string_view text) override { mBytes.assign(label).append(text); }
    void AddDataRow(std::string_view label, std::span<const uint8_t> bytes) override
    {
        // The length is passed along with the pointer, so zero bytes in the data are copied like
        // any others.
        AddRow(label, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    }

    HRESULT GetEventFilter(TraceFilterId, VEventFilter*& filter) override
    {
        // Static, so the pointer handed out stays valid after this sink is gone; all sinks share
        // the one filter.
        static VFlexRayTraceEventFilter sFilter;
        filter = &sFilter;
        return S_OK;
    }
    // The sink also acts as the runtime here, so a request for a filter comes back to
    // GetEventFilter above.
    void AddEvent(VGeneralEvent& event) override { event.ShallBeShown(*this); }

    bool Write(std::span<const std::byte> object) override
    {
        mBytes.assign(reinterpret_cast<const char*>(object.data()), object.size());
        return true;
    }

private:
    std::string mBytes;
};

void ProbeColumns(const VGeneralEvent& event)
{
    for (int32_t column = 0; column <= static_cast<int32_t>(kLastColumn); ++column)
    {
        VTraceControlLineItem item;
        if (event.GetItem(TraceColumn{column}, item))
            item.ToString();
    }
    VTraceDisplayAttributes attributes;
    event.GetDisplayAttributes(attributes);
}

// The path must not be empty, because its first element is used as the signal's index.
void ProbeSubline(const VGeneralEvent& event, VTraceSublineInfo subline)
{
    for (const SublineColumn column : {SublineColumn::kName, SublineColumn::kValue, SublineColumn::kUnit})
    {
        VTraceControlLineItem item;
        if (event.SublineGetItem(subline, column, item))
            item.ToString();
    }
    event.SublineGetLayout(subline);
    event.SublineGetSublineCount(subline);

    VTraceDisplayAttributes attributes;
    event.SublineGetDisplayAttributes(subline, attributes);
    std::set<uint32_t> bytes;
    event.GetDataHighlightingInformation({subline.mPath}, subline.mSortCriterion, bytes);
    VSymbolListItem symbol;
    event.GetSymbolicSignal(subline.mPath.front(), subline.mSortCriterion, symbol);
    std::string name;
    event.SublineGetName(subline, name);
    double value = 0;
    event.SublineGetPhysicalValue(subline, value);
    // The caller owns the returned object; deleting null does nothing.
    delete event.GetConfigEvent(subline);
}

void ProbeSublines(const VGeneralEvent& event)
{
    // One more than there are: a window may ask for a line that an earlier event had.
    const uint32_t count = event.HasSublines(0) ? event.GetSublineCount(0) : 0;
    // With two sublines the indices are 0, 1 and 2, each with another sort criterion; index 3
    // would start again with the first. Without sublines, index 0 is still asked for once.
    for (uint32_t index = 0; index <= count; ++index)
        ProbeSubline(event, {.mPath = {index}, .mSortCriterion = kSortCriteria[index % std::size(kSortCriteria)]});
}

void ProbeTexts(const VGeneralEvent& event)
{
    char wideBuffer[2048];
    event.CoerceToString(wideBuffer, PrintMode::kDefault, NumberBase::kDecimal, event.GetMsgTimeNS(), true);
    // A second, much smaller buffer, so that a text which fits the first can still meet the limit
    // of this one.
    char narrowBuffer[40];
    event.CoerceToString(narrowBuffer, PrintMode::kDefault, NumberBase::kHex, event.GetMsgTimeNS(), false);
    // The cast gives null for events of other classes, which have no frame to append.
    if (const auto* frame = dynamic_cast<const VFrReceiveMsgBase*>(&event))
        frame->AppendFrame(wideBuffer, PrintMode::kDefault, NumberBase::kHex, true);
}
} // namespace

void ProbeEvent(VGeneralEvent& event)
{
    VSink sink;
    event.TraceBoxAction(sink);
    event.LogToQRF(&sink);

    // A window keeps the clone, whose record ends with its last byte of payload.
    const VEventClone clone = event.DoClone();
    // Without a clone the probe ends here, since the steps below all work on it.
    if (!clone)
        return;
    ProbeColumns(*clone);
    ProbeSublines(*clone);
    ProbeTexts(*clone);
    clone->GetDetailViewContent(sink);
    clone->LogToQRF(&sink);
    clone->Hash();
    // Compares the clone with the event it was made from.
    clone->UniqEq(event);
    VSymbolListItem symbol;
    clone->GetSymbolicEvent(symbol);
    delete clone->GetConfigEvent();
}
