#pragma once

#include <cstdint>
#include <span>

struct VIFrReceiveMsg;

namespace VERudIva
{
class IDBNode;
class IFrameOrPDU;
} // namespace VERudIva

/// The fields of the identifier that IFlexRayDbCache::GetPackedId gives. The packed symbol id is another layout.
namespace PackedFrameId
{
/// Only the generic cache sets these two.
constexpr uint32_t kSideB = 1u << 22;
constexpr uint32_t kGeneric = 1u << 30;

constexpr uint32_t Make(uint32_t slot, uint32_t baseCycle, uint32_t repetition)
{
    return (slot & 0xFFFF) | (baseCycle & 0x3F) << 16 | (repetition & 0x7F) << 23;
}

constexpr uint32_t GetSlot(uint32_t packedId)
{
    return packedId & 0xFFFF;
}

constexpr uint32_t GetBaseCycle(uint32_t packedId)
{
    return packedId >> 16 & 0x3F;
}

constexpr uint32_t GetRepetition(uint32_t packedId)
{
    return packedId >> 23 & 0x7F;
}
} // namespace PackedFrameId

/// Finds the database frame or PDU of a place on the bus. Arguments out of range give null or 0 and change nothing.
///
/// `side` is a channel mask to the extended cache, which tries A and then B. The generic cache takes 2 as B and every
/// other value as A.
class IFlexRayDbCache
{
public:
    using TNodeList = std::span<const VERudIva::IDBNode* const>;

    virtual uint32_t IsFibexPlusChannel(uint16_t appChannel) const = 0;

    /// The payload length in bytes of the database frame in that place.
    virtual uint32_t GetFrameValue(uint16_t appChannel, uint8_t side, int32_t slot, int32_t cycle) const = 0;

    /// `id` is a slot or, from 2048, a PDU id. `byIdOnly` restricts the generic cache to PDU ids.
    virtual const VERudIva::IFrameOrPDU* GetFrame(uint16_t appChannel, int32_t id, uint32_t cycle, int32_t side,
                                                  bool byIdOnly) const = 0;

    virtual const VERudIva::IFrameOrPDU* GetFrameOfEvent(const VIFrReceiveMsg& msg) const = 0;

    virtual bool IsGeneric() const = 0;

    /// Always writes `packedId`, also for a place without a frame; see PackedFrameId.
    virtual void GetPackedId(uint32_t& packedId, int32_t slot, uint32_t cycle, uint16_t appChannel,
                             uint8_t side) const = 0;

    virtual uint32_t GetStaticSlotCount(uint16_t appChannel) const = 0;
    virtual void SetStaticSlotCount(uint16_t appChannel, uint32_t count) = 0;

    /// The nodes that send the event's frame; empty when the frame is unknown.
    virtual TNodeList GetFrameNodes(const VIFrReceiveMsg& msg) const = 0;

    virtual void SetThreadSafe(uint32_t threadSafe) = 0;

protected:
    ~IFlexRayDbCache() = default;
};

/// The cache in use: the extended one, unless the host has switched the generic one on.
IFlexRayDbCache& GetFlexRayDbCacheInstance();
