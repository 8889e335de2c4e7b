/*
 * Drives the same kind of traffic through a plain copy, a dispatch chain and a whole measurement,
 * and times the rebuilding of the caches. The traffic scenarios prepare their records and a
 * counting sink, then give PlayCycles a function that plays one cycle. PlayFrames moves the
 * records on as it delivers them, so that successive plays form continuous traffic. The number of
 * events at the sink decides whether a run is valid.
 */
#include "Scenarios.h"

#include "ANLYZ/FlexRay/Events/FrReceiveMsg.h"
#include "ANLYZ/FlexRay/FlexRayDispatchNodes.h"
#include "CountingSink.h"
#include "Iterations.h"
#include "QzFrameworks/BusSystem/BusSystemMgr.h"
#include "QzFrameworks/Lifecycle/GlobalOptionChanged.h"
#include "app/Measurement/Measurement.h"

#include <cstring>

namespace
{
/// Plays the cycles once every slot has been seen, and checks that every frame and PDU reached the sink.
template <class TPlayCycle>
void PlayCycles(benchmark::State& state, const TBenchCluster& cluster, const VCountingSink& sink, int64_t otherEvents,
                TPlayCycle playCycle)
{
    // This warm-up play is neither timed nor counted, as the sink's count is taken only after it.
    playCycle();
    const uint64_t eventsBefore = sink.GetCount();
    const uint64_t allocations = PlayIterations(state, playCycle);

    const int64_t frames = state.iterations() * cluster.GetFramesPerCycle();
    // A frame gives one event for itself and one for each PDU. 60 frames of 4 PDUs make 300 events
    // in an iteration; 26624 empty frames with 32 cycle starts make 26656.
    const uint64_t events = frames * (cluster.mPdusPerFrame + 1) + state.iterations() * otherEvents;
    if (sink.GetCount() - eventsBefore != events)
        state.SkipWithError("the sink did not get every event once");
    state.counters[kUnitsPerIteration] = static_cast<double>(cluster.GetFramesPerCycle());
    state.counters[kAllocationsPerFrame] = static_cast<double>(allocations) / static_cast<double>(frames);
}

/// Hands the frames of one cycle to `deliver` in the order of their time. After each, moves its record on: to the same
/// slot of the next cycle, or in a slot buffer to the next slot.
template <class TDeliver>
void PlayFrames(const TBenchCluster& cluster, std::vector<TBusRecord>& frames, TDeliver deliver)
{
    if (!cluster.mbSlotBuffer)
    {
        for (TBusRecord& record : frames)
        {
            // Refers into the buffer, so advancing the frame after its delivery changes the record
            // that the next play delivers.
            auto& frame = std::get<VIFrReceiveMsg>(record);
            deliver(record);
            cluster.Advance(frame);
        }
        return;
    }
    // After mSlots passes each record has wrapped round to slot 1 of the next cycle, ready for the
    // next play. With 64 records and 416 slots that is 26624 deliveries, the number that
    // GetFramesPerCycle gives.
    for (int pass = 0; pass < cluster.mSlots; ++pass)
    {
        for (TBusRecord& record : frames)
        {
            auto& frame = std::get<VIFrReceiveMsg>(record);
            deliver(record);
            cluster.AdvanceSlot(frame);
        }
    }
}
} // namespace

void BareCopy(benchmark::State& state, VApplication&, const TBenchCluster& cluster)
{
    // These are never advanced, so they must hold the whole cycle; the records of a single slot
    // would leave the sink short of the expected count.
    const std::vector<TBusRecord> records = cluster.MakeFrames();
    std::vector<VIFrReceiveMsg> pdus(cluster.mPdusPerFrame);
    VCountingSink sink;
    VRuntimeNode* node = &sink;
    // Hides the type of the node from the optimizer, which could otherwise turn the virtual calls
    // into direct ones.
    benchmark::DoNotOptimize(node);
    // Makes the copies observable, so that they are not dropped as unused.
    benchmark::DoNotOptimize(pdus.data());

    const auto playCycle = [&]
    {
        for (const TBusRecord& record : records)
        {
            const auto& frame = std::get<VIFrReceiveMsg>(record);
            const uint8_t* data = frame.mData;
            for (VIFrReceiveMsg& pdu : pdus)
            {
                pdu.GetHeader() = frame.GetHeader();
                std::memcpy(pdu.mData, data, TBenchCluster::kPduLength);
                data += TBenchCluster::kPduLength;
                node->MainDispatcher(nullptr);
            }
            // Stands for the event of the frame itself, which PlayCycles expects besides those of
            // the PDUs.
            node->MainDispatcher(nullptr);
        }
    };
    PlayCycles(state, cluster, sink, 0, playCycle);
}

void Extraction(benchmark::State& state, VApplication& application, const TBenchCluster& cluster)
{
    cluster.Load(application);
    std::vector<TBusRecord> frames = cluster.MakeFrames();
    VAnalysisChain chain;
    chain.Emplace<VFlexRayOfflineDispatchNode>(0);
    const auto& sink = chain.Emplace<VCountingSink>();

    const auto playCycle = [&]
    {
        PlayFrames(cluster, frames,
                   [&chain](TBusRecord& record)
                   {
                       VFrReceiveMsg event(&std::get<VIFrReceiveMsg>(record), nullptr);
                       chain.Dispatch(event);
                   });
    };
    chain.Start();
    PlayCycles(state, cluster, sink, 0, playCycle);
    chain.Stop();
}

void WholeChain(benchmark::State& state, VApplication& application, const TBenchCluster& cluster)
{
    cluster.Load(application);
    std::vector<TBusRecord> starts = cluster.MakeCycleStarts();
    std::vector<TBusRecord> frames = cluster.MakeFrames();
    VMeasurement measurement(application, VMeasurement::kOffline);
    auto ownedSink = std::make_unique<VCountingSink>();
    // Taken before the ownership passes on, since ownedSink is null after the move. It must not be
    // used beyond the life of the measurement.
    const VCountingSink& sink = *ownedSink;
    measurement.Append(std::move(ownedSink));

    const auto playCycle = [&]
    {
        for (TBusRecord& start : starts)
        {
            measurement.Deliver(start);
            cluster.Advance(std::get<VIFrStartCycle>(start));
        }
        PlayFrames(cluster, frames, [&measurement](TBusRecord& record) { measurement.Deliver(record); });
    };
    measurement.Start();
    // Delivered before PlayCycles reads the sink's count, so these events do not enter the check.
    for (TBusRecord& status : cluster.MakeStartUp())
        measurement.Deliver(status);
    // Each play delivers one cycle start per channel, and these reach the sink in addition to the
    // frames and PDUs.
    PlayCycles(state, cluster, sink, cluster.mChannels, playCycle);
}

void CacheRebuild(benchmark::State& state, VApplication& application, const TBenchCluster& cluster)
{
    cluster.Load(application);

    // Only the caches answer to this option. The added channel has no network, so every rebuild does the same work.
    bool addChannel = true;
    for ([[maybe_unused]] auto iteration : state)
    {
        // With one channel the count goes 2, 1, 2 and so on, so each iteration sets another value
        // than the one before.
        VMBBusSystemMgr::Instance().SetConfiguredChannels(kFlexRayBusType, cluster.mChannels + addChannel);
        NotifyGlobalOptionChanged();
        addChannel = !addChannel;
    }
    // The cluster's frames are the unit here, although no frame is played: one channel with 200
    // slots gives 200.
    state.counters[kUnitsPerIteration] = static_cast<double>(cluster.GetFramesPerCycle());
}
