#pragma once

#include "ANLYZ/FlexRay/SendBuffersConfiguration/SendBufferSet.h"
#include "QzFrameworks/Lifecycle/MeasurementEvents.h"
#include "QzFrameworks/Modules/ControlCallbacks.h"

class VReadArchive;

/// Owns the send buffers of all channels, rebuilds them when the chip configuration changes and hands copies to the
/// real-time part when a measurement is initialised. The host serialises all calls.
class VFlexRaySendBufferManager final : public VPersistentSingleton,
                                        public VMeasurementEvents,
                                        public VChipFlexRayCfgChangesSink
{
public:
    static constexpr int sCurrentSerializationVersion = 1;

    static VFlexRaySendBufferManager& GetInstance();

    /// Null for a channel without a set.
    VFlexRaySendBufferSet* GetSendBufferList(uint16_t appChannel) const;
    /// Makes the set if there is none.
    VFlexRaySendBufferSet& InitSendBufferList(uint16_t appChannel);
    /// The number of buffers in all sets.
    uint32_t Size() const;

    VFlexRaySendBufferCfg* Find(const VFlexRayFrameHeader& header) const;
    VFlexRaySendBufferCfg* Find(uint16_t appChannel, int slotId, int baseCycle, int cycleRepetition,
                                int channelMask) const;
    /// Null also when the node is not among the buffer's senders.
    VFlexRaySendBufferCfg* Find(uint16_t appChannel, int slotId, int baseCycle, int cycleRepetition, int channelMask,
                                const std::string& nodeName) const;

    /// The channel's buffers with up-to-date node states, in key order.
    std::vector<VFlexRaySendBufferCfg*> GetEvaluatedBuffers(uint16_t appChannel);
    /// Appends copies with up-to-date node states, by channel and then by key.
    void GetTransmitBuffers(std::vector<VFlexRaySendBufferCfgData>& records);

    void OnMeasurementInit() override;
    void OnChipFlexRayCfgChange() override;

    int GetSerializationVersion() const override { return sCurrentSerializationVersion; }
    VBool WriteObject() const override;
    /// Replaces all sets.
    void Serialize(VReadArchive& archive, int version);

    /// The "V1" text block.
    void SaveCfgData(std::ostream& stream) const;
    /// Replaces all sets.
    void LoadCfgData(std::istream& stream);

private:
    VFlexRaySendBufferManager();
    ~VFlexRaySendBufferManager() override;

    void ClearTransmitBufferSets() { mSets.clear(); }
    void ConfigureTransmitBuffers();

    std::map<uint16_t, std::unique_ptr<VFlexRaySendBufferSet>> mSets;
};
