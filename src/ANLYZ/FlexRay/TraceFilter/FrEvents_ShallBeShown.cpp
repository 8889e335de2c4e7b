/*
 * Decides for each FlexRay event whether the trace window shows it, by asking the filter that the
 * runtime holds for FlexRay. Received frames and PDUs are judged by the filter from their
 * contents, the other events by the master switch alone. When no filter is found, the event is
 * shown.
 */
#include "ANLYZ/FlexRay/Events/FrError.h"
#include "ANLYZ/FlexRay/Events/FrReceiveMsg.h"
#include "ANLYZ/FlexRay/Events/FrStartCycle.h"
#include "ANLYZ/FlexRay/Events/FrStatus.h"
#include "ANLYZ/FlexRay/TraceFilter/FlexRayTraceEventFilter.h"
#include "QzFrameworks/Trace/TraceRuntime.h"

namespace
{
const VFlexRayTraceEventFilter* FindFilter(ITraceRuntime& runtime)
{
    VEventFilter* filter = nullptr;
    if (runtime.GetEventFilter(TraceFilterId::kFlexRay, filter) != S_OK)
        return nullptr;
    // A filter of another class gives null too, which the callers treat like a missing one.
    return dynamic_cast<const VFlexRayTraceEventFilter*>(filter);
}

VBool AreOtherEventsShown(ITraceRuntime& runtime)
{
    const VFlexRayTraceEventFilter* filter = FindFilter(runtime);
    return !filter || filter->IsErrorShown();
}
} // namespace

VBool VFrReceiveMsgBase::ShallBeShown(ITraceRuntime& runtime)
{
    const VFlexRayTraceEventFilter* filter = FindFilter(runtime);
    return !filter || filter->IsFrameOrPDUShown(*this);
}

VBool VFrError::ShallBeShown(ITraceRuntime& runtime)
{
    return AreOtherEventsShown(runtime);
}

VBool VFrStatus::ShallBeShown(ITraceRuntime& runtime)
{
    return AreOtherEventsShown(runtime);
}

VBool VFrStartCycle::ShallBeShown(ITraceRuntime& runtime)
{
    return AreOtherEventsShown(runtime);
}
