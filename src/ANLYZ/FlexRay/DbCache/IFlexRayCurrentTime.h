#pragma once

#include <cstdint>

class IFlexRayCurrentTime
{
public:
    static constexpr uint32_t kNoCycle = 0xFFFFFFFF;

    /// The cycle of the last frame seen on the channel, or kNoCycle.
    virtual uint32_t GetCurrentCycle(uint16_t appChannel) const = 0;

protected:
    ~IFlexRayCurrentTime() = default;
};

/// The source that belongs to the database cache in use.
IFlexRayCurrentTime& GetFlexRayCurrentTimeInstance();
