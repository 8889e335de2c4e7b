#pragma once

#include "ANLYZ/FlexRay/Xcp/FlexRayXCPDescriptor.h"
#include "QzFrameworks/Database/LorvoEvents.h"

#include <map>
#include <memory>
#include <vector>

namespace VERudIva
{
class IFlexRayPDU;
}

/// Knows from the databases which places on the bus carry XCP PDUs. A copy shares the descriptors, and is good until
/// the singleton reads the databases again.
class VFlexRayXCPExtractor final : private VLorvoChangedSinkHelper<LorvoChangeId::kFlexRayTables>
{
public:
    static VFlexRayXCPExtractor& Instance();

    void InitMeasurement();
    /// Decodes the frames that still wait for their predecessors.
    void EndMeasurement();

    /// Null when no XCP PDU travels in that slot and cycle. A mask above 1 asks for side B. Inline for the channels
    /// without XCP, which every frame asks about.
    VFlexRayXCPDescriptor* GetDescriptor(int32_t slot, int32_t cycle, int32_t channelMask, int32_t appChannel) const
    {
        if (!MayCarryXcp(appChannel))
            return nullptr;
        if (appChannel < 1 || appChannel > std::ssize(mTables) || mTables[appChannel - 1].empty())
            return nullptr;
        return FindDescriptor(mTables[appChannel - 1], slot, cycle, channelMask);
    }

    /// False for a channel on which no descriptor has a place. Most channels carry no XCP; a bit tells them so without
    /// a look at their tables.
    bool MayCarryXcp(int32_t appChannel) const
    {
        return appChannel < 1 || appChannel > kChannelBits || (mChannelsWithPlaces >> (appChannel - 1) & 1) != 0;
    }

    bool IsXCPPDU(int32_t slot, int32_t cycle, int32_t channelMask, int32_t appChannel) const
    {
        return GetDescriptor(slot, cycle, channelMask, appChannel) != nullptr;
    }

    bool HasDescriptors() const;

    /// Reads the databases again.
    void Init();

    void SetStreamer(IFrXCPPduSink* sink) { mStreamer = sink; }
    IFrXCPPduSink* GetStreamer() const { return mStreamer; }

private:
    struct TEntry
    {
        uint32_t mBaseCycle;
        uint32_t mRepetition;
        VFlexRayXCPDescriptor* mDescriptor;
    };

    /// By slot and side.
    using TTable = std::map<uint32_t, std::vector<TEntry>>;

    VFlexRayXCPExtractor() { ReadFibex(); }

    void OnLorvoChanged() override { Init(); }

    static VFlexRayXCPDescriptor* FindDescriptor(const TTable& table, int32_t slot, int32_t cycle, int32_t channelMask);
    void Clear();
    void ReadFibex();
    /// False when the PDU has no frame, or earlier PDUs hold all of its places.
    static bool AddEntries(TTable& table, const VERudIva::IFlexRayPDU& pdu, VFlexRayXCPDescriptor& descriptor);

    static constexpr int32_t kChannelBits = 64;

    std::vector<TTable> mTables; ///< by application channel - 1
    /// By application channel - 1, those up to `kChannelBits` whose table is not empty.
    uint64_t mChannelsWithPlaces = 0;
    IFrXCPPduSink* mStreamer = nullptr;
    std::vector<std::shared_ptr<VFlexRayXCPDescriptor>> mDescriptors;
};
