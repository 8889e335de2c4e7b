/*
 * Checks the ways in which FlexRay configuration events come into being: from database symbols,
 * from numbers and names, from live events and from strings. Most tests turn the result into one
 * line with Describe and compare type, name and channel. The create functions return proxies,
 * which Own wraps so that they are released, and AsConfigEvent leads from a proxy to the event
 * behind it. The last test puts such events into a checker inside an analysis chain and watches
 * which slots come through.
 */
#include "ANLYZ/FlexRay/ConfigEvent/ConfigEventCreation.h"
#include "ANLYZ/FlexRay/ConfigEvent/ConfigEventHelper.h"
#include "ANLYZ/FlexRay/Events/FrError.h"
#include "ANLYZ/FlexRay/Events/FrStartCycle.h"
#include "ANLYZ/FlexRay/Events/FrStatus.h"
#include "ConfigEventTest.h"
#include "QzFrameworks/ConfigEvents/IConfigEventFactory.h"
#include "QzFrameworks/Database/VSymbolListItem.h"
#include "QzFrameworks/Modules/FlexRayCallbacks.h"
#include "QzFrameworks/Persistence/PersistencyWriter.h"
#include "QzGUIFrameworks/Chain/IEventProcessor.h"
#include "QzGUIFrameworks/Chain/VAnalysisChain.h"
#include "QzUtils/ReleasePtr.h"
#include "QzUtils/Text.h"

#include <boost/weak_ptr.hpp>

using namespace KviNet;
using namespace KviNet::FlexRayCallbacks;

namespace
{

class CreationTest : public ConfigEventTest
{
protected:
    static IConfigEventFactory& Factory() { return QzModules::GetFlexRayCallbacks()->GetConfigEventFactory(); }

    // The database name is fixed to Chassis, so a case varies in kind, id and symbol name.
    static VSymbolListItem Symbol(uint32_t kind, uint32_t id, const char* name)
    {
        VSymbolListItem symbol{.mKind = kind, .mBusType = kFlexRayBusType, .mId = id, .mDbNetworkName = "Chassis"};
        CopyText(symbol.mSymbolName, name);
        return symbol;
    }

    static std::string Describe(const std::unique_ptr<VConfigEvent>& event)
    {
        // Null is an expected outcome for symbols that fit no event, so it gets a text of its own
        // instead of a crash.
        if (!event)
            return "none";
        return event->GetType() + ": " + event->GetName() + " on " +
               std::to_string(event->Get(VConfigEventMetaType::sChannel).AsLong());
    }

    template <class Proxy>
    static TReleasePtr<Proxy> Own(Proxy* proxy)
    {
        return TReleasePtr<Proxy>(proxy);
    }

    template <class Proxy>
    static void ExpectStringRoundTrip(const TReleasePtr<Proxy>& proxy, Proxy* (*create)(const std::string&))
    {
        SCOPED_TRACE(proxy->ToString());
        const auto copy = Own(create(proxy->ToString()));
        // Stops here on null, as the next statement would follow the pointer.
        ASSERT_TRUE(copy);
        EXPECT_EQ(Archive(*AsConfigEvent(copy.get())->GetConfigEvent()),
                  Archive(*AsConfigEvent(proxy.get())->GetConfigEvent()));
    }

    /// Slot 10, base cycle 1, side B, repetition 4.
    static constexpr uint32_t kSteerSymbolId = 0x0481000A;
};

} // namespace

TEST_F(CreationTest, SymbolBecomesFrameOrPduByItsKind)
{
    // Id and name contradict each other on purpose, so the result tells which one was used. Kinds
    // 0, 1 and 10 go by the id and the first two fall back to the name when the id leads nowhere,
    // kinds 5 and 11 go by the name, and kind 3 gives no event.
    const std::pair<VSymbolListItem, const char*> cases[] = {
        {Symbol(0, kSteerSymbolId, "Brake"), "FlexRay Frame: Steer on 1"},
        {Symbol(0, 0xFFFFFFFF, "Brake"), "FlexRay Frame: Brake on 1"},
        {Symbol(0, 0, "Speed"), "FlexRay PDU: Speed on 1"},
        {Symbol(1, kAlive, "Speed"), "FlexRay PDU: Alive on 1"},
        {Symbol(5, kSteerSymbolId, "Brake"), "FlexRay Frame: Brake on 1"},
        {Symbol(5, kAlive, "Speed"), "FlexRay PDU: Speed on 1"},
        {Symbol(10, kAlive, "Speed"), "FlexRay PDU: Alive on 1"},
        {Symbol(11, kAlive, "Speed"), "FlexRay PDU: Speed on 1"},
        {Symbol(3, 5, "Brake"), "none"},
    };
    for (const auto& [symbol, expected] : cases)
        EXPECT_EQ(Describe(Factory().CreateObject(&symbol, nullptr, false)), expected) << symbol.mKind;

    QzModules::IFlexRayCallbacks& callbacks = *QzModules::GetFlexRayCallbacks();
    // The names are empty here, so the id has to do the work, and each function refuses the kind
    // that belongs to the other.
    EXPECT_EQ(callbacks.RetrieveFlexRayFrame(Symbol(0, kSteerSymbolId, ""))->GetName(), "Steer");
    EXPECT_EQ(callbacks.RetrieveFlexRayPDU(Symbol(10, kSpeed, ""))->GetName(), "Speed");
    EXPECT_FALSE(callbacks.RetrieveFlexRayFrame(Symbol(10, kSteerSymbolId, "")));
    EXPECT_FALSE(callbacks.RetrieveFlexRayPDU(Symbol(0, kSpeed, "")));

    TNetworkDescription plain = Chassis();
    // Without FIBEX Plus both kinds end as a frame, even kind 1, which gave a PDU above. The
    // channel follows the database to 2.
    plain.mbFibexPlus = false;
    plain.mChannels = {2};
    Load(plain);
    for (const VSymbolListItem& symbol : {Symbol(0, 0, "Brake"), Symbol(1, 0, "Brake")})
        EXPECT_EQ(Describe(Factory().CreateObject(&symbol, nullptr, false)), "FlexRay Frame: Brake on 2");
}

TEST_F(CreationTest, FactoryMakesEventsFromNumbersAndNames)
{
    // The border between frame and PDU lies between 2047 and 2048. No PDU 2048 exists in Chassis,
    // so its name stays empty.
    EXPECT_EQ(Describe(Factory().CreateRawMessage(2047, {2}, false, false)), "FlexRay Frame: 2047 on 2");
    EXPECT_EQ(Describe(Factory().CreateRawMessage(2048, {2}, false, false)), "FlexRay PDU:  on 2");
    EXPECT_EQ(Describe(Factory().CreateRange(5, 9, {2}, false)), "Id Range: 5 - 9 on 2");
    // Channel 2 is asked for, but the node is found in Chassis, and the channel of that database
    // wins.
    const auto ecu = Factory().CreateNode({2}, "Chassis::Esp", VConfigEvent::kTX, false);
    EXPECT_EQ(Describe(ecu), "FlexRay-Node: Esp on 1");
    EXPECT_TRUE(Selects(*ecu, {5}));

    // A node that comes with a later database is looked for on channel 1.
    const auto late = Factory().CreateNode({2}, "Trailer", VConfigEvent::kTX, false);
    TNetworkDescription network = Chassis();
    network.mFrames[0].mSenders = {"Trailer"};
    Load(network);
    EXPECT_TRUE(Selects(*late, {5}));

    VAppChannel channel;
    EXPECT_EQ(VNsFlexRay::ConfigEventHelper::RetrieveAppChannel("Chassis", "FlexRay2", channel), S_OK);
    EXPECT_EQ(channel.mChannel, 2);
    // A failed lookup still writes the channel and sets it back to 1, so the 2 from the call
    // before does not linger.
    EXPECT_EQ(VNsFlexRay::ConfigEventHelper::RetrieveAppChannel("Unknown", "", channel), E_FAIL);
    EXPECT_EQ(channel.mChannel, 1);
    EXPECT_EQ(VNsFlexRay::ConfigEventHelper::RetrieveAppChannel("Chassis", "Unknown", channel), E_FAIL);
}

TEST_F(CreationTest, LiveEventGivesTheEventThatSelectsIt)
{
    // Takes ownership of the event that GetConfigEvent creates and checks that it recognises its
    // own source as an equal id. Callers that need no further checks simply drop the result.
    const auto expect = [](const VGeneralEvent& event, const char* description)
    {
        std::unique_ptr<VConfigEvent> config(event.GetConfigEvent());
        EXPECT_EQ(Describe(config), description);
        EXPECT_EQ(config->GetIdRelation(&event), VConfigEvent::kIdEqual) << description;
        return config;
    };
    // The record is taken by value so that it outlives the event pointing to it during the check.
    const auto expectOfFrame = [&](VIFrReceiveMsg record, const char* description)
    { return expect(VFrReceiveMsg(&record, nullptr), description); };

    // Cycle 9 is 1 + 2 * 4 and so belongs to Steer, as does 13. The new event also takes over
    // direction and sync flag, which is why the same slot is refused when it was not sent or
    // carries no sync flag.
    const auto steer = expectOfFrame(Sent(MakeFrameRecord({10, 9, 2, 1, kFrSync})), "FlexRay Frame: Steer on 1");
    EXPECT_TRUE(Selects(*steer, Sent(MakeFrameRecord({10, 13, 2, 1, kFrSync}))));
    EXPECT_FALSE(Selects(*steer, {10, 13, 2, 1, kFrSync}));
    EXPECT_FALSE(Selects(*steer, Sent(MakeFrameRecord({10, 13, 2}))));
    EXPECT_EQ(steer->Get(VConfigEventMetaType::sFr_FrameState).AsLong(), 2);
    expectOfFrame(MakeFrameRecord({40, 9, 2, 2}), "FlexRay Frame: 40 on 2");
    expectOfFrame(Sent(MakePduRecord(kSpeed)), "FlexRay PDU: Speed on 1");
    // A record with the error flag gives an event of another type, on 65535 instead of the channel
    // of the record.
    expectOfFrame(MakeFrameRecord({.mFlags = kFrError}), "FlexRay Status Event: Status Event on 65535");

    VIFrStatus status = MakePocStateRecord(0, 2);
    VIFrError error = MakeErrorRecord({}, 2);
    VIFrStartCycle cycle = MakeStartCycleRecord(0, 2);
    expect(VFrStatus(&status, nullptr), "FlexRay Status: FlexRay Status on 2");
    expect(VFrError(&error, nullptr), "FlexRay Error: FlexRay Error on 2");
    expect(VFrStartCycle(&cycle, nullptr), "FlexRay Cycle Start: FlexRay Cycle Start on 2");
}

TEST_F(CreationTest, ProxiesDescribeTheirEvents)
{
    // The tuple holds, in this order, database object, name and bus type, name, database name and
    // id.
    const auto describe = [](const auto& proxy)
    {
        const IConfigEvent& event = *AsConfigEvent(proxy.get());
        EXPECT_EQ(event.GetBusType(), kFlexRayBusType);
        return std::tuple(event.IsDatabaseObject(), event.HasNameAndBusType(), event.GetName(), event.GetDatabaseName(),
                          event.GetId());
    };

    const auto frame = Own(CreateConfigFrameEvent(5, 0, 2, 1, "Chassis", nullptr));
    EXPECT_EQ(describe(frame), std::tuple(false, true, "Brake", "Chassis", 5u));
    EXPECT_EQ(frame->GetLongName(), "Brake state");
    EXPECT_EQ(frame->GetServiceType(), 0);
    EXPECT_EQ(frame->GetNullFrame(), -1);
    EXPECT_FALSE(frame->HasMultipleTriggerings());
    // No frame of the database has slot 40, so the call reports false, but the slot is taken over
    // all the same. Name, database and service type are lost with the binding.
    EXPECT_FALSE(frame->SetSlotID(40));
    EXPECT_EQ(describe(frame), std::tuple(false, true, "", "", 40u));
    EXPECT_EQ(frame->GetServiceType(), -1);
    // Slot 20 alone is given, and the second slot, 26, comes from the database frame Twice.
    const auto twice = Own(CreateConfigFrameEvent(20, 0, 1, 1, 1));
    EXPECT_TRUE(twice->HasMultipleTriggerings());
    EXPECT_EQ(twice->GetSlots(), (std::vector{20, 26}));

    const auto pdu = Own(CreateConfigPDUEvent(kSpeed, "Chassis", nullptr));
    EXPECT_EQ(describe(pdu), std::tuple(true, true, "Speed", "Chassis", 2050u));
    EXPECT_EQ(pdu->GetNetworkName(), "FlexRay1");

    const auto range = Own(CreateConfigSlotRangeEvent(1, 2047, 2, 4, 255, 2));
    // A range has no single id and reports 0. Its mask of 255 is read back as -1.
    EXPECT_EQ(describe(range), std::tuple(false, false, "", "", 0u));
    EXPECT_EQ(std::tuple(range->GetLowId(), range->GetHighId(), range->GetCycleOffset(), range->GetCycleRep(),
                         range->GetChannelMask(), range->GetChannel()),
              std::tuple(1u, 2047u, 2, 4, -1, 2));

    const auto ecu = Own(CreateConfigECUEvent("Esp", "Chassis", nullptr));
    EXPECT_EQ(describe(ecu), std::tuple(true, false, "Esp", "Chassis", 0u));
    EXPECT_EQ(std::tuple(ecu->GetDirMask(), ecu->GetNodeOwnerName(), ecu->GetNodeText()),
              std::tuple(2, "Chassis", "Stability"));
    // Null names are allowed and lead to an ECU without text.
    EXPECT_EQ(Own(CreateConfigECUEvent(nullptr, nullptr, nullptr))->GetNodeText(), "");

    EXPECT_EQ(describe(Own(CreateConfigServiceTypeEvent(1, 2))), std::tuple(false, false, "", "", 0u));
}

TEST_F(CreationTest, ProxiesAreRebuiltFromTheirStrings)
{
    // Slot 40 is unknown to the database, so these numbers and conditions can come back from the
    // string alone.
    const auto frame = Own(CreateConfigFrameEvent(40, 3, 8, 2, 2));
    EXPECT_TRUE(frame->SetSync(1) && frame->SetNM(0) && frame->SetDir(2));
    const auto range = Own(CreateConfigSlotRangeEvent(1, 9, 1, 2, 3, 1));
    EXPECT_TRUE(range->SetStartup(1) && range->SetNullFrame(0) && range->SetIds(2, 8));
    const auto pdu = Own(CreateConfigPDUEvent(kSpeed, 1));

    for (const TFileVersion version : {kCurrentFileVersion, CreateVersion(7, 1)})
    {
        // The writer puts its file version into effect for this round of the loop, so the strings
        // below are written in the current format first and then in that of 7.1.
        const VPersistencyWriter mode(version);
        EXPECT_EQ(frame->ToString().starts_with("ConfFlexRayMsgEx V5 "), version != kCurrentFileVersion);
        ExpectStringRoundTrip(frame, CreateConfigFrameEvent);
        ExpectStringRoundTrip(pdu, CreateConfigPDUEvent);
        ExpectStringRoundTrip(range, CreateConfigSlotRangeEvent);
        ExpectStringRoundTrip(Own(CreateConfigECUEvent("Esp", "Chassis", "")), CreateConfigECUEvent);
        ExpectStringRoundTrip(Own(CreateConfigServiceTypeEvent(1, 2)), CreateConfigServiceTypeEvent);
        ExpectStringRoundTrip(Own(CreateConfigErrorEvent()), CreateConfigErrorEvent);
        ExpectStringRoundTrip(Own(CreateConfigFrameErrorEvent()), CreateConfigFrameErrorEvent);
        ExpectStringRoundTrip(Own(CreateConfigStartCycleEvent()), CreateConfigStartCycleEvent);
        ExpectStringRoundTrip(Own(CreateConfigStatusEvent()), CreateConfigStatusEvent);

        // A string of another event type is refused quietly, while text that is no event at all
        // may raise assertions. Those are taken away at the end so that they do not count in the
        // next round.
        EXPECT_FALSE(CreateConfigFrameEvent(pdu->ToString()));
        EXPECT_FALSE(CreateConfigECUEvent(range->ToString()));
        EXPECT_EQ(TakeAssertions(), Texts{});
        EXPECT_FALSE(CreateConfigPDUEvent("nothing"));
        EXPECT_FALSE(CreateConfigStatusEvent(""));
        TakeAssertions();
    }
}

TEST_F(CreationTest, CheckerFiltersTheChain)
{
    // Sits at the end of the chain and notes the key of each event that reaches it.
    struct VSlotSink final : VRNFinalbox
    {
        VSlotSink() : VRNFinalbox(2, {}) {}
        void MainDispatcher(VGeneralEvent* event) override { mSlots += std::to_string(event->GetEventKey()) + " "; }
        std::string mSlots;
    };

    // Created before the chain, so the checker outlives the hook that the chain holds.
    const auto checker = Own(&MeasurementSetupCallbacks::CreateFlexRayEventConfigurationChecker(true, true));
    VAnalysisChain chain;
    chain.Append(checker->GetEventProcessor()->CreateRuntimeHook({}, false, 1));
    VSlotSink& sink = chain.Emplace<VSlotSink>();
    const auto passing = [&]
    {
        // Cleared first, so each call reports its own run of slots 5, 6, 20 and 40.
        sink.mSlots.clear();
        chain.Start();
        for (const uint16_t slot : {5, 6, 20, 40})
        {
            VIFrReceiveMsg record = MakeFrameRecord({slot});
            VFrReceiveMsg event(&record, nullptr);
            chain.Dispatch(event);
        }
        chain.Stop();
        return sink.mSlots;
    };
    // A checker without events lets nothing through.
    EXPECT_EQ(passing(), "");

    auto frame = Own(CreateConfigFrameEvent(6, 0, 1, 1, 1));
    // A weak pointer, so that watching the event does not keep it alive.
    const boost::weak_ptr<VConfigEvent> frameEvent = AsConfigEvent(frame.get())->GetConfigEvent();
    checker->AddConfigEvent(AsConfigEvent(frame.get()), 1);
    // Frame and range share the number 1 and are later removed together. The ECU gets the number
    // 2, and with it the runtime tests stop being thread-safe.
    checker->AddConfigEvent(AsConfigEvent(Own(CreateConfigSlotRangeEvent(6, 20, 0, 1, 1, 1)).get()), 1);
    EXPECT_TRUE(checker->GetEventProcessor()->AreRuntimeTestsThreadsafe());
    checker->AddConfigEvent(AsConfigEvent(Own(CreateConfigECUEvent("Esp", "Chassis", "")).get()), 2);
    EXPECT_FALSE(checker->GetEventProcessor()->AreRuntimeTestsThreadsafe());
    // Slot 5 comes through by the ECU, 6 by frame and range, 20 by the range. With SetPass(false)
    // the same events block instead, which leaves 40.
    EXPECT_EQ(passing(), "5 6 20 ");
    checker->SetPass(false);
    EXPECT_EQ(passing(), "40 ");
    // The checker works on the same event as the proxy, so the new slot blocks 40 as well. It also
    // holds the event, so releasing the proxy changes nothing.
    frame->SetSlotID(40);
    frame.reset();
    EXPECT_EQ(passing(), "");

    checker->RemoveConfigEvent(1);
    // Number 1 was the last holder of the frame event. What remains is the ECU, which blocks slot
    // 5, and once disabled the checker lets the whole run pass.
    EXPECT_TRUE(frameEvent.expired());
    EXPECT_EQ(passing(), "6 20 40 ");
    checker->SetEnabled(false);
    EXPECT_EQ(passing(), "5 6 20 40 ");
}
