#pragma once

#include "QzFrameworks/BusSystem/BusType.h"

#include <string>

struct VBusSpecification
{
    /// No bus system of this host has identifiers that depend on the channel.
    constexpr bool IsValidId(uint32_t id, uint16_t /*channel*/) const { return id >= 1 && id <= mHighestId; }

    uint32_t mHighestId = 0;
};

/// The channels of each bus system. This host has FlexRay only; every other bus type has none.
class VMBBusSystemMgr
{
public:
    static VMBBusSystemMgr& Instance();

    uint16_t GetConfiguredChannels(VBusType busType) const;
    /// Limits the count to the maximum and tells nobody.
    void SetConfiguredChannels(VBusType busType, uint16_t count);
    uint16_t GetMaximumChannels(VBusType busType) const;

    /// Bit n - 1 stands for channel n. A configured channel is active unless it was switched off.
    uint64_t GetActiveChannelsBitmap(VBusType busType) const;
    void SetInactiveFlexRayChannels(uint64_t bitmap) { mInactiveChannels = bitmap; }

    std::string GetName(VBusType busType) const;
    /// FlexRay identifiers are slots and PDU ids, which an event record holds in 16 bits.
    VBusSpecification GetBusSpecification(VBusType busType) const { return {busType == kFlexRayBusType ? 0xFFFFu : 0}; }

private:
    uint16_t mConfiguredChannels = 0;
    uint64_t mInactiveChannels = 0;
};

/// The number of configured FlexRay application channels.
inline uint16_t GetFlexRayChannelCount()
{
    return VMBBusSystemMgr::Instance().GetConfiguredChannels(kFlexRayBusType);
}
