/*
 * Builds two views of a frame or PDU event: groups of rows for the detail view, and a block of
 * text in two columns. Both take their rows from GetEventRows and GetDatabaseRows and cut the data
 * with GetDataRow, so a change there shows in both. The database object decides the layout: if it
 * is a PDU, the PDU rows are used, otherwise the frame rows, even when there is no object at all.
 * The text is appended strictly from top to bottom, so the order of the Append calls is the order
 * on the page.
 */
#include "ANLYZ/FlexRay/Events/FrReceiveMsg.h"
#include "ANLYZ/FlexRay/Events/FrameSublines.h"
#include "ANLYZ/FlexRay/Events/TraceTexts.h"
#include "QzFrameworks/Trace/DetailViewContent.h"
#include "QzUtils/Format.h"
#include "VERudIvaUtils/DbLibUtils.h"

#include <algorithm>

// The detail view and the frame text show the same rows.
namespace
{
using VERudIva::IFrameOrPDU;

struct TRow
{
    // A view, so the label must outlive the row; the labels here are string literals.
    std::string_view mLabel;
    std::string mValue;
};
using TRows = std::vector<TRow>;

/// The rows that follow the channel.
TRows GetEventRows(const VFrReceiveMsgBase& event, bool asPdu)
{
    const VIFrReceiveMsg& msg = event.GetMsg();
    const TRow cycle{"Cycle", std::to_string(msg.mCycle)};
    const TRow length{"Length (Byte)", std::to_string(msg.mByteCount)};
    // A PDU shows the slot of the frame that carried it, whereas a frame shows its own message ID
    // below.
    if (asPdu)
        return {{"Slot", std::to_string(msg.mCarrierSlot)}, cycle, length};

    TRows rows = {
        {"Slot", std::to_string(msg.mMessageId)},           cycle,  {"SUPFI", std::to_string(event.GetStartUpFlag())},
        {"SYNC", std::to_string(event.GetSyncFlag())},      length, {"Header CRC", std::to_string(msg.mHeaderCrc)},
        {"Frame CRC", std::to_string(event.GetFrameCRC())},
    };
    if (event.GetErrorFlag())
    {
        VTraceCellString state;
        event.GetLongFrameStateString(state);
        // The result of GetLongFrameStateString is not checked: when it appends nothing, the row
        // stays, with a blank value.
        rows.push_back({"Error(s)", state.IsEmpty() ? " " : std::string(state.View())});
    }
    return rows;
}

/// Without an object, the rows of a frame with blank values.
TRows GetDatabaseRows(const IFrameOrPDU* dbObject, std::string_view commentLabel)
{
    const VERudIva::IFlexRayFrame* frame = AsDbFrame(dbObject);
    const VERudIva::IDBNetwork* network = dbObject ? dbObject->GetNetwork() : nullptr;

    TRows rows = {
        {"Name", dbObject ? dbObject->GetName() : " "},
        {"Type", dbObject ? std::string(GetServiceKindText(dbObject)) : " "},
        {"Cluster", network ? network->GetName() : " "},
    };
    // Also true without an object, which is how the blank frame rows come about: 8 rows for a
    // frame or no object, 5 for a PDU.
    if (!AsDbPdu(dbObject))
    {
        rows.push_back({"Slot", frame ? GetSlotListText(*frame) : " "});
        rows.push_back({"Base Cycle", frame ? std::to_string(frame->GetBaseCycle()) : " "});
        rows.push_back({"Cycle Rep.", frame ? std::to_string(frame->GetCycleRepetition()) : " "});
    }
    rows.push_back({"Long Name", dbObject ? dbObject->GetLongName() : " "});
    rows.push_back({commentLabel, dbObject ? dbObject->GetComment() : " "});
    return rows;
}

/// The frames of a PDU, or the PDUs of a frame.
std::vector<std::string_view> GetRelatedNames(const IFrameOrPDU* dbObject)
{
    std::vector<std::string_view> names;
    if (!dbObject)
        return names;
    // A placement links one PDU with one frame, so the name is taken from the opposite end of the
    // link.
    for (const VERudIva::TPduPlacement& placement : dbObject->GetPlacements())
        names.push_back(AsDbPdu(dbObject) ? placement.mFrame->GetName() : placement.mPdu->GetName());
    return names;
}

// Each row starts at a round offset in its own base: the second row is labelled 010 in both,
// meaning byte 16 in hex and byte 10 in decimal.
constexpr size_t GetBytesPerRow(bool hex)
{
    return hex ? 16 : 10;
}

/// Empty behind the data.
std::span<const uint8_t> GetDataRow(std::span<const uint8_t> data, size_t offset, bool hex)
{
    // subspan must not start beyond the end, and AppendDataRows asks for such rows when names
    // outnumber data rows. For 20 bytes in hex, offsets 0, 16 and 32 give 16, 4 and 0 bytes.
    const std::span<const uint8_t> rest = data.subspan(std::min(offset, data.size()));
    return rest.first(std::min(rest.size(), GetBytesPerRow(hex)));
}

void AddRows(ITraceDetailViewGroup& group, const TRows& rows)
{
    for (const TRow& row : rows)
        group.AddRow(row.mLabel, row.mValue);
}

/// Where the right column of the frame text begins.
constexpr int GetLeftColumnWidth(bool hex)
{
    // Must exceed the widest data row: 5 characters of offset and 4 per byte make 69 in hex and 45
    // in decimal.
    return hex ? 79 : 49;
}

void AppendColumns(VTraceString& text, bool hex, std::string_view left, std::string_view right)
{
    // Pads but does not cut: a left text longer than the column pushes the right one along.
    text << Sprintf("%-*s", GetLeftColumnWidth(hex), left) << right;
}

void AppendSettings(VTraceString& text, bool hex, const TRows& left, const TRows& right)
{
    // The left rows set the number of lines, so surplus right rows would be dropped. With the time
    // and channel that AppendFrame adds, a frame has at least 9 left rows against 8, and a PDU
    // exactly 5 against 5. Another database row for PDUs therefore needs another event row, or it
    // appears only in the detail view.
    for (size_t index = 0; index < left.size(); ++index)
    {
        text << "\n";
        AppendColumns(text, hex, Sprintf("%-14s: %s", left[index].mLabel, left[index].mValue),
                      index < right.size() ? Sprintf("%-12s: %s", right[index].mLabel, right[index].mValue) : "  ");
    }
}

void AppendDataHeader(VTraceString& text, bool hex, const IFrameOrPDU* dbObject)
{
    // The digits stand above the last digit of each byte that AppendDataRows prints, so both
    // formats must change together.
    const std::string_view columns = hex ? "       0   1   2   3   4   5   6   7   8   9   A   B   C   D   E   F"
                                         : "       0   1   2   3   4   5   6   7   8   9";
    const std::string rule(columns.size(), '-');
    text << "\n\n";
    if (!dbObject)
    {
        text << "Data:\n\n" << columns << "\n" << rule << "\n";
        return;
    }

    const char* listTitle = AsDbPdu(dbObject) ? "Frames" : "PDUs";
    // A PDU gets its list title even without placements, a frame only when it has PDUs.
    const bool hasList = AsDbPdu(dbObject) || !dbObject->GetPlacements().empty();
    // The right column holds just the line breaks here.
    AppendColumns(text, hex, "Data:", "\n\n");
    AppendColumns(text, hex, columns, hasList ? listTitle : "");
    text << "\n";
    AppendColumns(text, hex, rule, hasList ? "-------------------------------------------\n" : "\n");
}

void AppendDataRows(VTraceString& text, bool hex, std::span<const uint8_t> data,
                    std::span<const std::string_view> names)
{
    // Runs until both data and names are used up. In hex, 8 bytes and 3 names give 3 lines, the
    // last two with an empty left column; 40 bytes and 1 name also give 3, with the name on the
    // first.
    for (size_t row = 0, offset = 0; offset < data.size() || row < names.size(); ++row, offset += GetBytesPerRow(hex))
    {
        std::string bytes = offset < data.size() ? Sprintf(hex ? "%03X: " : "%03u: ", offset) : "";
        for (const uint8_t byte : GetDataRow(data, offset, hex))
            bytes += Sprintf(hex ? "%03X " : "%03u ", byte);

        // Padding is added only when a name follows.
        if (row < names.size())
            AppendColumns(text, hex, bytes, names[row]);
        else
            text << bytes;
        text << "\n";
    }
}

void AppendSignalNames(VTraceString& text, const TSignalSource& source)
{
    for (const VERudIva::IDBSignal* signal : source.mObject->GetSignals())
    {
        // Signals that are not active for this data are left out.
        if (signal->IsActive(source.mData))
            text << "\n" << signal->GetName();
    }
}

void AppendSignals(VTraceString& text, const IFrameOrPDU& dbObject, std::span<const uint8_t> data)
{
    const bool isFrame = AsDbFrame(&dbObject) != nullptr;
    if (isFrame && dbObject.GetSignals().empty())
        return;

    text << "\n\nSignals:\n";
    if (isFrame)
    {
        // The signals of each PDU are tested against the source that GetPduPart returns for its
        // placement, those of the object itself against the whole data.
        for (const VERudIva::TPduPlacement& placement : dbObject.GetPlacements())
            AppendSignalNames(text, GetPduPart(placement, data));
    }
    AppendSignalNames(text, {&dbObject, data, 0});
}
} // namespace

void VFrReceiveMsgBase::GetDetailViewContent(ITraceDetailViewContent& content) const
{
    const IFrameOrPDU* dbObject = GetDbObject();
    // Goes by the database object, not by IsPDU(), so an event that the database does not know is
    // shown as a frame. When this is true, dbObject is not null, which the Frames group below
    // relies on.
    const bool isPdu = AsDbPdu(dbObject) != nullptr;

    const char* frameTitle = GetNFIFlag() ? "FlexRay Null Frame" : "FlexRay Data Frame";
    AddRows(AddEventGroup(content, isPdu ? "FlexRay PDU" : frameTitle), GetEventRows(*this, isPdu));
    // Without an object the group is missing here, while AppendFrame prints the labels with blank
    // values.
    if (dbObject)
        AddRows(content.AddGroup("Database Settings", "", true), GetDatabaseRows(dbObject, "Comment"));

    // A null frame gets no data group.
    if (isPdu || !GetNFIFlag())
    {
        ITraceDetailViewGroup& group = content.AddGroup("Data", "", true);
        const std::span<const uint8_t> data = GetMsg().GetValidData();
        // The detail view follows the global gIsHex, whereas AppendFrame follows the base that its
        // caller passes.
        for (size_t offset = 0; offset < data.size(); offset += GetBytesPerRow(gIsHex))
            group.AddDataRow(Sprintf(gIsHex ? "%X:" : "%u:", offset), GetDataRow(data, offset, gIsHex));
    }

    if (isPdu && !dbObject->GetPlacements().empty())
    {
        ITraceDetailViewGroup& group = content.AddGroup("Frames", "", true);
        for (const std::string_view name : GetRelatedNames(dbObject))
            group.AddRow(name, "");
    }
}

void VFrReceiveMsgBase::AppendFrame(std::span<char> buffer, PrintMode, NumberBase base, bool) const
{
    const bool hex = IsHex(base);
    const IFrameOrPDU* dbObject = GetDbObject();
    const bool isPdu = AsDbPdu(dbObject) != nullptr;

    TRows eventRows = GetEventRows(*this, isPdu);
    // The detail view gets its channel from AddEventGroup; the text has no such group, so the row
    // is put in front here, after the time.
    eventRows.insert(eventRows.begin(), {{"Time", FormatTime(GetFloatMsgTime())}, {"Channel", GetOwnChannelText()}});

    VTraceString text(GetTextBlockBuffer(buffer));
    text << "\n";
    AppendColumns(text, hex, isPdu ? "FlexRay PDU:" : "FlexRay Frame:", "Database Settings:\n");
    AppendSettings(text, hex, eventRows, GetDatabaseRows(dbObject, "Description"));
    AppendDataHeader(text, hex, dbObject);
    AppendDataRows(text, hex, GetMsg().GetValidData(), GetRelatedNames(dbObject));
    if (dbObject)
        AppendSignals(text, *dbObject, GetMsg().GetValidData());
}
