#pragma once

#include "QzFrameworks/Database/AppChannelMapping.h"

/// Whether a mapping serves a channel of a bus type. The wildcard channel is in every mapping and channel 0 in none;
/// any other channel above 64 throws std::out_of_range.
bool AppChannelSetContains(const AppChannelMapping& mapping, uint32_t appChannel, VBusType busType = kFlexRayBusType);

constexpr uint32_t kMappedAppChannelEnd = AppChannelMapping::kChannelCount + 1;

/// The first mapped channel from `nr` on, or kMappedAppChannelEnd.
uint32_t NextMappedAppChannel(const AppChannelMapping& mapping, uint32_t nr);

/// The channels of a mapping in ascending order: `for (uint16_t channel : VMappedAppChannels(mapping))`.
class VMappedAppChannels
{
public:
    class Iterator
    {
    public:
        Iterator(const AppChannelMapping& mapping, uint32_t nr) : mMapping(mapping), mNr(nr) {}

        uint16_t operator*() const { return static_cast<uint16_t>(mNr); }
        bool operator==(const Iterator& other) const { return mNr == other.mNr; }
        Iterator& operator++()
        {
            mNr = NextMappedAppChannel(mMapping, mNr + 1);
            return *this;
        }

    private:
        const AppChannelMapping& mMapping;
        uint32_t mNr;
    };

    explicit VMappedAppChannels(const AppChannelMapping& mapping) : mMapping(mapping) {}

    Iterator begin() const { return {mMapping, NextMappedAppChannel(mMapping, 1)}; }
    Iterator end() const { return {mMapping, kMappedAppChannelEnd}; }

private:
    AppChannelMapping mMapping;
};
