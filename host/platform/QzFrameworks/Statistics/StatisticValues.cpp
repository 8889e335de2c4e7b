/*
 * Resets and reads single statistic values, and finds a node's frame record by its key with a
 * linear search.
 */
#include "QzFrameworks/Statistics/StatisticValues.h"

namespace KviNet::FlexRayCallbacks
{
void IFlexRayStatisticValues::Reset()
{
    // NaN marks a missing value, so a reader must test with isnan, as NaN equals nothing. The
    // total starts at 0 instead, since a sum begun with NaN would stay NaN.
    mCurrent = mMinimum = mMaximum = mAverage = kNoValue;
    mIntervalCount = 0;
    mTotal = 0;
}

double IFlexRayStatisticValues::Get(StatisticKind kind) const
{
    switch (kind)
    {
    case StatisticKind::kCurrent:
        return mCurrent;
    case StatisticKind::kMinimum:
        return mMinimum;
    case StatisticKind::kMaximum:
        return mMaximum;
    case StatisticKind::kAverage:
        return mAverage;
    }
    return 0;
}

int32_t VFlexRayNodeStatistics::FindFrameRecord(uint32_t triggeringKey) const
{
    for (size_t position = 0; position < mFrameRecords.size(); ++position)
    {
        if (mFrameRecords[position]->mTriggeringKey == triggeringKey)
            return static_cast<int32_t>(position);
    }
    return -1;
}
} // namespace KviNet::FlexRayCallbacks
