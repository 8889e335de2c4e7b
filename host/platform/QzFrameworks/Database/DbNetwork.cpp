#include "QzFrameworks/Database/DbNetwork.h"

#include <stdexcept>

using namespace VERudIva;

namespace
{

template <class Map, class Key>
typename Map::mapped_type FindOrNull(const Map& map, const Key& key)
{
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

/// Objects are linked one after another, so a repeated one can only be the last. False for a repeated one.
template <class T>
bool AppendOnce(std::vector<const T*>& list, const std::type_identity_t<T>& object)
{
    if (!list.empty() && list.back() == &object)
        return false;
    list.push_back(&object);
    return true;
}

} // namespace

VDbNetwork::VDbNetwork(TNetworkDescription description, uint32_t firstKey) : mDescription(std::move(description))
{
    uint32_t key = firstKey;
    for (const TNodeDescription& node : mDescription.mNodes)
        AddNode(node);
    for (const TPduDescription& pdu : mDescription.mPdus)
        AddPdu(pdu, key++);
    for (const TFrameDescription& frame : mDescription.mFrames)
        AddFrame(frame, key++);
    for (VDbPdu& pdu : mPdus)
    {
        LinkPduToNodes(pdu);
        ListObject(pdu);
    }
}

VDbNode& VDbNetwork::AddNode(TNodeDescription description)
{
    VDbNode& node = mNodes.emplace_back(std::move(description), *this);
    mNodeList.push_back(&node);
    mNodesByName.emplace(node.GetName(), &node);
    return node;
}

VDbNode& VDbNetwork::FindOrAddNode(const std::string& name)
{
    VDbNode* node = FindOrNull(mNodesByName, name);
    return node ? *node : AddNode({.mName = name});
}

void VDbNetwork::AddPdu(const TPduDescription& description, uint32_t key)
{
    VDbPdu& pdu = mPdus.emplace_back(description, *this, key);
    mPduList.push_back(&pdu);
    mPdusByName.emplace(pdu.GetName(), &pdu);
    mPdusById.emplace(pdu.GetId(), &pdu);
}

void VDbNetwork::AddFrame(const TFrameDescription& description, uint32_t key)
{
    if (description.mSlots.empty())
        throw std::invalid_argument("frame " + description.mName + " has no slot");

    VDbFrame& frame = mFrames.emplace_back(description, *this, key);
    mFrameList.push_back(&frame);
    mFramesByName.emplace(frame.GetName(), &frame);
    ListObject(frame);
    for (const TSlotAssignment& slot : description.mSlots)
        mFramesByTiming[{slot.mSlotId, slot.mBaseCycle, slot.mCycleRepetition}].push_back(&frame);

    for (const std::string& name : description.mSenders)
        if (VDbNode& node = FindOrAddNode(name); AppendOnce(node.mSentFrames, frame))
            frame.mSenders.push_back(&node);
    for (const std::string& name : description.mReceivers)
        AppendOnce(FindOrAddNode(name).mReceivedFrames, frame);
    for (const TPlacementDescription& placement : description.mPdus)
        PlacePdu(frame, placement);
}

void VDbNetwork::PlacePdu(VDbFrame& frame, const TPlacementDescription& description)
{
    VDbPdu* pdu = FindOrNull(mPdusByName, description.mPdu);
    if (!pdu)
        throw std::invalid_argument("frame " + frame.GetName() + " carries the unknown PDU " + description.mPdu);

    const TPduPlacement placement{&frame, pdu, description.mStartBit, description.mUpdateBit};
    frame.mPlacements.push_back(placement);
    pdu->mPlacements.push_back(placement);
    pdu->mChannelMask |= frame.GetChannelMask();
}

void VDbNetwork::LinkPduToNodes(VDbPdu& pdu)
{
    const auto link = [&](const auto& senders, const auto& receivers)
    {
        for (const std::string& name : senders)
            if (VDbNode& node = FindOrAddNode(name); AppendOnce(node.mSentPdus, pdu))
                pdu.mSenders.push_back(&node);
        for (const std::string& name : receivers)
            AppendOnce(FindOrAddNode(name).mReceivedPdus, pdu);
    };

    const TPduDescription& own = pdu.mDescription;
    link(own.mSenders, own.mReceivers);
    for (const TPduPlacement& placement : pdu.mPlacements)
    {
        const TFrameDescription& carrier = static_cast<const VDbFrame*>(placement.mFrame)->mDescription;
        link(own.mSenders.empty() ? carrier.mSenders : own.mSenders,
             own.mReceivers.empty() ? carrier.mReceivers : own.mReceivers);
    }
}

void VDbNetwork::ListObject(const IFrameOrPDU& object)
{
    mObjectList.push_back(&object);
    mObjectsByName[object.GetName()].push_back(&object);
}

bool VDbNetwork::IsKindOf(ObjectKind kind) const
{
    return mDescription.mbFlexRay && (kind == kKindNetwork || kind == kKindPduDirectory);
}

const std::string& VDbNetwork::GetName() const
{
    return mDescription.mClusterName.empty() ? mDescription.mName : mDescription.mClusterName;
}

const TFibexPlusLayout* VDbNetwork::GetFibexPlusLayout() const
{
    return mDescription.mFibexPlusLayout ? &*mDescription.mFibexPlusLayout : nullptr;
}

const IDBNode* VDbNetwork::FindNode(std::string_view name) const
{
    return FindOrNull(mNodesByName, name);
}

const IFlexRayFrame* VDbNetwork::FindFrame(std::string_view name) const
{
    return FindOrNull(mFramesByName, name);
}

const IFlexRayFrame* VDbNetwork::FindFrame(int32_t slotId, uint32_t baseCycle, uint32_t cycleRepetition,
                                           uint32_t channelMask) const
{
    const auto found = mFramesByTiming.find({slotId, baseCycle, cycleRepetition});
    if (found == mFramesByTiming.end())
        return nullptr;

    const IFlexRayFrame* overlapping = nullptr;
    for (const IFlexRayFrame* frame : found->second)
    {
        if (frame->GetChannelMask() == channelMask)
            return frame;
        if (!overlapping && (frame->GetChannelMask() & channelMask))
            overlapping = frame;
    }
    return overlapping;
}

const IFlexRayPDU* VDbNetwork::FindPdu(std::string_view name) const
{
    return FindOrNull(mPdusByName, name);
}

const IFlexRayPDU* VDbNetwork::FindPdu(uint32_t id) const
{
    return FindOrNull(mPdusById, id);
}

TCollection<IFrameOrPDU> VDbNetwork::FindFramesAndPdus(std::string_view name) const
{
    const auto found = mObjectsByName.find(name);
    return found == mObjectsByName.end() ? TCollection<IFrameOrPDU>{} : found->second;
}
