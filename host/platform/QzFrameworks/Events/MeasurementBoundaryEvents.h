#pragma once

#include "QzFrameworks/Events/VGeneralEvent.h"

/// An event that is nothing but its type and time.
template <VEventType kType>
class VMeasurementBoundaryEvent final : public VGeneralEvent
{
public:
    explicit VMeasurementBoundaryEvent(int64_t timeNS = 0) : VGeneralEvent(&mOwnRecord, nullptr)
    {
        mOwnRecord.mTimeNS = timeNS;
    }

    size_t GetSizeOfVGeneralEventClass() const override { return sizeof(*this); }
    VEventClone DoClone() const override { return VEventClone::Create<VMeasurementBoundaryEvent>(GetMsgTimeNS()); }

private:
    VIGeneralEvent mOwnRecord{kType};
};

using VStartEvent = VMeasurementBoundaryEvent<kMeasurementStartEvent>;
using VStopEvent = VMeasurementBoundaryEvent<kMeasurementStopEvent>;
