/*
 * Renders a received frame or PDU for the trace: GetItem fills the cell of one column,
 * GetDisplayAttributes picks the style, and CoerceToString writes the event as a line of text. The
 * helpers in the unnamed namespace turn the message flags, the database object and the chip
 * configuration into cell contents. GetFrameName serves both the name column and the text line,
 * and its forLog argument lets the two differ for raw frames. Columns not handled here go to
 * GetCommonItem.
 */
#include "ANLYZ/FlexRay/DbCache/FlexRayDbCacheEx.h"
#include "ANLYZ/FlexRay/Events/FrEventSupport.h"
#include "ANLYZ/FlexRay/Events/FrReceiveMsg.h"
#include "ANLYZ/FlexRay/Events/FrameState.h"
#include "ANLYZ/FlexRay/Events/TraceTexts.h"
#include "ANLYZ/FlexRay/FlexRayAnlyzConfig.h"
#include "QzFrameworks/Modules/ControlCallbacks.h"
#include "QzFrameworks/Trace/TraceLineDatabaseUtility.h"
#include "QzFrameworks/Trace/TraceProtocols.h"
#include "QzUtils/Format.h"
#include "QzUtils/Resources.h"
#include "QzUtils/Units.h"
#include "VERudIvaUtils/DbLibUtils.h"

#include <algorithm>

namespace
{
using TItem = VTraceControlLineItem;

// The order of the tests ranks the flags: an error outranks a null frame, and both outrank the PDU
// and raw frame kinds. A PDU with the error flag is therefore shown as "Frame Error".
const char* GetKindText(const VIFrReceiveMsg& msg)
{
    if (msg.HasFlag(kFrError))
        return "Frame Error";
    if (msg.HasFlag(kFrNullFrame))
        return "Null Frame";
    if (msg.IsPDU())
        return "PDU";
    return msg.HasFlag(kFrRawFrame) ? "Raw Frame" : "Data Frame";
}

bool IsInDynamicSegment(const VIFrReceiveMsg& msg, int32_t staticSlotCount)
{
    // A smaller count is not a configured one.
    constexpr int32_t kMinStaticSlotCount = 3;
    // Static slots run up to the configured count: with a count of 60, slot 60 is static and slot
    // 61 dynamic. With a count below 3, which includes -1, the flag in the message decides.
    return staticSlotCount < kMinStaticSlotCount ? msg.HasFlag(kFrDynamicSegment) : msg.GetSlot() > staticSlotCount;
}

TraceStyle GetDataFrameStyle(const VIFrReceiveMsg& msg)
{
    const IFlexRayChipConfigContainer* container = QzModules::GetChipConfigContainer();
    const int32_t staticSlotCount = container ? container->GetStaticSlotCount(msg.mAppChannel) : -1;
    // Without a container or a count the neutral style is used, although the message flag could
    // still name a segment. SetSegmentItem does go by that flag once a container exists.
    if (staticSlotCount == -1)
        return TraceStyle::kFrame;
    return IsInDynamicSegment(msg, staticSlotCount) ? TraceStyle::kDynamicFrame : TraceStyle::kStaticFrame;
}

VBool SetSegmentItem(const VIFrReceiveMsg& msg, TItem& item)
{
    const IFlexRayChipConfigContainer* container = QzModules::GetChipConfigContainer();
    // Without a container the cell has no item, even if the message flag marks the dynamic
    // segment.
    if (!container)
        return item.SetNoItem();
    const bool dynamic = IsInDynamicSegment(msg, container->GetStaticSlotCount(msg.mAppChannel));
    return item.SetText(VResStrT<char>(dynamic ? ResourceId::kDynamicSegment : ResourceId::kStaticSegment));
}

VBool SetLengthItem(const VIFrReceiveMsg& msg, TItem& item)
{
    // Set ahead of both branches, so the cell is also marked numeric when it holds text with two
    // counts.
    item.mFlags |= TItem::kNumeric;
    // The second number appears when the counts differ, as in "16 (8)" for a byte count of 16 and
    // a data count of 8. A null frame without an error shows its byte count alone, whatever the
    // data count is.
    if (msg.mDataCount == msg.mByteCount || (msg.HasFlag(kFrNullFrame) && !msg.HasFlag(kFrError)))
        return item.SetInteger(msg.mByteCount);
    return item.SetText(Sprintf("%u (%u)", msg.mByteCount, msg.mDataCount));
}

VBool SetDataItem(const VIFrReceiveMsg& msg, TItem& item)
{
    const std::span<const uint8_t> data = msg.GetValidData();
    const auto limit = static_cast<size_t>(GetFlexRayAnlyzConfigUnchecked().MaxPayloadByteTrace);
    // The count given to first must not exceed the size of the span, hence the minimum: with a
    // limit of 8, a payload of 20 bytes is cut to 8, and one of 4 bytes is shown in full.
    return item.SetBytes(data.first(std::min(data.size(), limit)));
}

VBool SetSenderNodesItem(const VIFrReceiveMsg& msg, TItem& item)
{
    VTraceCellString names;
    for (const VERudIva::IDBNode* node : GetFlexRayDbCacheInstance().GetFrameNodes(msg))
        names << (names.IsEmpty() ? "" : ", ") << node->GetName();
    return item.SetText(names.View());
}

VBool SetDatabaseItem(const VERudIva::IFrameOrPDU* dbObject, TItem& item)
{
    const VERudIva::IDBNetwork* network = dbObject ? dbObject->GetNetwork() : nullptr;
    return network ? item.SetText(gDBLibManager.GetDBNetworkName(network)) : item.SetNoItem();
}

VBool SetPduCounterItem(const VIFrReceiveMsg& msg, const VAnlyzEventData* data, TItem& item)
{
    // The counter in the message and the one in the analysis data must both be valid, otherwise
    // the event is labelled as internal.
    if (!msg.mPduCounterValid || !data || !data->mbEventCounterValid)
        return item.SetText("Internal event");

    // The PDU counter means something only when every PDU is dispatched, updated or not.
    const bool countsAll =
        !GetFlexRayDbCacheInstance().IsGeneric() && VFlexRayDbCacheEx::Instance().IsPduDispatchOn(msg.mAppChannel);
    // Gives the event counter and the PDU counter, such as "7/12", or "7/-" when the latter has no
    // meaning. The generic cache is ruled out first, so VFlexRayDbCacheEx is not consulted while
    // that one is in use.
    return item.SetText(Sprintf("%u/%s", data->mEventCounter, countsAll ? std::to_string(msg.mPduCounter) : "-"));
}

VBool SetUpdateBitItem(const VIFrReceiveMsg& msg, TItem& item)
{
    if (!msg.IsPDU())
        return item.SetNoItem();
    // The dash tells a PDU without an update bit from one whose bit is present and 0.
    return msg.HasFlag(kFrPduHasUpdateBit) ? item.SetInteger(msg.HasFlag(kFrPduUpdateBit)) : item.SetText("-");
}

/// Null when the FIBEX-plus format of the frame's network gives it no name to show.
const std::string* FindRawFrameName(const VERudIva::IFrameOrPDU& dbObject, uint8_t cycle, bool forLog)
{
    constexpr int32_t kFirstVersionWithCycleNames = 4;

    const VERudIva::IDBNetwork* network = dbObject.GetNetwork();
    const VERudIva::TFibexPlusLayout* layout = network ? network->GetFibexPlusLayout() : nullptr;
    // Without a valid layout the plain database name applies, in the trace and in the log alike.
    if (!layout || !layout->mbValid)
        return &dbObject.GetName();

    if (layout->mFormatVersion >= kFirstVersionWithCycleNames)
    {
        // From this version on, a frame may have a name of its own for each cycle. If there is
        // none for this cycle, or the object is not a frame, the object's own name is used, so
        // this branch never returns null.
        const VERudIva::IFlexRayFrame* frame = AsDbFrame(&dbObject);
        const std::string* name = frame ? frame->FindNameInCycle(cycle) : nullptr;
        return name ? name : &dbObject.GetName();
    }

    // Below version 4 the trace gets no name. The log gets one only for version 0 with the
    // configuration value at 1, so version 2, for example, returns null for both.
    const bool logged =
        forLog && layout->mFormatVersion == 0 && GetFlexRayAnlyzConfigUnchecked().LogFIBEXplusFrameName == 1;
    return logged ? &dbObject.GetName() : nullptr;
}
} // namespace

VBool VFrReceiveMsgBase::GetItem(TraceColumn column, TItem& item) const
{
    const VIFrReceiveMsg& msg = GetMsg();
    const uint16_t ctrlType = msg.mCtrlData.mCtrlType;
    // Holds for Qv records with the spy flag. The start of frame and the frame CRC are shown for
    // these alone.
    const bool measured = ctrlType == kFrCtrlQv && GetSpyFlag();

    switch (column)
    {
    case TraceColumn::kId:
    {
        TTraceCellBuffer text;
        FormatIdString(text.mCharacters);
        // The display text may include the cycle pattern, while the integer value set below is the
        // bare slot number.
        item.mDisplayText = text.mCharacters;
        item.mFlags |= TItem::kHasDisplayText | TItem::kIdentifier;
        return item.SetInteger(msg.GetSlot());
    }
    case TraceColumn::kName:
    {
        const VERudIva::IFrameOrPDU* dbObject = GetDbObject();
        VTraceCellString name;
        // The result is ignored, so a missing name simply leaves the text empty. A null object is
        // also harmless in the next step, because IsShownByMultiplexor is false for it.
        GetFrameName(dbObject, name, false);
        if (IsShownByMultiplexor(dbObject))
            NTraceLineDatabaseUtility::BuildMultiplexorName(*dbObject, item.mSortCriterion, msg.GetValidData(), name);
        return item.SetText(name.View());
    }
    case TraceColumn::kDirection:
        // A direction beyond kDirectionTxRq is not looked up as text; the cell then has no value.
        return msg.mDirection <= kDirectionTxRq ? item.SetText(GetDirectionText(msg.mDirection)) : item.SetNoValue();
    case TraceColumn::kLength:
        return SetLengthItem(msg, item);
    case TraceColumn::kDataText:
        // Both data columns receive the same bytes, cut to the same limit; this flag is the only
        // difference.
        item.mFlags |= TItem::kBytesAsText;
        [[fallthrough]];
    case TraceColumn::kData:
        return SetDataItem(msg, item);
    case TraceColumn::kEventKind:
        return item.SetText(GetKindText(msg));
    case TraceColumn::kFrameState:
    {
        VTraceCellString state;
        return GetShortFrameStateString(*this, &state) ? item.SetText(state.View()) : item.SetNoItem();
    }
    case TraceColumn::kCycle:
        return SetCycleItem(msg.mCycle, item);
    case TraceColumn::kFrameStateBits:
        return item.SetText(Sprintf("0x%x", msg.mCtrlData.mFrameState));
    case TraceColumn::kSegment:
        return SetSegmentItem(msg, item);
    case TraceColumn::kSync:
        return item.SetInteger(GetSyncFlag());
    case TraceColumn::kNM:
        return item.SetInteger(GetNMFlag());
    case TraceColumn::kStartup:
        return item.SetInteger(GetStartUpFlag());
    case TraceColumn::kReservedBit:
        return item.SetInteger(msg.HasFlag(kFrReservedBit));
    case TraceColumn::kHeaderCrc:
        // The header CRC is withheld for a null frame from a Qv record without the spy flag. Null
        // frames of other control types still show it.
        return GetNFIFlag() && ctrlType == kFrCtrlQv && !measured ? item.SetNoItem() : item.SetInteger(msg.mHeaderCrc);
    case TraceColumn::kSenderNodes:
        return SetSenderNodesItem(msg, item);
    case TraceColumn::kDatabase:
        return SetDatabaseItem(GetDbObject(), item);
    case TraceColumn::kCounter:
        return IsPDU() ? SetPduCounterItem(msg, GetAnlyzData(), item) : GetCommonItem(column, item);
    case TraceColumn::kStartOfFrame:
        if (!measured)
            return item.SetNoItem();
        // The time stamp marks the end of the frame, so the frame length is subtracted to get the
        // start: 2,000,000,000 ns less 5,000 ns gives 1.999995 s. Converting to double first keeps
        // the subtraction out of integer arithmetic.
        return item.SetText(
            FormatTime((static_cast<double>(msg.mTimeNS) - msg.mFrameLengthNS) / kNanosecondsPerSecond));
    case TraceColumn::kFrameCrc:
        return measured ? item.SetInteger(GetFrameCRC()) : item.SetNoItem();
    case TraceColumn::kSpy:
        return ctrlType == kFrCtrlFlexCard || ctrlType == kFrCtrlQv ? item.SetInteger(GetSpyFlag()) : item.SetNoItem();
    case TraceColumn::kUpdateBit:
        return SetUpdateBitItem(msg, item);
    case TraceColumn::kService:
        return item.SetText(GetServiceKindText(GetDbObject()));
    default:
        return GetCommonItem(column, item);
    }
}

void VFrReceiveMsgBase::FormatIdString(std::span<char> buffer) const
{
    constexpr int kWidth = 2;

    VTraceString text(buffer);
    text.AppendNumber(GetMsg().GetSlot(), kWidth);
    const VERudIva::IFlexRayFrame* frame = IsPDU() ? nullptr : AsDbFrame(GetDbObject());
    // Repetition 1 means every cycle, so the pattern is left out. A frame with base cycle 1 and
    // repetition 4, sent in cycles 1, 5, 9 and so on, gets both numbers in brackets.
    if (frame && frame->GetCycleRepetition() > 1)
    {
        (text << " [").AppendNumber(frame->GetBaseCycle(), kWidth);
        (text << ",").AppendNumber(frame->GetCycleRepetition(), kWidth) << "]";
    }
}

// Appends to the given text and returns false when it has no name to add. GetItem ignores that
// result, whereas CoerceToString writes "x" instead.
VBool VFrReceiveMsgBase::GetFrameName(const VERudIva::IFrameOrPDU* dbObject, VTraceString& name, bool forLog) const
{
    if (!dbObject)
        return kFalse;

    if (GetMsg().HasFlag(kFrRawFrame))
    {
        const std::string* rawFrameName = FindRawFrameName(*dbObject, GetMsg().mCycle, forLog);
        if (rawFrameName)
            name << *rawFrameName;
        return rawFrameName != nullptr;
    }

    name << dbObject->GetName();
    const VERudIva::IFlexRayFrame* frame = AsDbFrame(dbObject);
    // Events from several slots can share one line, so the name lists the slots of the frame.
    if (frame && frame->GetSlotAssignments().size() > 1)
        name << " (" << GetSlotListText(*frame) << ")";
    return kTrue;
}

VBool VFrReceiveMsgBase::GetDisplayAttributes(VTraceDisplayAttributes& attributes) const
{
    const VIFrReceiveMsg& msg = GetMsg();
    // A record of the analyser control type without a valid frame state is drawn as an error, even
    // if its error flag is not set.
    const bool invalidToAnalyser =
        msg.mCtrlData.mCtrlType == kFrCtrlAnalyser && !(getRecordFrameStateClasses(&msg) & kFrameStateValid);
    if (GetErrorFlag() || invalidToAnalyser)
        return SetDisplayAttributes(*this, TraceStyle::kFrameError, VTNHLSystemFr::kFrameError, attributes);
    // Tested ahead of the PDU case, so a PDU with the null frame flag is drawn as a null frame.
    if (GetNFIFlag())
        return SetDisplayAttributes(*this, TraceStyle::kFrame, VTNHLSystemFr::kNullFrame, attributes);
    if (!IsPDU())
        return SetDisplayAttributes(*this, GetDataFrameStyle(msg), VTNHLSystemFr::kDataFrame, attributes);

    // The protocol colours come first and the PDU style is set on top; in the opposite order the
    // call could replace the style.
    VTraceColorsProtocol::GetDisplayAttributes(*this, attributes);
    attributes.SetStyle(TraceStyle::kPdu);
    return kTrue;
}

void VFrReceiveMsgBase::CoerceToString(std::span<char> buffer, PrintMode, NumberBase base, int64_t timeNS, bool) const
{
    const VIFrReceiveMsg& msg = GetMsg();
    const bool hex = IsHex(base);
    VTraceString text = PrepareBuff(buffer);

    AppendLineStart(text, timeNS, IsPDU() ? "PDU  " : "RMSG ", msg);
    text << Sprintf(hex ? " %x %x %s 0 %x" : " %u %u %s 0 %u", msg.GetSlot(), msg.mCycle,
                    GetDirectionText(msg.mDirection), msg.mFlags);
    // The control type stays decimal in hexadecimal output too, as do the spy flag and the frame
    // length further down.
    AppendFields(text, NumberBase::kDecimal, {msg.mCtrlData.mCtrlType});
    AppendFields(text, base, {msg.mCtrlData.mFrameState, msg.mHeaderCrc});

    VTraceCellString name;
    // The "x" keeps the position of the name occupied, so the line does not lose a field when
    // there is no name.
    text << (GetFrameName(GetDbObject(), name, true) ? name.View() : "x");

    // The first number is the byte count of the record, the second the number of data bytes that
    // follow. The two can differ, so the end of the data is found by the second.
    text << Sprintf(hex ? " %2x %2x" : " %2i %2i", msg.mByteCount, msg.GetValidData().size());
    // The field width supplies the separating blank: byte 10 becomes " 0a" in hexadecimal and "
    // 10" in decimal.
    for (const uint8_t byte : msg.GetValidData())
        text << Sprintf(hex ? "%3.2x" : "%4u", byte);

    AppendFields(text, base, {GetFrameCRC()});
    AppendFields(text, NumberBase::kDecimal, {GetSpyFlag(), GetFrameLengthNS()});
    if (IsPDU())
    {
        // PDU lines carry this additional last field; -1 means that no offset was found.
        const std::optional<uint32_t> offset = FindPduOffset();
        text << Sprintf(" %2i", offset ? static_cast<int32_t>(*offset) : -1);
    }
}
