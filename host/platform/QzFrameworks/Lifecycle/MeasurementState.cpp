#include "QzFrameworks/Lifecycle/MeasurementState.h"

#include <utility>

bool gIsOnlineModeImplementationFlag = true;
bool gIsSimulatedMode = false;
bool gAreTransmitBuffersAvailableOffline = false;
int32_t gIsRTRunning = kRTStopped;
bool gIsConfigurationDirty = false;

namespace
{
bool sLoggerMode = false;
StopRequest sStopRequest = StopRequest::kNone;
} // namespace

bool IsGlLoggerMode()
{
    return sLoggerMode;
}

void SetGlLoggerMode(bool on)
{
    sLoggerMode = on;
}

void InsertStopEventInQueue()
{
    sStopRequest = StopRequest::kOnline;
}

void OfflineBreakRequest()
{
    sStopRequest = StopRequest::kOffline;
}

StopRequest TakeStopRequest()
{
    return std::exchange(sStopRequest, StopRequest::kNone);
}

void SetGlobalDirtyFlag(bool dirty)
{
    gIsConfigurationDirty = dirty;
}
