#pragma once

#include "ANLYZ/FlexRay/DbCache/DbCacheCommon.h"
#include "ANLYZ/FlexRay/DbCache/IFlexRayDbCache.h"
#include "QzFrameworks/Database/LorvoEvents.h"
#include "QzFrameworks/Lifecycle/ConfigurationEvents.h"
#include "QzFrameworks/Lifecycle/GlobalOptionChanged.h"

#include <atomic>
#include <cstdlib>
#include <map>
#include <memory>

struct TDbFrameTableEntry
{
    const VERudIva::IFrameOrPDU* mFrame;
    uint32_t mFrameValue;
    uint32_t mPackedId; ///< 0 while the place is empty
};
static_assert(sizeof(TDbFrameTableEntry) == 16);

/// A cache with one fixed table over every side, channel, slot and cycle. It stays empty unless the host switches it
/// into use and then causes a rebuild.
class VFlexRayDbCacheGeneric final : public IFlexRayDbCache,
                                     private VConfigurationEvents,
                                     private VGlobalOptionChanged,
                                     private VLorvoChangedSinkHelper<LorvoChangeId::kDatabaseObjects>
{
public:
    /// This cache, whether it is in use or not.
    static VFlexRayDbCacheGeneric& RawInstance();
    /// The cache in use.
    static IFlexRayDbCache& Instance();

    uint32_t IsFibexPlusChannel(uint16_t appChannel) const override { return mFibexPlusFlags.Get(appChannel); }
    uint32_t GetFrameValue(uint16_t appChannel, uint8_t side, int32_t slot, int32_t cycle) const override;
    const VERudIva::IFrameOrPDU* GetFrame(uint16_t appChannel, int32_t id, uint32_t cycle, int32_t side,
                                          bool byIdOnly) const override;
    const VERudIva::IFrameOrPDU* GetFrameOfEvent(const VIFrReceiveMsg& msg) const override;
    bool IsGeneric() const override { return mbInUse.load(std::memory_order_relaxed); }
    void GetPackedId(uint32_t& packedId, int32_t slot, uint32_t cycle, uint16_t appChannel,
                     uint8_t side) const override;
    uint32_t GetStaticSlotCount(uint16_t appChannel) const override { return mStaticSlotCounts.Get(appChannel); }
    void SetStaticSlotCount(uint16_t appChannel, uint32_t count) override { mStaticSlotCounts.Set(appChannel, count); }
    TNodeList GetFrameNodes(const VIFrReceiveMsg& msg) const override;
    void SetThreadSafe(uint32_t) override {}

    /// Switches this cache into use or out of it, on any thread. The cache that GetFlexRayDbCacheInstance keeps is
    /// dropped with every switch.
    void SetGeneric(bool inUse);

    /// Enters a frame in those of its places that are still empty.
    void AddTriggering(int32_t slot, uint32_t baseCycle, uint32_t repetition, uint32_t channelMask, uint16_t appChannel,
                       const VERudIva::IFrameOrPDU* frame);

private:
    struct TFree
    {
        void operator()(void* block) const { std::free(block); }
    };

    VFlexRayDbCacheGeneric() = default;

    void OnConfigurationOpened(bool) override { Rebuild(); }
    void OnConfigurationClosed() override { Clear(false); }
    void OnGlobalOptionChanged() override;
    void OnLorvoChanged() override { Rebuild(); }
    void OnLorvoClosing() override { Clear(false); }

    void Clear(bool force);
    void Rebuild();
    void AddNetwork(const VERudIva::IDBNetwork& network, uint16_t appChannel);

    /// An empty entry for a place out of range.
    TDbFrameTableEntry GetEntry(uint16_t appChannel, int32_t side, int32_t slot, uint32_t cycle) const;
    const VERudIva::IFrameOrPDU* FindPdu(uint16_t appChannel, int32_t id) const;

    bool mbFirstRebuildPending = true;
    bool mbBuilt = false;
    /// Read on any thread; a switch sets it.
    std::atomic<bool> mbInUse = false;
    uint16_t mChannelCount = 0;
    NDbCache::VChannelValues mStaticSlotCounts;
    NDbCache::VChannelValues mFibexPlusFlags;
    /// 128 MiB of address space from the first triggering on. Only the pages that were written cost memory.
    std::unique_ptr<TDbFrameTableEntry[], TFree> mTable;
    std::vector<uint32_t> mFilledEntries;
    std::array<std::map<uint32_t, const VERudIva::IFrameOrPDU*>, kMaxFlexRayChannels> mPdus;
    VLorvoRegistratorHelper mRegistration{this, kChangeId};
};
