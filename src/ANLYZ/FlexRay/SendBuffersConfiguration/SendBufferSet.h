#pragma once

#include "ANLYZ/FlexRay/SendBuffersConfiguration/SendBufferCfg.h"

#include <map>

namespace VERudIva
{
class IDBNetwork;
class IFlexRayFrame;
} // namespace VERudIva

/// The send buffers of one application channel.
class VFlexRaySendBufferSet : public VPersistentBase
{
public:
    using TBuffers = std::map<FlexRaySlotKey, std::unique_ptr<VFlexRaySendBufferCfg>>;

    static constexpr int sCurrentSerializationVersion = 1;

    explicit VFlexRaySendBufferSet(uint16_t appChannel);
    VFlexRaySendBufferSet(VPersistency::VPersistentConstructor, int version);

    int GetSerializationVersion() const override { return sCurrentSerializationVersion; }
    VBool WriteObject() const override;

    uint16_t GetAppChannel() const { return mAppChannel; }
    /// The slots up to this one are time triggered.
    uint32_t GetMaxStaticSlot() const { return mMaxStaticSlot; }
    /// Takes it from the channel's protocol parameters; E_FAIL when there are none.
    HRESULT ReadMaxStaticSlot();
    /// Kept only for the old section of the chip configuration.
    uint32_t GetOldSetFlags() const { return mOldSetFlags; }
    void SetOldSetFlags(uint32_t flags) { mOldSetFlags = flags; }

    const TBuffers& GetBuffers() const { return mBuffers; }
    VFlexRaySendBufferCfg* FindByKey(int slotId, int baseCycle, int cycleRepetition, uint32_t channelMask) const;
    /// Null also when the node is not among the buffer's senders.
    VFlexRaySendBufferCfg* FindWithTxNode(int slotId, int baseCycle, int cycleRepetition, uint32_t channelMask,
                                          const std::string& nodeName) const;
    /// Replaces a buffer of the same slot assignment.
    void AddBuffer(std::unique_ptr<VFlexRaySendBufferCfg> buffer);
    void Clear() { mBuffers.clear(); }

    /// Leaves one buffer for each frame triggering of the channel's databases. A buffer that was there before
    /// stays the same object and keeps what the user has set.
    void RebuildFromDatabase();

    /// Finds out which buffers have a sender that the simulation or a test node stands for. Returns 0.
    int UpdateSimNodeUsage();
    void SetUsedBySimNodeForAll(int value);
    int EvaluateNodeStates();

private:
    void ReadNetworkFrames(const VERudIva::IDBNetwork& network, std::set<FlexRaySlotKey>& seen);
    std::unique_ptr<VFlexRaySendBufferCfg> CreateFromFrame(FlexRaySlotKey key,
                                                           const VERudIva::IFlexRayFrame& frame) const;
    void RemoveStaleBuffers(const std::set<FlexRaySlotKey>& seen);

    uint16_t mAppChannel = 0;
    uint32_t mMaxStaticSlot = 1;
    uint32_t mOldSetFlags = 0;
    TBuffers mBuffers;
};
