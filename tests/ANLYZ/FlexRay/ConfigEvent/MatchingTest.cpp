/*
 * Checks which records each kind of FlexRay configuration event selects, how it ranks an event
 * against its own id, and when two configurations count as equal. Selection and relation are
 * separate questions with different rules, so several tests ask both about the same record. Where
 * single records are not enough, the whole traffic of two events is compared. The default database
 * Chassis supplies frames and PDUs, while slots such as 40 stand for objects it does not know.
 */
#include "ANLYZ/FlexRay/Events/FrError.h"
#include "ANLYZ/FlexRay/Events/FrStartCycle.h"
#include "ANLYZ/FlexRay/Events/FrStatus.h"
#include "ANLYZ/FlexRay/Events/FrameState.h"
#include "ConfigEventTest.h"

using MatchingTest = ConfigEventTest;

TEST_F(MatchingTest, FrameNeedsItsSlotCycleSideChannelAndDirection)
{
    const auto frame = Frame(10, 1, 4, kChannelMaskB);
    // Cycle 61 fits because 61 = 1 + 15 * 4.
    const TFrameFields hit{.mSlot = 10, .mCycle = 61, .mChannelMask = 2};
    EXPECT_TRUE(Selects(*frame, hit));
    // A record of both sides, mask 3, contains side B and is accepted.
    EXPECT_TRUE(Selects(*frame, {10, 1, 3}));
    EXPECT_TRUE(Selects(*frame, Sent(MakeFrameRecord(hit))));
    EXPECT_FALSE(Selects(*frame, Sent(MakeFrameRecord(hit), kDirectionTxRq)));
    EXPECT_FALSE(Selects(*frame, MakePduRecord(10, hit)));
    // Each record spoils one field: the slot, the cycle, the side, the channel, and last the null
    // frame flag, which an untouched frame does not accept.
    for (const TFrameFields& miss :
         {TFrameFields{11, 1, 2}, {10, 2, 2}, {10, 1, 1}, {10, 1, 2, 2}, {10, 1, 2, 1, kFrNullFrame}})
        EXPECT_FALSE(Selects(*frame, miss));

    EXPECT_TRUE(Selects(*Frame(10, 1, 4, -1, kAnyAppChannel), {10, 1, 1, 2}));
    // A frame that was not initialised selects nothing.
    EXPECT_TRUE(Traffic(VConfigFlexRayFrame()).empty());
}

TEST_F(MatchingTest, EachConditionTestsItsOwnFlag)
{
    using enum VConfigEventMetaType;
    const auto frame = Frame(40, 0, 1, 1);
    VConfigFlexRayMessageRange range(40, 40, {1});
    // Slot 40 is in no database frame, so both kinds of event are judged by their conditions
    // alone.
    for (VConfigEvent* config : std::initializer_list<VConfigEvent*>{frame.get(), &range})
        for (const auto& [type, flag] :
             {std::pair{sNullFrame, kFrNullFrame}, {sNM, kFrNM}, {sSync, kFrSync}, {sStartup, kFrStartup}})
            for (const int condition : {0, 1, -1})
            {
                ASSERT_TRUE(config->Set(type, condition));
                EXPECT_EQ(Selects(*config, {.mSlot = 40, .mFlags = flag}), condition != 0);
                EXPECT_EQ(Selects(*config, {.mSlot = 40}), condition != 1);
            }
}

TEST_F(MatchingTest, SlotListCountsForMatchingAndFrameStateForTheRelation)
{
    // Twice owns slots 20 and 26, and both are selected although the frame was built from 20.
    const auto frame = Frame(20, 0, 1, 1);
    EXPECT_EQ(frame->GetIdString(), "20, 26");
    EXPECT_TRUE(Selects(*frame, {.mSlot = 26}));
    EXPECT_EQ(Relation(*frame, MakeFrameRecord({.mSlot = 19})), 1);
    // The relation goes by the single id 20: 19 lies below and gives 1, 26 lies above and gives 2
    // although it is selected, and 20 gives 4. Another channel, a PDU or null gives 0.
    EXPECT_EQ(Relation(*frame, MakeFrameRecord({.mSlot = 26})), 2);
    EXPECT_EQ(Relation(*frame, MakeFrameRecord({.mSlot = 20})), 4);
    EXPECT_EQ(Relation(*frame, MakeFrameRecord({.mSlot = 20, .mAppChannel = 2})), 0);
    EXPECT_EQ(Relation(*frame, MakePduRecord(20)), 0);
    EXPECT_EQ(frame->GetIdRelation(nullptr), 0);

    // Reserved bit and frame state take part in the relation but not in the selection, so the last
    // record is still selected although both conditions fail.
    frame->SetReserved(1, false);
    EXPECT_EQ(Relation(*frame, MakeFrameRecord({.mSlot = 20})), 0);
    EXPECT_EQ(Relation(*frame, MakeFrameRecord({.mSlot = 20, .mFlags = kFrReservedBit})), 4);
    frame->SetFrameState(kFrameStateSyntaxError, false);
    EXPECT_EQ(Relation(*frame, MakeFrameRecord({.mSlot = 20, .mFlags = kFrReservedBit})), 0);
    EXPECT_TRUE(Selects(*frame, {.mSlot = 20}));

    // A new id drops the slot list that came with 20.
    EXPECT_TRUE(frame->SetId(26));
    EXPECT_FALSE(Selects(*frame, {.mSlot = 20}));
}

TEST_F(MatchingTest, RepetitionZeroCountsAsOne)
{
    TNetworkDescription network = Chassis();
    // A repetition of 0 must not reach a modulo by zero. It is treated as 1, so each cycle fits,
    // here 7.
    network.mFrames[0].mSlots = {{5, 0, 0}};
    Load(network);
    VConfigFlexRayFrame frame;
    frame.Init("Brake", "", "Chassis", "");
    ASSERT_EQ(frame.GetCycleRepetition(), 0);
    EXPECT_TRUE(Selects(frame, {5, 7}));
    EXPECT_EQ(Relation(frame, MakeFrameRecord({5, 7})), 4);
    // The setter reports success, yet with a repetition of 1 the base cycle 0 is the one left, so
    // the 3 does not stay.
    EXPECT_TRUE(frame.SetBaseCycle(3));
    EXPECT_EQ(frame.GetBaseCycle(), 0);

    // Ranges and older messages follow the same rule.
    VConfigFlexRayMessageRange range(1, 9, {1}, 1, 0, 0);
    VConfigFlexRayMessageEx message("Brake", {1});
    EXPECT_TRUE(Selects(range, {5, 7}));
    EXPECT_TRUE(Selects(message, {5, 7}));
    EXPECT_TRUE(range.SetCycleOffset(3) && message.SetCycleOffset(3));
    EXPECT_EQ(range.GetCycleOffset(), 0);
    EXPECT_EQ(message.GetCycleOffset(), 0);
}

TEST_F(MatchingTest, PduNeedsItsIdChannelDirectionAndUpdateBit)
{
    const auto pdu = Pdu("Speed");
    EXPECT_TRUE(Selects(*pdu, MakePduRecord(kSpeed)));
    // The same number in a frame record is not the PDU.
    EXPECT_FALSE(Selects(*pdu, {.mSlot = kSpeed}));
    EXPECT_FALSE(Selects(*pdu, MakePduRecord(kAlive)));
    EXPECT_FALSE(Selects(*pdu, MakePduRecord(kSpeed, {.mAppChannel = 2})));
    EXPECT_FALSE(Selects(*pdu, Sent(MakePduRecord(kSpeed), kDirectionTxRq)));
    // The event id 2049 lies below 2050 and gives 1, 2051 lies above and gives 2.
    EXPECT_EQ(Relation(*pdu, MakePduRecord(2049)), 1);
    EXPECT_EQ(Relation(*pdu, MakePduRecord(kAlive)), 2);
    EXPECT_EQ(Relation(*pdu, MakePduRecord(kSpeed)), 4);

    const VIFrReceiveMsg updated = MakePduRecord(kSpeed, {.mFlags = kFrPduHasUpdateBit});
    VIFrReceiveMsg stale = updated;
    // Still a PDU that has an update bit, but with the bit cleared.
    stale.SetFlag(kFrPduUpdateBit, false);
    for (const int condition : {0, 1})
    {
        pdu->SetUpdateBit(condition);
        EXPECT_EQ(Selects(*pdu, updated), condition == 1);
        EXPECT_EQ(Selects(*pdu, stale), condition == 0);
        // A PDU without an update bit passes under both conditions.
        EXPECT_TRUE(Selects(*pdu, MakePduRecord(kSpeed)));
    }

    // Any channel is accepted as a setting, but the PDU then selects nothing.
    EXPECT_TRUE(pdu->SetChannel(kAnyAppChannel));
    EXPECT_TRUE(Traffic(*pdu).empty());
}

TEST_F(MatchingTest, RangeIsInclusiveAndTakesPdusToo)
{
    // Cycles 2, 6, 10 and so on fit. Both ends belong to the range, so PDU 2050 is selected and
    // 2051 is not, and until SetDir is called a transmit request passes as well.
    VConfigFlexRayMessageRange range(10, kSpeed, {1}, kChannelMaskA, 2, 4);
    EXPECT_TRUE(Selects(range, {10, 6}));
    EXPECT_TRUE(Selects(range, Sent(MakePduRecord(kSpeed, {1, 2}), kDirectionTxRq)));
    EXPECT_FALSE(Selects(range, MakePduRecord(kAlive, {1, 2})));
    for (const TFrameFields& miss : {TFrameFields{9, 6}, {10, 7}, {10, 6, 2}, {10, 6, 1, 2}})
        EXPECT_FALSE(Selects(range, miss));

    range.SetChannelMask(-1);
    range.SetChannel(kAnyAppChannel);
    // The record below has no reserved bit and is still selected, so this condition does not
    // filter. The direction does, and it refuses the record that was not sent.
    range.SetReserved(1);
    range.SetDir(VConfigEvent::kTX);
    EXPECT_TRUE(Selects(range, Sent(MakeFrameRecord({10, 6, 2, 2}))));
    EXPECT_FALSE(Selects(range, {10, 6}));
}

TEST_F(MatchingTest, OlderMessageMatchesByTheNumbersOfItsFrame)
{
    // Id and channel are enough to find Steer, which adds base cycle 1, repetition 4 and side B.
    // That is why cycle 5 is selected and cycle 6 is not.
    const VConfigFlexRayMessageEx message(10, 1);
    std::string node;
    EXPECT_TRUE(message.GetNodeName(node));
    EXPECT_EQ(node, "Gateway");
    EXPECT_EQ(message.GetName(), "Steer");
    EXPECT_TRUE(Selects(message, {10, 5, 2}));
    for (const TFrameFields& miss : {TFrameFields{11, 5, 2}, {10, 6, 2}, {10, 5, 1}, {10, 5, 2, 2}})
        EXPECT_FALSE(Selects(message, miss));
    EXPECT_EQ(message.Clone()->GetConfigEventType(), 19);
    // Built from name and sender it has to behave as it does when built from the number.
    EXPECT_EQ(Traffic(VConfigFlexRayMessageEx("Steer", "Gateway", {1})), Traffic(message));
}

TEST_F(MatchingTest, EcuSelectsItsObjectsAndUnknownFramesInItsStaticSlots)
{
    VConfigFlexRayNode ecu("Esp", "Chassis", {1});
    EXPECT_TRUE(Selects(ecu, {5, 0}));
    EXPECT_TRUE(Selects(ecu, MakePduRecord(kSpeed)));
    // Brake is sent in even cycles, so slot 5 in cycle 1 holds no known frame, but the static slot
    // on this side belongs to the ECU.
    EXPECT_TRUE(Selects(ecu, {5, 1})) << "unknown frame in its slot";
    EXPECT_FALSE(Selects(ecu, {5, 1, 2})) << "other side";
    EXPECT_TRUE(Selects(ecu, {70, 0}));
    EXPECT_FALSE(Selects(ecu, {70, 1})) << "dynamic slot";
    EXPECT_TRUE(Selects(ecu, {30, 0, 2}));
    EXPECT_FALSE(Selects(ecu, {30, 1, 2})) << "a frame on both sides enters no slot";
    EXPECT_FALSE(Selects(ecu, {10, 1, 2})) << "received";
    EXPECT_EQ(Relation(ecu, MakeFrameRecord({5})), 4);
    // On the right channel, a record that is not the ECU's gives 3, on another channel 0.
    EXPECT_EQ(Relation(ecu, MakeFrameRecord({6})), 3);
    EXPECT_EQ(Relation(ecu, MakeFrameRecord({5, 0, 1, 2})), 0);
    EXPECT_EQ(Traffic(*ecu.Clone()), Traffic(ecu));

    // The direction is seen from the ECU: Esp receives Steer and sends Brake.
    ecu.SetDirection(VConfigEvent::kRX);
    EXPECT_TRUE(Selects(ecu, {10, 1, 2}));
    EXPECT_FALSE(Selects(ecu, {5, 0}));

    ecu.SetDirection(VConfigEvent::kRX | VConfigEvent::kTX);
    ecu.SetServiceType(VERudIva::kServiceNm);
    EXPECT_TRUE(Selects(ecu, MakePduRecord(kAlive)));
    EXPECT_FALSE(Selects(ecu, MakePduRecord(kSpeed)));
    EXPECT_FALSE(Selects(ecu, {5, 0}));
    EXPECT_TRUE(Selects(ecu, {10, 1, 2})) << "a received frame of another service type still enters its slot";
    ecu.SetChannelMask(kChannelMaskA);
    EXPECT_FALSE(Selects(ecu, {10, 1, 2}));

    // No database is on channel 2, so the node is lost together with its traffic and its database
    // name.
    ecu.SetChannel(2);
    EXPECT_TRUE(Traffic(ecu).empty());
    EXPECT_EQ(ecu.GetNodeOwnerName(), "");
}

TEST_F(MatchingTest, SimpleEventsSelectTheirClassOfEvents)
{
    // The records stay in named variables because the events below point to them.
    VIFrStatus statusRecord = MakePocStateRecord(0, 2);
    VIFrError errorRecord = MakeErrorRecord({}, 2);
    VIFrStartCycle cycleRecord = MakeStartCycleRecord(0, 2);
    VIFrReceiveMsg badRecord = MakePduRecord(kSpeed, {.mFlags = kFrError});
    VIFrReceiveMsg nmRecord = MakeFrameRecord({70});
    VIFrReceiveMsg unknownRecord = MakeFrameRecord({71});
    const VFrStatus status(&statusRecord, nullptr);
    const VFrError error(&errorRecord, nullptr);
    const VFrStartCycle cycle(&cycleRecord, nullptr);
    const VFrReceiveMsg bad(&badRecord, nullptr), nm(&nmRecord, nullptr), unknown(&unknownRecord, nullptr);
    const auto selected = [&](const VConfigEvent& config)
    {
        // Working on a clone checks copying along with matching.
        const auto clone = config.Clone();
        std::string marks;
        for (const VGeneralEvent* event :
             std::initializer_list<const VGeneralEvent*>{&status, &error, &cycle, &bad, &nm, &unknown})
            marks += clone->IsEventConfigured(*event, true) ? 'x' : '.';
        return marks;
    };

    // Status and error events select without regard to the channel, 1 here against 2 in the
    // record. The cycle start does look at it, with 0 and 65535 standing for any channel.
    EXPECT_EQ(selected(VConfigFlexRayStatus({1})), "x.....");
    EXPECT_EQ(selected(VConfigFlexRayError({1})), ".x....");
    EXPECT_EQ(selected(VConfigFlexRayStartCycle({1})), "......");
    for (const uint16_t channel : {0, 2, 65535})
        EXPECT_EQ(selected(VConfigFlexRayStartCycle({channel})), "..x...");
    EXPECT_EQ(selected(VConfigFlexRayFrameError()), "...x..");
    EXPECT_EQ(selected(VConfigFlexRayServiceType(VERudIva::kServiceNm, 2)), "....x.");
    // A service type of -1 takes each type, but the object must be in the database, so slot 71
    // stays out.
    EXPECT_EQ(selected(VConfigFlexRayServiceType(-1, 2)), "...xx.");

    EXPECT_EQ(VConfigFlexRayStatus({2}).GetIdRelation(&status), 4);
    EXPECT_EQ(VConfigFlexRayStatus({2}).GetIdRelation(&error), 3);
    // The relation respects the channel that the selection ignored above.
    EXPECT_EQ(VConfigFlexRayStatus({1}).GetIdRelation(&status), 0);
}

TEST_F(MatchingTest, PlaceholdersShowTheCondition)
{
    const auto frame = Frame(10, 1, 4, kChannelMaskB);
    frame->SetDir(VConfigEvent::kTX);
    frame->SetSync(0, false);
    const auto event = frame->CreateVGeneralEvent();
    // The reference points into the event, which therefore has to stay in its own variable.
    const VIFrReceiveMsg& record = static_cast<VFrReceiveMsg&>(*event).GetMsg();
    EXPECT_EQ(std::tuple(record.mMessageId, record.mCycle, record.mAppChannel, record.mChannelMask, record.mDirection),
              std::tuple(10, 1, 1, 0x82, 1));
    // The sync condition of 0 keeps kFrSync out of the flags.
    EXPECT_EQ(record.mFlags, kFrDataValid | kFrStartup);

    const auto pdu = Pdu("Speed");
    const auto pduEvent = pdu->CreateVGeneralEvent();
    // The event made from a PDU has to be selected by that same PDU.
    EXPECT_TRUE(pdu->IsEventConfigured(*pduEvent, true));
    EXPECT_EQ(pduEvent->GetRecord()->mChannelMask, 0x81);
    // An unbound PDU has no id to show and gives null.
    EXPECT_FALSE(Pdu("Nothing")->CreateVGeneralEvent());

    EXPECT_EQ(VConfigFlexRayStatus({2}).CreateVGeneralEvent()->GetRecord()->mChannelMask, 0x83);
    EXPECT_EQ(VConfigFlexRayError({2}).CreateVGeneralEvent()->GetEventType(), kFlexRayErrorEvent);
    EXPECT_TRUE(VConfigFlexRayStartCycle({2}).CreateVGeneralEvent()->IsPlaceholder());
}

TEST_F(MatchingTest, EqualityGoesByTheDatabaseObjectWhenBothHaveOne)
{
    const auto bound = Frame(5, 0, 2, 1), unbound = Frame(40, 0, 2, 1);
    for (VConfigFlexRayFrame* frame : {bound.get(), unbound.get()})
    {
        const auto before = frame->Clone();
        frame->SetReserved(1, false);
        // The reserved condition does not count for frames. The sync condition counts just for the
        // frame without a database object, as the bound one is compared by its object, Brake.
        EXPECT_TRUE(frame->Compare(*before));
        frame->SetSync(1, false);
        EXPECT_EQ(frame->Compare(*before), frame == bound.get());
    }
    EXPECT_FALSE(bound->Compare(*Frame(20, 0, 1, 1)));
    EXPECT_FALSE(bound->Compare(*Pdu("Speed")));

    EXPECT_TRUE(Pdu("Speed")->Compare(*Pdu("Speed")));
    EXPECT_FALSE(Pdu("Speed")->Compare(*Pdu("Alive")));
    // Without a database object two PDUs are unequal even when they ask for the same name.
    EXPECT_FALSE(Pdu("Nothing")->Compare(*Pdu("Nothing")));

    VConfigFlexRayMessageRange range(1, 9, {1});
    const auto before = range.Clone();
    EXPECT_TRUE(range.Compare(*before));
    // Ranges have no database object and are compared by their conditions, here including the
    // reserved bit that frames leave out.
    range.SetReserved(0);
    EXPECT_FALSE(range.Compare(*before));
}
