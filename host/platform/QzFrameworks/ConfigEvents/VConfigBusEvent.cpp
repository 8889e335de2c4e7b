#include "QzFrameworks/ConfigEvents/VConfigBusEvent.h"

#include "QzFrameworks/BusSystem/BusSystemMgr.h"
#include "QzFrameworks/ConfigEvents/TextRecord.h"
#include "QzFrameworks/Database/AppChannelMapping.h"
#include "QzFrameworks/Events/VGeneralEvent.h"
#include "QzFrameworks/Events/VIFrReceiveMsg.h"
#include "QzFrameworks/Persistence/Archive.h"

using enum VConfigEventMetaType;

namespace
{

/// The database mappings throw when they are asked about any other channel, so a file must not bring one in.
bool IsPossibleChannel(uint16_t channel)
{
    return channel <= AppChannelMapping::kChannelCount || channel == kAnyAppChannel;
}

} // namespace

void VConfigBusEvent::Serialize(VWriteArchive& archive, int) const
{
    archive << mAppChannel.mChannel << mAppChannel.mBusType << mDirFlags;
}

void VConfigBusEvent::Serialize(VReadArchive& archive, int)
{
    uint16_t channel = GetChannel();
    archive >> channel;
    if (IsPossibleChannel(channel))
        mAppChannel.mChannel = channel;
    else
        PersistencyAssertFail("IsPossibleChannel(channel)");
    archive >> mAppChannel.mBusType >> mDirFlags;
}

bool VConfigBusEvent::ReadObject(std::istream& stream)
{
    return TextRecord::Read(stream, mAppChannel.mChannel, mAppChannel.mBusType, mDirFlags) &&
           IsPossibleChannel(GetChannel());
}

void VConfigBusEvent::WriteTextRecord(std::ostream& stream, TextRecordVersion) const
{
    TextRecord::Write(stream, sBusEvent);
    WriteBusTokens(stream);
}

void VConfigBusEvent::WriteBusTokens(std::ostream& stream) const
{
    TextRecord::Write(stream, mAppChannel.mChannel, mAppChannel.mBusType, GetDirFlags());
}

VConfigEvent::VIdRelation VConfigBusEvent::GetIdRelation(const VGeneralEvent* event) const
{
    if (!event || !event->IsConfigEvent() || !TestEventConfigured(*event))
        return kNoRelation;
    return IsEventConfigured(*event, false) ? kIdEqual : kIdDiffers;
}

bool VConfigBusEvent::TestEventConfigured(const VGeneralEvent& event) const
{
    const VIGeneralEvent& record = *event.GetRecord();
    const uint16_t channel = GetChannel();
    return (channel == kAnyAppChannel || channel == 0 || channel == record.mAppChannel) &&
           (mDirFlags & ToDirFlags(record.mDirection)) != 0;
}

const VIFrReceiveMsg* VConfigBusEvent::GetFrameRecord(const VGeneralEvent& event)
{
    const bool isFrame = event.IsFrFrame() || event.GetEventType() == kFlexRayTPOtherEvent;
    return isFrame && event.IsConfigEvent() ? static_cast<const VIFrReceiveMsg*>(event.GetRecord()) : nullptr;
}

VConfigEventMetaTypeValues VConfigBusEvent::GetMetaTypeValues(VConfigEventMetaType type) const
{
    if (type == sChannel && HasMetaType(type))
        return VConfigEventMetaTypeValues::Range(1, VMBBusSystemMgr::Instance().GetMaximumChannels(GetBusType()));
    if (type == sDirection && HasMetaType(type))
        return VConfigEventMetaTypeValues::Flags(kAllDirections);
    return {};
}

bool VConfigBusEvent::IsMetaTypeWriteable(VConfigEventMetaType type) const
{
    return type == sDirection && HasMetaType(type);
}

VConfigEventMetaTypeVariant VConfigBusEvent::Get(VConfigEventMetaType type) const
{
    if (!HasMetaType(type))
        return {};
    switch (type)
    {
    case sName:
        return GetName();
    case sType:
        return GetType();
    case sChannel:
        return GetChannel();
    case sDirection:
        return GetDirFlags() & kAllDirections;
    case sBusType:
        return GetBusType();
    default:
        return {};
    }
}

bool VConfigBusEvent::Set(VConfigEventMetaType type, const VConfigEventMetaTypeVariant& value)
{
    const int32_t* number = value.GetInteger();
    if (!number || !HasMetaType(type))
        return false;
    if (type == sChannel)
        return SetChannel(static_cast<uint16_t>(*number));
    return type == sDirection && SetDir(WithDirections(*number));
}

bool VConfigBusEvent::Compare(const VConfigEvent& other) const
{
    if (other.GetConfigEventType() != GetConfigEventType())
        return false;
    const auto& busEvent = static_cast<const VConfigBusEvent&>(other);
    return busEvent.mAppChannel == mAppChannel && busEvent.GetDirFlags() == GetDirFlags() &&
           busEvent.GetName() == GetName();
}

bool VConfigBusEvent::SetChannel(uint16_t channel)
{
    mAppChannel.mChannel = channel;
    NotifyObservers();
    return true;
}

bool VConfigBusEvent::SetDir(VDirFlags flags)
{
    mDirFlags = flags;
    NotifyObservers();
    return true;
}
