/*
 * These tests drive an analysis chain with hand-made FlexRay records and check which nodes and
 * hooks see each event, in what order, and what reaches the recording sink at the end. The logging
 * node and the logging wrapper write their calls into a text list that the test owns, so one list
 * shows the order across several nodes. Nodes and hooks are appended before the chain starts, with
 * the sink last, so the sink holds what they let through.
 */
#include "support/ChainTest.h"

#include "ANLYZ/FlexRay/Events/FrStartCycle.h"
#include "QzFrameworks/Events/MeasurementBoundaryEvents.h"
#include "QzGUIFrameworks/Chain/IEventProcessor.h"

#include <boost/make_shared.hpp>

namespace
{
class VLoggingNode final : public VRNTransferbox
{
public:
    VLoggingNode(std::string name, uint16_t recordType, Texts& log)
        : VRNTransferbox(0, std::move(name)), mRecordType(recordType), mLog(log)
    {
    }

    void RegisterInBypassMatrix() override { VRuntimeNode::RegisterInBypassMatrix(mRecordType); }

    void MainDispatcher(VGeneralEvent* event) override
    {
        // Logged before the event is passed on, so the list follows the order of the chain.
        mLog.push_back(GetName());
        DispatchNext(event);
    }

    void DoInitMeasurement() override { mLog.push_back(GetName() + " init"); }

    void EndMeasurement() override
    {
        mLog.push_back(GetName() + " end");
        VRNTransferbox::EndMeasurement();
    }

private:
    uint16_t mRecordType;
    Texts& mLog;
};

struct TLoggingWrapper final : IManagedHookWrapper
{
    explicit TLoggingWrapper(Texts& log) : mLog(log) {}

    void InitMeasurement() override { mLog.push_back("init"); }
    void StartMeasurement() override { mLog.push_back("start"); }
    void StopMeasurement() override { mLog.push_back("stop"); }
    void EndMeasurement() override { mLog.push_back("end"); }

    Texts& mLog;
};

struct TEvenCyclesOnly final : IEventProcessor<VFrEventBase>
{
    bool AreRuntimeTestsThreadsafe() const override { return false; }

    bool IsEventAccepted(VFrEventBase& event) override
    {
        // Counts every question, including those answered with a rejection, so a test can tell an
        // event that was rejected from one that was never asked about.
        ++mAsked;
        return event.GetRecord()->mCycle % 2 == 0;
    }

    int mAsked = 0;
};
} // namespace

TEST_F(ChainTest, AnEventVisitsOnlyTheNodesThatRegisteredForItsType)
{
    Texts log;
    mChain.Emplace<VLoggingNode>("a", kFlexRayFrameEvent, log);
    mChain.Emplace<VLoggingNode>("b", kFlexRayStartCycleEvent, log);
    mChain.Emplace<VLoggingNode>("c", kFlexRayFrameEvent, log);
    StartChain<>();
    // The exchange empties the log, so that each later check sees just what was added since the
    // one before.
    EXPECT_EQ(std::exchange(log, {}), (Texts{"a init", "b init", "c init"}));

    EXPECT_EQ(Send(MakeFrameRecord()), Texts{"frame"});
    EXPECT_EQ(std::exchange(log, {}), (Texts{"a", "c"}));

    VIFrStartCycle record = MakeStartCycleRecord(0);
    VFrStartCycle startCycle(&record, nullptr);
    mChain.Dispatch(startCycle);
    // Changes the record beneath the same event to a type that no node registered for. No node
    // logs it, yet it still reaches the sink: one frame and two start cycles make the three events
    // below.
    record.mType = static_cast<VEventType>(60000);
    mChain.Dispatch(startCycle);
    EXPECT_EQ(std::exchange(log, {}), Texts{"b"});
    EXPECT_EQ(mSink->mEvents.size(), 3u);

    StopChain();
    EXPECT_EQ(log, (Texts{"a end", "b end", "c end"}));
}

TEST_F(ChainTest, ATransferHookDropsOnlyTheFlexRayEventsThatItsProcessorRejects)
{
    TEvenCyclesOnly processor;
    // Has to come before StartChain, which appends the sink and starts the measurement.
    mChain.Append(processor.CreateRuntimeHook(nullptr, false, 7));
    StartChain<>();

    EXPECT_EQ(Send(MakeFrameRecord({.mCycle = 2})), Texts{"frame"});
    EXPECT_EQ(Send(MakeFrameRecord({.mCycle = 3})), Texts{});

    VIFrStartCycle record = MakeStartCycleRecord(3);
    VFrStartCycle startCycle(&record, nullptr);
    VStopEvent stop;
    mChain.Dispatch(startCycle);
    mChain.Dispatch(stop);
    // The second Send cleared the sink and its frame was rejected, as was the start cycle of odd
    // cycle 3, so the stop event is alone here.
    ASSERT_EQ(mSink->mEvents.size(), 1u);
    EXPECT_EQ(mSink->mEvents[0]->GetEventType(), kMeasurementStopEvent);
    // Two frames and one start cycle; the stop event is no FlexRay event and passes without a
    // question.
    EXPECT_EQ(processor.mAsked, 3);
}

TEST_F(ChainTest, BothHooksReportThePhasesAndOnlyTheTransferHookPassesOn)
{
    for (const bool isFinal : {false, true})
    {
        // Declared before the chain, so that it outlives the wrapper's reference to it.
        Texts log;
        TEvenCyclesOnly processor;
        VAnalysisChain chain;
        chain.Append(processor.CreateRuntimeHook(boost::make_shared<TLoggingWrapper>(log), isFinal, 7));
        const auto& sink = chain.Emplace<VRecordingSink>();

        chain.Start();
        VIFrReceiveMsg record = MakeFrameRecord();
        VFrReceiveMsg frame(&record, nullptr);
        chain.Dispatch(frame);
        chain.Stop();

        EXPECT_EQ(log, (Texts{"init", "init", "start", "stop", "end", "end"}));
        EXPECT_EQ(processor.mAsked, 1);
        // The frame has the default cycle 0, which the processor accepts, so the empty sink behind
        // the final hook does not come from a rejection.
        EXPECT_EQ(sink.mEvents.size(), isFinal ? 0u : 1u);
    }
}
