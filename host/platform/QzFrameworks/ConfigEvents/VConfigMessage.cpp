/*
 * Implements a filter entry that selects the frames of one slot, or one PDU, on a bus channel. The
 * identifier and its database lookup live in mMessageId, while this class adds an optional payload
 * length and tells its observers about changes. Events reach it through GetIdRelation, which
 * IsEventConfigured reduces to yes or no. Database changes come back through the VNOClient
 * callback, so each constructor path has to register the object as the client of its own
 * mMessageId.
 */
#include "QzFrameworks/ConfigEvents/VConfigMessage.h"

#include "QzFrameworks/ConfigEvents/TextRecord.h"
#include "QzFrameworks/Database/VERudIva.h"
#include "QzFrameworks/Events/VIFrReceiveMsg.h"
#include "QzFrameworks/Persistence/Archive.h"

#include <algorithm>

using enum VConfigEventMetaType;

namespace
{
const auto sRegistration = VPersistency::VRegisterPersistentClass::For<VConfigMessage>();
}

VConfigMessage::VConfigMessage(const VAppChannel& channel, uint32_t id, std::optional<uint32_t> cycle)
    : VConfigBusObject(channel), mMessageId(channel, id, cycle)
{
    mMessageId.SetClient(this);
}

// Starts with identifier 0, which binds nothing, and then looks the name up. A name that the
// channel's databases lack leaves the identifier at 0.
VConfigMessage::VConfigMessage(const std::string& qualifiedName, const VAppChannel& channel)
    : VConfigMessage(channel, 0, std::nullopt)
{
    mMessageId.SetName(qualifiedName);
}

VConfigMessage::VConfigMessage(const VConfigMessage& other)
    : VConfigBusObject(other), VNOClient(other), mMessageId(other.mMessageId), mDlc(other.mDlc)
{
    // Copying a VNotifiableObject drops its client, so without this call the copy would not hear
    // of database changes.
    mMessageId.SetClient(this);
}

VConfigMessage::VConfigMessage(VPersistency::VPersistentConstructor, int version) : VConfigMessage()
{
    VReadArchive archive;
    Serialize(archive, version);
}

VBool VConfigMessage::WriteObject() const
{
    return VWriteArchive::Run([this](VWriteArchive& archive) { Serialize(archive, sCurrentSerializationVersion); });
}

void VConfigMessage::Serialize(VWriteArchive& archive, int version) const
{
    VConfigBusObject::Serialize(archive, version);
    archive << GetId() << mDlc;
}

void VConfigMessage::Serialize(VReadArchive& archive, int version)
{
    uint32_t id = 0;
    VConfigBusObject::Serialize(archive, version);
    archive >> id >> mDlc;
    Restore(id);
}

bool VConfigMessage::ReadObject(std::istream& stream)
{
    uint32_t id = 0;
    if (!VConfigBusObject::ReadObject(stream) || !TextRecord::Read(stream, id, mDlc))
        return false;
    Restore(id);
    return true;
}

void VConfigMessage::WriteTextRecord(std::ostream& stream, TextRecordVersion) const
{
    TextRecord::Write(stream, sConfMsg);
    WriteBusTokens(stream);
    TextRecord::Write(stream, GetId(), mDlc);
}

// Shared by both readers. The channel goes first so that the identifier is looked up in the
// networks of the restored channel. Unlike SetId, this keeps mDlc, which has just been read.
void VConfigMessage::Restore(uint32_t id)
{
    mMessageId.SetChannel(GetChannel());
    mMessageId.SetId(id);
}

bool VConfigMessage::SetId(uint32_t id)
{
    // A length set for the old identifier says nothing about the new one, so it is dropped before
    // observers look.
    mMessageId.SetId(id);
    ForgetDlc();
    NotifyObservers();
    return true;
}

bool VConfigMessage::SetName(const std::string& qualifiedName)
{
    if (!mMessageId.SetName(qualifiedName))
        return false;
    ForgetDlc();
    NotifyObservers();
    return true;
}

bool VConfigMessage::IsEventConfigured(const VGeneralEvent& event, bool) const
{
    return GetIdRelation(&event) == kIdEqual;
}

// A null event, one without a frame record, or a frame in the right slot but the wrong cycle or
// side gives kNoRelation, not "below" or "above".
VConfigEvent::VIdRelation VConfigMessage::GetIdRelation(const VGeneralEvent* event) const
{
    const VIFrReceiveMsg* record = event ? GetFrameRecord(*event) : nullptr;
    if (!record || !TestEventConfigured(*event) || !mMessageId.OccursIn(*record))
        return kNoRelation;
    return RelateIds(record->mMessageId, GetId());
}

VConfigEventMetaTypeSet VConfigMessage::GetMetaTypes() const
{
    return {sId, sName, sType, sDlc, sChannel, sDirection, sDatabaseName, sBusType};
}

VConfigEventMetaTypeVariant VConfigMessage::Get(VConfigEventMetaType type) const
{
    if (type == sId)
        return static_cast<int32_t>(GetId());
    // Without a set length or a bound object there is no value here, and the base class answers.
    if (type == sDlc && GetDlc())
        return *GetDlc();
    return VConfigBusObject::Get(type);
}

bool VConfigMessage::SetChannel(uint16_t channel)
{
    mMessageId.SetChannel(channel);
    return VConfigBusObject::SetChannel(channel);
}

// The result is the position of the flags in sDirMaskToFlagsMap, so the order of that table must
// match the values of VDirMask.
VConfigEvent::VDirMask VConfigMessage::GetDir() const
{
    const auto entry = std::ranges::find(sDirMaskToFlagsMap, GetDirFlags() & kAllDirections);
    return static_cast<VDirMask>(entry - sDirMaskToFlagsMap.begin());
}

std::optional<int32_t> VConfigMessage::GetDlc() const
{
    if (mDlc != kNoDlc)
        return mDlc;
    if (const VERudIva::IFrameOrPDU* object = mMessageId.GetDbObject())
        return object->GetByteLength();
    return std::nullopt;
}

bool VConfigMessage::SetDlc(int32_t dlc)
{
    if (!GetMetaTypeValues(sDlc).Admits(dlc))
        return false;
    mDlc = dlc;
    NotifyObservers();
    return true;
}
