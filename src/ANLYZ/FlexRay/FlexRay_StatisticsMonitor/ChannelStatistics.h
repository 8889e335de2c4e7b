#pragma once

#include "ANLYZ/FlexRay/CacheLine.h"
#include "ANLYZ/FlexRay/FlexRay_StatisticsMonitor/FlexRayStatisticsData.h"
#include "QzFrameworks/Events/VGeneralEvent.h"
#include "QzFrameworks/Events/VIFrReceiveMsg.h"

#include <algorithm>
#include <array>
#include <unordered_map>

namespace VERudIva
{
class IFlexRayFrame;
class IFrameOrPDU;
} // namespace VERudIva

namespace NFLEXRAY::NStatisticsMonitor
{
class VFlexRayStatisticsBusload;
class VFlexRayStatisticsManager;

/// What is known of the totals when a frame or PDU is counted.
enum class Totals : bool
{
    /// They may not be numbers yet: the first count sets them.
    kMayBeMissing,
    /// The values are started, so the totals and their node records are numbers, and a count need not test them.
    kStarted,
};

/// The statistic values of one side of one application channel.
class VFlexRayChannelStatistics final : public KviNet::FlexRayCallbacks::IFlexRayChannelStatistics
{
public:
    VFlexRayChannelStatistics();
    VFlexRayChannelStatistics(const VFlexRayChannelStatistics&) = delete;
    VFlexRayChannelStatistics& operator=(const VFlexRayChannelStatistics&) = delete;

    const KviNet::FlexRayCallbacks::IFlexRayNetworkStatistic* GetValue(StatisticIndex index) const override;
    void SetPublishing(bool on) override { mbPublishing = on; }
    /// For side B: both sides of a channel have the same senders.
    void ShareSendersOf(VFlexRayChannelStatistics& sideA) { mCounts.mSenders = sideA.mCounts.mSenders; }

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
            OnFrameOrPdu<Totals::kMayBeMissing>(event, record);
    }
    /// For a frame or PDU of this side's application channel.
    template <Totals totals>
    void OnFrameOrPdu(const VGeneralEvent& event, const VIFrReceiveMsg& record)
    {
        if (!record.IsPDU())
            OnFrame<totals>(event, record);
        else
            OnPdu<totals>(record);
    }
    /// For a PDU of this side's application channel.
    template <Totals totals>
    void OnPdu(const VIFrReceiveMsg& pdu)
    {
        if (!pdu.HasFlag(kFrError))
            Count<totals>(kPdus, pdu.HasFlag(kFrPduUpdateBit) ? 1 : 0, FindNode(pdu, pdu.mCarrierSlot));
    }
    /// For a frame of this side's application channel, erroneous or not, that is no PDU.
    template <Totals totals>
    void OnFrame(const VGeneralEvent& event, const VIFrReceiveMsg& frame);
    void OnSecond(const EventSink& sink);
    void Publish(const EventSink& sink);

private:
    /// The manager alone counts a PDU in these two steps, and only the PDU that its lookup has found for the second.
    friend class VFlexRayStatisticsManager;

    /// For a PDU of this side's application channel while the values are started, as OnFrameOrPdu counts it. False,
    /// with nothing done, for a PDU of another reception than the last, whose sender is yet to be looked up.
    bool CountPduOfLastReception(const VIFrReceiveMsg& pdu)
    {
        if (pdu.HasFlag(kFrError))
            return true;
        if (ReceptionOf(pdu) != mCounts.mLastReception) [[unlikely]]
            return false;
        Count<Totals::kStarted>(kPdus, pdu.HasFlag(kFrPduUpdateBit) ? 1 : 0, *mCounts.mLastNode);
        return true;
    }
    /// For a PDU that CountPduOfLastReception left: counts it as OnFrameOrPdu does, without the tests that the PDU has
    /// passed already. Flattened, with the lookup built in: 6 instructions a frame fewer on the chain.
    [[gnu::flatten]] void CountPduOfNewReception(const VIFrReceiveMsg& pdu);

    /// Tells one frame on this channel from every other.
    struct TReception
    {
        bool operator==(const TReception&) const = default;

        int64_t mTimeNS = 0;
        int32_t mSlot = -1;
        uint8_t mCycle = 0;
        uint8_t mSides = 0;
    };

    /// The counts that have a rate and a total.
    enum TCounted : uint8_t
    {
        kFrames,
        kNullFrames,
        kPdus,
        kCountedKinds,
    };
    static constexpr StatisticIndex kRates[kCountedKinds] = {
        StatisticIndex::kFramesPerSecond, StatisticIndex::kNullFramesPerSecond, StatisticIndex::kPDUsPerSecond};
    static constexpr StatisticIndex kTotals[kCountedKinds] = {
        StatisticIndex::kFramesTotalCount, StatisticIndex::kNullFramesTotalCount, StatisticIndex::kPDUsTotalCount};

    /// Where a node's share of what the frames and PDUs count goes, in one cache line.
    struct alignas(kCacheLineBytes) TNodeCounts
    {
        /// The node's records in the rates and the totals, or mNoRecord.
        std::array<VFlexRayNodeStatistics*, kCountedKinds> mRates{};
        std::array<VFlexRayNodeStatistics*, kCountedKinds> mTotals{};
        int32_t mIndex = kNoNode;
    };

    struct TSender
    {
        const VERudIva::IFrameOrPDU* mFrame = nullptr;
        TNodeCounts* mNode = nullptr;
    };
    /// The entries of both sides for one slot lie in one cache line: the frame of side B usually follows that of
    /// side A in the same slot.
    struct alignas(kHalfCacheLineBytes) TSenders
    {
        std::array<TSender, 2> mBySide;
    };

    /// The cycle of a static busload while it counts no frames.
    static constexpr int16_t kNotCounting = -1;

    /// The static busloads, without and with the null frames.
    enum TStaticBusload : uint8_t
    {
        kWithoutNullFrames,
        kWithNullFrames,
        kStaticBusloads,
    };

    /// What a frame reads, side by side in two cache lines, so that the statistics of many channel sides, which take
    /// turns frame by frame, find what leads to the values without a line of each value. The host reads the values
    /// at any time, so every frame and PDU is counted in them at once; only the total loads of the static busloads,
    /// which no one reads before a cycle is counted, wait here until the values get another event.
    struct alignas(kCacheLineBytes) TFrameCounts
    {
        // What finds the sender.
        TReception mLastReception;
        TNodeCounts* mLastNode = nullptr;
        /// Side A's table; side B shares it.
        std::vector<TSenders>* mSenders = nullptr;
        uint8_t mSide = 0;
        /// The key slot needs to see frames that are no sync frames.
        bool mbKeySlotTakesEveryFrame = true;
        /// The last static slot, for the dynamic busload.
        int32_t mDynamicSegmentAfter = -1;

        // What a frame counts.
        std::array<VFlexRayRateStatistics*, kCountedKinds> mRates{};
        std::array<VFlexRayTotalStatistics*, kCountedKinds> mTotals{};
        std::array<VFlexRayStatisticsBusload*, kStaticBusloads> mStaticBusloads{};
        /// What the frames have added to the total loads of the static busloads since the values last took it.
        std::array<uint64_t, kStaticBusloads> mStaticTotalLoads{};
        /// Both static busloads have it from the same place.
        int32_t mStaticSlotCount = -1;
        /// The cycles that the static busloads count into their windows, as their values decide it.
        std::array<int16_t, kStaticBusloads> mStaticCycles{kNotCounting, kNotCounting};
    };
    static_assert(sizeof(TFrameCounts) == 2 * kCacheLineBytes);

    void ReadNodeNames();
    void ReadTriggeringNodes();
    void SplitNodeMaps();

    /// The reception that FindNode and CountPduOfNewReception note, made there field by field: all three must take
    /// the same fields.
    static TReception ReceptionOf(const VIFrReceiveMsg& record)
    {
        return {record.mTimeNS, record.GetSlot(), record.mCycle, record.GetSides()};
    }

    /// `slot` is the record's GetSlot(), which the caller knows without a look at the record's kind.
    TNodeCounts& FindNode(const VIFrReceiveMsg& record, uint16_t slot)
    {
        // The PDUs of a frame and the frame itself come in a row, and have the same sender. The reception is made
        // here and not by ReceptionOf: from that, the build writes it in one wide store that overlaps the time, and
        // the next PDU's reading of the time waits for it.
        const TReception reception = {record.mTimeNS, slot, record.mCycle, record.GetSides()};
        if (reception != mCounts.mLastReception) [[unlikely]]
        {
            mCounts.mLastReception = reception;
            mCounts.mLastNode = &LookUpNode(record);
        }
        return *mCounts.mLastNode;
    }

    /// A node index out of range has no records in the values; it shares the last counts, which have none.
    TNodeCounts& FindNodeCounts(int32_t index)
    {
        return mNodeCounts[std::min(static_cast<size_t>(index), mNodeCounts.size() - 1)];
    }

    /// Counts into a rate and its total.
    template <Totals totals>
    void Count(TCounted counted, uint64_t count, const TNodeCounts& node)
    {
        mCounts.mRates[counted]->Add(count, *node.mRates[counted]);
        if constexpr (totals == Totals::kStarted)
            mCounts.mTotals[counted]->AddToNumbers(count, *node.mTotals[counted]);
        else
            mCounts.mTotals[counted]->Add(count, *node.mTotals[counted]);
    }

    /// What Update does with a frame for a static busload.
    void CountStaticLoad(TStaticBusload busload, uint64_t load, uint8_t cycle);

    /// Whatever reaches the values but the frames and PDUs, which the counts above take, reaches them through here:
    /// the static busloads get the total loads of the frames before it, and the frames after it find what the values
    /// then decide.
    template <class TChange>
    void ChangeValues(TChange change)
    {
        HandOverStaticTotalLoads();
        change();
        LearnFromValues();
    }
    void HandOverStaticTotalLoads();
    void LearnFromValues();

    /// For the reception that FindNode has noted.
    TNodeCounts& LookUpNode(const VIFrReceiveMsg& record);
    /// For a slot whose entry in the sender table is missing or names another frame. Out of line: 6 instructions a
    /// frame fewer on the chain for the lookup of the frames that are known.
    [[gnu::noinline]] TNodeCounts& LearnSender(const VERudIva::IFrameOrPDU* object, const VIFrReceiveMsg& record);
    int32_t FindSender(const VERudIva::IFlexRayFrame* frame, const VIFrReceiveMsg& record) const;
    void OnOtherEvent(const VGeneralEvent& event);
    void OnErroneousFrame(const VGeneralEvent& event, const VIFrReceiveMsg& frame);

    /// TValue is the class that CreateStatisticValue builds for the index, or a base of it.
    template <class TValue>
    TValue& ValueAs(StatisticIndex index)
    {
        return static_cast<TValue&>(*mValues[static_cast<size_t>(index)]);
    }

    template <StatisticIndex... indexes>
    void Update(const VGeneralEvent& event, int32_t nodeIndex)
    {
        (mValues[static_cast<size_t>(indexes)]->Update(event, nodeIndex), ...);
    }

    TFrameCounts mCounts;
    /// By slot, the database frame seen there last on each side, and its sender. It saves most frames the search.
    std::vector<TSenders> mSenderTable;
    std::array<const KviNet::FlexRayCallbacks::IFlexRayNetworkStatistic*, kStatisticValueCount> mView{};
    TNodeIndexByName mNodeIndexByName;
    // These three lead from a triggering key to a node index.
    std::map<uint32_t, uint32_t> mTriggeringNodes;
    std::unordered_map<uint32_t, uint32_t> mDynamicNodes;
    std::unordered_map<uint32_t, uint32_t> mStaticNodes;
    std::array<std::unique_ptr<VFlexRayNetworkStatistics>, kStatisticValueCount> mValues;
    std::vector<std::string> mNodeNames;
    /// By node index, and one more for a node without records.
    std::vector<TNodeCounts> mNodeCounts{1};
    /// Takes the share of a node without records, and no one reads it: so every frame and PDU counts without a test.
    VFlexRayNodeStatistics mNoRecord;
    uint32_t mStatisticsNumber = 0;
    uint16_t mAppChannel = 0;
    bool mbPublishing = true;
};

std::unique_ptr<VFlexRayChannelStatistics> CreateChannelStatistics(uint32_t statisticsNumber);
} // namespace NFLEXRAY::NStatisticsMonitor
