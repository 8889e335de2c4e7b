/*
 * Expands a received frame or PDU into the sublines below its trace line and identifies the
 * database symbols behind them. A PDU description, when the event has one, is asked first for
 * count, layout and cell contents; otherwise VFrameSublines maps a subline index to a raw data row
 * or to a signal. A signal carries its source, which is a database object with its data and
 * offset, and the methods hand that source to the database utilities. The symbol methods derive an
 * id and then fill a VSymbolListItem.
 */
#include "ANLYZ/FlexRay/DbCache/IFlexRayDbCache.h"
#include "ANLYZ/FlexRay/Events/FrEventSupport.h"
#include "ANLYZ/FlexRay/Events/FrReceiveMsg.h"
#include "ANLYZ/FlexRay/Events/FrameSublines.h"
#include "QzFrameworks/Database/NetworkNames.h"
#include "QzFrameworks/Database/VSymbolListItem.h"
#include "QzFrameworks/PDU/PDUDescription.h"
#include "QzFrameworks/Trace/TraceLineDatabaseUtility.h"
#include "QzUtils/Text.h"
#include "VERudIvaUtils/DbLibUtils.h"

namespace
{
// Takes the slot, cycle pattern and channels from the database frame and not from a message, so
// receptions in different cycles yield the same id.
uint32_t GetSymbolId(const VERudIva::IFlexRayFrame& frame)
{
    const auto slot = static_cast<uint32_t>(frame.GetSlotId());
    return TFlexRaySymbolId{slot, frame.GetBaseCycle(), frame.GetCycleRepetition(), frame.GetChannelMask()}.Pack();
}

uint32_t GetSymbolIdOfUnknownFrame(const VIFrReceiveMsg& msg)
{
    // Starting at 0 makes a lookup that writes nothing look like slot 0. The pattern then becomes
    // base cycle 0 with repetition 1, which means every cycle. The slot of the result comes from
    // the message either way.
    uint32_t packedId = 0;
    GetFlexRayDbCacheInstance().GetPackedId(packedId, msg.mMessageId, msg.mCycle, msg.mAppChannel, msg.GetSides());
    if (PackedFrameId::GetSlot(packedId) == 0)
        packedId = PackedFrameId::Make(0, 0, 1);
    return TFlexRaySymbolId{msg.mMessageId, PackedFrameId::GetBaseCycle(packedId),
                            PackedFrameId::GetRepetition(packedId), msg.GetSides()}
        .Pack();
}

/// Nothing when the database object of a frame is not a frame.
std::optional<uint32_t> GetSymbolId(const VIFrReceiveMsg& msg, const VERudIva::IFrameOrPDU* dbObject)
{
    // For a PDU the message id is enough; neither cycle nor channel sides enter the symbol id.
    if (msg.IsPDU())
        return msg.mMessageId;
    if (!dbObject)
        return GetSymbolIdOfUnknownFrame(msg);
    if (const VERudIva::IFlexRayFrame* frame = AsDbFrame(dbObject))
        return GetSymbolId(*frame);
    return std::nullopt;
}

// Works without a database object too: the symbol name is then empty, while kind, bus type, id and
// the channel's network name are still filled in.
void FillSymbol(VSymbolListItem& symbol, VSymbolListItem::Kind kind, uint32_t id, const VERudIva::IFrameOrPDU* dbObject,
                VAppChannel channel)
{
    const VERudIva::IDBNode* node = GetFirstCollectionEntry(dbObject);
    symbol.mKind = kind;
    symbol.mBusType = kFlexRayBusType;
    symbol.mId = id;
    CopyText(symbol.mDbNetworkName, gDBLibManager.GetDBNetworkName(dbObject ? dbObject->GetNetwork() : nullptr));
    CopyText(symbol.mSymbolName, dbObject ? dbObject->GetName() : "");
    CopyText(symbol.mNodeName, node ? node->GetName() : "");
    CopyText(symbol.mNetworkName, NetworkNames::GetNetworkName(channel));
}
} // namespace

VBool VFrReceiveMsgBase::HasSublines(int32_t level) const
{
    return GetSublineCount(level) > 0;
}

uint32_t VFrReceiveMsgBase::GetSublineCount(int32_t) const
{
    // The description is asked before the flags, so it sets the count even for an event marked as
    // error or null frame. The flags suppress sublines only when there is no description.
    if (HasPDUDescription())
        return GetPDUDescription().GetSize();
    if (GetErrorFlag() || GetNFIFlag())
        return 0;
    return VFrameSublines(GetMsg(), GetDbObject()).GetCount();
}

SublineLayout VFrReceiveMsgBase::SublineGetLayout(const VTraceSublineInfo& info) const
{
    SublineLayout layout{};
    // A description that declines the subline does not end the search; the index is then tried as
    // a raw row.
    if (HasPDUDescription() && GetPDUDescription().SublineGetLayout(info, layout))
        return layout;
    const bool rawRow = VFrameSublines(GetMsg(), GetDbObject()).ToRawRow(GetSublineIndex(info)).has_value();
    return rawRow ? SublineLayout::kRawData : SublineLayout::kSignal;
}

VBool VFrReceiveMsgBase::SublineGetItem(const VTraceSublineInfo& info, SublineColumn column,
                                        VTraceControlLineItem& item) const
{
    if (HasPDUDescription() && GetPDUDescription().SublineGetItem(info, column, item))
        return kTrue;

    const VFrameSublines sublines(GetMsg(), GetDbObject());
    // Raw rows and signals share one index range, so a raw row has to be ruled out before the
    // index is looked up as a signal.
    if (const auto row = sublines.ToRawRow(GetSublineIndex(info)))
        return VFrameSublines::MakeRawRows(GetMsg().GetValidData()).GetItem(*row, column, item);

    const auto signal = sublines.FindSignal(GetSublineIndex(info));
    if (!signal)
        return kFalse;
    const TSignalSource& source = signal->mSource;
    // In a raw frame the source of a signal can be an object other than the frame itself, so the
    // name column also receives the name of that source.
    const bool withPduName = column == SublineColumn::kName && GetMsg().HasFlag(kFrRawFrame);
    return NTraceLineDatabaseUtility::GetSubline(signal->mIndex, info.mSortCriterion, column, item, *source.mObject,
                                                 source.mData, withPduName ? source.mObject->GetName() : "");
}

VBool VFrReceiveMsgBase::SublineGetDisplayAttributes(const VTraceSublineInfo& info,
                                                     VTraceDisplayAttributes& attributes) const
{
    // Unlike in SublineGetItem, the answer of the description is final here, with no fallback to
    // raw rows or signals.
    if (HasPDUDescription())
        return GetPDUDescription().SublineGetDisplayAttributes(info, attributes);

    const VERudIva::IFrameOrPDU* dbObject = GetDbObject();
    const VFrameSublines sublines(GetMsg(), dbObject);
    if (const auto row = sublines.ToRawRow(GetSublineIndex(info)))
        return VFrameSublines::MakeRawRows(GetMsg().GetHeldData()).GetDisplayAttributes(*row, attributes);

    const auto signal = sublines.FindSignal(GetSublineIndex(info));
    // Highlights the multiplexor signal, provided that it belongs to the event's own database
    // object and not to another source within the frame. The base class is still asked afterwards.
    if (signal && signal->mSource.mObject == dbObject && IsShownByMultiplexor(dbObject) &&
        NTraceLineDatabaseUtility::IsMultiplexorSignal(signal->mIndex, info.mSortCriterion, *dbObject,
                                                       signal->mSource.mData))
    {
        attributes.mFlags |= VTraceDisplayAttributes::kHasHighlight;
        attributes.mHighlight = VTraceDisplayAttributes::kMultiplexorHighlight;
    }
    return VFrEventBase::SublineGetDisplayAttributes(info, attributes);
}

VBool VFrReceiveMsgBase::GetDataHighlightingInformation(const std::set<TSublinePath>& selected,
                                                        SignalSortCriterion criterion, std::set<uint32_t>& bytes) const
{
    const VIFrReceiveMsg& msg = GetMsg();
    const VERudIva::IFrameOrPDU* dbObject = GetDbObject();
    const bool rawFrame = msg.HasFlag(kFrRawFrame);
    // A raw frame needs a real database frame behind it; for other events any database object will
    // do.
    if (!dbObject || (rawFrame && !AsDbFrame(dbObject)))
        return kFalse;
    if (!rawFrame && HasPDUDescription())
        return GetPDUDescription().GetDataHighlightingInformationForContainer(selected, criterion, bytes,
                                                                              msg.GetValidData());

    const VFrameSublines sublines(msg, dbObject);
    for (const TSublinePath& path : selected)
    {
        // An empty path or an index without a signal is skipped, so the call still succeeds and
        // may add no bytes.
        const auto signal = path.empty() ? std::nullopt : sublines.FindSignal(path.front());
        if (!signal)
            continue;
        const TSignalSource& source = signal->mSource;
        std::set<uint32_t> sourceBytes;
        NTraceLineDatabaseUtility::GetDataHighlightingInformation({TSublinePath{signal->mIndex}}, criterion,
                                                                  sourceBytes, *source.mObject, source.mData);
        // The byte numbers count from the start of the source's data. Adding the offset turns them
        // into positions in the whole frame: byte 2 of a source at offset 8 becomes 10. The
        // separate set keeps this shift away from bytes found for earlier paths.
        for (const uint32_t byte : sourceBytes)
            bytes.insert(source.mOffset + byte);
    }
    return kTrue;
}

VBool VFrReceiveMsgBase::GetSymbolicEvent(VSymbolListItem& symbol) const
{
    const VIFrReceiveMsg& msg = GetMsg();
    const VERudIva::IFrameOrPDU* dbObject =
        GetFlexRayDbCacheInstance().GetFrame(msg.mAppChannel, msg.mMessageId, msg.mCycle, GetChannelMask(), IsPDU());
    // A missing database object is no failure, because an id can still be formed from the message.
    // No id results for a frame event whose database object is not a frame.
    const std::optional<uint32_t> id = GetSymbolId(msg, dbObject);
    if (!id)
        return kFalse;
    FillSymbol(symbol, IsPDU() ? VSymbolListItem::kPdu : VSymbolListItem::kFrame, *id, dbObject, GetAppChannel());
    return kTrue;
}

VBool VFrReceiveMsgBase::GetSymbolicSignal(uint32_t subline, SignalSortCriterion criterion,
                                           VSymbolListItem& symbol) const
{
    const VFrameSublines sublines(GetMsg(), GetDbObject());
    const auto signal = sublines.FindSignal(subline);
    if (!signal)
        return kFalse;

    const TSignalSource& source = signal->mSource;
    // In a raw frame the id belongs to the source object. Otherwise it is formed as in
    // GetSymbolicEvent and can be absent.
    const std::optional<uint32_t> id =
        GetMsg().HasFlag(kFrRawFrame) ? source.mObject->GetId() : GetSymbolId(GetMsg(), source.mObject);
    const VERudIva::IDBSignal* dbSignal =
        NTraceLineDatabaseUtility::FindActiveSignal(*source.mObject, criterion, source.mData, signal->mIndex);
    // Both are checked before anything is filled in, so the caller's symbol stays untouched on
    // failure.
    if (!id || !dbSignal)
        return kFalse;
    FillSymbol(symbol, VSymbolListItem::kSignal, *id, source.mObject, GetAppChannel());
    CopyText(symbol.mSignalName, dbSignal->GetName());
    return kTrue;
}
