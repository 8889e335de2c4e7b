#include "ANLYZ/FlexRay/ConfigEvent/ConfigFlexRayFrame.h"

#include "ANLYZ/FlexRay/ConfigEvent/FlexRayMetaTypes.h"
#include "ANLYZ/FlexRay/ConfigEvent/FlexRayOldStream.h"
#include "ANLYZ/FlexRay/DbCache/IFlexRayDbCache.h"
#include "ANLYZ/FlexRay/Events/FrReceiveMsg.h"
#include "ANLYZ/FlexRay/Events/FrameState.h"
#include "ANLYZ/FlexRay/FlexRayDllInitialized.h"
#include "QzFrameworks/Persistence/Archive.h"
#include "QzUtils/Assert.h"

#include <algorithm>

using namespace VNsFlexRay;
using enum VConfigEventMetaType;

namespace
{

const auto sRegistration = VPersistency::VRegisterPersistentClass::For<VConfigFlexRayFrame>();

constexpr int kFirstVersionWithSingleSlot = 2;

bool IsValidSlot(int64_t slot)
{
    return slot >= 1 && slot <= kMaxSlotId;
}

} // namespace

template <class Archive, class Self>
void VConfigFlexRayFrame::SerializeNumbers(Archive& archive, Self& self)
{
    archive.template BaseBlock<VConfigBusObject>(self);
    archive & self.mNumbers.mSlot & self.mNumbers.mBaseCycle & self.mNumbers.mRepetition & self.mNumbers.mChannelMask;
    archive & self.mDirections;
    TFrameConditions::Serialize(archive, self.mConditions);
    archive & self.mFrameState;
}

VConfigFlexRayFrame::VConfigFlexRayFrame()
{
    QzAssertInitializedFlexRayDll();
    mBinding.SetClient(this);
}

VConfigFlexRayFrame::VConfigFlexRayFrame(VPersistency::VPersistentConstructor, int version)
{
    InitForDeserialization();
    VReadArchive archive;
    SerializeNumbers(archive, *this);
    std::string frameName, unusedName;
    archive >> frameName >> unusedName >> unusedName;
    if (version >= kFirstVersionWithSingleSlot)
        archive >> mbSingleSlot;

    mBinding.SetClient(this);
    mBinding.InitByNumbers(mNumbers, GetChannel());
    // That does not look for a frame on both sides, so one that was bound would lose its further slots.
    if (mNumbers.mChannelMask == kChannelMaskAB && !frameName.empty())
        mBinding.BindFrameOfNumbers();
    RetrieveFrameData();
}

VConfigFlexRayFrame::VConfigFlexRayFrame(const VConfigFlexRayFrame& other)
    : VConfigFlexRayBusObject(other), mBinding(other.mBinding), mSlots(other.mSlots), mNumbers(other.mNumbers),
      mConditions(other.mConditions), mFrameState(other.mFrameState), mbConvertFrameState(other.mbConvertFrameState),
      mbSingleSlot(other.mbSingleSlot)
{
    mBinding.SetClient(this);
}

bool VConfigFlexRayFrame::Init(uint32_t slot, uint16_t channel)
{
    return Init(static_cast<int32_t>(slot), 0, 1, kChannelMaskA, channel);
}

bool VConfigFlexRayFrame::Init(int32_t slot, int32_t baseCycle, int32_t repetition, int32_t channelMask,
                               uint16_t channel)
{
    mBinding.InitByNumbers(KeepValid(slot, baseCycle, repetition, channelMask), channel);
    RetrieveFrameData();
    return true;
}

bool VConfigFlexRayFrame::Init(int32_t slot, int32_t baseCycle, int32_t repetition, int32_t channelMask,
                               const std::string& dbNetworkName, const std::string& networkName)
{
    const bool found =
        mBinding.InitByNumbersAndNames(KeepValid(slot, baseCycle, repetition, channelMask), dbNetworkName, networkName);
    RetrieveFrameData();
    return found;
}

bool VConfigFlexRayFrame::Init(const std::string& frameName, const std::string& nodeName,
                               const std::string& dbNetworkName, const std::string& networkName)
{
    mBinding.InitByNames(frameName, nodeName, dbNetworkName, networkName);
    RetrieveFrameData();
    return true;
}

bool VConfigFlexRayFrame::Init(const VFrReceiveMsgBase* event)
{
    const VIFrReceiveMsg& record = event->GetMsg();
    const uint16_t channel = record.mAppChannel;
    const IFlexRayDbCache& cache = GetFlexRayDbCacheInstance();
    if (!mBinding.InitByDbObject(cache.GetFrame(channel, record.mMessageId, record.mCycle, record.GetSides(), false),
                                 channel))
    {
        uint32_t id = 0;
        cache.GetPackedId(id, record.mMessageId, record.mCycle, channel, record.GetSides());
        mBinding.InitByNumbers({static_cast<int32_t>(PackedFrameId::GetSlot(id)),
                                static_cast<int32_t>(PackedFrameId::GetBaseCycle(id)),
                                static_cast<int32_t>(PackedFrameId::GetRepetition(id)), record.GetSides()},
                               channel);
    }
    RetrieveFrameData();

    mConditions = {.mReserved = record.HasFlag(kFrReservedBit),
                   .mNM = record.HasFlag(kFrNM),
                   .mNullFrame = record.HasFlag(kFrNullFrame),
                   .mSync = record.HasFlag(kFrSync),
                   .mStartup = record.HasFlag(kFrStartup)};
    mFrameState = getRecordFrameStateClasses(&record);
    SetDirectionOfRecord(record.mDirection);
    return true;
}

TFrameNumbers VConfigFlexRayFrame::KeepValid(int32_t slot, int32_t baseCycle, int32_t repetition,
                                             int32_t channelMask) const
{
    return {IsValidSlot(slot) ? slot : mNumbers.mSlot,
            baseCycle >= 0 && baseCycle < kCycleCount ? baseCycle : mNumbers.mBaseCycle,
            IsValidRepetition(repetition) ? repetition : mNumbers.mRepetition, channelMask};
}

VBool VConfigFlexRayFrame::WriteObject() const
{
    mbConvertFrameState = false;
    return VWriteArchive::Run(
        [this](VWriteArchive& archive)
        {
            SerializeNumbers(archive, *this);
            archive << mBinding.GetName() << mBinding.GetNodeName() << mBinding.GetNetworkName() << mbSingleSlot;
        });
}

void VConfigFlexRayFrame::WriteTextRecord(std::ostream& stream, TextRecordVersion version) const
{
    FlexRayOldStreamWriter(*this, stream, version);
}

bool VConfigFlexRayFrame::OccursIn(const VIFrReceiveMsg& record) const
{
    return !record.IsPDU() && ReduceCycle(record.mCycle, mNumbers.mRepetition) == mNumbers.mBaseCycle &&
           IsOnSide(record, mNumbers.mChannelMask) && HasDirectionOf(record);
}

bool VConfigFlexRayFrame::IsEventConfigured(const VGeneralEvent& event, bool) const
{
    const VIFrReceiveMsg* record = GetFrameRecord(event);
    return record &&
           (record->mMessageId == mNumbers.mSlot || std::ranges::find(mSlots, record->mMessageId) != mSlots.end()) &&
           IsOnChannel(*record, GetChannel()) && OccursIn(*record) && mConditions.AreMetBy(*record);
}

VConfigEvent::VIdRelation VConfigFlexRayFrame::GetIdRelation(const VGeneralEvent* event) const
{
    const VIFrReceiveMsg* record = event ? GetFrameRecord(*event) : nullptr;
    if (!record || !TestEventConfigured(*event) || !OccursIn(*record))
        return kNoRelation;

    // Unlike matching, this takes every other condition than 0 and -1 for "set".
    const auto meets = [record](int32_t condition, uint32_t flag)
    { return condition == kDontCare || (condition != 0) == record->HasFlag(flag); };
    const bool related = meets(GetStartup(), kFrStartup) && meets(GetNullFrame(), kFrNullFrame) &&
                         meets(GetSync(), kFrSync) && meets(GetNM(), kFrNM) && meets(GetReserved(), kFrReservedBit) &&
                         (getRecordFrameStateClasses(record) & mFrameState) != 0;
    return related ? RelateIds(record->mMessageId, mNumbers.mSlot) : kNoRelation;
}

std::unique_ptr<VConfigEvent> VConfigFlexRayFrame::Clone() const
{
    return std::unique_ptr<VConfigEvent>(new VConfigFlexRayFrame(*this));
}

std::unique_ptr<VGeneralEvent> VConfigFlexRayFrame::CreateVGeneralEvent() const
{
    std::unique_ptr<VFrReceiveMsg> event = CreatePlaceholder(mNumbers.mChannelMask);
    if (!event)
        return nullptr;
    VIFrReceiveMsg& record = event->GetMsg();
    record.mMessageId = static_cast<uint16_t>(mNumbers.mSlot);
    record.mCycle = static_cast<uint8_t>(mNumbers.mBaseCycle);
    record.SetFlag(kFrNullFrame, GetNullFrame() != 0);
    record.SetFlag(kFrStartup, GetStartup() != 0);
    record.SetFlag(kFrSync, GetSync() != 0);
    return event;
}

bool VConfigFlexRayFrame::GetNodeName(std::string& name) const
{
    name = mBinding.GetNodeName();
    return !name.empty();
}

std::string VConfigFlexRayFrame::GetIdString() const
{
    return mSlots.size() < 2 ? FormatId(mNumbers.mSlot) : FormatIds(mSlots);
}

VConfigEventMetaTypeSet VConfigFlexRayFrame::GetMetaTypes() const
{
    return {sId,      sName,  sType,     sDlc, sChannel,   sDirection, sChannelMask, sDatabaseName,
            sBusType, sCycle, sCycleRep, sNM,  sNullFrame, sStartup,   sSync,        sFr_FrameState};
}

VConfigEventMetaTypeValues VConfigFlexRayFrame::GetMetaTypeValues(VConfigEventMetaType type) const
{
    VConfigEventMetaTypeValues values = VConfigFlexRayBusObject::GetMetaTypeValues(type);
    // The older kinds of event admit 0 here.
    if (type == sId || type == sCycleRep)
        values.mMinimum = 1;
    return values;
}

bool VConfigFlexRayFrame::IsMetaTypeWriteable(VConfigEventMetaType type) const
{
    return IsWriteableFrameMetaType(*this, type);
}

VConfigEventMetaTypeVariant VConfigFlexRayFrame::Get(VConfigEventMetaType type) const
{
    switch (type)
    {
    case sId:
        return GetSlotID();
    case sChannelMask:
        return GetChannelMask();
    case sCycle:
        return GetBaseCycle();
    case sCycleRep:
        return GetCycleRepetition();
    case sFr_FrameState:
        return mFrameState;
    case sNM:
    case sSync:
    case sNullFrame:
    case sStartup:
        return mConditions.*TFrameConditions::MemberOf(type);
    default:
        return VConfigBusObject::Get(type);
    }
}

bool VConfigFlexRayFrame::Set(VConfigEventMetaType type, const VConfigEventMetaTypeVariant& value)
{
    const int32_t* number = value.GetInteger();
    switch (type)
    {
    case sId:
        return SetIdFromVariant(*this, value);
    case sName:
        return value.GetString() && SetName(*value.GetString());
    case sChannel:
        VConfigBusObject::Set(type, value);
        return false;
    case sDirection:
        return VConfigBusObject::Set(type, value);
    case sChannelMask:
        return number && SetChannelMask(*number);
    case sCycle:
        return number && SetBaseCycle(*number);
    case sCycleRep:
        return number && SetCycleRepetition(*number);
    case sFr_FrameState:
        return number && SetFrameState(*number, true);
    case sNM:
    case sSync:
    case sNullFrame:
    case sStartup:
        return number && Store(mConditions.*TFrameConditions::MemberOf(type), *number, true);
    default:
        QZ_ASSERT(!HasMetaType(type), "0");
        return false;
    }
}

bool VConfigFlexRayFrame::Compare(const VConfigEvent& other) const
{
    return other.GetConfigEventType() == kFlexRayFrame && *this == static_cast<const VConfigFlexRayFrame&>(other);
}

bool VConfigFlexRayFrame::operator==(const VConfigFlexRayFrame& other) const
{
    if (GetChannel() != other.GetChannel())
        return false;
    if (mBinding.GetDbObject() && other.mBinding.GetDbObject())
        return mBinding.GetDbObject() == other.mBinding.GetDbObject();
    return mNumbers == other.mNumbers && GetNM() == other.GetNM() && GetStartup() == other.GetStartup() &&
           GetSync() == other.GetSync() && mDirections == other.mDirections && GetNullFrame() == other.GetNullFrame();
}

void VConfigFlexRayFrame::OnNOChanged(VNotifiableObject&, VNotifiableObject::VReason reason)
{
    RetrieveFrameData();
    AnnounceDbChange(reason);
}

bool VConfigFlexRayFrame::SetId(uint32_t slot)
{
    if (!IsValidSlot(slot))
        return false;
    mbSingleSlot = true;
    return mBinding.SetId(static_cast<int32_t>(slot));
}

bool VConfigFlexRayFrame::SetBaseCycle(int32_t baseCycle)
{
    if (!GetMetaTypeValues(sCycle).Admits(baseCycle))
        return false;
    mBinding.SetBaseCycle(ReduceCycle(baseCycle, mNumbers.mRepetition));
    return true;
}

bool VConfigFlexRayFrame::SetCycleRepetition(int32_t repetition)
{
    if (!IsValidRepetition(repetition))
        return false;
    mBinding.SetCycleRepetition(repetition);
    return true;
}

bool VConfigFlexRayFrame::SetChannelMask(int32_t mask)
{
    mBinding.SetChannelMask(mask);
    return true;
}

void VConfigFlexRayFrame::SetSingleSlot(bool singleSlot)
{
    mbSingleSlot = singleSlot;
    if (singleSlot)
        mSlots.clear();
}

bool VConfigFlexRayFrame::Store(int32_t& field, int32_t value, bool notify)
{
    field = value;
    if (notify)
        NotifyObservers();
    return true;
}

void VConfigFlexRayFrame::RetrieveFrameData()
{
    mNumbers = mBinding.GetNumbers();
    mSlots = mbSingleSlot ? std::vector<int32_t>() : mBinding.GetSlotList();
    SetAppChannel(mBinding.GetAppChannel());
}
