#include "ANLYZ/PERSMSG/ConfigFlexRayMessageEx.h"

#include "ANLYZ/FlexRay/FlexRayDllInitialized.h"
#include "QzFrameworks/BusSystem/BusSystemMgr.h"
#include "QzFrameworks/Database/QualifiedName.h"
#include "QzUtils/Assert.h"
#include "VERudIvaUtils/DbLibUtils.h"

using namespace VERudIva;
using namespace VNsFlexRay;
using enum VConfigEventMetaType;

namespace
{

/// A new message selects no null frames.
constexpr TFrameConditions kDefaultConditions{.mNullFrame = 0};

const IFrameOrPDU* FindMessageObject(const IDBNetwork* network, const std::string& name, const std::string& nodeName)
{
    if (!AsDbNetwork(network) || name.empty())
        return nullptr;
    for (const IFrameOrPDU* object : network->FindFramesAndPdus(name))
        if (nodeName.empty() || IsSentBy(*object, nodeName))
            return object;
    return nullptr;
}

/// Leaves the name alone when there is no sender.
void SenderNodeName(const IFrameOrPDU* object, std::string& name)
{
    if (object && !object->GetSenders().empty())
        name = object->GetSenders().size() == 1 ? object->GetSenders().front()->GetName() : std::string();
}

} // namespace

VConfigFlexRayMessageEx::VConfigFlexRayMessageEx()
{
    QzAssertInitializedFlexRayDll();
    mConditions = kDefaultConditions;
}

VConfigFlexRayMessageEx::VConfigFlexRayMessageEx(uint32_t id, uint16_t channel)
    : VFlexRayMessageConditions(VAppChannel{channel, kFlexRayBusType}, id, std::nullopt)
{
    QzAssertInitializedFlexRayDll();
    mConditions = kDefaultConditions;
    if (const IFrameOrPDU* object = GetDbObject())
    {
        TakeNumbersOf(object);
        mChannelMask = static_cast<int8_t>(object->GetChannelMask());
        TakeSenderOf(object);
    }
    else
    {
        SetPackedSlot(id);
    }
    FillIdList();
}

VConfigFlexRayMessageEx::VConfigFlexRayMessageEx(uint32_t id, uint16_t channel, int8_t channelMask, uint8_t baseCycle,
                                                 uint16_t frameState, int32_t nm, int32_t reserved, int32_t sync,
                                                 int32_t nullFrame, int32_t startup)
    : VFlexRayMessageConditions(VAppChannel{channel, kFlexRayBusType}, id, baseCycle), mFrameState(frameState)
{
    QzAssertInitializedFlexRayDll();
    mConditions = {.mReserved = reserved, .mNM = nm, .mNullFrame = nullFrame, .mSync = sync, .mStartup = startup};
    mChannelMask = channelMask;

    const IFlexRayDbCache& cache = GetFlexRayDbCacheInstance();
    uint32_t packedId = 0;
    cache.GetPackedId(packedId, static_cast<int32_t>(id), baseCycle, channel, channelMask);
    SetPackedId(packedId);
    TakeSenderOf(cache.GetFrame(channel, static_cast<int32_t>(id), baseCycle, channelMask, id >= kFirstPduId));
    FillIdList();
}

VConfigFlexRayMessageEx::VConfigFlexRayMessageEx(const std::string& name, const VAppChannel& channel)
    : VFlexRayMessageConditions(name, channel)
{
    QzAssertInitializedFlexRayDll();
    mConditions = kDefaultConditions;
    TakeNumbersOf(GetDbObject());
    TakeSenderOf(GetDbObject());
    FillIdList();
}

VConfigFlexRayMessageEx::VConfigFlexRayMessageEx(const std::string& name, const std::string& nodeName,
                                                 const VAppChannel& channel)
    : VFlexRayMessageConditions(name, channel)
{
    mConditions = kDefaultConditions;
    const IFrameOrPDU* object = FindMessageObject(GetDbMessage().GetDbNetwork(), SymbolPartOf(name), nodeName);
    if (!object)
        object = GetDbObject();
    TakeNumbersOf(object);
    if (AsDbFrame(object))
    {
        TakeSenderOf(object);
        GetMessageId().SetFrIdFromCache(PackedFrameId::GetSlot(mPackedId), mCycleOffset, mCycleRep, mChannelMask);
    }
    FillIdList();
}

void VConfigFlexRayMessageEx::PostDeserialization(const std::string& name, bool isPdu)
{
    if (PackedFrameId::GetSlot(mPackedId) == 0)
        SetPackedSlot(GetId());

    if (isPdu)
        GetMessageId().SetName(GetDbMessage().GetDatabaseName() + "::" + name);
    else
        GetMessageId().SetFrIdFromPersistency(PackedFrameId::GetSlot(mPackedId), mCycleOffset, mCycleRep, mChannelMask);

    TakeSenderOf(GetDbObject());
    FillIdList();
    if (mCycleRep == 0)
        mCycleRep = 1;
}

bool VConfigFlexRayMessageEx::SetId(uint32_t id)
{
    const VBusType busType = GetDbMessage().GetAppChannel().mBusType;
    if (!VMBBusSystemMgr::Instance().GetBusSpecification(busType).IsValidId(id, kAnyAppChannel))
        return false;
    GetMessageId().SetId(id);
    ForgetDlc();
    SetAppChannel(GetDbMessage().GetAppChannel());
    SetPackedSlot(id);
    FillIdList();
    NotifyObservers();
    return true;
}

bool VConfigFlexRayMessageEx::SetName(const std::string& name)
{
    if (!GetMessageId().SetName(name))
        return false;
    // The own numbers are what is saved, and what the binding gets back on loading.
    TakeNumbersOf(GetDbObject());
    TakeSenderOf(GetDbObject());
    ForgetDlc();
    FillIdList();
    NotifyObservers();
    return true;
}

bool VConfigFlexRayMessageEx::SetChannel(uint16_t channel)
{
    GetMessageId().SetChannel(channel);
    FillIdList();
    return VConfigBusEvent::SetChannel(channel);
}

bool VConfigFlexRayMessageEx::GetNodeName(std::string& name) const
{
    if (!mNodeName.empty())
        name = mNodeName;
    return !mNodeName.empty();
}

std::string VConfigFlexRayMessageEx::GetIdString() const
{
    return mSlots.empty() ? FormatId(GetId()) : FormatIds(mSlots);
}

VConfigEventMetaTypeSet VConfigFlexRayMessageEx::GetMetaTypes() const
{
    return {sId,    sName, sType, sDlc,      sChannel,       sDirection, sChannelMask, sDatabaseName, sBusType,
            sCycle, sNM,   sSync, sReserved, sFr_FrameState, sCycleRep,  sNullFrame,   sStartup};
}

VConfigEventMetaTypeVariant VConfigFlexRayMessageEx::Get(VConfigEventMetaType type) const
{
    return type == sFr_FrameState ? mFrameState : VFlexRayMessageConditions::Get(type);
}

bool VConfigFlexRayMessageEx::Set(VConfigEventMetaType type, const VConfigEventMetaTypeVariant& value)
{
    const int32_t* number = value.GetInteger();
    switch (type)
    {
    case sId:
        return SetIdFromVariant(*this, value);
    case sDlc:
        return number && SetDlc(*number);
    case sChannel:
        VConfigMessage::Set(type, value);
        return false;
    case sFr_FrameState:
        return number && SetFlexRayFrameState(*number, true);
    case sType:
    case sDatabaseName:
    case sBusType:
        QZ_ASSERT(false, "0");
        return false;
    default:
        return VFlexRayMessageConditions::Set(type, value);
    }
}

void VConfigFlexRayMessageEx::SetFrameNumbers(uint32_t slot, int32_t baseCycle, int32_t repetition)
{
    const uint32_t cacheBits = mPackedId & (PackedFrameId::kSideB | PackedFrameId::kGeneric);
    SetPackedId(cacheBits | PackedFrameId::Make(slot, baseCycle, repetition));
    FillIdList();
}

bool VConfigFlexRayMessageEx::SetFlexRayFrameState(int32_t frameState, bool notify)
{
    mFrameState = static_cast<uint16_t>(frameState);
    if (notify)
        NotifyObservers();
    return true;
}

bool VConfigFlexRayMessageEx::IsBoundToPdu() const
{
    return AsDbPdu(GetDbObject()) != nullptr;
}

void VConfigFlexRayMessageEx::SetPackedId(uint32_t packedId)
{
    mPackedId = packedId;
    mCycleOffset = static_cast<int32_t>(PackedFrameId::GetBaseCycle(packedId));
    mCycleRep = static_cast<int32_t>(PackedFrameId::GetRepetition(packedId));
}

void VConfigFlexRayMessageEx::SetPackedSlot(uint32_t slot)
{
    mPackedId = (mPackedId - PackedFrameId::GetSlot(mPackedId)) | PackedFrameId::GetSlot(slot);
}

void VConfigFlexRayMessageEx::TakeNumbersOf(const IFrameOrPDU* object)
{
    const IFlexRayFrame* frame = AsDbFrame(object);
    SetPackedId(frame ? PackedFrameId::Make(frame->GetSlotId(), frame->GetBaseCycle(), frame->GetCycleRepetition())
                      : kNoPackedId);
    if (frame)
        mChannelMask = static_cast<int8_t>(frame->GetChannelMask());
}

void VConfigFlexRayMessageEx::TakeSenderOf(const IFrameOrPDU* object)
{
    SenderNodeName(object, mNodeName);
    GetMessageId().SetNodeName(mNodeName);
}

void VConfigFlexRayMessageEx::FillIdList()
{
    mSlots.clear();
    GetMessageId().SetFrIdData(GetId(), mCycleOffset, mCycleRep, mChannelMask);
    const IFlexRayFrame* frame = AsDbFrame(GetDbObject());
    if (frame && frame->GetSlotAssignments().size() > 1)
        for (const TSlotAssignment& assignment : frame->GetSlotAssignments())
            mSlots.push_back(assignment.mSlotId);
}
