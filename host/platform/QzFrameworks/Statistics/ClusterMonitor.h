#pragma once

#include "QzUtils/ReleasePtr.h"

#include <cstddef>
#include <cstdint>

class VFrEventBase;
template <class TEvent>
class IEventProcessor;

/// One line of the cluster monitor, as the host reads it.
struct ClusterMonitorSlotRecord
{
    uint32_t mSlotId;
    uint32_t mBaseCycle;
    uint32_t mCycleRepetition;
    uint32_t mChannelMask;
    uint32_t mFramesInLastWindow;
    uint32_t mDataValidCount;
    uint32_t mNotDataValidCount;
    uint32_t mMissingCount;
    uint32_t mNullFrameCount;
    uint32_t mReserved;
    int64_t mLastReceptionTime; ///< in units of 10 µs
};
static_assert(sizeof(ClusterMonitorSlotRecord) == 48);
static_assert(offsetof(ClusterMonitorSlotRecord, mLastReceptionTime) == 40);

/// The counts are those since the last reading; the rates are frames per second.
struct ClusterMonitorTotals
{
    uint32_t mCycleCount;
    uint32_t mFrameRate;
    uint32_t mStaticFrameRate;
    uint32_t mDynamicFrameRate;
    uint32_t mFrameCount;
    uint32_t mStaticFrameCount;
    uint32_t mDynamicFrameCount;
    uint32_t mNullFrameCount;
};
static_assert(sizeof(ClusterMonitorTotals) == 32);

namespace KviNet
{
/// Collects the cluster monitor's numbers for one application channel. Any thread may call it.
class IFlexRayClusterMonitorDataAccumulator
{
public:
    virtual uint32_t GetRecordCount() const = 0;
    /// Hands out at most `maxRecords` records and the totals, whose counts then start again from 0. Returns the
    /// number of records that there are.
    virtual uint32_t GetData(uint32_t maxRecords, ClusterMonitorSlotRecord* const* records,
                             ClusterMonitorTotals* totals) = 0;
    /// Starts afresh on channel 1 and returns the number of records.
    virtual uint32_t ReInit() = 0;
    /// Starts afresh on that channel and returns the number of records.
    virtual uint32_t SetAppChannel(uint16_t appChannel) = 0;
    virtual IEventProcessor<VFrEventBase>& GetEventProcessor() = 0;
    /// Destroys the object.
    virtual void Release() = 0;

    using Ptr = TReleasePtr<IFlexRayClusterMonitorDataAccumulator>;

protected:
    ~IFlexRayClusterMonitorDataAccumulator() = default;
};
} // namespace KviNet
