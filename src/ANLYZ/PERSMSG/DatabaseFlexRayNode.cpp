#include "ANLYZ/PERSMSG/DatabaseFlexRayNode.h"

#include "ANLYZ/FlexRay/DbCache/IFlexRayDbCache.h"
#include "QzFrameworks/Database/QualifiedName.h"
#include "VERudIvaUtils/DbLibUtils.h"

#include <utility>

using namespace VERudIva;

namespace
{

const IDBNode* FindFirstNode(const VDbObjectRange& networks, const std::string& name)
{
    for (const IDBNetwork* network : networks)
        if (const IDBNode* node = network->FindNode(name))
            return node;
    return nullptr;
}

bool IsOneSide(int64_t channelMask)
{
    return channelMask == kChannelMaskA || channelMask == kChannelMaskB;
}

} // namespace

VDatabaseFlexRayNode::VDatabaseFlexRayNode(const std::string& nodeName, const std::string& databaseName,
                                           uint16_t channel, int32_t direction)
    : mNodeName(nodeName), mDatabaseName(databaseName), mDirection(direction), mChannel(channel)
{
    if (Resolve(databaseName))
        TakeDatabaseName();
}

VDatabaseFlexRayNode::VDatabaseFlexRayNode(const std::string& qualifiedName, int32_t direction)
    : mNodeName(SymbolPartOf(qualifiedName)), mDatabaseName(DataBasePartOf(qualifiedName)), mDirection(direction)
{
    if (!ResolveQualifiedName())
        return;
    TakeDatabaseName();
    mChannel = gDBLibManager.GetAppChannelMapping(mNode->GetNetwork()).GetAppChannel().mChannel;
}

void VDatabaseFlexRayNode::NotifyDBChange()
{
    mDatabaseName.clear();
    if (Resolve({}))
        TakeDatabaseName();
}

void VDatabaseFlexRayNode::SetNode(const std::string& nodeName, const std::string& databaseName, uint16_t channel)
{
    mNodeName = nodeName;
    mChannel = channel;
    mDatabaseName = Resolve(databaseName) ? databaseName : std::string();
}

void VDatabaseFlexRayNode::SetChannel(uint16_t channel)
{
    if (std::exchange(mChannel, channel) != channel)
        Resolve(mDatabaseName);
}

void VDatabaseFlexRayNode::SetDirection(int32_t direction)
{
    if (std::exchange(mDirection, direction) != direction)
        mSets.reset();
}

void VDatabaseFlexRayNode::SetServiceType(int32_t serviceType)
{
    if (std::exchange(mServiceType, serviceType) != serviceType)
        mSets.reset();
}

bool VDatabaseFlexRayNode::ContainsObject(const IFrameOrPDU* object) const
{
    return object && GetSets().mObjectKeys.contains(object->GetKey());
}

bool VDatabaseFlexRayNode::ContainsSlot(int32_t slot, int32_t channelMask) const
{
    return IsOneSide(channelMask) && GetSets().mSlotsBySide[channelMask - 1].contains(slot);
}

bool VDatabaseFlexRayNode::Resolve(const std::string& databaseName)
{
    mSets.reset();
    mNode = nullptr;
    if (databaseName.empty())
    {
        mNode = FindFirstNode(MakeNetworkRange(mChannel), mNodeName);
    }
    else if (const IDBNetwork* network = AsDbNetwork(gDBLibManager.GetDBNetwork(databaseName)))
    {
        if (AppChannelSetContains(gDBLibManager.GetAppChannelMapping(network), mChannel))
            mNode = network->FindNode(mNodeName);
    }
    return mNode != nullptr;
}

bool VDatabaseFlexRayNode::ResolveQualifiedName()
{
    mNode = FindFirstNode(MakeNetworkRange(), mNodeName);
    return mNode != nullptr;
}

void VDatabaseFlexRayNode::TakeDatabaseName()
{
    mDatabaseName = gDBLibManager.GetDBNetworkName(mNode->GetNetwork());
}

const VDatabaseFlexRayNode::TSets& VDatabaseFlexRayNode::GetSets() const
{
    if (!mSets)
        mSets = BuildSets();
    return *mSets;
}

VDatabaseFlexRayNode::TSets VDatabaseFlexRayNode::BuildSets() const
{
    TSets sets;
    if (!mNode)
        return sets;

    const int64_t staticSlotCount = GetFlexRayDbCacheInstance().GetStaticSlotCount(mChannel);
    const auto addSlot = [&](const IFlexRayFrame& frame)
    {
        if (frame.GetSlotId() <= staticSlotCount && IsOneSide(frame.GetChannelMask()))
            sets.mSlotsBySide[frame.GetChannelMask() - 1].insert(frame.GetSlotId());
    };
    const auto addObject = [&](const IFrameOrPDU& object)
    {
        const bool wanted = mServiceType == VNsFlexRay::kAnyServiceType || mServiceType == object.GetServiceType();
        if (wanted)
            sets.mObjectKeys.insert(object.GetKey());
        return wanted;
    };
    const auto addPdus = [&](TCollection<IFlexRayPDU> pdus)
    {
        for (const IFlexRayPDU* pdu : pdus)
            if (addObject(*pdu))
                for (const TPduPlacement& placement : pdu->GetPlacements())
                    addSlot(*placement.mFrame);
    };

    if (mDirection & kSent)
    {
        addPdus(mNode->GetSentPdus());
        for (const IFlexRayFrame* frame : mNode->GetSentFrames())
            if (addObject(*frame))
                addSlot(*frame);
    }
    if (mDirection & kReceived)
    {
        addPdus(mNode->GetReceivedPdus());
        // A received frame enters its slot whatever its service type.
        for (const IFlexRayFrame* frame : mNode->GetReceivedFrames())
        {
            addObject(*frame);
            addSlot(*frame);
        }
    }
    return sets;
}
