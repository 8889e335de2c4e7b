#include "app/Measurement/BusMonitors.h"

#include "ANLYZ/FlexRay/Events/FrEventBase.h"
#include "ANLYZ/FlexRay/FlexRay_StatisticsMonitor/StatisticsManager.h"
#include "QzFrameworks/BusSystem/BusSystemMgr.h"

VBusMonitors::VBusMonitors(int32_t nodeId)
    : VRNTransferbox(nodeId, "Bus monitors"),
      mStatistics(NFLEXRAY::NStatisticsMonitor::VFlexRayStatisticsManager::Instance())
{
}

void VBusMonitors::DoInitMeasurement()
{
    // No node of this host listens to system variables.
    mStatistics.SetSystemVariableSink({});
    mStatistics.InitMeasurement();

    mClusterMonitors.resize(GetFlexRayChannelCount());
    uint16_t appChannel = 0;
    for (auto& monitor : mClusterMonitors)
    {
        monitor = VFlexRayClusterMonitorDataAccumulator::Create();
        monitor->SetAppChannel(++appChannel);
    }
}

void VBusMonitors::MainDispatcher(VGeneralEvent* event)
{
    // As IsFrFrame, but with the frames and PDUs, which are most events, told first.
    const VEventType type = event->GetEventType();
    if (type != kFlexRayFrameEvent && type != kFlexRayTPAtomEvent) [[unlikely]]
        return DispatchOther(event);
    const auto& record = RecordOf<VIFrReceiveMsg>(*event);
    if (!record.IsPDU())
        return DispatchFrame(event, record);
    // No cluster monitor counts a PDU.
    if (const auto uncounted = mStatistics.CountPduOfKnownSender(record)) [[unlikely]]
        return DispatchPduOfNewReception(event, *uncounted);
    DispatchNext(event);
}

void VBusMonitors::DispatchFrame(VGeneralEvent* event, const VIFrReceiveMsg& frame)
{
    mStatistics.OnFrame(*event, frame);
    CountInClusterMonitor(event);
    DispatchNext(event);
}

void VBusMonitors::DispatchPduOfNewReception(VGeneralEvent* event,
                                             NFLEXRAY::NStatisticsMonitor::VUncountedPdu uncounted)
{
    mStatistics.CountPduOfNewReception(uncounted);
    DispatchNext(event);
}

void VBusMonitors::DispatchOther(VGeneralEvent* event)
{
    mStatistics.OnEvent(event);
    if (VFlexRayClusterMonitorDataAccumulator::IsCounted(*event))
        CountInClusterMonitor(event);
    DispatchNext(event);
}

void VBusMonitors::CountInClusterMonitor(VGeneralEvent* event)
{
    // Only the monitor of the event's channel counts it. Every frame and cycle start of the chain is one of the
    // module's events, which the monitor's hook would admit; so the monitor counts it without the hook.
    if (const size_t position = event->GetRecord()->mAppChannel - size_t{1}; position < mClusterMonitors.size())
        mClusterMonitors[position]->CountEvent(*event);
}
