/*
 * Moves the conditions of a trace filter entry into dialog controls and back. For frames and PDUs,
 * constant tables tie each combo box to the attribute it edits, and one shared pair of methods
 * walks them. The cycle-start dialog instead gets its channel list from an adapter of the host's
 * GUI, both to fill the box and to apply it.
 */
#include "ANLYZ/FlexRay/TraceFilter/TraceFlexRayConfEvDialogs.h"

#include "QzFrameworks/Modules/GUICallbacks.h"
#include "QzUtils/Assert.h"

using enum VConfigEventMetaType;

namespace
{
using enum VTraceConfEvEditorDialog::ControlId;
using TItem = VTraceFlexRayConditionDialog::TItem;
using TBox = VTraceFlexRayConditionDialog::TBox;

// Also stands in when a box has no valid selection, so -1 is what such a box writes.
constexpr TItem kWildcard{"*", -1};
constexpr TItem kFlagItems[] = {kWildcard, {"0", 0}, {"1", 1}};
constexpr TItem kNullFrameItems[] = {kWildcard, {"Data Frame", 0}, {"Null Frame", 1}};
constexpr TItem kChannelMaskItems[] = {kWildcard, {"A", 1}, {"B", 2}, {"AB", 3}};

constexpr TBox kFrameBoxes[] = {
    {kNMBox, sNM, kFlagItems},
    {kStartupBox, sStartup, kFlagItems},
    {kSyncBox, sSync, kFlagItems},
    {kNullFrameBox, sNullFrame, kNullFrameItems},
    {kChannelMaskBox, sChannelMask, kChannelMaskItems},
};
constexpr TBox kPDUBoxes[] = {{kUpdateBitBox, sFlexRayPduUpdateBit, kFlagItems}};

// Must hold before the selection serves as an index; an empty box never passes.
bool HasSelection(const TControl& box)
{
    return box.mSelection >= 0 && box.mSelection < std::ssize(box.mItems);
}
} // namespace

void VTraceFlexRayConditionDialog::InitControls()
{
    // Without an integer direction both checks are off and disabled.
    const std::optional<int32_t> directions = GetInteger(sDirection);
    mbReceive = (directions.value_or(0) & VConfigEvent::kRX) != 0;
    mbTransmit = (directions.value_or(0) & VConfigEvent::kTX) != 0;
    GetDlgItem(kReceiveCheck).mbEnabled = directions.has_value();
    GetDlgItem(kTransmitCheck).mbEnabled = directions.has_value();

    for (const TBox& box : mBoxes)
    {
        const std::optional<int32_t> value = GetInteger(box.mType);
        TControl& control = GetDlgItem(box.mId);
        control.mItems.clear();
        // Entry 0 is the wildcard, which stays selected when the attribute is missing or matches
        // no item.
        control.mSelection = 0;
        for (const TItem& item : box.mItems)
        {
            // An empty value equals no item. The size before the append is the item's own index:
            // for a flag of 1, "*" and "0" are already in, so the selection becomes 2.
            if (item.mValue == value)
                control.mSelection = static_cast<int>(control.mItems.size());
            control.mItems.emplace_back(item.mText);
        }
    }
}

void VTraceFlexRayConditionDialog::ApplyControls()
{
    if (mEvent.IsMetaTypeWriteable(sDirection))
        mEvent.Set(sDirection, (mbReceive ? VConfigEvent::kRX : 0) | (mbTransmit ? VConfigEvent::kTX : 0));

    for (const TBox& box : mBoxes)
    {
        const TControl& control = GetDlgItem(box.mId);
        // The index chosen in the control is looked up in the table, so InitControls must add the
        // items in table order and leave none out.
        if (mEvent.IsMetaTypeWriteable(box.mType))
            mEvent.Set(box.mType, (HasSelection(control) ? box.mItems[control.mSelection] : kWildcard).mValue);
    }
}

std::optional<int32_t> VTraceFlexRayConditionDialog::GetInteger(VConfigEventMetaType type) const
{
    if (!mEvent.HasMetaType(type))
        return std::nullopt;
    const VConfigEventMetaTypeVariant value = mEvent.Get(type);
    return value.GetInteger() ? std::optional(value.AsLong()) : std::nullopt;
}

VTraceFlexRayConfFrameEditorDialog::VTraceFlexRayConfFrameEditorDialog(VConfigEvent& event)
    : VTraceFlexRayConditionDialog(Template::kFlexRayFrame, event, kFrameBoxes)
{
}

VTraceFlexRayConfPDUEditorDialog::VTraceFlexRayConfPDUEditorDialog(VConfigEvent& event)
    : VTraceFlexRayConditionDialog(Template::kFlexRayPDU, event, kPDUBoxes)
{
}

// The box is emptied first. If a later step gives up, it stays empty, and ApplyControls then
// leaves the event alone.
void VTraceFlexRayConfStartCycleEditorDialog::InitControls()
{
    TControl* box = FindDlgItem(kChannelBox);
    if (!box)
        return;
    *box = {};

    const auto adapter = QzModules::GetGUICallbacks().GetChannelListAdapter(sChannel, mEvent.GetBusType());
    QZ_ASSERT(adapter, "adapter");
    if (!adapter)
        return;

    std::vector<std::string> texts;
    const int32_t current = adapter->FillList(mEvent, texts);
    // A negative index passes and leaves nothing selected, so that applying changes nothing.
    const bool isListed = current < std::ssize(texts);
    QZ_ASSERT(isListed, "nCrnChannel < static_cast<long> (stringVec.size())");
    if (!isListed)
        return;
    box->mItems = std::move(texts);
    box->mSelection = current;
}

void VTraceFlexRayConfStartCycleEditorDialog::ApplyControls()
{
    const TControl* box = FindDlgItem(kChannelBox);
    if (!box || !HasSelection(*box))
        return;

    const auto adapter = QzModules::GetGUICallbacks().GetChannelListAdapter(sChannel, mEvent.GetBusType());
    QZ_ASSERT(adapter, "dlgAdapter");
    if (adapter)
        adapter->Apply(mEvent, sChannel, box->mItems[box->mSelection], box->mSelection);
}
