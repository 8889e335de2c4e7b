/*
 * Keeps the statistic values of one side of a FlexRay application channel up to date. Init reads
 * nodes and frames from the databases, maps slot keys to senders and links each node's counters to
 * its records in the values. Frames and PDUs then count straight into rates and totals, and those
 * of one reception in a row share one sender lookup. Cycle starts, status changes, seconds and
 * resets go through ChangeValues, which first hands over the static loads held back and afterwards
 * refreshes the decisions cached in mCounts, so a new way of changing the values has to go through
 * it too.
 */
#include "ANLYZ/FlexRay/FlexRay_StatisticsMonitor/ChannelStatistics.h"

#include "ANLYZ/FlexRay/DbCache/IFlexRayDbCache.h"
#include "ANLYZ/FlexRay/Events/FrameState.h"
#include "ANLYZ/FlexRay/FlexRaySlotKey.h"
#include "ANLYZ/FlexRay/FlexRay_StatisticsMonitor/Busload.h"
#include "ANLYZ/FlexRay/FlexRay_StatisticsMonitor/FlexRayStatisticsData.h"
#include "ANLYZ/FlexRay/FlexRay_StatisticsMonitor/KeySlot.h"
#include "QzFrameworks/BusSystem/FlexRayConstants.h"
#include "QzFrameworks/Events/VGeneralEvent.h"
#include "QzFrameworks/Events/VIFrReceiveMsg.h"
#include "QzFrameworks/PDU/PDULayer.h"
#include "QzFrameworks/Statistics/StatisticsManager.h"
#include "QzFrameworks/Timers/ThreadEnvironment.h"
#include "VERudIvaUtils/DbLibUtils.h"

#include <utility>

namespace NFLEXRAY::NStatisticsMonitor
{
using enum StatisticIndex;

namespace
{
// A triggering key is a slot key with the application channel above it.
constexpr int kAppChannelShift = 26;

// The slot key has to stay below bit 26. That leaves six bits for the channel, so 63 is the
// highest that fits; channel 2 adds 2 << 26 = 134217728.
uint32_t TriggeringKey(FlexRaySlotKey slot, uint32_t appChannel)
{
    return slot.GetValue() | appChannel << kAppChannelShift;
}

uint32_t TriggeringKey(const VERudIva::IFlexRayFrame& frame, uint32_t appChannel)
{
    return TriggeringKey(
        FlexRaySlotKey(frame.GetSlotId(), frame.GetBaseCycle(), frame.GetCycleRepetition(), frame.GetChannelMask()),
        appChannel);
}

/// A static slot has the same sender in every cycle.
uint32_t StaticKey(uint32_t slot, uint32_t channelMask, uint32_t appChannel)
{
    return TriggeringKey(FlexRaySlotKey(slot, 0, 0, channelMask), appChannel);
}
} // namespace

VFlexRayChannelStatistics::VFlexRayChannelStatistics()
{
    // The side's own table, until ShareSendersOf points side B to that of side A.
    mCounts.mSenders = &mSenderTable;
    for (uint32_t index = 0; index < kStatisticValueCount; ++index)
    {
        // Each value sits at the position of its index, which ValueAs and Update rely on when they
        // cast or call without a search.
        mValues[index] = CreateStatisticValue(StatisticIndex{index});
        mView[index] = mValues[index].get();
    }
    // Has to follow the loop, since ValueAs dereferences the values built there.
    mCounts.mStaticBusloads = {&ValueAs<VFlexRayStatisticsBusload>(kBusloadStatic),
                               &ValueAs<VFlexRayStatisticsBusload>(kBusloadStaticNF)};
    mValueCount = mView.size();
    mValueArray = mView.data();
    // Points to the vector itself, so it stays valid when ReadNodeNames fills in new names.
    mNodeNameList = &mNodeNames;
}

const KviNet::FlexRayCallbacks::IFlexRayNetworkStatistic*
VFlexRayChannelStatistics::GetValue(StatisticIndex index) const
{
    return index < kNone ? mView[static_cast<size_t>(index)] : nullptr;
}

// The order matters: the channel is needed to read the databases, the names to give frames their
// node index, and the triggering nodes to create the sub-records and to split the maps.
void VFlexRayChannelStatistics::Init(uint32_t statisticsNumber)
{
    mStatisticsNumber = statisticsNumber;
    mAppChannel = AppChannelOfStatistics(statisticsNumber);
    ReadNodeNames();
    ReadTriggeringNodes();

    TKeysByNodeIndex keys;
    // Turns the map around, from one node per key to all the keys of a node.
    for (const auto& [key, nodeIndex] : mTriggeringNodes)
        keys[nodeIndex].insert(key);
    // When the values are configured, ChangeValues caches their static slot counts and counted
    // cycles for the frames.
    ChangeValues(
        [&]
        {
            for (const auto& value : mValues)
            {
                value->CreateSubRecords(mNodeNames.size(), keys);
                value->Reset();
                value->Configure(mAppChannel, mNodeIndexByName, mNodeNames.size(), statisticsNumber);
                value->ResolveSystemVariables();
            }
        });
    SplitNodeMaps();

    // One entry more than there are names. With 3 names the entries are 0 to 3, and FindNodeCounts
    // sends index 7 to entry 3; a negative index becomes huge as size_t and ends there too.
    mNodeCounts.assign(mNodeNames.size() + 1, {});
    for (size_t node = 0; node < mNodeCounts.size(); ++node)
        mNodeCounts[node].mIndex = static_cast<int32_t>(node);
    const auto recordOf = [this](const VFlexRayNetworkStatistics& value, size_t node)
    {
        VFlexRayNodeStatistics* record = value.FindNodeRecord(static_cast<int32_t>(node));
        // Never null, so Count can dereference the record without a test.
        return record ? record : &mNoRecord;
    };
    for (size_t counted = 0; counted < kCountedKinds; ++counted)
    {
        auto& rate = ValueAs<VFlexRayRateStatistics>(kRates[counted]);
        auto& total = ValueAs<VFlexRayTotalStatistics>(kTotals[counted]);
        mCounts.mRates[counted] = &rate;
        mCounts.mTotals[counted] = &total;
        for (size_t node = 0; node < mNodeCounts.size(); ++node)
        {
            mNodeCounts[node].mRates[counted] = recordOf(rate, node);
            mNodeCounts[node].mTotals[counted] = recordOf(total, node);
        }
    }
    // The default slot of -1 matches no slot that FindNode is given, so the first record is looked
    // up and mLastNode is not read while it is still null.
    mCounts.mLastReception = {};
    // Selects this side's entry in the sender table, which both sides may share.
    mCounts.mSide = statisticsNumber == StatisticsNumberOfSideA(mAppChannel) ? 0 : 1;
}

void VFlexRayChannelStatistics::ReadNodeNames()
{
    // Takes index 0, so the nodes from the databases start at 1.
    mNodeNames = {"Unknown"};
    for (const VERudIva::IDBNetwork* network : MakeNetworkRange(mAppChannel))
    {
        for (const VERudIva::IDBNode* node : network->GetNodes())
            mNodeNames.push_back(node->GetName());
    }

    mNodeIndexByName.clear();
    // If a name occurs twice, the later index wins: the same name at 1 and 3 leads to 3.
    for (uint32_t nodeIndex = 0; nodeIndex < mNodeNames.size(); ++nodeIndex)
        mNodeIndexByName[mNodeNames[nodeIndex]] = nodeIndex;
}

void VFlexRayChannelStatistics::ReadTriggeringNodes()
{
    mTriggeringNodes.clear();
    for (const VERudIva::IDBNetwork* network : MakeNetworkRange(mAppChannel))
    {
        for (const VERudIva::IFlexRayFrame* frame : network->GetFrames())
        {
            // Only a frame with exactly one sender can be put down to a node. With none or
            // several, or with a sender whose name is not in the map, it goes to kUnknownNode.
            const auto sender = frame->GetSenders().size() == 1
                                    ? mNodeIndexByName.find(GetFirstCollectionEntry(frame)->GetName())
                                    : mNodeIndexByName.end();
            mTriggeringNodes[TriggeringKey(*frame, mAppChannel)] =
                sender == mNodeIndexByName.end() ? kUnknownNode : sender->second;
        }
    }
}

void VFlexRayChannelStatistics::SplitNodeMaps()
{
    const uint32_t staticSlots = GetFlexRayDbCacheInstance().GetStaticSlotCount(mAppChannel);
    for (const auto& [key, nodeIndex] : mTriggeringNodes)
    {
        const FlexRaySlotKey slot(key);
        // Dynamic slots keep the full key with base cycle and repetition. Static slots drop both,
        // so frames that share slot 5 in different cycles on the same channels end up in one
        // entry, and the last in key order sets its node. FindSender has to build its keys in the
        // same way.
        if (slot.GetSlotId() > staticSlots)
            mDynamicNodes[key] = nodeIndex;
        else
            mStaticNodes[StaticKey(slot.GetSlotId(), slot.GetChannelMask(), mAppChannel)] = nodeIndex;
    }
}

// Once this has run, callers may count with Totals::kStarted, which adds to the totals without
// testing them.
void VFlexRayChannelStatistics::Start()
{
    ChangeValues(
        [this]
        {
            for (const auto& value : mValues)
                value->Start();
        });
}

void VFlexRayChannelStatistics::Stop()
{
    ChangeValues(
        [this]
        {
            for (const auto& value : mValues)
                value->Stop();
        });
}

void VFlexRayChannelStatistics::ResetValues()
{
    // The static loads held back are handed over before the reset, so they are cleared with the
    // rest and do not turn up in the new totals.
    ChangeValues(
        [this]
        {
            for (const auto& value : mValues)
                value->Reset();
        });
}

void VFlexRayChannelStatistics::OnSecond(const EventSink& sink)
{
    // Read once, so that all values close their second at the same time.
    const int64_t nowNS = VThreadEnvironment::Current().GetCurrentTimeNS();
    ChangeValues(
        [&]
        {
            for (const auto& value : mValues)
                value->OnSecond(nowNS);
        });
    // Comes after the change, so the variables get the figures of the second just closed.
    Publish(sink);
}

void VFlexRayChannelStatistics::Publish(const EventSink& sink)
{
    // Only the writing stops; the values go on counting.
    if (!mbPublishing)
        return;
    for (const auto& value : mValues)
        value->WriteSystemVariables(sink);
}

// Copies into mCounts what the values have decided, so that the path of a frame need not ask them.
// The copies hold until the next ChangeValues; only the key slot's answer is also refreshed in
// OnFrame.
void VFlexRayChannelStatistics::LearnFromValues()
{
    // A cycle is one byte in every record, so it fits beside kNotCounting.
    const auto countedCycle = [this](StatisticIndex index)
    {
        const std::optional<uint32_t> cycle = ValueAs<VFlexRayStatisticsBusload>(index).GetCountedCycle();
        return cycle ? static_cast<int16_t>(*cycle) : kNotCounting;
    };
    mCounts.mStaticCycles = {countedCycle(kBusloadStatic), countedCycle(kBusloadStaticNF)};
    mCounts.mStaticSlotCount = ValueAs<VFlexRayStatisticsBusload>(kBusloadStatic).GetStaticSlotCount();
    // Taken from the dynamic busload and not from the static one, because the two read their slot
    // count from different sources and one may have it while the other still has -1.
    mCounts.mDynamicSegmentAfter = ValueAs<VFlexRayStatisticsBusload>(kBusloadDynamic).GetStaticSlotCount();
    mCounts.mbKeySlotTakesEveryFrame = ValueAs<VFlexRayStatisticsKeySlot>(kKeySlot).TakesEveryFrame();
}

// Needs mLastReception to be that of the record, as the slot, cycle and sides come from there.
VFlexRayChannelStatistics::TNodeCounts& VFlexRayChannelStatistics::LookUpNode(const VIFrReceiveMsg& record)
{
    const TReception& reception = mCounts.mLastReception;
    const int32_t slot = reception.mSlot;
    const VERudIva::IFrameOrPDU* object =
        GetFlexRayDbCacheInstance().GetFrame(record.mAppChannel, slot, reception.mCycle, reception.mSides, false);
    // Returns before the sender table is touched, so a slot above kMaxSlotId can't make the table
    // grow.
    if (!object || slot > kMaxSlotId)
        return FindNodeCounts(kUnknownNode);

    if (const std::vector<TSenders>& senders = *mCounts.mSenders; static_cast<size_t>(slot) < senders.size()) [[likely]]
    {
        // The next frames of the channel are mostly those of the next slots. This and the two prefetches below take a
        // twentieth off the time of a frame on the saturated chain.
        PrefetchLineAfter(&senders[slot]);
        // The next slot's entry and its sender's counts are at hand by now; the records that they lead to mostly are
        // not. (In a function of its own, the compiler takes the prefetches for work without effect and drops the
        // call.)
        if (static_cast<size_t>(slot) + 1 < senders.size())
        {
            // Null as long as no sender has been learned for that slot on this side.
            if (const TNodeCounts* next = senders[slot + 1].mBySide[mCounts.mSide].mNode)
            {
                __builtin_prefetch(&next->mRates[kFrames]->mIntervalCount);
                __builtin_prefetch(&next->mTotals[kFrames]->mCurrent);
            }
        }
        // The table is keyed by slot alone, while frames may share a slot in different cycles. So
        // the entry holds only if it names the very frame found for this cycle; otherwise
        // LearnSender replaces it.
        if (const TSender& recent = senders[slot].mBySide[mCounts.mSide]; recent.mFrame == object) [[likely]]
            return *recent.mNode;
    }
    return LearnSender(object, record);
}

void VFlexRayChannelStatistics::CountPduOfNewReception(const VIFrReceiveMsg& pdu)
{
    // Field by field, as FindNode makes it, and for the same reason.
    mCounts.mLastReception = {pdu.mTimeNS, pdu.mCarrierSlot, pdu.mCycle, pdu.GetSides()};
    // The reception has to be stored first, since LookUpNode reads it.
    mCounts.mLastNode = &LookUpNode(pdu);
    // A PDU without the update bit adds 0.
    Count<Totals::kStarted>(kPdus, pdu.HasFlag(kFrPduUpdateBit) ? 1 : 0, *mCounts.mLastNode);
}

VFlexRayChannelStatistics::TNodeCounts& VFlexRayChannelStatistics::LearnSender(const VERudIva::IFrameOrPDU* object,
                                                                               const VIFrReceiveMsg& record)
{
    const uint16_t slot = record.GetSlot();
    std::vector<TSenders>& senders = *mCounts.mSenders;
    // Slot 7 needs 8 entries, 0 to 7. Growing may move the table, so the reference to the entry is
    // taken only afterwards.
    if (slot >= senders.size())
        senders.resize(slot + 1);
    TSender& recent = senders[slot].mBySide[mCounts.mSide];
    // Frame and node are set together, so an entry that matches a frame in LookUpNode has a node
    // to return.
    recent = {object, &FindNodeCounts(FindSender(AsDbFrame(object), record))};
    return *recent.mNode;
}

int32_t VFlexRayChannelStatistics::FindSender(const VERudIva::IFlexRayFrame* frame, const VIFrReceiveMsg& record) const
{
    // Without a database frame there is no key to search with.
    if (!frame)
        return kUnknownNode;

    // Uses the same slot count as SplitNodeMaps, so the search goes to the map in which the frame
    // was put.
    const bool isDynamic = record.GetSlot() > GetFlexRayDbCacheInstance().GetStaticSlotCount(mAppChannel);
    const auto& nodes = isDynamic ? mDynamicNodes : mStaticNodes;
    // The key takes base cycle and repetition from the database frame, not the cycle of the
    // record: a frame with base cycle 1 and repetition 4 that arrives in cycle 5 is still found
    // under 1 and 4.
    const auto found =
        nodes.find(isDynamic ? TriggeringKey(*frame, record.mAppChannel)
                             : StaticKey(frame->GetSlotId(), frame->GetChannelMask(), record.mAppChannel));
    return found == nodes.end() ? kUnknownNode : static_cast<int32_t>(found->second);
}

void VFlexRayChannelStatistics::OnOtherEvent(const VGeneralEvent& event)
{
    if (event.GetEventType() == kFlexRayStartCycleEvent)
    {
        // The busloads need the total loads of the frames so far before they count the cycle, as
        // they may form their average right then. Afterwards the new cycle becomes the one whose
        // frames count into the window.
        ChangeValues(
            [&]
            {
                Update<kOffsetCorrection, kRateCorrection, kBusloadStatic, kBusloadStaticNF, kBusloadDynamic, kKeySlot>(
                    event, kNoNode);
            });
    }
    else if (event.GetEventType() == kFlexRayStatusEvent)
    {
        // A status may switch the counting of the busloads on or off, which the cached cycles have
        // to follow.
        ChangeValues([&] { Update<kPocState, kBusloadStatic, kBusloadStaticNF, kBusloadDynamic>(event, kNoNode); });
    }
}

// Has to stay in step with VFlexRayStatisticsBusload::CountFrame. With cycle 5 counted, a static
// frame of cycle 5 adds 1 to window and total, one of cycle 4 only to the total.
void VFlexRayChannelStatistics::CountStaticLoad(TStaticBusload busload, uint64_t load, uint8_t cycle)
{
    const int16_t countedCycle = mCounts.mStaticCycles[busload];
    if (countedCycle == kNotCounting)
        return;
    mCounts.mStaticBusloads[busload]->AddWindowLoad(cycle == countedCycle ? load : 0);
    mCounts.mStaticTotalLoads[busload] += load;
}

void VFlexRayChannelStatistics::HandOverStaticTotalLoads()
{
    // The exchange leaves zero behind, so no load is handed over twice.
    for (size_t busload = 0; busload < kStaticBusloads; ++busload)
        mCounts.mStaticBusloads[busload]->AddTotalLoad(std::exchange(mCounts.mStaticTotalLoads[busload], 0));
}

template <Totals totals>
void VFlexRayChannelStatistics::OnFrame(const VGeneralEvent& event, const VIFrReceiveMsg& frame)
{
    // Erroneous frames leave here, so they add neither to the frame counts nor to any busload.
    if (frame.HasFlag(kFrError))
        return OnErroneousFrame(event, frame);

    TNodeCounts& node = FindNode(frame, frame.mMessageId);
    const int32_t nodeIndex = node.mIndex;
    // 1 for a static slot and 0 otherwise; both static busloads below share it.
    const uint64_t staticLoad = VFlexRayStatisticsBusloadStatic::GetLoad(frame, mCounts.mStaticSlotCount);
    if (frame.HasFlag(kFrNullFrame))
    {
        // A null frame reaches neither the frame count nor the dynamic busload, and of the static
        // busloads only the one with null frames.
        Count<totals>(kNullFrames, 1, node);
    }
    else
    {
        Count<totals>(kFrames, 1, node);
        CountStaticLoad(kWithoutNullFrames, staticLoad, frame.mCycle);
        // Static frames would add no dynamic load, so this saves them the call.
        if (frame.mMessageId > mCounts.mDynamicSegmentAfter)
            ValueAs<VFlexRayStatisticsBusloadDynamic>(kBusloadDynamic).CountFrame(frame);
    }
    CountStaticLoad(kWithNullFrames, staticLoad, frame.mCycle);
    if (mCounts.mbKeySlotTakesEveryFrame || frame.HasFlag(kFrSync))
    {
        auto& keySlot = ValueAs<VFlexRayStatisticsKeySlot>(kKeySlot);
        keySlot.CountFrame(frame, event.GetMsgTimeNS(), nodeIndex);
        // CountFrame changes the key slot outside ChangeValues, so its answer has to be read again
        // here.
        mCounts.mbKeySlotTakesEveryFrame = keySlot.TakesEveryFrame();
    }

    // A host that streams PDUs sends no events for them.
    if (PDUUtils::IsPDUStreamingAvailable(kFlexRayBusType))
        Update<kPDUsPerSecond, kPDUsTotalCount>(event, nodeIndex);
}

// The template's body is in this source file, so other files that count frames link to these two
// instances.
template void VFlexRayChannelStatistics::OnFrame<Totals::kMayBeMissing>(const VGeneralEvent&, const VIFrReceiveMsg&);
template void VFlexRayChannelStatistics::OnFrame<Totals::kStarted>(const VGeneralEvent&, const VIFrReceiveMsg&);

void VFlexRayChannelStatistics::OnErroneousFrame(const VGeneralEvent& event, const VIFrReceiveMsg& frame)
{
    const int32_t nodeIndex = FindNode(frame, frame.mMessageId).mIndex;
    // Counts an erroneous frame whatever its class, so the classes below may add up to less than
    // this.
    Update<kFrameErrorsPerSecond, kFrameErrorsTotalCount>(event, nodeIndex);

    // A frame with several faults counts under none of them.
    const uint32_t classes = getRecordFrameStateClasses(&frame);
    if (classes == kFrameStateSyntaxError)
        Update<kSyntaxErrorsPerSecond, kSyntaxErrorsTotalCount>(event, nodeIndex);
    else if (classes == kFrameStateContentError)
        Update<kContentErrorsPerSecond, kContentErrorsTotalCount>(event, nodeIndex);
    else if (classes == kFrameStateBoundaryViolation)
        Update<kBoundaryViolationsPerSecond, kBoundaryViolationsTotalCount>(event, nodeIndex);
}

std::unique_ptr<VFlexRayChannelStatistics> CreateChannelStatistics(uint32_t statisticsNumber)
{
    auto statistics = std::make_unique<VFlexRayChannelStatistics>();
    statistics->Init(statisticsNumber);
    // Init resets each value before it configures it, so this is the first reset with the
    // configuration in place. Starting the values is left to the caller.
    statistics->ResetValues();
    return statistics;
}
} // namespace NFLEXRAY::NStatisticsMonitor
