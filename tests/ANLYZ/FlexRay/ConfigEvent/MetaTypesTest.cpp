/*
 * Exercises the generic Get and Set access that FlexRay configuration events offer by meta type:
 * which types a kind has, which are writeable and what a given value turns into. The result of Set
 * does not tell on its own whether the value was stored, since some calls store it and still
 * return false, so the tests read the value back. Tests that provoke an assertion collect its text
 * with TakeAssertions. Id text is read and written in hex once the global gIsHex is true.
 */
#include "ConfigEventTest.h"
#include "QzFrameworks/Trace/TraceString.h"

using enum VConfigEventMetaType;
using MetaTypesTest = ConfigEventTest;
using Values = VConfigEventMetaTypeValues;
using Variant = VConfigEventMetaTypeVariant;

TEST_F(MetaTypesTest, EachKindOffersItsOwnSet)
{
    // Lists the numbers of the offered types, with a w after the writeable ones, then the event's
    // type text. A number that is not offered must read empty, have default values and refuse Set,
    // which is tried on a clone because the event is const. The loop runs past 42, the highest
    // number in the expected texts. Renumbering the enum changes those texts.
    const auto describe = [](const VConfigEvent& event)
    {
        std::string text;
        for (uint32_t number = 0; number < 80; ++number)
        {
            const VConfigEventMetaType type{number};
            if (event.HasMetaType(type))
                text += std::to_string(number) + (event.IsMetaTypeWriteable(type) ? "w " : " ");
            else
                EXPECT_TRUE(event.Get(type).IsEmpty() && !event.IsMetaTypeWriteable(type) &&
                            event.GetMetaTypeValues(type) == Values{} && !event.Clone()->Set(type, 1))
                    << number;
        }
        return text + event.Get(sType).AsText();
    };
    EXPECT_EQ(describe(VConfigFlexRayFrame()), "0w 1 2 3w 4w 5w 10w 20 22w 23w 24w 25w 28w 29w 30w 31w FlexRay Frame");
    EXPECT_EQ(describe(VConfigFlexRayPDU()), "1 2 3 4 5w 20 22 42w FlexRay PDU");
    EXPECT_EQ(describe(VConfigFlexRayMessageEx()),
              "0w 1 2 3w 4w 5w 10w 20 22w 23w 24w 25w 26w 28w 29w 30w 31w Message");
    EXPECT_EQ(describe(VConfigFlexRayMessageRange(1, 2, {1})), "0w 1 2 4w 5w 10w 22w 23w 24w 25w 29w 30w 31w Id Range");
    EXPECT_EQ(describe(VConfigFlexRayNode()), "1 2 4 5w 10w 20 22 FlexRay-Node");
    EXPECT_EQ(describe(VConfigFlexRayStatus({1})), "1 2 4 22 FlexRay Status");
    EXPECT_EQ(describe(VConfigFlexRayStartCycle({1})), "1 2 4w 22 FlexRay Cycle Start");

    EXPECT_EQ(VConfigFlexRayFrame().GetMetaTypeValues(sId), (Values{1, 2047, Values::kRange, -1}));
    EXPECT_EQ(VConfigFlexRayFrame().GetMetaTypeValues(sDirection), (Values{7, 0, Values::kNoRange, -1}));
    EXPECT_EQ(VConfigFlexRayMessageEx().GetMetaTypeValues(sCycleRep), (Values{0, 64, Values::kRange, -1}));
}

TEST_F(MetaTypesTest, FrameTakesValidValuesOnly)
{
    // The steps run in order on one frame, so each expected value builds on the steps before it.
    // Cycle 6 is stored as 2 because the repetition is 4 (6 mod 4). The text 4294967306 is 2^32 +
    // 10 and would turn into 10 if it wrapped at 32 bits, so the id must still be 1. The second
    // direction 4 returns false as it changes nothing, whereas channel 2 is stored although Set
    // returns false.
    const struct
    {
        VConfigEventMetaType mType;
        Variant mGiven;
        bool mbResult;
        Variant mAfter;
    } steps[] = {
        {sCycleRep, 3, false, 4},
        {sCycleRep, 0, false, 4},
        {sCycleRep, 128, false, 4},
        {sCycle, 64, false, 6},
        {sCycle, -1, false, 6},
        {sCycle, 6, true, 2},
        {sCycle, std::string("1"), false, 2},
        {sCycle, 1, true, 1},
        {sChannelMask, 2, true, 2},
        {sId, 2048, false, 1},
        {sId, std::string("0"), false, 1},
        {sId, std::string("4294967306"), false, 1},
        {sId, std::string("10"), true, 10},
        {sName, 5, false, std::string("Steer")},
        {sId, 11, false, 11}, // taken, but not in the database
        {sName, std::string("Chassis::Brake"), true, std::string("Brake")},
        {sDirection, 4, true, 4},
        {sDirection, 4, false, 4},
        {sFr_FrameState, 6, true, 6},
        {sChannel, 2, false, 2},
    };
    const auto frame = Frame(0, 6, 4, 1);
    frame->SetDirFlags(8 | 3, false);
    for (const auto& step : steps)
    {
        EXPECT_EQ(frame->Set(step.mType, step.mGiven), step.mbResult) << &step - steps;
        EXPECT_EQ(frame->Get(step.mType), step.mAfter) << &step - steps;
    }
    // The 8 given to SetDirFlags lies above the direction bits and must outlive both direction
    // steps.
    EXPECT_EQ(frame->GetRemoteFlags(), 1);

    // In hex mode 7ff is 2047, the highest id a frame takes.
    gIsHex = true;
    frame->Set(sId, std::string("7ff"));
    EXPECT_EQ(frame->GetSlotID(), 2047);
    EXPECT_EQ(frame->GetName(), "7ff");

    EXPECT_FALSE(frame->Set(sDlc, 8));
    EXPECT_EQ(TakeAssertions(), Texts{"0"});
}

TEST_F(MetaTypesTest, PduStoresItsUpdateBitAndReportsFalse)
{
    const auto pdu = Pdu("Speed");
    // False does not mean refused here: the bit is stored. The unknown name below is refused and
    // leaves the PDU id as it was.
    EXPECT_FALSE(pdu->Set(sFlexRayPduUpdateBit, 1));
    EXPECT_EQ(pdu->Get(sFlexRayPduUpdateBit), Variant(1));
    EXPECT_FALSE(pdu->Set(sName, std::string("Nothing")));
    EXPECT_EQ(pdu->GetPDUID(), kSpeed);
    EXPECT_TRUE(pdu->Set(sName, std::string("Alive")));
    EXPECT_EQ(pdu->GetPDUID(), kAlive);
    EXPECT_EQ(pdu->Get(sDatabaseName).AsText(), "Chassis");
    EXPECT_FALSE(pdu->Set(sChannel, 2));
    EXPECT_EQ(TakeAssertions(), Texts{"0"});
}

TEST_F(MetaTypesTest, OlderKindsNormaliseAndTellTheirObservers)
{
    VConfigFlexRayMessageEx message(20, 1);
    VConfigFlexRayMessageRange range(1, 2, {1});
    for (VConfigEvent* event : std::initializer_list<VConfigEvent*>{&message, &range})
    {
        // The observer lives for one pass but the event lives on, so it has to be removed before
        // the pass ends.
        VCountingObserver observer(*event);
        EXPECT_FALSE(event->Set(sCycleRep, 3) || event->Set(sCycleRep, 0) || event->Set(sCycle, 70));
        EXPECT_EQ(observer.mChanges, 0);
        // The chain stops at the first false, so five changes also show that each call ran. Cycle
        // 5 is stored as 1 (5 mod 4), 9 as 1, and both -9 and the mask 255 as -1.
        EXPECT_TRUE(event->Set(sCycleRep, 4) && event->Set(sCycle, 5) && event->Set(sNM, 9) && event->Set(sSync, -9) &&
                    event->Set(sChannelMask, 255));
        EXPECT_EQ(observer.mChanges, 5);
        for (const auto& [type, value] : {std::pair{sCycle, 1}, {sNM, 1}, {sSync, -1}, {sChannelMask, -1}})
            EXPECT_EQ(event->Get(type), Variant(value));
        event->RemoveObserver(&observer);
    }

    // A range refuses a single number as its id and needs both bounds.
    EXPECT_FALSE(range.Set(sId, 5));
    EXPECT_TRUE(range.Set(sId, Variant::TRange{5, 9}));
    EXPECT_EQ(range.GetHighId(), 9u);

    EXPECT_EQ(message.GetIdString(), "20, 26");
    EXPECT_EQ(message.Get(sDlc), Variant(8));
    EXPECT_FALSE(message.Set(sId, 0));
    EXPECT_TRUE(message.Set(sId, 42));
    EXPECT_TRUE(message.Get(sDlc).IsEmpty());
    gIsHex = true;
    EXPECT_EQ(message.GetIdString(), "2a");
    EXPECT_FALSE(message.Set(sChannel, 2));
    EXPECT_EQ(message.GetChannel(), 2);
    EXPECT_FALSE(message.Set(sBusType, 1));
    EXPECT_EQ(TakeAssertions(), Texts{"0"});
}

TEST_F(MetaTypesTest, EcuReportsADirectionThatIsNone)
{
    // Direction 9 has a bit beyond the direction bits. That raises the assertion, yet Set goes on,
    // returns true and keeps only the 1.
    VConfigFlexRayNode ecu("Esp", "Chassis", {1});
    EXPECT_TRUE(ecu.Set(sDirection, 9));
    EXPECT_EQ(TakeAssertions(), Texts{"(dir & ~((kTXRQ << 1) - 1)) == 0"});
    EXPECT_EQ(ecu.Get(sDirection), Variant(1));
    EXPECT_FALSE(ecu.Set(sChannelMask, std::string("A")));
    EXPECT_EQ(ecu.GetClientName(), "FlexRay ECU");
}
