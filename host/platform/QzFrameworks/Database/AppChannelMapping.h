#pragma once

#include "QzFrameworks/BusSystem/VAppChannel.h"

#include <bitset>
#include <cstdint>

/// The application channels on which a database network is used.
struct AppChannelMapping
{
    static constexpr uint32_t kChannelCount = 64;

    /// Ignores channel 0. Throws std::invalid_argument for the wildcard and std::out_of_range for any other above 64.
    void AddChannel(uint32_t channel);
    /// Throws std::out_of_range for a channel outside 1 to 64.
    bool Test(uint32_t channel) const;
    /// False for a channel outside 1 to 64.
    bool Contains(uint32_t channel) const { return channel >= 1 && channel <= kChannelCount && Test(channel); }
    /// The one channel of the mapping, with its bus type; channel 0 when it has none, the wildcard when several.
    VAppChannel GetAppChannel() const;

    VBusType mBusType = kAnyBusType;
    std::bitset<kChannelCount> mChannels{}; ///< bit 0 is channel 1
};
