/*
 * Owns the statistics of the channel sides and drives them through a measurement. InitMeasurement
 * has to come before the start event: it builds the objects and sets mbActive, without which
 * OnEvent drops everything. Frames and PDUs then go to the sides they were seen on, while status
 * and cycle start events go to both. A timer calls OnSecond on the objects every second, and the
 * stop event publishes the final values through the same sink.
 */
#include "ANLYZ/FlexRay/FlexRay_StatisticsMonitor/StatisticsManager.h"

#include "QzFrameworks/BusSystem/BusSystemMgr.h"
#include "QzFrameworks/BusSystem/FlexRayConstants.h"
#include "QzFrameworks/Events/VGeneralEvent.h"
#include "QzFrameworks/Timers/ThreadEnvironment.h"
#include "QzUtils/Assert.h"
#include "QzUtils/Ini.h"
#include "QzUtils/Numbers.h"
#include "QzUtils/Units.h"

#include <algorithm>

namespace NFLEXRAY::NStatisticsMonitor
{
namespace
{
constexpr double kFullBusloadPercent = 100;

bool sDestructed = false;

std::unique_ptr<VFlexRayStatisticsManager>& Storage()
{
    static std::unique_ptr<VFlexRayStatisticsManager> sManager;
    return sManager;
}

bool ShallUpdateSystemVariables()
{
    // The file is read only when the backend is enabled, and any entry other than 1 means no. The
    // constructor keeps the answer, so a changed entry counts only for the next manager.
    return gIsSysVarBackendEnabled &&
           VGetPrivateProfileIntA("Busstatistic", "UpdatePredefinedStatisticSystemVariables", GetRelamoIniPath()) == 1;
}
} // namespace

VFlexRayStatisticsManager& VFlexRayStatisticsManager::Instance()
{
    auto& manager = Storage();
    if (!manager)
    {
        QZ_ASSERT(!sDestructed, "!sDestructed");
        // Cleared so that Destroy can later take down the new manager without tripping over its
        // own check.
        sDestructed = false;
        manager.reset(new VFlexRayStatisticsManager);
    }
    return *manager;
}

void VFlexRayStatisticsManager::Destroy()
{
    QZ_ASSERT(!sDestructed, "!sDestructed");
    Storage().reset();
    sDestructed = true;
}

VFlexRayStatisticsManager::VFlexRayStatisticsManager()
    : VDestructableSingletonBase(Destroy), mbUpdateSystemVariables(ShallUpdateSystemVariables())
{
    // Registers this object for OnDeferredCall, so the destructor has to remove it again before
    // the object is gone.
    if (auto* calls = GetDPCManager())
        calls->Register(calls->GetHandle(kDeferredFlexRayStatisticsReset), this);
}

VFlexRayStatisticsManager::~VFlexRayStatisticsManager()
{
    if (auto* calls = GetDPCManager())
        calls->Unregister(calls->GetHandle(kDeferredFlexRayStatisticsReset));
}

double VFlexRayStatisticsManager::GetStatisticValue(const IFlexRayStatisticsManager& manager, uint16_t statisticsNumber,
                                                    StatisticIndex index, StatisticKind kind)
{
    const IFlexRayChannelStatistics* statistics = manager.GetChannelStatistics(statisticsNumber);
    const IFlexRayStatisticValues* values = statistics ? statistics->GetValue(index) : nullptr;
    const double value = values ? values->Get(kind) : 0;
    // Written as a negation so that NaN gives 0 as well; a test for value <= 0 would let it
    // through. Of the values above 0 only a busload is capped: 100.4 becomes 100, while a count of
    // 250 stays 250.
    if (!(value > 0))
        return 0;
    return IsBusload(index) ? std::min(value, kFullBusloadPercent) : value;
}

void VFlexRayStatisticsManager::Reset(uint32_t statisticsNumber)
{
    if (statisticsNumber == kAllStatistics)
        ResetAll();
    else
        ResetObject(statisticsNumber);
}

const std::vector<std::string>* VFlexRayStatisticsManager::GetNodeNames(uint16_t statisticsNumber) const
{
    const IFlexRayChannelStatistics* statistics = Find(statisticsNumber);
    return statistics ? statistics->mNodeNameList : nullptr;
}

KviNet::FlexRayCallbacks::IFlexRayChannelStatistics*
VFlexRayStatisticsManager::GetChannelStatistics(uint16_t statisticsNumber) const
{
    return Find(statisticsNumber);
}

void VFlexRayStatisticsManager::InitMeasurement()
{
    // Done before the switch is tested, so with statistics switched off no objects of an earlier
    // measurement remain to be found.
    Clear();
    if (VGlOpPerformanceSettings::Instance().mStatisticsSwitch == 0)
        return;

    const uint16_t channels = GetFlexRayChannelCount();
    const uint32_t count = std::min(StatisticsNumberOfSideB(channels), kMaxStatisticsNumber);
    for (uint32_t number = 1; number <= count; ++number)
    {
        VFlexRayChannelStatistics& statistics = *mObjects.emplace_back(CreateChannelStatistics(number));
        mView[number - 1] = &statistics;
        // Side B directly follows side A of its channel, so side A already exists here. Number 4
        // takes its senders from number 3, which is at index 2.
        if (number == StatisticsNumberOfSideB(AppChannelOfStatistics(number)))
            statistics.ShareSendersOf(*mObjects[number - 2]);
        statistics.SetPublishing(mbUpdateSystemVariables);
        statistics.Start();
    }
    // Set last, when every object is in place and started. The start event is dropped while this
    // is false, so OnStart does not set the timer then.
    mbActive = true;
}

void VFlexRayStatisticsManager::OnOtherEvent(const VGeneralEvent& event)
{
    const VEventType type = event.GetEventType();
    if (type == kFlexRayStatusEvent || type == kFlexRayStartCycleEvent)
        PassToBothSides(event);
    else if (type == kMeasurementStartEvent)
        OnStart();
    else if (type == kMeasurementStopEvent)
        OnStop();
}

void VFlexRayStatisticsManager::PassToBothSides(const VGeneralEvent& event)
{
    const uint16_t appChannel = event.GetRecord()->mAppChannel;
    PassTo(StatisticsNumberOfSideA(appChannel), event);
    PassTo(StatisticsNumberOfSideB(appChannel), event);
}

void VFlexRayStatisticsManager::OnPduOnBothSides(const VIFrReceiveMsg& pdu)
{
    OnPdu(pdu);
}

void VFlexRayStatisticsManager::OnStart()
{
    // From here until the stop event, ResetObject also publishes the values it has reset.
    mbTimerArmed = true;
    VTimeMgr& timeMgr = VThreadEnvironment::Current().GetTimeMgr();
    timeMgr.SetTimerNS(mTimer, SaturatingAdd(timeMgr.GetCurrentTimeNS(), kNanosecondsPerSecond));
    mResetter.ResetAllStatisticsAfterCurrentEvent();
}

void VFlexRayStatisticsManager::OnStop()
{
    for (const auto& statistics : mObjects)
    {
        // Each object is stopped before it publishes, so the sink gets its final values.
        statistics->Stop();
        statistics->Publish(mSink);
    }
    // Later events are ignored until the next InitMeasurement, but the objects stay, so their
    // values can still be read after the measurement.
    mbActive = false;
    mbTimerArmed = false;
    VThreadEnvironment::Current().GetTimeMgr().CancelTimer(mTimer);
}

void VFlexRayStatisticsManager::OnTimer(VOnTimerData* data)
{
    const auto* self = dynamic_cast<VPointerToSelfData*>(data);
    if (!self || !self->mManager)
        return;
    VFlexRayStatisticsManager& manager = *self->mManager;
    for (const auto& statistics : manager.mObjects)
        statistics->OnSecond(manager.mSink);
    // The timer has to be set again on each run, or OnSecond would be called only once.
    VThreadEnvironment::Current().GetTimeMgr().SetOfflineSkipTimerNS(manager.mTimer, kNanosecondsPerSecond, true);
}

void VFlexRayStatisticsManager::OnDeferredCall(int32_t appChannel, std::span<const std::byte>)
{
    // A negative channel would turn into a huge number in the casts below.
    if (appChannel <= 0)
        return;
    ResetObject(StatisticsNumberOfSideB(static_cast<uint32_t>(appChannel)));
    ResetObject(StatisticsNumberOfSideA(static_cast<uint32_t>(appChannel)));
}

void VFlexRayStatisticsManager::Clear()
{
    // The view points to the objects without owning them, so it is emptied first and holds no
    // pointer to a deleted one.
    mView = {};
    mObjects.clear();
}

void VFlexRayStatisticsManager::ResetAll()
{
    for (uint32_t number = 1; number <= mObjects.size(); ++number)
        ResetObject(number);
}

void VFlexRayStatisticsManager::ResetObject(uint32_t statisticsNumber)
{
    // Numbers without statistics give null here. That includes 0, since Find subtracts 1 and the
    // unsigned result wraps to a position far beyond the view.
    VFlexRayChannelStatistics* statistics = Find(statisticsNumber);
    if (!statistics)
        return;
    statistics->ResetValues();
    // During a measurement the sink gets the reset values at once and need not wait for the next
    // second.
    if (mbTimerArmed)
        statistics->Publish(mSink);
}
} // namespace NFLEXRAY::NStatisticsMonitor
