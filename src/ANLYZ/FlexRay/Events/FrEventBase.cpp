/*
 * Provides what the FlexRay events have in common: the shared trace columns, the channel text,
 * default handling of sublines and the reading of the record's message flags. A derived event
 * answers its own columns first and sends the rest to GetCommonItem, which passes a fixed set on
 * to the general event code. Nearly everything here reads the attached record without a null
 * check, so a record must be present.
 */
#include "ANLYZ/FlexRay/Events/FrEventBase.h"

#include "ANLYZ/FlexRay/Events/TraceTexts.h"
#include "QzFrameworks/Trace/DetailViewContent.h"
#include "QzFrameworks/Trace/TraceLineItem.h"
#include "QzFrameworks/Trace/TraceProtocols.h"
#include "QzGUIFrameworks/Chain/VRuntimeHookBase.h"
#include "QzGUIFrameworks/Setup/SimulationSetup.h"
#include "QzUtils/Units.h"

namespace
{
// The message flags of a record.
constexpr uint8_t kSimulated = 0x01;
// The meaning is inverted: a set bit marks a bad time stamp, so a record with no flags has a valid
// one.
constexpr uint8_t kTimeStampInvalid = 0x02;
constexpr uint8_t kReplayed = 0x10;
} // namespace

VBool VFrEventBase::GetItem(TraceColumn column, VTraceControlLineItem& item) const
{
    switch (column)
    {
    case TraceColumn::kSecondTime:
        return item.SetText(FormatTime(NanosecondsToSeconds(GetRecord()->mSecondTimeNS)));
    case TraceColumn::kBusName:
        return item.SetText(SSGetBusName(GetAppChannel()));
    default:
        return VGeneralEvent::GetItem(column, item);
    }
}

// Works as a list of permitted columns: one that is not named here yields no item, even if the
// general event could fill it. A new shared column therefore has to be added here too.
VBool VFrEventBase::GetCommonItem(TraceColumn column, VTraceControlLineItem& item) const
{
    switch (column)
    {
    case TraceColumn::kChannel:
        return item.SetText(GetOwnChannelText());
    case TraceColumn::kCounter:
        return VEventCountersProtocol::GetTraceViewItem(*this, item);
    case TraceColumn::kTime:
    case TraceColumn::kSecondTime:
    case TraceColumn::kDate:
    case TraceColumn::kTimeOfDay:
    case TraceColumn::kTimeDifference:
    case TraceColumn::kBusName:
    case TraceColumn::kBusType:
    case TraceColumn::kComment:
        // The qualified name turns off virtual dispatch. A plain GetItem call would reach the
        // derived override, which calls this method for the same column, and the two would recurse
        // without end.
        return VFrEventBase::GetItem(column, item);
    default:
        return item.SetNoItem();
    }
}

std::string VFrEventBase::GetOwnChannelText() const
{
    return GetChannelText(GetChannelMask(), GetRecord()->mAppChannel);
}

// Returns the new group with the channel as its first row, so that a caller can add rows of its
// own after it.
ITraceDetailViewGroup& VFrEventBase::AddEventGroup(ITraceDetailViewContent& content, std::string_view title) const
{
    ITraceDetailViewGroup& group = content.AddGroup(title, "", true);
    group.AddRow("Channel", GetOwnChannelText());
    return group;
}

VBool VFrEventBase::SublineGetDisplayAttributes(const VTraceSublineInfo&, VTraceDisplayAttributes& attributes) const
{
    attributes.SetStyle(TraceStyle::kSignal);
    return kTrue;
}

// Asks for the value at level 0 and leaves the caller's info at that level. The conversion runs
// only if the subline delivers an item; otherwise the value is not touched.
VBool VFrEventBase::SublineGetPhysicalValue(VTraceSublineInfo& info, double& value) const
{
    info.mLevel = 0;
    VTraceControlLineItem item;
    return SublineGetItem(info, SublineColumn::kValue, item) && item.mValue.ToDouble(value);
}

// Also resets the caller's info to level 0. The name is written only when the item is a string, so
// on failure it keeps its old content.
VBool VFrEventBase::SublineGetName(VTraceSublineInfo& info, std::string& name) const
{
    info.mLevel = 0;
    VTraceControlLineItem item;
    if (!SublineGetItem(info, SublineColumn::kName, item) || item.mValue.GetType() != VVariant::kString)
        return kFalse;
    name = item.mValue.GetString();
    return kTrue;
}

bool VFrEventBase::NETControlAction(VRuntimeHookBase& hook)
{
    return hook.ProcessEvent(*this);
}

int64_t VFrEventBase::GetOriginalMsgTime() const
{
    return ToMsgTime(GetRecord()->mSecondTimeNS);
}

bool VFrEventBase::IsSimulated() const
{
    return (GetRecord()->mMessageFlags & kSimulated) != 0;
}

bool VFrEventBase::IsTimeStampValid() const
{
    return (GetRecord()->mMessageFlags & kTimeStampInvalid) == 0;
}

bool VFrEventBase::IsReplayed() const
{
    return (GetRecord()->mMessageFlags & kReplayed) != 0;
}

// The mark shares a field with the channel bits, so only its own bit is set or cleared and the
// channel is kept. Code that reads mChannelMask directly sees this bit as well.
void VFrEventBase::SetPlaceholder(bool placeholder)
{
    if (placeholder)
        GetRecord()->mChannelMask |= VIGeneralEvent::kPlaceholderBit;
    else
        GetRecord()->mChannelMask &= ~VIGeneralEvent::kPlaceholderBit;
}
