#pragma once

#include "ANLYZ/FlexRay/FlexRay_StatisticsMonitor/FlexRayStatisticsData.h"
#include "QzFrameworks/Events/VGeneralEvent.h"
#include "QzFrameworks/Events/VIFrReceiveMsg.h"

#include <array>
#include <unordered_map>

namespace VERudIva
{
class IFlexRayFrame;
class IFrameOrPDU;
} // namespace VERudIva

namespace NFLEXRAY::NStatisticsMonitor
{
/// The statistic values of one side of one application channel.
class VFlexRayChannelStatistics final : public KviNet::FlexRayCallbacks::IFlexRayChannelStatistics
{
public:
    VFlexRayChannelStatistics();
    VFlexRayChannelStatistics(const VFlexRayChannelStatistics&) = delete;
    VFlexRayChannelStatistics& operator=(const VFlexRayChannelStatistics&) = delete;

    const KviNet::FlexRayCallbacks::IFlexRayNetworkStatistic* GetValue(StatisticIndex index) const override;
    void SetPublishing(bool on) override { mbPublishing = on; }

    /// Learns the channel's nodes and their frames from the databases.
    void Init(uint32_t statisticsNumber);
    void Start();
    void Stop();
    void ResetValues();
    /// Inline for the PDUs, which are most of the events.
    void OnEvent(const VGeneralEvent& event)
    {
        if (mStatisticsNumber == 0)
            return;
        if (!event.IsFrFrame()) [[unlikely]]
            return OnOtherEvent(event);

        const auto& record = RecordOf<VIFrReceiveMsg>(event);
        if (record.mAppChannel == mAppChannel)
            OnFrameOrPdu(event, record);
    }
    /// For a frame or PDU of this side's application channel.
    void OnFrameOrPdu(const VGeneralEvent& event, const VIFrReceiveMsg& record)
    {
        if (!record.IsPDU())
            OnFrameEvent(event, record);
        else if (!record.HasFlag(kFrError))
            Add<StatisticIndex::kPDUsPerSecond, StatisticIndex::kPDUsTotalCount>(
                record.HasFlag(kFrPduUpdateBit) ? 1 : 0, FindNode(record));
    }
    void OnSecond(const EventSink& sink);
    void Publish(const EventSink& sink);

private:
    /// Tells one frame on this channel from every other.
    struct TReception
    {
        bool operator==(const TReception&) const = default;

        int64_t mTimeNS = 0;
        int32_t mSlot = -1;
        uint8_t mCycle = 0;
        uint8_t mSides = 0;
    };

    struct TSender
    {
        const VERudIva::IFrameOrPDU* mFrame = nullptr;
        int32_t mNodeIndex = kNoNode;
    };

    /// A node's record in each value, or null.
    using TNodeRecords = std::array<VFlexRayNodeStatistics*, kStatisticValueCount>;
    static constexpr TNodeRecords kNoRecords{};

    struct TNode
    {
        int32_t mIndex = kNoNode;
        const TNodeRecords* mRecords = &kNoRecords;
    };

    void ReadNodeNames();
    void ReadTriggeringNodes();
    void SplitNodeMaps();

    const TNode& FindNode(const VIFrReceiveMsg& record)
    {
        // The PDUs of a frame and the frame itself come in a row, and have the same sender.
        const TReception reception = {record.mTimeNS, record.GetSlot(), record.mCycle, record.GetSides()};
        if (reception != mLastReception) [[unlikely]]
        {
            mLastReception = reception;
            mLastNode = MakeNode(LookUpNodeIndex(record));
        }
        return mLastNode;
    }

    TNode MakeNode(int32_t index) const
    {
        const auto position = static_cast<size_t>(index);
        return {index, position < mRecordsByNode.size() ? &mRecordsByNode[position] : &kNoRecords};
    }

    int32_t LookUpNodeIndex(const VIFrReceiveMsg& record);
    int32_t FindSender(const VERudIva::IFlexRayFrame* frame, const VIFrReceiveMsg& record) const;
    void OnOtherEvent(const VGeneralEvent& event);
    void OnFrameEvent(const VGeneralEvent& event, const VIFrReceiveMsg& frame);
    void OnFrame(const VGeneralEvent& event, const VIFrReceiveMsg& frame);
    void OnErroneousFrame(const VGeneralEvent& event, const VIFrReceiveMsg& frame);

    /// TValue is the class that CreateStatisticValue builds for the index, or a base of it.
    template <class TValue>
    TValue& ValueAs(StatisticIndex index)
    {
        return static_cast<TValue&>(*mValues[static_cast<size_t>(index)]);
    }

    /// What Update does for a rate and its total, without the virtual calls: this runs for every frame and PDU.
    template <StatisticIndex rate, StatisticIndex total>
    void Add(uint64_t count, const TNode& node)
    {
        ValueAs<VFlexRayRateStatistics>(rate).Add(count, (*node.mRecords)[static_cast<size_t>(rate)]);
        ValueAs<VFlexRayTotalStatistics>(total).Add(count, (*node.mRecords)[static_cast<size_t>(total)]);
    }

    /// What Update does for a busload, without the virtual calls.
    template <class TBusload>
    void CountLoad(StatisticIndex index, const VIFrReceiveMsg& frame)
    {
        ValueAs<TBusload>(index).template CountFrame<TBusload>(frame);
    }

    template <StatisticIndex... indexes>
    void Update(const VGeneralEvent& event, int32_t nodeIndex)
    {
        (mValues[static_cast<size_t>(indexes)]->Update(event, nodeIndex), ...);
    }

    std::array<const KviNet::FlexRayCallbacks::IFlexRayNetworkStatistic*, kStatisticValueCount> mView{};
    TNodeIndexByName mNodeIndexByName;
    // These three lead from a triggering key to a node index.
    std::map<uint32_t, uint32_t> mTriggeringNodes;
    std::unordered_map<uint32_t, uint32_t> mDynamicNodes;
    std::unordered_map<uint32_t, uint32_t> mStaticNodes;
    std::array<std::unique_ptr<VFlexRayNetworkStatistics>, kStatisticValueCount> mValues;
    std::vector<std::string> mNodeNames;
    /// By slot, the database frame seen there last. It saves most frames the search.
    std::vector<TSender> mRecentSenders;
    TReception mLastReception;
    TNode mLastNode;
    /// By node index. The values keep their node records from Init on, and every frame and PDU counts into two of
    /// them: one place to look spares the search in each value.
    std::vector<TNodeRecords> mRecordsByNode;
    uint32_t mStatisticsNumber = 0;
    uint16_t mAppChannel = 0;
    bool mbPublishing = true;
};

std::unique_ptr<VFlexRayChannelStatistics> CreateChannelStatistics(uint32_t statisticsNumber);
} // namespace NFLEXRAY::NStatisticsMonitor
