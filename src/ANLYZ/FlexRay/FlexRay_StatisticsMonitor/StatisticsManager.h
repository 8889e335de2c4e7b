#pragma once

#include "ANLYZ/FlexRay/FlexRay_StatisticsMonitor/ChannelStatistics.h"
#include "QzFrameworks/BusSystem/FlexRayConstants.h"
#include "QzFrameworks/Lifecycle/ConfigurationEvents.h"
#include "QzFrameworks/Lifecycle/MeasurementEvents.h"
#include "QzFrameworks/Statistics/StatisticsManager.h"
#include "QzFrameworks/Timers/Timer.h"
#include "QzRTStub/DeferredCalls.h"
#include "QzUtils/Singletons.h"

#include <boost/function.hpp>

namespace NFLEXRAY::NStatisticsMonitor
{
/// A PDU that VFlexRayStatisticsManager::CountPduOfKnownSender has left to be counted, with what its lookup found: the
/// statistics of its side, active and not yet knowing its sender, or those of side A for a PDU on both sides. Only the
/// manager makes one, for the PDU that it looked up, so a PDU is counted as a new reception only after its lookup.
class VUncountedPdu
{
private:
    friend class VFlexRayStatisticsManager;
    friend class VUncountedPduOrNone;

    VUncountedPdu(const VIFrReceiveMsg& pdu, VFlexRayChannelStatistics& statistics)
        : mPdu(&pdu), mStatistics(&statistics)
    {
    }

    const VIFrReceiveMsg* mPdu;
    VFlexRayChannelStatistics* mStatistics;
};

/// What CountPduOfKnownSender gives: a PDU left to be counted, or none. In place of std::optional<VUncountedPdu>, which
/// cost the chain 30 instructions a frame more.
class VUncountedPduOrNone
{
public:
    explicit operator bool() const { return mStatistics != nullptr; }
    /// Only for one that holds a PDU.
    VUncountedPdu operator*() const { return {*mPdu, *mStatistics}; }

private:
    friend class VFlexRayStatisticsManager;

    VUncountedPduOrNone() = default;
    VUncountedPduOrNone(const VIFrReceiveMsg& pdu, VFlexRayChannelStatistics* statistics)
        : mPdu(&pdu), mStatistics(statistics)
    {
    }

    const VIFrReceiveMsg* mPdu = nullptr;
    VFlexRayChannelStatistics* mStatistics = nullptr;
};

/// The bus statistics of every channel side. The host never makes two calls at the same time.
class VFlexRayStatisticsManager final : public KviNet::FlexRayCallbacks::IFlexRayStatisticsManager,
                                        public VDestructableSingletonBase,
                                        public VConfigurationEvents,
                                        public IDeferredFunction,
                                        public VMeasurementEvents
{
public:
    using IFlexRayChannelStatistics = KviNet::FlexRayCallbacks::IFlexRayChannelStatistics;

    static VFlexRayStatisticsManager& Instance();
    static void Destroy();

    /// A number for display: 0 for one that is missing or negative, and at most 100 for a busload.
    static double GetStatisticValue(const IFlexRayStatisticsManager& manager, uint16_t statisticsNumber,
                                    StatisticIndex index, StatisticKind kind);

    void Reset(uint32_t statisticsNumber) override;
    const std::vector<std::string>* GetNodeNames(uint16_t statisticsNumber) const override;
    IFlexRayChannelStatistics* GetChannelStatistics(uint16_t statisticsNumber) const override;
    std::span<IFlexRayChannelStatistics* const> GetChannelStatisticsArray() const override { return mView; }

    virtual void InitMeasurement();
    /// Takes every event of the measurement, from its start event to its stop event. Inline for the frames and PDUs,
    /// which are most of them.
    virtual void OnEvent(const VGeneralEvent* event)
    {
        if (!mbActive)
            return;
        if (!event->IsFrFrame()) [[unlikely]]
            return OnOtherEvent(*event);

        // While the manager is active, its statistics are started: a reset zeroes their totals then.
        const auto& record = RecordOf<VIFrReceiveMsg>(*event);
        PassToSides(record, [&](VFlexRayChannelStatistics& statistics)
                    { statistics.OnFrameOrPdu<Totals::kStarted>(*event, record); });
    }
    /// What OnEvent does with a frame that is no PDU.
    void OnFrame(const VGeneralEvent& event, const VIFrReceiveMsg& frame)
    {
        if (mbActive)
            PassToSides(frame, [&](VFlexRayChannelStatistics& statistics)
                        { statistics.OnFrame<Totals::kStarted>(event, frame); });
    }
    /// What OnEvent does with a PDU.
    void OnPdu(const VIFrReceiveMsg& pdu)
    {
        if (mbActive)
            PassToSides(pdu, [&](VFlexRayChannelStatistics& statistics) { statistics.OnPdu<Totals::kStarted>(pdu); });
    }
    /// For a PDU: counts it as OnEvent does when the statistics of its side know its sender from the event before,
    /// as they do for most PDUs. Otherwise it does nothing and gives what CountPduOfNewReception needs to count it as
    /// OnEvent counts it.
    [[nodiscard]] VUncountedPduOrNone CountPduOfKnownSender(const VIFrReceiveMsg& pdu)
    {
        if (!mbActive)
            return {};
        const uint8_t sides = pdu.GetSides();
        if (sides == kChannelMaskAB) [[unlikely]]
            return {pdu, Find(StatisticsNumberOfSideA(pdu.mAppChannel))};
        if (sides == 0) [[unlikely]]
            return {};
        VFlexRayChannelStatistics* statistics = Find(StatisticsNumberOfSide(pdu.mAppChannel, sides));
        if (!statistics || statistics->CountPduOfLastReception(pdu))
            return {};
        return {pdu, statistics};
    }
    /// For the PDU that CountPduOfKnownSender left: counts it as OnEvent does.
    void CountPduOfNewReception(VUncountedPdu uncounted)
    {
        const VIFrReceiveMsg& pdu = *uncounted.mPdu;
        if (pdu.GetSides() == kChannelMaskAB) [[unlikely]]
            return OnPduOnBothSides(pdu);
        uncounted.mStatistics->CountPduOfNewReception(pdu);
    }
    virtual void SetSystemVariableSink(EventSink sink) { mSink = std::move(sink); }
    ~VFlexRayStatisticsManager() override;

private:
    struct VPointerToSelfData : VOnTimerData
    {
        explicit VPointerToSelfData(VFlexRayStatisticsManager* manager) : mManager(manager) {}

        VFlexRayStatisticsManager* mManager;
    };

    VFlexRayStatisticsManager();

    void OnConfigurationOpened(bool) override { Clear(); }
    void OnConfigurationClosed() override { Clear(); }
    void OnMeasurementDiscarded() override { ResetAll(); }
    void OnDeferredCall(int32_t appChannel, std::span<const std::byte>) override;
    static void OnTimer(VOnTimerData* data);

    void OnOtherEvent(const VGeneralEvent& event);

    void PassTo(uint32_t statisticsNumber, const VGeneralEvent& event)
    {
        if (VFlexRayChannelStatistics* statistics = Find(statisticsNumber))
            statistics->OnEvent(event);
    }

    /// Found by the frame's channel and sides, the statistics need not test the frame again.
    template <class TPass>
    void PassToSides(const VIFrReceiveMsg& record, TPass pass)
    {
        const uint8_t sides = record.GetSides();
        if ((sides & kChannelMaskA) != 0)
        {
            if (VFlexRayChannelStatistics* statistics = Find(StatisticsNumberOfSideA(record.mAppChannel)))
                pass(*statistics);
        }
        if ((sides & kChannelMaskB) != 0)
        {
            if (VFlexRayChannelStatistics* statistics = Find(StatisticsNumberOfSideB(record.mAppChannel)))
                pass(*statistics);
        }
    }

    /// For one side, A or B, of the channel.
    static uint32_t StatisticsNumberOfSide(uint16_t appChannel, uint8_t side)
    {
        // Counted from side A, the masks of the sides are one apart, as their statistics numbers are; so the number
        // needs no choice between them.
        static_assert(kChannelMaskB - kChannelMaskA == StatisticsNumberOfSideB(1) - StatisticsNumberOfSideA(1));
        return StatisticsNumberOfSideA(appChannel) + (side - kChannelMaskA);
    }

    void PassToBothSides(const VGeneralEvent& event);
    void OnPduOnBothSides(const VIFrReceiveMsg& pdu);
    void OnStart();
    void OnStop();
    void Clear();
    void ResetAll();
    void ResetObject(uint32_t statisticsNumber);
    VFlexRayChannelStatistics* Find(uint32_t statisticsNumber) const
    {
        // The view holds the same objects as their owners, in a place of fixed size.
        const uint32_t position = statisticsNumber - 1;
        return position < mView.size() ? static_cast<VFlexRayChannelStatistics*>(mView[position]) : nullptr;
    }

    EventSink mSink;
    bool mbActive = false;
    /// Statistics number n is at position n - 1.
    std::vector<std::unique_ptr<VFlexRayChannelStatistics>> mObjects;
    std::array<IFlexRayChannelStatistics*, kMaxStatisticsNumber> mView{};
    VPointerToSelfData mTimerData{this};
    VAnTimer mTimer{OnTimer, &mTimerData, kPreRamificationBranch};
    bool mbTimerArmed = false;
    bool mbUpdateSystemVariables;
    VDelayedStatisticsResetter mResetter{*this};
};
} // namespace NFLEXRAY::NStatisticsMonitor
