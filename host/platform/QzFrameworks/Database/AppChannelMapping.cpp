/*
 * Keeps the set of application channels of a network as bits and reduces it to a single channel on
 * request.
 */
#include "QzFrameworks/Database/AppChannelMapping.h"

#include <bit>
#include <stdexcept>

namespace
{

size_t BitOf(uint32_t channel)
{
    if (channel == 0 || channel > AppChannelMapping::kChannelCount)
        throw std::out_of_range("invalid bitset<N> position");
    return channel - 1;
}

} // namespace

void AppChannelMapping::AddChannel(uint32_t channel)
{
    // Tested before BitOf, so that the wildcard gets its own exception type.
    if (channel == kAnyAppChannel)
        throw std::invalid_argument("Wildcard channel must not be added to AppChannelMapping");
    if (channel != 0)
        mChannels[BitOf(channel)] = true;
}

bool AppChannelMapping::Test(uint32_t channel) const
{
    return mChannels[BitOf(channel)];
}

VAppChannel AppChannelMapping::GetAppChannel() const
{
    if (mChannels.none())
        return {0, mBusType};
    if (mChannels.count() > 1)
        return {kAnyAppChannel, mBusType};
    // With only channel 3 set, bit 2 is the lowest, and 2 + 1 gives 3.
    return {static_cast<uint16_t>(std::countr_zero(mChannels.to_ullong()) + 1), mBusType};
}
