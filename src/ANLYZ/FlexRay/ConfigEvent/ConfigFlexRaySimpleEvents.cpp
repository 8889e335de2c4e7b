/*
 * Implements the FlexRay events that need little or no data of their own: status, error, start of
 * cycle, frame error and service type. They share the archive code of VConfigFlexRaySimpleEvent,
 * to which the service type adds one entry. Each class decides in IsEventConfigured what it
 * selects, and some also build a placeholder event for their channel.
 */
#include "ANLYZ/FlexRay/ConfigEvent/ConfigFlexRaySimpleEvents.h"

#include "ANLYZ/FlexRay/ConfigEvent/Placeholder.h"
#include "ANLYZ/FlexRay/DbCache/IFlexRayDbCache.h"
#include "ANLYZ/FlexRay/Events/FrError.h"
#include "ANLYZ/FlexRay/Events/FrStartCycle.h"
#include "ANLYZ/FlexRay/Events/FrStatus.h"
#include "QzFrameworks/Database/VERudIva.h"
#include "QzFrameworks/Persistence/Archive.h"

using namespace VNsFlexRay;

namespace
{

using VRegistration = VPersistency::VRegisterPersistentClass;
// These constants are not read below; initialising them registers the classes for persistence.
const auto sErrorRegistration = VRegistration::For<VConfigFlexRayError>();
const auto sFrameErrorRegistration = VRegistration::For<VConfigFlexRayFrameError>();
const auto sServiceTypeRegistration = VRegistration::For<VConfigFlexRayServiceType>();
const auto sStartCycleRegistration = VRegistration::For<VConfigFlexRayStartCycle>();
const auto sStatusRegistration = VRegistration::For<VConfigFlexRayStatus>();

bool IsConfigEventOfType(const VGeneralEvent& event, VEventType type)
{
    return event.GetEventType() == type && event.IsConfigEvent();
}

} // namespace

VConfigFlexRaySimpleEvent::VConfigFlexRaySimpleEvent(VPersistency::VPersistentConstructor, int)
{
    InitForDeserialization();
    VReadArchive().BaseBlock<VConfigBusEvent>(*this);
}

VBool VConfigFlexRaySimpleEvent::WriteObject() const
{
    return VWriteArchive::Run([this](VWriteArchive& archive) { archive.BaseBlock<VConfigBusEvent>(*this); });
}

VConfigEventMetaTypeSet VConfigFlexRaySimpleEvent::GetMetaTypes() const
{
    using enum VConfigEventMetaType;
    return {sName, sType, sChannel, sBusType};
}

// Ignores the channel, so status events from every channel are selected.
bool VConfigFlexRayStatus::IsEventConfigured(const VGeneralEvent& event, bool) const
{
    return IsConfigEventOfType(event, kFlexRayStatusEvent);
}

std::unique_ptr<VGeneralEvent> VConfigFlexRayStatus::CreateVGeneralEvent() const
{
    auto event = MakePlaceholder<VFrStatus>(GetChannel());
    // The placeholder can be null. Otherwise the bits of kChannelMaskAB are added to those already
    // set.
    if (event)
        event->GetMsg().mChannelMask |= kChannelMaskAB;
    return event;
}

bool VConfigFlexRayError::IsEventConfigured(const VGeneralEvent& event, bool) const
{
    return IsConfigEventOfType(event, kFlexRayErrorEvent);
}

std::unique_ptr<VGeneralEvent> VConfigFlexRayError::CreateVGeneralEvent() const
{
    return MakePlaceholder<VFrError>(GetChannel());
}

bool VConfigFlexRayStartCycle::IsEventConfigured(const VGeneralEvent& event, bool) const
{
    const VAppChannel& channel = GetAppChannel();
    // Zero in either field counts as no channel chosen, and the event then matches on every
    // channel, just as with kAnyAppChannel. Only when both are set, say channel 2 with a bus type,
    // must the event's channel be equal.
    const bool isUnset = channel.mChannel == 0 || channel.mBusType == 0;
    return IsConfigEventOfType(event, kFlexRayStartCycleEvent) &&
           (isUnset || channel.mChannel == kAnyAppChannel || channel == event.GetAppChannel());
}

std::unique_ptr<VGeneralEvent> VConfigFlexRayStartCycle::CreateVGeneralEvent() const
{
    return MakePlaceholder<VFrStartCycle>(GetChannel());
}

bool VConfigFlexRayFrameError::IsEventConfigured(const VGeneralEvent& event, bool) const
{
    // Only frame records can match; their slot, channel and direction play no part.
    const VIFrReceiveMsg* record = GetFrameRecord(event);
    return record && record->HasFlag(kFrError);
}

VConfigFlexRayServiceType::VConfigFlexRayServiceType(int32_t serviceType, uint16_t channel)
    : VConfigFlexRaySimpleEvent({channel, kFlexRayBusType}), mServiceType(serviceType)
{
}

VConfigFlexRayServiceType::VConfigFlexRayServiceType(VPersistency::VPersistentConstructor tag, int version)
    : VConfigFlexRaySimpleEvent(tag, version)
{
    // Continues behind the block that the base constructor has read, so WriteObject must write the
    // base first.
    VReadArchive() >> mServiceType;
}

VBool VConfigFlexRayServiceType::WriteObject() const
{
    // If the base block fails, the service type is not written.
    return VConfigFlexRaySimpleEvent::WriteObject() && VPersistency::WriteEntry(mServiceType);
}

bool VConfigFlexRayServiceType::IsEventConfigured(const VGeneralEvent& event, bool) const
{
    const VIFrReceiveMsg* record = GetFrameRecord(event);
    // The service type is a property of the database object, not of the record. A frame the
    // database cache does not find is therefore refused, even under kAnyServiceType.
    const VERudIva::IFrameOrPDU* object = record ? GetFlexRayDbCacheInstance().GetFrameOfEvent(*record) : nullptr;
    return object && (mServiceType == kAnyServiceType || mServiceType == object->GetServiceType());
}
