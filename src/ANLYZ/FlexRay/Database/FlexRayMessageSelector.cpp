#include "ANLYZ/FlexRay/Database/FlexRayMessageSelector.h"

#include "ANLYZ/FlexRay/DbCache/IFlexRayDbCache.h"
#include "ANLYZ/FlexRay/FlexRayDllInitialized.h"
#include "QzFrameworks/BusSystem/FlexRayConstants.h"
#include "QzFrameworks/Database/VSymbolListItem.h"
#include "QzUtils/Format.h"
#include "QzUtils/Tokens.h"
#include "VERudIvaUtils/DbLibUtils.h"

#include <array>
#include <cstring>

using namespace VERudIva;

namespace
{

constexpr std::string_view kAnyValue = "...";

/// The fields of a selection text. The last three depend on its form.
using TFields = std::array<std::string_view, 6>;

std::optional<TFields> SplitInPlace(char* text)
{
    TFields fields;
    char* rest = nullptr;
    for (std::string_view& field : fields)
    {
        const char* token = strtok_r(text, ";", &rest);
        if (!token)
            return std::nullopt;
        field = token;
        text = nullptr;
    }
    return fields;
}

int32_t Number(std::string_view field)
{
    return LeadingInteger<int32_t>(field);
}

int32_t NumberOrWildcard(std::string_view field, int32_t wildcardValue)
{
    return field.starts_with(kAnyValue) || field.starts_with('*') ? wildcardValue : Number(field);
}

const IFlexRayFrame* FindClassicFrame(int32_t appChannel, int32_t slot, int32_t baseCycle, int32_t repetition,
                                      int32_t mask)
{
    for (const IDBNetwork* network : MakeNetworkRange(appChannel))
        if (!IsFibexPlusNetwork(network))
            if (const IFlexRayFrame* frame = network->FindFrame(slot, baseCycle, repetition, mask))
                return frame;
    return nullptr;
}

const IFlexRayFrame* FindFrameWithWildcards(const TFields& fields)
{
    const auto& [form, appChannel, slot, baseCycle, repetition, mask] = fields;
    const int32_t slotId = NumberOrWildcard(slot, 0);
    const int32_t channelMask = NumberOrWildcard(mask, 0);
    if (slotId == 0 || channelMask == 0)
        return nullptr;
    return FindClassicFrame(Number(appChannel), slotId, NumberOrWildcard(baseCycle, 0), NumberOrWildcard(repetition, 1),
                            channelMask);
}

const IFlexRayFrame* FindFrameByNumbers(const TFields& fields)
{
    const auto& [form, appChannel, slot, baseCycle, repetition, mask] = fields;
    const int32_t channelMask = Number(mask);
    return FindClassicFrame(Number(appChannel), Number(slot), Number(baseCycle), Number(repetition),
                            channelMask >= kChannelMaskA && channelMask <= kChannelMaskAB ? channelMask
                                                                                          : kChannelMaskA);
}

const IFlexRayFrame* FindFrameOfCycle(const TFields& fields)
{
    using namespace PackedFrameId;

    const auto& [form, appChannel, slot, unused, cycle, repetition] = fields;
    for (const IDBNetwork* network : MakeNetworkRange(Number(appChannel)))
        for (const uint8_t side : {kChannelMaskA, kChannelMaskB})
        {
            uint32_t id = 0;
            GetFlexRayDbCacheInstance().GetPackedId(id, Number(slot), Number(cycle), Number(appChannel), side);
            if (id == 0 || (repetition != kAnyValue && static_cast<uint32_t>(Number(repetition)) != GetRepetition(id)))
                continue;
            if (const IFlexRayFrame* frame = network->FindFrame(GetSlot(id), GetBaseCycle(id), GetRepetition(id), side))
                return frame;
        }
    return nullptr;
}

int32_t AppChannelOf(const IFlexRayFrame& frame)
{
    return gDBLibManager.GetAppChannelMapping(frame.GetNetwork()).GetAppChannel().mChannel;
}

const char* Store(std::string& buffer, int32_t value)
{
    buffer = std::to_string(value);
    return buffer.c_str();
}

} // namespace

VFlexRayMessageSelector::VFlexRayMessageSelector()
{
    QzAssertInitializedFlexRayDll();
}

void VFlexRayMessageSelector::ApplyEventSelection(const VSymbolListItem* const* items, uint32_t count)
{
    for (const VSymbolListItem* item : std::span(items, count))
    {
        if (item->mKind != VSymbolListItem::kFrame && item->mKind != VSymbolListItem::kPdu)
            continue;

        mDbString = TextOf(item->mDbNetworkName);
        mMsgString = TextOf(item->mSymbolName);
        mbIsPDU = item->mKind == VSymbolListItem::kPdu;
        if (const IDBNetwork* network = AsDbNetwork(gDBLibManager.GetDBNetwork(mDbString)))
            mbIsPDU ? SelectPdu(*network) : SelectFrame(*network);
    }
}

int32_t VFlexRayMessageSelector::ApplyEventSelection(void* selector, const VSymbolListItem* const* items,
                                                     uint32_t count)
{
    static_cast<VFlexRayMessageSelector*>(selector)->ApplyEventSelection(items, count);
    return 0;
}

void VFlexRayMessageSelector::SelectFrame(const IDBNetwork& network)
{
    if (const IFlexRayFrame* frame = network.FindFrame(mMsgString))
    {
        mId = frame->GetSlotId();
        mAppChannel = AppChannelOf(*frame);
        TakeSchedule(*frame);
    }
}

void VFlexRayMessageSelector::SelectPdu(const IDBNetwork& network)
{
    mPduFrameSlots.clear();
    if (const IFlexRayPDU* pdu = network.FindPdu(mMsgString))
    {
        mId = static_cast<int32_t>(pdu->GetId());
        for (const TPduPlacement& placement : pdu->GetPlacements())
            mPduFrameSlots.insert(placement.mFrame->GetSlotId());
    }
}

void VFlexRayMessageSelector::TakeSchedule(const IFlexRayFrame& frame)
{
    mOffset = static_cast<int32_t>(frame.GetBaseCycle());
    mRepetition = static_cast<int32_t>(frame.GetCycleRepetition());
    mChannelMask = static_cast<int32_t>(frame.GetChannelMask());
}

void VFlexRayMessageSelector::UpdateDbData(char* selection)
{
    const std::optional<TFields> fields = selection ? SplitInPlace(selection) : std::nullopt;
    if (!fields)
        return;

    const std::string_view form = (*fields)[0];
    const IFlexRayFrame* frame = form == "0"   ? FindFrameWithWildcards(*fields)
                                 : form == "1" ? FindFrameOfCycle(*fields)
                                 : form == "2" ? FindFrameByNumbers(*fields)
                                               : nullptr;
    if (!frame)
        return;

    mId = static_cast<int32_t>(frame->GetId());
    mMsgString = frame->GetName();
    mDbString = gDBLibManager.GetDBNetworkName(frame->GetNetwork());
    mAppChannel = form == "1" ? Number((*fields)[1]) : AppChannelOf(*frame);
    TakeSchedule(*frame);
}

const char* VFlexRayMessageSelector::GetChannelMaskString()
{
    return Store(mChannelMaskString, mChannelMask);
}

const char* VFlexRayMessageSelector::GetOffsetString()
{
    return Store(mOffsetString, mOffset);
}

const char* VFlexRayMessageSelector::GetRepetitionString()
{
    return Store(mRepetitionString, mRepetition);
}

const char* VFlexRayMessageSelector::GetIdString()
{
    if (!mbIsPDU)
        return Store(mIdString, mId);

    mIdString.clear();
    for (const uint32_t slot : mPduFrameSlots)
        mIdString += (mIdString.empty() ? "" : ";") + std::to_string(slot);
    return mIdString.c_str();
}

const char* VFlexRayMessageSelector::GetItemString()
{
    const auto textOf = [](int32_t value) { return value == kNotSet ? std::string(kAnyValue) : std::to_string(value); };
    mIdString = Sprintf("%d;%d;%d;%s;%s;%s;%s", mId, mFixedItemValue, mAppChannel, mMsgString, mDbString,
                        textOf(mOffset), textOf(mRepetition));
    return mIdString.c_str();
}
