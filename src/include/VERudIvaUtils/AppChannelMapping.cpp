#include "VERudIvaUtils/AppChannelMapping.h"

#include "QzUtils/Assert.h"

bool AppChannelSetContains(const AppChannelMapping& mapping, uint32_t appChannel, VBusType busType)
{
    if (mapping.mBusType != busType && mapping.mBusType != kAnyBusType && busType != kAnyBusType)
        return false;
    return appChannel == kAnyAppChannel || (appChannel != 0 && mapping.Test(appChannel));
}

uint32_t NextMappedAppChannel(const AppChannelMapping& mapping, uint32_t nr)
{
    for (; nr != kMappedAppChannelEnd; ++nr)
    {
        QZ_ASSERT(nr > 0 && nr <= mapping.mChannels.size(), "nr > 0 && nr <= mMapping.mChannels.size()");
        if (mapping.Test(nr))
            break;
    }
    return nr;
}
