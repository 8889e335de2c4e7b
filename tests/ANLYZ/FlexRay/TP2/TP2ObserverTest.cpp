/*
 * Exercises the chain node that hands received FlexRay frames or PDUs to a TP2 observer library
 * and puts the events the library reports into the analysis chain. A scripted library and scripted
 * diagnostics stand on either side of the node: a test sets their fields, starts the chain, feeds
 * a record and compares the event types at the sink with what the library and the diagnostics
 * noted. The scripted objects register themselves globally, so they have to exist before the node
 * is started. What the library is to report must be set before the record is fed.
 */
#include "ANLYZ/CHIPCFG/FlexRayChipCfg.h"
#include "ANLYZ/FlexRay/DbCache/FlexRayDbCacheGeneric.h"
#include "ANLYZ/FlexRay/TP2/FlexRayTP2Observer.h"
#include "QzFrameworks/Modules/DiagCallbacks.h"
#include "QzFrameworks/PDU/PDULayer.h"
#include "ScriptedTP2.h"
#include "support/ChainTest.h"

namespace
{
using Types = std::vector<VEventType>;
const Types kFrameAlone{kFlexRayFrameEvent};

struct VScriptedDiagnostics final : QzModules::VDiagCallbacks
{
    static constexpr uint8_t kSkippedKind = 99;

    // The object is the registered callback host from construction to destruction, so fields
    // changed in the middle of a test count from the next question on.
    VScriptedDiagnostics() { Replace(this); }
    ~VScriptedDiagnostics() override { Replace(nullptr); }

    const TDiagDescription* GetDescription(size_t index) const override
    {
        // A null pointer marks the end of the list, so a caller can count the index up until it
        // gets one.
        return index < mDescriptions.size() ? &mDescriptions[index] : nullptr;
    }
    std::vector<FlexRayTP2Obs::TParameterSet> GetTP2ParameterSets() const override { return mConnections; }
    bool IsTP2Served() const override { return mbServed; }
    bool IsDescriptionSkipped(const TDiagDescription& description) const override
    {
        return description.mKind == kSkippedKind;
    }
    void OnTP2Message(VGeneralEvent&, const TDiagDescription& description) override
    {
        // The receiver is noted as its index, found by pointer distance. This holds only while the
        // caller passes the very element that GetDescription returned; a reference to a copy would
        // give a meaningless number.
        mReceivers.push_back(static_cast<int>(&description - mDescriptions.data()));
    }

    bool mbServed = true;
    // One description on channel 1 is enough for a node to be made and for frames of channel 1 to
    // be taken, while those of channel 2 pass by.
    std::vector<TDiagDescription> mDescriptions{{.mAppChannel = 1}};
    std::vector<FlexRayTP2Obs::TParameterSet> mConnections;
    std::vector<int> mReceivers;
};

/// Builds its description anew for each question, as a cache does that has been asked about another event.
struct VScriptedPdus final : VPDUCache
{
    // Makes itself the current PDU cache for its lifetime and turns PDU streaming on, so it must
    // be constructed before the chain starts.
    explicit VScriptedPdus(std::vector<VPDUDescriptionEntry> entries) : mEntries(std::move(entries))
    {
        PDUUtils::SetFlexRayPDUStreamingAvailable(true);
        VPDUCacheAccessor::SetCache(this);
    }
    ~VScriptedPdus() { VPDUCacheAccessor::SetCache(nullptr); }

    // Refilling the optional destroys the previous description, so a reference kept from an
    // earlier call must not be used after the next one.
    const VPDUDescription& GetPDUDescriptorList(const VGeneralEvent&) override { return mLast.emplace(mEntries); }

    std::vector<VPDUDescriptionEntry> mEntries;
    std::optional<VPDUDescription> mLast;
};

class TP2ObserverTest : public ChainTest
{
public:
    void Start() { StartChain<VRNTFlexRayTP2Observer>(); }

    /// The record types that arrive behind the node.
    Types Feed(const VIFrReceiveMsg& record = MakeFrameRecord())
    {
        // The expectations that call Feed several times count on the sink holding the events of
        // the latest record alone.
        Send(record);
        Types types;
        for (const VEventClone& event : mSink->mEvents)
            types.push_back(event->GetEventType());
        return types;
    }

    /// Time, id, cycle, mask, flags, channel, direction and bytes of all that was fed.
    Texts Fed() const
    {
        // A PDU with id 2050 in cycle 9, for example, gives "70 2050 9 2 0x30002 1 1 [1 2 3]".
        // Comparing whole lines makes a change in one field show up together with its neighbours.
        Texts texts;
        for (const FlexRayTP2FrameInfo& info : mLibrary.mFrames)
            texts.push_back(fmt::format("{} {} {} {} {:#x} {} {} [{}]", info.mTimeNS, info.mId, info.mCycle,
                                        info.mChannelMask, info.mFlags, info.mAppChannel, info.mDirection,
                                        fmt::join(info.mData, " ")));
        return texts;
    }

    VScriptedTP2 mLibrary;
    VScriptedDiagnostics mDiagnostics;
};

TEST_F(TP2ObserverTest, ANodeIsMadeOnlyWhenTP2IsInUse)
{
    const auto node = CreateFlexRayTP2Observer(7);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->GetNodeId(), 7);

    // Neither an unusable description nor one of the skipped kind counts as use of TP2, so no node
    // is made.
    mDiagnostics.mDescriptions = {{.mbUsable = false}, {.mKind = VScriptedDiagnostics::kSkippedKind}};
    EXPECT_EQ(CreateFlexRayTP2Observer(7), nullptr);
    // A configured connection is reason enough for a node, even though no description counts.
    mDiagnostics.mConnections = {{.mAppChannel = 1}};
    EXPECT_NE(CreateFlexRayTP2Observer(7), nullptr);
    // Without the service there is no node, although the connection is still configured.
    mDiagnostics.mbServed = false;
    EXPECT_EQ(CreateFlexRayTP2Observer(7), nullptr);
}

TEST_F(TP2ObserverTest, TheObserverIsSetUpForEachMeasurementAndReleasedAfterIt)
{
    // The cycle length is the product of both values with its fraction cut off: 200039 * 0.025 =
    // 5000.975 becomes 5000.
    SetChannelTiming(1, {{ParamId::pMicroPerCycle, 200'039}, {ParamId::pdMicrotick, 0.025}});
    SetChannelTiming(2, {{ParamId::pMicroPerCycle, 100'000}, {ParamId::pdMicrotick, 0.05}});
    VFlexRayChipCfg& second = *App().GetChipConfigs().GetChipConfig(2);
    // With the database settings off, the manual value counts: 60000 * 0.05 = 3000 for channel 2,
    // where the database would give 5000.
    second.SetValue(kManualSet, ParamId::pMicroPerCycle, 60'000);
    second.SetUseDbSettings(false);
    mDiagnostics.mConnections = {{.mAppChannel = 9}, {.mAppChannel = 2}};

    Start();
    mChain.Stop();
    // Connections are passed on in the order of the list, before the cycle lengths, and the
    // release comes with the stop.
    EXPECT_EQ(mLibrary.mCalls, (Texts{"create", "initialize", "connection 9", "connection 2", "cycle 1: 5000",
                                      "cycle 2: 3000", "release"}));

    mLibrary.mCalls.clear();
    // When TP2 is no longer served, the second start still creates and initializes an observer but
    // gives it neither connections nor cycle lengths.
    mDiagnostics.mbServed = false;
    mChain.Start();
    EXPECT_EQ(mLibrary.mCalls, (Texts{"create", "initialize"}));
    // An empty result, not the frame alone, shows that the node still takes frames of channel 1
    // although this start configured nothing.
    EXPECT_EQ(Feed(), Types{}) << "the channels of the first measurement stay";
}

TEST_F(TP2ObserverTest, NoObserverOutlivesASecondStartOrItsNode)
{
    mDiagnostics.mbServed = false;
    {
        VAnalysisChain chain;
        chain.Emplace<VRNTFlexRayTP2Observer>(1);
        chain.Start();
        // A second start without a stop must release the first observer before creating the next.
        // The end of the scope then destroys the node, which releases the last one.
        chain.Start();
    }
    EXPECT_EQ(mLibrary.mCalls, (Texts{"create", "initialize", "release", "create", "initialize", "release"}));
}

TEST_F(TP2ObserverTest, WithoutALibraryFramesPassOn)
{
    SetFlexRayTP2ObsAccess(nullptr);
    Start();
    EXPECT_EQ(Feed(), kFrameAlone);
}

TEST_F(TP2ObserverTest, WhatCannotCarryTPDataPassesOnUnseen)
{
    Start();
    // Each set of flags spoils the frame in its own way: no valid data, a null frame, an error, or
    // no frame at all.
    for (const uint32_t flags : {0u, kFrDataValid | kFrNullFrame, kFrDataValid | kFrError, kFrDataValid | kFrNoFrame})
        EXPECT_EQ(Feed(MakeFrameRecord({.mFlags = flags})), kFrameAlone) << flags;
    EXPECT_EQ(Feed(MakeFrameRecord({.mAppChannel = 2})), kFrameAlone);

    // A TP event that comes down the chain is no frame record, so it must pass the node without
    // being fed back into the library.
    TMessage message(TTPFields{});
    mChain.Dispatch(message.mEvent);
    EXPECT_EQ(mSink->mEvents.back()->GetEventType(), kFlexRayTPMessageEvent);
    EXPECT_EQ(Fed(), Texts{});
}

TEST_F(TP2ObserverTest, WhatTheObserverTakesIsReplacedByItsEvents)
{
    // The generic cache is not switched on here, so the node must feed the record itself and leave
    // this PDU with id 4000 alone.
    const VScriptedPdus ignoredByTheExtendedCache({VPDUDescriptionEntry{.mId = 4000}});
    // The library does not take records with id 6, but reports both events for the others.
    mLibrary.mForeignId = 6;
    mLibrary.mEvents = {{.mKind = EventKind::kFrame, .mDirection = kDirectionTxRq}, {.mDirection = kDirectionTxRq}};
    Start();

    VIFrReceiveMsg pdu =
        MakePduRecord(2050, {.mSlot = 5, .mCycle = 9, .mChannelMask = 2, .mData = {1, 2, 3}, .mTimeNS = 70});
    pdu.mDirection = kDirectionTx;
    ASSERT_EQ(Feed(pdu), (Types{kFlexRayTPAtomEvent, kFlexRayTPMessageEvent}));
    EXPECT_EQ(Cell(*mSink->mEvents[0], TraceColumn::kData), "  1   2   3");
    // A frame event keeps the direction of its record, although the library reports kDirectionTxRq
    // for it. A message event takes the direction from the library and its time from the record.
    EXPECT_EQ(Arrived(0).mDirection, kDirectionTx);
    EXPECT_EQ(Arrived(1).mDirection, kDirectionTxRq);
    EXPECT_EQ(Arrived(1).mTimeNS, 70);
    // Each event put into the chain gets an event counter of its own, in the order of the
    // library's reports.
    EXPECT_EQ(mSink->mEvents[1]->GetAnlyzData()->mEventCounter, mSink->mEvents[0]->GetAnlyzData()->mEventCounter + 1);

    // The frame is fed to the library, which does not take it, so it goes on unchanged and none of
    // the scripted events appear.
    EXPECT_EQ(Feed(MakeFrameRecord({.mSlot = 6, .mData = {4}})), kFrameAlone);
    EXPECT_EQ(Fed(), (Texts{"70 2050 9 2 0x30002 1 1 [1 2 3]", "0 6 0 1 0x2 1 0 [4]"}));
    // Index -1 tells the library that the record itself was fed and not an entry of a PDU
    // description.
    EXPECT_EQ(mLibrary.mPduIndices, (std::vector<int64_t>{-1, -1}));

    VIFrReceiveMsg overlong = MakeFrameRecord();
    // The count claims more than the 254 bytes that may be fed, so it has to be limited before the
    // data is copied.
    overlong.mByteCount = 255;
    Feed(overlong);
    EXPECT_EQ(mLibrary.mFrames.back().mData.size(), 254u);
}

TEST_F(TP2ObserverTest, WithTheGenericCacheThePdusAreFedAndTheFrameGoesOnOnce)
{
    VFlexRayDbCacheGeneric::RawInstance().SetGeneric(true);
    // Entries 1 and 2 are left out as invalid or not updated. Entries 0, 3 and 4 are fed under
    // their original indices, and the library does not take entry 4 because of its id 6.
    VScriptedPdus pdus({{.mId = 70'000, .mAppChannel = 2, .mDirection = kDirectionTx, .mTimeNS = 11, .mData = {1}},
                        {.mbValid = false},
                        {.mbUpdated = false},
                        {.mId = 8, .mAppChannel = 1, .mTimeNS = 12, .mData = {2, 3}},
                        {.mId = 6}});
    mLibrary.mForeignId = 6;
    mLibrary.mEvents = {{.mKind = EventKind::kFrame}};
    Start();

    EXPECT_EQ(Feed(MakeFrameRecord({.mSlot = 5, .mCycle = 9, .mChannelMask = 3})),
              (Types{kFlexRayFrameEvent, kFlexRayTPAtomEvent, kFlexRayTPAtomEvent}));
    // Time, id, channel, direction and bytes come from the PDU entry, while cycle 9 and mask 3
    // come from the frame that carried it.
    EXPECT_EQ(Fed(), (Texts{"11 70000 9 3 0x10002 2 1 [1]", "12 8 9 3 0x10002 1 0 [2 3]", "0 6 9 3 0x10002 0 0 []"}));
    EXPECT_EQ(mLibrary.mPduIndices, (std::vector<int64_t>{0, 3, 4}));

    // Without PDU entries the frame itself is fed with index -1. It still goes on in front of its
    // event, though the library took it.
    pdus.mEntries.clear();
    EXPECT_EQ(Feed(), (Types{kFlexRayFrameEvent, kFlexRayTPAtomEvent}));
    EXPECT_EQ(mLibrary.mPduIndices.back(), -1);
}

TEST_F(TP2ObserverTest, ACompleteMessageGoesToTheFirstDescriptionThatMatches)
{
    // Several entries share address 10 so that the order decides. For channel 1 the search passes
    // over index 0 as unusable, 1 as skipped and 2 as another channel, and stops at 3 before it
    // reaches 4.
    mDiagnostics.mDescriptions = {
        {.mAppChannel = 1, .mbUsable = false, .mTP2Address = 10},
        {.mKind = VScriptedDiagnostics::kSkippedKind, .mAppChannel = 1, .mTP2Address = 10},
        {.mAppChannel = 2, .mTP2Address = 10},
        {.mAppChannel = 1, .mTP2Address = 10},
        {.mAppChannel = 1, .mTP2Address = 10, .mSecondTP2Address = 20},
        {.mKind = TDiagDescription::kGroupKind, .mAppChannel = 1, .mTP2Address = 30},
    };
    Start();

    // The target address is compared with both addresses of a description, so 20 finds index 4. A
    // group message finds the group description although 40 is not its address 30. A matching
    // source address finds nothing, and an event of another kind is not offered to the diagnostics
    // at all.
    const std::pair<TTPFields, std::vector<int>> cases[] = {
        {{.mAddress = {.mSecond = 10}}, {3}},
        {{.mAddress = {.mSecond = 10}, .mAppChannel = 2}, {2}},
        {{.mAddress = {.mSecond = 20}}, {4}},
        {{.mAddress = {.mSecond = 40}, .mbForGroup = true}, {5}},
        {{.mAddress = {.mFirst = 10, .mSecond = 0}}, {}},
        {{.mKind = EventKind::kOther, .mAddress = {.mSecond = 10}}, {}},
    };
    for (const auto& [message, receivers] : cases)
    {
        mLibrary.mEvents = {message};
        EXPECT_EQ(Feed(), Types{kFlexRayTPMessageEvent});
        // Taking the list out empties it, so each case sees its own receivers alone.
        EXPECT_EQ(std::exchange(mDiagnostics.mReceivers, {}), receivers);
    }
}

TEST_F(TP2ObserverTest, TheSinkDropsEventsWithoutAFrameOrAChainToTakeThem)
{
    Start();
    const auto event = std::make_shared<VScriptedTPEvent>(TTPFields{});
    // A cookie without a frame must be treated like a missing one, since there is no record from
    // which an event could be built.
    FlexRayTP2FrameCookie withoutFrame;
    mLibrary.mSink->OnEvent(*event, nullptr);
    mLibrary.mSink->OnEvent(*event, &withoutFrame);
    EXPECT_TRUE(mSink->mEvents.empty());

    {
        // Starting and destroying another node leaves no chain to take events. The frame fed
        // afterwards is still taken, but its message reaches neither the sink nor the diagnostics.
        VAnalysisChain later;
        later.Emplace<VRNTFlexRayTP2Observer>(2);
        later.Start();
    }
    mLibrary.mEvents = {TTPFields{}};
    EXPECT_EQ(Feed(), Types{});
    EXPECT_TRUE(mDiagnostics.mReceivers.empty());
}
} // namespace
