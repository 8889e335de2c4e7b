#include "ANLYZ/PERSMSG/ConfigFlexRayNode.h"

#include "ANLYZ/FlexRay/DbCache/IFlexRayDbCache.h"
#include "ANLYZ/PERSMSG/FlexRayMessageConditions.h"
#include "QzFrameworks/BusSystem/BusSystemMgr.h"
#include "QzFrameworks/ConfigEvents/TextRecord.h"
#include "QzFrameworks/Database/QualifiedName.h"
#include "QzFrameworks/Persistence/Archive.h"
#include "QzUtils/Assert.h"
#include "VERudIvaUtils/DbLibUtils.h"

using namespace VNsFlexRay;
using enum VConfigEventMetaType;

namespace
{

const auto sRegistration = VPersistency::VRegisterPersistentClass::For<VConfigFlexRayNode>();

constexpr int kFirstVersionWithServiceType = 2;

constexpr int kOldestRecord = 1;
constexpr int kRecordWithRetiredConditions = 2;
constexpr int kRecordWithChannelMask = 3;

/// Both stored forms keep the places of conditions that the event no longer has.
constexpr std::array<int32_t, 6> kRetiredConditions = {-1, -1, 0, 1, -1, -1};

} // namespace

VConfigFlexRayNode::VConfigFlexRayNode()
{
    mDatabaseNode.SetClient(this);
}

VConfigFlexRayNode::VConfigFlexRayNode(const std::string& qualifiedNodeName, VDirFlags flags)
    : VConfigBusEvent(VBusTypeRetriever::GetInstance().GetAppChannelFromNodeName(qualifiedNodeName)),
      mDirection(kAllDirections), mCreationFlags(flags), mDatabaseNode(qualifiedNodeName, flags)
{
}

VConfigFlexRayNode::VConfigFlexRayNode(const std::string& nodeName, const std::string& databaseName,
                                       const VAppChannel& channel)
    : VConfigBusEvent(channel), mDirection(kTX), mCreationFlags(kTX),
      mDatabaseNode(nodeName, databaseName, channel.mChannel, kTX)
{
}

VConfigFlexRayNode::VConfigFlexRayNode(VPersistency::VPersistentConstructor, int version)
{
    InitForDeserialization();
    std::string databaseName, nodeName;
    VReadArchive archive;
    archive.BaseBlock<VConfigBusEvent>(*this);
    archive >> databaseName >> nodeName >> mCreationFlags >> mDirection;
    for (int32_t retired : kRetiredConditions)
        archive >> retired;
    archive >> mChannelMask;
    if (version >= kFirstVersionWithServiceType)
        archive >> mServiceType;

    SetUpDatabaseNode(databaseName, nodeName);
    mDatabaseNode.SetServiceType(mServiceType);
}

VBool VConfigFlexRayNode::WriteObject() const
{
    return VWriteArchive::Run(
        [this](VWriteArchive& archive)
        {
            archive.BaseBlock<VConfigBusEvent>(*this);
            archive << mDatabaseNode.GetDatabaseName() << GetName() << mCreationFlags << GetDirectionToStore();
            for (const int32_t retired : kRetiredConditions)
                archive << retired;
            archive << mChannelMask << mServiceType;
        });
}

bool VConfigFlexRayNode::ReadObject(std::istream& stream)
{
    const int record = TextRecord::ReadVersion(stream, kOldestRecord, kRecordWithChannelMask);
    std::string databaseName, nodeName;
    if (record == TextRecord::kBadVersion || TextRecord::ReadToken(stream) != sBusEvent ||
        !VConfigBusEvent::ReadObject(stream) || !TextRecord::ReadName(stream, databaseName) ||
        !TextRecord::ReadName(stream, nodeName) || !TextRecord::Read(stream, mCreationFlags, mDirection))
        return false;
    SetUpDatabaseNode(databaseName, nodeName);
    if (record < kRecordWithRetiredConditions)
        return true;

    for (int32_t retired : kRetiredConditions)
        if (!TextRecord::Read(stream, retired))
            return false;
    if (record >= kRecordWithChannelMask)
        return TextRecord::Read(stream, mChannelMask);
    TakeMaskFromChannel(*this, mChannelMask, kEitherSide);
    return true;
}

void VConfigFlexRayNode::WriteTextRecord(std::ostream& stream, TextRecordVersion version) const
{
    if (version < TextRecordVersion::k52)
    {
        VConfigBusEvent::WriteTextRecord(stream, version);
        return;
    }

    const bool withChannelMask = version >= TextRecordVersion::k60;
    stream << sConfFlexRayNode << (withChannelMask ? " V3 " : " V1 ");
    VConfigBusEvent::WriteTextRecord(stream, version);
    stream << ' ';
    TextRecord::WriteName(stream, mDatabaseNode.GetDatabaseName());
    TextRecord::WriteName(stream, GetName());
    TextRecord::Write(stream, mCreationFlags, GetDirectionToStore());
    if (!withChannelMask)
        return;
    for (const int32_t retired : kRetiredConditions)
        TextRecord::Write(stream, retired);
    TextRecord::Write(stream, int32_t{static_cast<int8_t>(mChannelMask)});
}

void VConfigFlexRayNode::SetUpDatabaseNode(const std::string& databaseName, const std::string& nodeName)
{
    mDatabaseNode.SetNode(nodeName, databaseName, GetChannel());
    mDatabaseNode.SetDirection(mDirection);
}

bool VConfigFlexRayNode::IsEventConfigured(const VGeneralEvent& event, bool) const
{
    const VIFrReceiveMsg* record = GetFrameRecord(event);
    if (!record || !TestEventConfigured(event) || !IsOnSide(*record, mChannelMask))
        return false;

    const IFlexRayDbCache& cache = GetFlexRayDbCacheInstance();
    const VERudIva::IFrameOrPDU* object =
        cache.GetFrame(record->mAppChannel, record->mMessageId, record->mCycle, record->GetSides(), record->IsPDU());
    if (record->IsPDU())
        return mDatabaseNode.ContainsObject(AsDbPdu(object));
    return mDatabaseNode.ContainsObject(AsDbFrame(object)) ||
           (record->mMessageId <= cache.GetStaticSlotCount(record->mAppChannel) &&
            mDatabaseNode.ContainsSlot(record->mMessageId, record->GetSides()));
}

std::string VConfigFlexRayNode::GetType() const
{
    return VMBBusSystemMgr::Instance().GetName(kFlexRayBusType) + "-Node";
}

VConfigEventMetaTypeSet VConfigFlexRayNode::GetMetaTypes() const
{
    return {sName, sType, sChannel, sChannelMask, sDirection, sDatabaseName, sBusType};
}

VConfigEventMetaTypeValues VConfigFlexRayNode::GetMetaTypeValues(VConfigEventMetaType type) const
{
    return DescribeMetaType(*this, type);
}

bool VConfigFlexRayNode::IsMetaTypeWriteable(VConfigEventMetaType type) const
{
    return type == sChannelMask || type == sDirection;
}

VConfigEventMetaTypeVariant VConfigFlexRayNode::Get(VConfigEventMetaType type) const
{
    switch (type)
    {
    case sDatabaseName:
        return mDatabaseNode.GetDatabaseName();
    case sDirection:
        return GetDirection();
    case sChannelMask:
        return mChannelMask;
    default:
        return VConfigBusEvent::Get(type);
    }
}

bool VConfigFlexRayNode::Set(VConfigEventMetaType type, const VConfigEventMetaTypeVariant& value)
{
    const int32_t* number = value.GetInteger();
    if (number && type == sDirection)
        SetDirection(*number);
    else if (number && type == sChannelMask)
        SetChannelMask(*number);
    else
        return VConfigBusEvent::Set(type, value);
    return true;
}

bool VConfigFlexRayNode::SetChannel(uint16_t channel)
{
    const bool result = VConfigBusEvent::SetChannel(channel);
    mDatabaseNode.SetChannel(channel);
    return result;
}

std::string VConfigFlexRayNode::GetNodeOwnerName() const
{
    const VERudIva::IDBObject* owner = GetDbNode() ? GetDbNode()->GetOwner() : nullptr;
    return owner ? owner->GetName() : std::string();
}

void VConfigFlexRayNode::SetDirection(int32_t direction)
{
    QZ_ASSERT((direction & ~kAllDirections) == 0, "(dir & ~((kTXRQ << 1) - 1)) == 0");
    mDirection = (mDirection & ~kAllDirections) | direction;
    mDatabaseNode.SetDirection(mDirection);
    NotifyObservers();
}

void VConfigFlexRayNode::SetChannelMask(int32_t mask)
{
    mChannelMask = mask;
    NotifyObservers();
}

void VConfigFlexRayNode::SetServiceType(int32_t serviceType)
{
    mServiceType = serviceType;
    mDatabaseNode.SetServiceType(serviceType);
    NotifyObservers();
}
