#include "ANLYZ/FlexRay/DbCache/FlexRayDbCacheGeneric.h"

#include "ANLYZ/FlexRay/DbCache/FlexRayDbCacheEx.h"
#include "ANLYZ/FlexRay/FlexRayDllInitialized.h"
#include "QzFrameworks/BusSystem/BusSystemMgr.h"
#include "QzFrameworks/Events/VIFrReceiveMsg.h"
#include "VERudIvaUtils/DbLibUtils.h"

#include <atomic>
#include <mutex>
#include <new>

using namespace NDbCache;

namespace
{
constexpr uint32_t kSlotsPerChannel = kMaxSlotId + 1;
constexpr size_t kTableSize = kSides.size() * kMaxFlexRayChannels * kSlotsPerChannel * kCycleCount;

constexpr bool IsPlace(uint16_t appChannel, int32_t slot, uint32_t cycle)
{
    return IsChannel(appChannel) && IsSlot(slot) && IsCycle(cycle);
}

constexpr uint32_t GetTableIndex(Side side, uint16_t appChannel, int32_t slot, uint32_t cycle)
{
    return ((side * kMaxFlexRayChannels + appChannel - 1) * kSlotsPerChannel + slot) * kCycleCount + cycle;
}

constexpr uint32_t MakePackedId(int32_t slot, uint32_t baseCycle, uint32_t repetition, Side side)
{
    return PackedFrameId::Make(slot, baseCycle, repetition) | PackedFrameId::kGeneric |
           (side == kSideB ? PackedFrameId::kSideB : 0);
}

constexpr uint32_t kInvalidPackedId = MakePackedId(0, 0, 1, kSideA);

/// The low bit of `sKeptCache` while it keeps no cache; the address of a cache has it clear.
constexpr uintptr_t kNoneKept = 1;
static_assert(alignof(IFlexRayDbCache) > kNoneKept);

/// What GetFlexRayDbCacheInstance answers at once: the cache that VFlexRayDbCacheGeneric::Instance found last, or,
/// while none is kept, an odd number that each switch of caches makes anew. Instance keeps what it found only in place
/// of the number that it read before it chose, in one exchange: a switch while it chose leaves another number, and so
/// no cache kept. None is kept before the start-up either.
std::atomic<uintptr_t> sKeptCache = kNoneKept;
/// Switches come one at a time, so that the in-use flag and the number in `sKeptCache` are those of the same switch.
std::mutex sSwitchLock;
uintptr_t sSwitchCount = 0;
} // namespace

IFlexRayDbCache& GetFlexRayDbCacheInstance()
{
    // Every monitor asks for the cache with every frame, so the answer is kept until the host switches caches. Before
    // the start-up none is kept, so that the whole way is taken and each of its checks reports as it always did.
    if (const uintptr_t kept = sKeptCache.load(std::memory_order_acquire); (kept & kNoneKept) == 0) [[likely]]
        return *reinterpret_cast<IFlexRayDbCache*>(kept);
    return VFlexRayDbCacheGeneric::Instance();
}

VFlexRayDbCacheGeneric& VFlexRayDbCacheGeneric::RawInstance()
{
    static VFlexRayDbCacheGeneric sInstance;
    return sInstance;
}

IFlexRayDbCache& VFlexRayDbCacheGeneric::Instance()
{
    AssertInitializedInline();
    // Read before the choice, which may build the extended cache and call the host while it does.
    uintptr_t before = sKeptCache.load(std::memory_order_acquire);
    VFlexRayDbCacheGeneric& generic = RawInstance();
    IFlexRayDbCache& cache =
        generic.IsGeneric() ? static_cast<IFlexRayDbCache&>(generic) : VFlexRayDbCacheEx::Instance();
    // The start-up is never undone, so an answer kept after it stays good until the next switch.
    if (gbFlexRayDllInitialized && (before & kNoneKept) != 0)
    {
        sKeptCache.compare_exchange_strong(before, reinterpret_cast<uintptr_t>(&cache), std::memory_order_release,
                                           std::memory_order_relaxed);
    }
    return cache;
}

void VFlexRayDbCacheGeneric::SetGeneric(bool inUse)
{
    const std::scoped_lock lock(sSwitchLock);
    mbInUse.store(inUse, std::memory_order_relaxed);
    sKeptCache.store(++sSwitchCount << 1 | kNoneKept, std::memory_order_release);
}

uint32_t VFlexRayDbCacheGeneric::GetFrameValue(uint16_t appChannel, uint8_t side, int32_t slot, int32_t cycle) const
{
    return GetEntry(appChannel, side, slot, cycle).mFrameValue;
}

const VERudIva::IFrameOrPDU* VFlexRayDbCacheGeneric::GetFrame(uint16_t appChannel, int32_t id, uint32_t cycle,
                                                              int32_t side, bool byIdOnly) const
{
    if (byIdOnly || (id >= kFirstPduId && IsCycle(cycle)))
        return FindPdu(appChannel, id);
    return GetEntry(appChannel, side, id, cycle).mFrame;
}

const VERudIva::IFrameOrPDU* VFlexRayDbCacheGeneric::GetFrameOfEvent(const VIFrReceiveMsg& msg) const
{
    if (!IsChannel(msg.mAppChannel))
        return nullptr;
    if (msg.IsPDU())
        return FindPduById(msg.mMessageId, MakeFilteredDbObjectRange(msg.mAppChannel));
    return GetFrame(msg.mAppChannel, msg.mMessageId, msg.mCycle, msg.GetSides(), false);
}

void VFlexRayDbCacheGeneric::GetPackedId(uint32_t& packedId, int32_t slot, uint32_t cycle, uint16_t appChannel,
                                         uint8_t side) const
{
    packedId = IsPlace(appChannel, slot, cycle) ? GetEntry(appChannel, side, slot, cycle).mPackedId : kInvalidPackedId;
    // All that is known of a frame without a triggering is that it came in this cycle.
    if (packedId == 0)
        packedId = MakePackedId(slot, cycle, kCycleCount, GetSide(side));
}

IFlexRayDbCache::TNodeList VFlexRayDbCacheGeneric::GetFrameNodes(const VIFrReceiveMsg& msg) const
{
    const VERudIva::IFrameOrPDU* object = GetFrameOfEvent(msg);
    return object ? object->GetSenders() : TNodeList();
}

void VFlexRayDbCacheGeneric::AddTriggering(int32_t slot, uint32_t baseCycle, uint32_t repetition, uint32_t channelMask,
                                           uint16_t appChannel, const VERudIva::IFrameOrPDU* frame)
{
    if (!IsPlace(appChannel, slot, baseCycle))
        return;
    if (!mTable)
    {
        // Unlike new, calloc leaves the fresh pages untouched.
        mTable.reset(static_cast<TDbFrameTableEntry*>(std::calloc(kTableSize, sizeof(TDbFrameTableEntry))));
        if (!mTable)
            throw std::bad_alloc();
    }

    const uint32_t frameValue = frame ? frame->GetByteLength() : 0;
    for (Side side : kSides)
    {
        if (!HasSide(channelMask, side))
            continue;
        for (uint32_t cycle : VCycleSet(baseCycle, repetition))
        {
            const uint32_t index = GetTableIndex(side, appChannel, slot, cycle);
            if (mTable[index].mFrame)
                continue;
            mFilledEntries.push_back(index);
            mTable[index] = {frame, frameValue, MakePackedId(slot, baseCycle, repetition, side)};
        }
    }
}

void VFlexRayDbCacheGeneric::OnGlobalOptionChanged()
{
    if (GetFlexRayChannelCount() != mChannelCount)
        Rebuild();
}

void VFlexRayDbCacheGeneric::Clear(bool force)
{
    if (!mbBuilt && !force)
        return;
    for (auto& pdus : mPdus)
        pdus.clear();
    for (uint32_t index : mFilledEntries)
        mTable[index] = {};
    mFilledEntries.clear();
    mbBuilt = false;
    mStaticSlotCounts = {};
}

void VFlexRayDbCacheGeneric::Rebuild()
{
    mChannelCount = GetFlexRayChannelCount();
    const bool fill = IsGeneric() && mChannelCount > 0;
    Clear(fill && mbFirstRebuildPending);
    if (!fill)
        return;

    mbFirstRebuildPending = false;
    mbBuilt = true;
    for (const auto& [network, appChannel] : GetMappedNetworks(kMaxFlexRayChannels))
        AddNetwork(network, appChannel);
    mStaticSlotCounts = ReadStaticSlotCounts();
}

void VFlexRayDbCacheGeneric::AddNetwork(const VERudIva::IDBNetwork& network, uint16_t appChannel)
{
    mFibexPlusFlags.Set(appChannel, IsFibexPlusNetwork(&network));
    for (const VERudIva::IFlexRayFrame* frame : network.GetFrames())
    {
        AddTriggering(frame->GetSlotId(), frame->GetBaseCycle(), frame->GetCycleRepetition(), frame->GetChannelMask(),
                      appChannel, frame);
    }
    for (const VERudIva::IFlexRayPDU* pdu : network.GetPdus())
        mPdus[appChannel - 1][pdu->GetId()] = pdu;
}

TDbFrameTableEntry VFlexRayDbCacheGeneric::GetEntry(uint16_t appChannel, int32_t side, int32_t slot,
                                                    uint32_t cycle) const
{
    if (!mTable || !IsPlace(appChannel, slot, cycle))
        return {};
    return mTable[GetTableIndex(GetSide(side), appChannel, slot, cycle)];
}

const VERudIva::IFrameOrPDU* VFlexRayDbCacheGeneric::FindPdu(uint16_t appChannel, int32_t id) const
{
    if (!IsChannel(appChannel) || id < kFirstPduId)
        return nullptr;
    const auto& pdus = mPdus[appChannel - 1];
    const auto found = pdus.find(id);
    return found != pdus.end() ? found->second : nullptr;
}
