#pragma once

#include <cstdint>

struct TDiagDescription;

class IFlexRayTP2ParamsIterator
{
public:
    /// False ends the walk.
    virtual bool OnDescription(const TDiagDescription& description) = 0;

protected:
    ~IFlexRayTP2ParamsIterator() = default;
};

/// Offers the usable descriptions of a channel, or those of all channels for kAnyAppChannel, in the host's order.
void WalkDiagDescriptions(uint16_t appChannel, IFlexRayTP2ParamsIterator& iterator);
