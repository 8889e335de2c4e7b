/*
 * Runs one measurement: builds the node chain, starts it, sends records down it as events and
 * stops it. Start prepares the application and the chain before the start event goes out. Deliver
 * wraps a record in the event class that MakeEvent picks for its type, and Play repeats that for a
 * whole source. Play does not end the measurement; that is left to Stop or the destructor.
 */
#include "app/Measurement/Measurement.h"

#include "ANLYZ/FlexRay/Events/FrError.h"
#include "ANLYZ/FlexRay/Events/FrReceiveMsg.h"
#include "ANLYZ/FlexRay/Events/FrStartCycle.h"
#include "ANLYZ/FlexRay/Events/FrStatus.h"
#include "ANLYZ/FlexRay/FlexRayDispatchNodes.h"
#include "ANLYZ/FlexRay/Xcp/FlexRayXCPDispatchNode.h"
#include "QzFrameworks/Events/MeasurementBoundaryEvents.h"
#include "QzFrameworks/Lifecycle/MeasurementEvents.h"
#include "QzFrameworks/Lifecycle/MeasurementState.h"
#include "QzFrameworks/Statistics/StatisticsManager.h"
#include "QzFrameworks/Timers/ThreadEnvironment.h"
#include "app/Application.h"
#include "app/Configuration/EventFilterBlock.h"
#include "app/Measurement/BusMonitors.h"

namespace
{
/// Every node runs on the one thread that feeds the chain.
constexpr int32_t kNodeId = 0;

VFrReceiveMsg MakeEvent(VIFrReceiveMsg& record, VAnlyzEventData& data)
{
    return {&record, &data};
}

VFrStartCycle MakeEvent(VIFrStartCycle& record, VAnlyzEventData& data)
{
    return {&record, &data};
}

VFrStatus MakeEvent(VIFrStatus& record, VAnlyzEventData& data)
{
    return {&record, &data};
}

VFrError MakeEvent(VIFrError& record, VAnlyzEventData& data)
{
    return {&record, &data};
}
} // namespace

VMeasurement::VMeasurement(VApplication& application, Mode mode, std::unique_ptr<VRuntimeNode> firstNode)
    : mApplication(application), mMode(mode), mTimeMgr(VThreadEnvironment::Current().GetTimeMgr())
{
    if (firstNode)
        mChain.Append(std::move(firstNode));

    // Online the XCP node takes its PDUs out after the extraction; offline it marks its frames before.
    if (mode == kOnline)
        mChain.Emplace<VFlexRayOnlineDispatchNode>(kNodeId);
    mChain.Emplace<VFlexRayXCPDispatchNode>(kNodeId);
    if (mode == kOffline)
        mChain.Emplace<VFlexRayOfflineDispatchNode>(kNodeId);
    // Ahead of the filter, so that the monitors count events whether or not the filter passes
    // them.
    mMonitors = &mChain.Emplace<VBusMonitors>(kNodeId);
    if (const VEventFilterBlock* filter = application.GetFilter())
        mChain.Append(filter->CreateHook(kNodeId));
}

VMeasurement::~VMeasurement()
{
    if (mbRunning)
        Stop();
}

void VMeasurement::Start()
{
    gIsOnlineModeImplementationFlag = mMode == kOnline;
    mTimeMgr.Restart();
    mApplication.PrepareMeasurement();
    NotifyMeasurementInit();
    mChain.Start();
    gIsRTRunning = mMode == kOnline ? kRTRunning : kRTStopped;
    // Set only once the chain has started: if a step above throws, the destructor does not stop a
    // measurement that never ran.
    mbRunning = true;

    VStartEvent start;
    Dispatch(start);
}

void VMeasurement::Deliver(TBusRecord& record)
{
    const auto deliver = [this](auto& typedRecord)
    {
        // Time moves first, so that the nodes find the record's time as the current one when its
        // event arrives.
        mTimeMgr.AdvanceTo(typedRecord.mTimeNS);
        VAnlyzEventData data{
            .mEventCounter = VAnlyzEventData::GetNextEventCounter(), .mbEventCounterValid = true, .mColors = {}};
        auto event = MakeEvent(typedRecord, data);
        Dispatch(event);
    };
    // Most records are frames, which need no look at the other kinds.
    if (auto* frame = std::get_if<VIFrReceiveMsg>(&record)) [[likely]]
        return deliver(*frame);
    std::visit(deliver, record);
}

void VMeasurement::Play(IRecordSource& source)
{
    // Asked before each record, so that nothing more is taken from the source after a request.
    while (TakeStopRequest() == StopRequest::kNone)
    {
        TBusRecord* record = source.Next();
        if (!record)
            return;
        Deliver(*record);
    }
}

void VMeasurement::Stop()
{
    // The stop event carries the current measurement time and must go down the chain before the
    // nodes are stopped below.
    VStopEvent stop(mTimeMgr.GetCurrentTimeNS());
    Dispatch(stop);

    mbRunning = false;
    gIsRTRunning = kRTStopped;
    mChain.Stop();
    mApplication.FinishMeasurement();
}

void VMeasurement::Dispatch(VGeneralEvent& event)
{
    mChain.Dispatch(event);
    // Resets wait until the event has been through the chain.
    VDelayedStatisticsResetter::RunPendingResets();
}
