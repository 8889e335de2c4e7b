/*
 * Matches received records against one database PDU, and saves, restores and copies that choice.
 * The binding holds the PDU's identity: each Init hands it names or an id, and RetrievePDUData
 * then copies its channel into the base class. That copy has to be renewed whenever the binding
 * may have changed, so the Init methods, the archive constructor and OnNOChanged all do it.
 * Matching asks the binding for the id and the database object, and adds the event's own
 * directions and update bit condition.
 */
#include "ANLYZ/FlexRay/ConfigEvent/ConfigFlexRayPDU.h"

#include "ANLYZ/FlexRay/ConfigEvent/FlexRayOldStream.h"
#include "ANLYZ/FlexRay/Events/FrReceiveMsg.h"
#include "ANLYZ/FlexRay/FlexRayDllInitialized.h"
#include "QzFrameworks/Persistence/Archive.h"
#include "QzUtils/Assert.h"

using namespace VNsFlexRay;
using enum VConfigEventMetaType;

namespace
{

// Nothing below reads this constant; initialising it is what registers the class for persistence.
const auto sRegistration = VPersistency::VRegisterPersistentClass::For<VConfigFlexRayPDU>();

// A version 1 archive ends after the network name, version 2 adds the database name, and version 3
// adds the update bit.
constexpr int kFirstVersionWithDatabaseName = 2;
constexpr int kFirstVersionWithUpdateBit = 3;

} // namespace

VConfigFlexRayPDU::VConfigFlexRayPDU()
{
    QzAssertInitializedFlexRayDll();
    mBinding.SetClient(this);
}

// Takes the entries in the order in which WriteObject puts them. The id and the network name are
// read only to get past them, since the PDU is looked up by its names and channel. Without an
// update bit entry, mUpdateBit stays kDontCare.
VConfigFlexRayPDU::VConfigFlexRayPDU(VPersistency::VPersistentConstructor, int version)
{
    InitForDeserialization();
    uint32_t unusedId = 0;
    std::string pduName, nodeName, unusedNetworkName, dbNetworkName;
    VReadArchive archive;
    archive.BaseBlock<VConfigBusObject>(*this);
    archive >> unusedId >> mDirections >> pduName >> nodeName >> unusedNetworkName;
    if (version >= kFirstVersionWithDatabaseName)
        archive >> dbNetworkName;
    if (version >= kFirstVersionWithUpdateBit)
        archive >> mUpdateBit;

    mBinding.SetClient(this);
    mBinding.InitFromArchive(pduName, nodeName, dbNetworkName, GetChannel());
    RetrievePDUData();
}

// The copied binding gets the new object as its client in place of the one copied from.
VConfigFlexRayPDU::VConfigFlexRayPDU(const VConfigFlexRayPDU& other)
    : VConfigFlexRayBusObject(other), mBinding(other.mBinding), mUpdateBit(other.mUpdateBit)
{
    mBinding.SetClient(this);
}

bool VConfigFlexRayPDU::Init(const std::string& pduName, const std::string& nodeName, const std::string& dbNetworkName,
                             const std::string& networkName)
{
    const bool found = mBinding.InitByNames(pduName, nodeName, dbNetworkName, networkName);
    RetrievePDUData();
    return found;
}

bool VConfigFlexRayPDU::Init(uint32_t id, const std::string& dbNetworkName, const std::string& networkName)
{
    const bool found = mBinding.InitByIdAndNames(id, dbNetworkName, networkName);
    RetrievePDUData();
    return found;
}

bool VConfigFlexRayPDU::Init(uint32_t id, uint16_t channel, VDirMask direction)
{
    const bool found = InitOldSerializedObject(id, channel, direction);
    // Has to follow the call above, which writes mDirections itself.
    SetDirectionOfRecord(direction);
    return found;
}

bool VConfigFlexRayPDU::InitOldSerializedObject(uint32_t id, uint16_t channel, VDirMask directions)
{
    const bool found = mBinding.InitById(id, channel);
    mDirections = ToDirFlags(directions);
    RetrievePDUData();
    return found;
}

// A new entry belongs at the end, together with a higher sCurrentSerializationVersion and a
// version test in the reading constructor; any other place would shift what older archives hold.
VBool VConfigFlexRayPDU::WriteObject() const
{
    return VWriteArchive::Run(
        [this](VWriteArchive& archive)
        {
            archive.BaseBlock<VConfigBusObject>(*this);
            archive << GetPDUID() << mDirections << mBinding.GetName() << mBinding.GetNodeName()
                    << mBinding.GetNetworkName() << mBinding.GetDatabaseName() << mUpdateBit;
        });
}

void VConfigFlexRayPDU::WriteTextRecord(std::ostream& stream, TextRecordVersion version) const
{
    if (version < TextRecordVersion::k52)
        VConfigBusEvent::WriteTextRecord(stream, version);
    else
        FlexRayOldStreamWriter(*this, stream, version);
}

bool VConfigFlexRayPDU::IsEventConfigured(const VGeneralEvent& event, bool) const
{
    const VIFrReceiveMsg* record = GetFrameRecord(event);
    // An unresolved binding is refused even if the ids happen to be equal.
    if (!record || !record->IsPDU() || record->mMessageId != GetPDUID() || !IsResolved() ||
        record->mAppChannel != GetChannel() || !HasDirectionOf(*record))
        return false;
    // Records that carry no update bit pass under any condition. With mUpdateBit 1, a record that
    // has the bit but with value 0 compares false with true and is refused; with mUpdateBit 0 it
    // is selected.
    return mUpdateBit == kDontCare || !record->HasFlag(kFrPduHasUpdateBit) ||
           record->HasFlag(kFrPduUpdateBit) == (mUpdateBit == 1);
}

VConfigEvent::VIdRelation VConfigFlexRayPDU::GetIdRelation(const VGeneralEvent* event) const
{
    // A null event yields a null record, so the test below stops before it dereferences the event.
    const VIFrReceiveMsg* record = event ? GetFrameRecord(*event) : nullptr;
    if (!record || !TestEventConfigured(*event) || !record->IsPDU() || !IsResolved() || !HasDirectionOf(*record))
        return kNoRelation;
    // Here a different id is not a refusal: both ids go to RelateIds, which determines the
    // relation.
    return RelateIds(record->mMessageId, GetPDUID());
}

std::unique_ptr<VConfigEvent> VConfigFlexRayPDU::Clone() const
{
    return std::unique_ptr<VConfigEvent>(new VConfigFlexRayPDU(*this));
}

std::unique_ptr<VGeneralEvent> VConfigFlexRayPDU::CreateVGeneralEvent() const
{
    // There is no placeholder for an unresolved PDU, so callers must expect null.
    std::unique_ptr<VFrReceiveMsg> event = IsResolved() ? CreatePlaceholder(mBinding.GetChannelMask()) : nullptr;
    if (!event)
        return nullptr;
    event->GetMsg().mMessageId = static_cast<uint16_t>(GetPDUID());
    event->GetMsg().SetFlag(kFrPDU, true);
    return event;
}

bool VConfigFlexRayPDU::GetNodeName(std::string& name) const
{
    // The caller's string is overwritten even when the result is false.
    name = mBinding.GetNodeName();
    return !name.empty();
}

VConfigEventMetaTypeSet VConfigFlexRayPDU::GetMetaTypes() const
{
    return {sName, sType, sDlc, sChannel, sDirection, sDatabaseName, sBusType, sFlexRayPduUpdateBit};
}

bool VConfigFlexRayPDU::IsMetaTypeWriteable(VConfigEventMetaType type) const
{
    return type == sDirection || type == sFlexRayPduUpdateBit;
}

VConfigEventMetaTypeVariant VConfigFlexRayPDU::Get(VConfigEventMetaType type) const
{
    return type == sFlexRayPduUpdateBit ? mUpdateBit : VConfigBusObject::Get(type);
}

bool VConfigFlexRayPDU::Set(VConfigEventMetaType type, const VConfigEventMetaTypeVariant& value)
{
    switch (type)
    {
    case sName:
        return value.GetString() && SetName(*value.GetString());
    case sDirection:
        return VConfigBusObject::Set(type, value);
    case sFlexRayPduUpdateBit:
        if (const int32_t* condition = value.GetInteger())
            SetUpdateBit(*condition);
        return false;
    default:
        QZ_ASSERT(!HasMetaType(type), "0");
        return false;
    }
}

bool VConfigFlexRayPDU::Compare(const VConfigEvent& other) const
{
    // The kind is tested first because the cast is valid only for a PDU event.
    return other.GetConfigEventType() == kFlexRayPDU && *this == static_cast<const VConfigFlexRayPDU&>(other);
}

bool VConfigFlexRayPDU::operator==(const VConfigFlexRayPDU& other) const
{
    // Compares the identity of the database objects, not names or ids. Without IsResolved(), two
    // unresolved events would both hold null and count as equal.
    return this == &other ||
           (GetChannel() == other.GetChannel() && mDirections == other.mDirections && mUpdateBit == other.mUpdateBit &&
            IsResolved() && mBinding.GetDbObject() == other.mBinding.GetDbObject());
}

void VConfigFlexRayPDU::OnNOChanged(VNotifiableObject&, VNotifiableObject::VReason reason)
{
    // The channel copy is renewed first, so that whoever reacts to the announcement reads the new
    // one.
    RetrievePDUData();
    AnnounceDbChange(reason);
}
