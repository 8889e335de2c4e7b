/*
 * Implements a filter entry that selects frames and PDUs by an inclusive identifier range, without
 * any database lookup. GetIdRelation places an event below, inside or above the range, and
 * IsEventConfigured accepts only the inside. The two limits and the optional name are plain
 * values, so reading them back needs no further step.
 */
#include "QzFrameworks/ConfigEvents/VConfigMessageRange.h"

#include "QzFrameworks/ConfigEvents/TextRecord.h"
#include "QzFrameworks/Events/VIFrReceiveMsg.h"
#include "QzFrameworks/Persistence/Archive.h"

using enum VConfigEventMetaType;

namespace
{
const auto sRegistration = VPersistency::VRegisterPersistentClass::For<VConfigMessageRange>();
}

// Takes the limits unchecked, so lowId must not exceed highId. With 20 and 10 no identifier would
// match: 15 counts as below and 20 as above.
VConfigMessageRange::VConfigMessageRange(uint32_t lowId, uint32_t highId, const VAppChannel& channel)
    : VConfigBusEvent(channel), mLowId(lowId), mHighId(highId)
{
}

VConfigMessageRange::VConfigMessageRange(VPersistency::VPersistentConstructor, int version)
{
    VReadArchive archive;
    Serialize(archive, version);
}

VBool VConfigMessageRange::WriteObject() const
{
    return VWriteArchive::Run([this](VWriteArchive& archive) { Serialize(archive, sCurrentSerializationVersion); });
}

void VConfigMessageRange::Serialize(VWriteArchive& archive, int version) const
{
    VConfigBusEvent::Serialize(archive, version);
    archive << mLowId << mHighId << mName;
}

void VConfigMessageRange::Serialize(VReadArchive& archive, int version)
{
    VConfigBusEvent::Serialize(archive, version);
    archive >> mLowId >> mHighId >> mName;
}

// The name is not part of the text record and survives only in the archive form. An entry without
// a name shows its range instead.
bool VConfigMessageRange::ReadObject(std::istream& stream)
{
    return VConfigBusEvent::ReadObject(stream) && TextRecord::Read(stream, mLowId, mHighId);
}

void VConfigMessageRange::WriteTextRecord(std::ostream& stream, TextRecordVersion) const
{
    TextRecord::Write(stream, sConfMsgRange);
    WriteBusTokens(stream);
    TextRecord::Write(stream, mLowId, mHighId);
}

bool VConfigMessageRange::IsEventConfigured(const VGeneralEvent& event, bool) const
{
    return GetIdRelation(&event) == kIdEqual;
}

VConfigEvent::VIdRelation VConfigMessageRange::GetIdRelation(const VGeneralEvent* event) const
{
    const VIFrReceiveMsg* record = event ? GetFrameRecord(*event) : nullptr;
    if (!record || !TestEventConfigured(*event))
        return kNoRelation;
    // For the range 10 to 20, identifier 9 is below, 10 and 20 are equal, and 21 is above. Cycle
    // and side play no part.
    return record->mMessageId < mLowId ? kIdBelow : record->mMessageId > mHighId ? kIdAbove : kIdEqual;
}

bool VConfigMessageRange::SetName(const std::string& name)
{
    mName = name;
    NotifyObservers();
    return true;
}

VConfigEventMetaTypeSet VConfigMessageRange::GetMetaTypes() const
{
    return {sId, sName, sType, sChannel, sDirection, sBusType};
}

VConfigEventMetaTypeVariant VConfigMessageRange::Get(VConfigEventMetaType type) const
{
    if (type == sId)
        return VConfigEventMetaTypeVariant::TRange{mLowId, mHighId};
    return VConfigBusEvent::Get(type);
}

// Equal limits are allowed and select a single identifier. A refused call changes nothing and
// leaves observers alone.
bool VConfigMessageRange::SetIds(uint32_t lowId, uint32_t highId)
{
    if (lowId > highId)
        return false;
    mLowId = lowId;
    mHighId = highId;
    NotifyObservers();
    return true;
}

// The name is ignored: two entries that select the same events are equal even if they are labelled
// differently.
bool VConfigMessageRange::operator==(const VConfigMessageRange& other) const
{
    return GetAppChannel() == other.GetAppChannel() && GetDirFlags() == other.GetDirFlags() && mLowId == other.mLowId &&
           mHighId == other.mHighId;
}
