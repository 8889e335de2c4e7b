#pragma once

#include "QzFrameworks/Database/DbSignal.h"
#include "QzFrameworks/Database/VSymbolListItem.h"

// The objects of a VDbNetwork. They answer from the network's description; the network links them to each other.

template <class Interface, class Description, VERudIva::ObjectKind Kind>
class VDbFrameOrPdu : public Interface
{
public:
    VDbFrameOrPdu(const Description& description, const VERudIva::IDBNetwork& network, uint32_t key)
        : mDescription(description), mNetwork(network), mKey(key), mSignals(description.mSignals)
    {
    }

    bool IsKindOf(VERudIva::ObjectKind kind) const override { return kind == Kind; }
    const std::string& GetName() const override { return mDescription.mName; }
    uint32_t GetKey() const override { return mKey; }
    const std::string& GetLongName() const override { return mDescription.mLongName; }
    const std::string& GetComment() const override { return mDescription.mComment; }
    const VERudIva::IDBNetwork* GetNetwork() const override { return &mNetwork; }
    uint32_t GetByteLength() const override { return mDescription.mLength; }
    int32_t GetServiceType() const override { return mDescription.mServiceType; }
    int32_t GetSendType() const override { return mDescription.mSendType; }
    VERudIva::TCollection<VERudIva::IDBNode> GetSenders() const override { return mSenders; }
    VERudIva::TCollection<VERudIva::IDBSignal> GetSignals(int32_t order) const override { return mSignals.Get(order); }
    const VERudIva::IDBSignal* GetMultiplexor() const override { return mSignals.GetMultiplexor(); }
    std::span<const VERudIva::TPduPlacement> GetPlacements() const override { return mPlacements; }

protected:
    friend class VDbNetwork;

    const Description& mDescription;

private:
    const VERudIva::IDBNetwork& mNetwork;
    uint32_t mKey;
    VDbSignalList mSignals;
    std::vector<const VERudIva::IDBNode*> mSenders;
    std::vector<VERudIva::TPduPlacement> mPlacements;
};

class VDbFrame final : public VDbFrameOrPdu<VERudIva::IFlexRayFrame, TFrameDescription, VERudIva::kKindFrame>
{
public:
    using VDbFrameOrPdu::VDbFrameOrPdu;

    uint32_t GetId() const override
    {
        const auto slotId = static_cast<uint32_t>(GetSlotId());
        return TFlexRaySymbolId{slotId, GetBaseCycle(), GetCycleRepetition(), GetChannelMask()}.Pack();
    }
    uint32_t GetChannelMask() const override { return mDescription.mChannelMask; }
    std::span<const VERudIva::TSlotAssignment> GetSlotAssignments() const override { return mDescription.mSlots; }
    int32_t GetSlotId() const override { return mDescription.mSlots.front().mSlotId; }
    uint32_t GetBaseCycle() const override { return mDescription.mSlots.front().mBaseCycle; }
    uint32_t GetCycleRepetition() const override { return mDescription.mSlots.front().mCycleRepetition; }
    bool HasPayloadPreamble() const override { return mDescription.mbPayloadPreamble; }
    const std::string* FindNameInCycle(uint32_t cycle) const override
    {
        const auto found = mDescription.mNamesByCycle.find(cycle);
        return found == mDescription.mNamesByCycle.end() ? nullptr : &found->second;
    }
};

class VDbPdu final : public VDbFrameOrPdu<VERudIva::IFlexRayPDU, TPduDescription, VERudIva::kKindPdu>
{
public:
    using VDbFrameOrPdu::VDbFrameOrPdu;

    uint32_t GetId() const override { return mDescription.mId; }
    uint32_t GetChannelMask() const override { return mChannelMask; }
    const VERudIva::TXcpSettings* GetXcpSettings() const override
    {
        return mDescription.mXcp ? &*mDescription.mXcp : nullptr;
    }

private:
    friend class VDbNetwork;

    uint32_t mChannelMask = 0;
};

class VDbNode final : public VERudIva::IDBNode
{
public:
    VDbNode(TNodeDescription description, const VERudIva::IDBNetwork& network)
        : mDescription(std::move(description)), mNetwork(network)
    {
    }

    bool IsKindOf(VERudIva::ObjectKind kind) const override { return kind == VERudIva::kKindNode; }
    const std::string& GetName() const override { return mDescription.mName; }
    const VERudIva::IDBNetwork* GetNetwork() const override { return &mNetwork; }
    const VERudIva::IDBObject* GetOwner() const override { return &mNetwork; }
    const std::string& GetComment() const override { return mDescription.mComment; }
    const VERudIva::TControllerAttributes* GetController() const override
    {
        return mDescription.mController ? &*mDescription.mController : nullptr;
    }
    std::optional<uint32_t> GetWakeupChannel() const override { return mDescription.mWakeupChannel; }
    VERudIva::TCollection<VERudIva::IFlexRayFrame> GetSentFrames() const override { return mSentFrames; }
    VERudIva::TCollection<VERudIva::IFlexRayFrame> GetReceivedFrames() const override { return mReceivedFrames; }
    VERudIva::TCollection<VERudIva::IFlexRayPDU> GetSentPdus() const override { return mSentPdus; }
    VERudIva::TCollection<VERudIva::IFlexRayPDU> GetReceivedPdus() const override { return mReceivedPdus; }

private:
    friend class VDbNetwork;

    TNodeDescription mDescription;
    const VERudIva::IDBNetwork& mNetwork;
    std::vector<const VERudIva::IFlexRayFrame*> mSentFrames;
    std::vector<const VERudIva::IFlexRayFrame*> mReceivedFrames;
    std::vector<const VERudIva::IFlexRayPDU*> mSentPdus;
    std::vector<const VERudIva::IFlexRayPDU*> mReceivedPdus;
};
