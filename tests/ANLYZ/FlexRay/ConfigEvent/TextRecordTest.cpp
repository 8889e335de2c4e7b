/*
 * Checks the text form in which configuration events are saved, for file versions 50 to 71, in
 * both directions. Record writes an event for one version and FromRecord reads such text back,
 * giving no event when the text is malformed. Newer versions wrap the plain record of the base
 * kind in a longer one with its own V number, so an older version holds fewer filters. Loaded
 * events are mostly compared by the traffic they select, and otherwise by their fields.
 */
#include "ANLYZ/FlexRay/DbCache/FlexRayDbCacheGeneric.h"
#include "ANLYZ/FlexRay/Events/FrameState.h"
#include "ConfigEventTest.h"

namespace
{

class TextRecordTest : public ConfigEventTest
{
protected:
    // Writes the event for each listed version, reads it back and expects it to select the same
    // traffic as the original. Callers list only versions expected to keep all the filters that
    // the event uses. The traffic must not be empty, or two events that select nothing would pass
    // as equal. A failed load ends this helper but not the calling test.
    static void ExpectSameTraffic(const VConfigEvent& event, std::initializer_list<int> versions)
    {
        const std::vector<int> traffic = Traffic(event);
        EXPECT_FALSE(traffic.empty());
        for (const int version : versions)
        {
            // Shows the record text with a failure, so that the version at fault can be told.
            SCOPED_TRACE(Record(event, version));
            VNamedOwner owner;
            const auto loaded = FromRecord(Record(event, version), &owner);
            ASSERT_TRUE(loaded);
            EXPECT_EQ(loaded->GetOwner(), &owner);
            EXPECT_EQ(Traffic(*loaded), traffic);
        }
    }
};

} // namespace

TEST_F(TextRecordTest, EachFileVersionHasItsTokens)
{
    const VConfigFlexRayMessageEx message(10, 1, -1, 1, 32, 1, 0, -1, 0, 1);
    const std::string base = "ConfMsg 1 7 7 10 -1 ";
    const std::string numbers = " 33619978 1 -1 0 32 1 4 ";
    // All versions go into one stream, so the comparison also covers the blank that ends each
    // record. 50 and 51 give the plain record alone, and 61 and 70 give the same V4 text.
    std::ostringstream all;
    message.WriteObject50(all);
    message.WriteObject51(all);
    message.WriteObject52(all);
    message.WriteObject60(all);
    message.WriteObject61(all);
    message.WriteObject70(all);
    message.WriteObject71(all);
    const std::string v4 = "ConfFlexRayMsgEx V4" + numbers + "0 1 -1 0 Steer " + base;
    EXPECT_EQ(all.str(), base + base + "ConfFlexRayMsgEx V1" + numbers + base + "ConfFlexRayMsgEx V3" + numbers +
                             "0 1 -1 " + base + v4 + v4 + "ConfFlexRayMsgEx V5" + numbers + "0 1 -1 0 Steer " + base);

    EXPECT_EQ(Record(*Pdu("Speed"), 70),
              "ConfFlexRayMsgEx V4 8388608 -1 -1 -1 65535 0 1 0 -1 1 1 Speed ConfMsg 1 7 3 2050 -1 ");
    // Version 51 has no place for the PDU's name and writes just a bus event.
    EXPECT_EQ(Record(*Pdu("Speed"), 51), "BusEvent 1 7 3 ");
    EXPECT_EQ(Record(*Frame(5, 0, 2, 1), 72), "");

    VConfigFlexRayMessageRange range(5, 30, {2}, -1, 1, 2);
    // The filters get different values so that swapped fields would show in the text. Version 52
    // drops them and keeps the ids 5 and 30, while version 60 appends them.
    range.SetNullFrame(0);
    range.SetReserved(1);
    range.SetSync(0);
    EXPECT_EQ(Record(range, 52), "ConfMsgRange 2 7 7 5 30 ");
    EXPECT_EQ(Record(range, 60), "ConfFlexRayMessageRange V2 ConfMsgRange 2 7 7 5 30 1 2 -1 0 1 -1 0 -1 ");

    const VConfigFlexRayNode ecu("Esp", "Chassis", {1});
    EXPECT_EQ(Record(ecu, 52), "ConfFlexRayNode V1 BusEvent 1 7 7  Chassis Esp 2 2 ");
    EXPECT_EQ(Record(ecu, 60), "ConfFlexRayNode V3 BusEvent 1 7 7  Chassis Esp 2 2 -1 -1 0 1 -1 -1 3 ");
}

TEST_F(TextRecordTest, SavedEventsSelectTheSameTraffic)
{
    // Slot 40 is in no database, and the database's frame in slot 5 has other cycles.
    for (const bool generic : {false, true})
    {
        // The flag is set before Load, so each pass loads the database under its own setting. The
        // last pass leaves the flag on for the rest of this test.
        VFlexRayDbCacheGeneric::RawInstance().SetGeneric(generic);
        Load(Chassis());
        for (const int slot : {5, 40})
        {
            const auto frame = Frame(slot, 2, 4, kChannelMaskA);
            frame->SetDir(VConfigEvent::kTX | VConfigEvent::kTXRQ);
            frame->SetNM(0, false);
            ExpectSameTraffic(*frame, {52, 60, 61, 70, 71});
        }
    }
    const auto frame = Frame(10, 1, 4, kChannelMaskB, 2);
    frame->SetStartup(1, false);
    frame->SetNullFrame(-1, false);
    ExpectSameTraffic(*frame, {60, 61, 70, 71});

    // A frame is named Alive too.
    for (const char* name : {"Speed", "Alive"})
        for (const int directions : {1, 2, 3, 6})
        {
            const auto pdu = Pdu(name);
            pdu->SetDir(directions);
            ExpectSameTraffic(*pdu, {52, 60, 61, 70, 71});
        }

    // Version 52 is not listed, because its range record carries no cycle or sync filter and the
    // loaded range would select more.
    VConfigFlexRayMessageRange range(5, 30, {2}, -1, 1, 2);
    range.SetSync(1);
    ExpectSameTraffic(range, {60, 61, 70, 71});

    VConfigFlexRayNode ecu("Esp", "Chassis", {1});
    ecu.SetDirection(VConfigEvent::kRX);
    ExpectSameTraffic(ecu, {52, 60});
    ecu.SetChannelMask(kChannelMaskB);
    ExpectSameTraffic(ecu, {61, 70, 71});
    ExpectSameTraffic(VConfigFlexRayNode("Chassis::Esp", VConfigEvent::kTX), {52, 71});
}

TEST_F(TextRecordTest, OldestFilesKeepTheIdentifiersOnly)
{
    // The frame is limited to cycle 1 of 4 and side B, but the plain record has no room for
    // either. What is left is the slot: 10 matches and 11 does not.
    const auto slot = FromRecord(Record(*Frame(10, 1, 4, kChannelMaskB), 50));
    EXPECT_TRUE(Selects(*slot, {10, 0}));
    EXPECT_FALSE(Selects(*slot, {11, 0}));

    const auto range = FromRecord(Record(VConfigFlexRayMessageRange(5, 30, {1}, 2, 1, 2), 52));
    // Both ends belong to the range: 5 and 30 give 4, while 4 just below gives 1 and 31 just above
    // gives 2. The range also goes through an archive first, which must not move the bounds.
    for (const auto& [id, relation] : {std::pair<uint16_t, int>{4, 1}, {5, 4}, {30, 4}, {31, 2}})
        EXPECT_EQ(Relation(*FromArchive(Archive(*range)), MakeFrameRecord({id})), relation);
    EXPECT_EQ(Traffic(*FromArchive(Archive(*slot))), Traffic(*slot));
}

TEST_F(TextRecordTest, NewestRecordHoldsFrameStateClasses)
{
    const auto frame = Frame(5, 0, 2, 1);
    frame->SetFrameState(kFrameStateContentError, false);
    // Version 71 already stores frame state classes, so the loaded frame needs no conversion. The
    // same frame read from version 70 is marked for it.
    const auto loaded = FromRecord<VConfigFlexRayFrame>(Record(*frame, 71));
    EXPECT_EQ(loaded->GetFrameState(), kFrameStateContentError);
    EXPECT_FALSE(loaded->ConvertFrameState());
    EXPECT_TRUE(FromRecord<VConfigFlexRayFrame>(Record(*frame, 70))->ConvertFrameState());
}

TEST_F(TextRecordTest, OlderRecordsHoldTheSideAsTheChannel)
{
    // In the V0 record channel 2 means side B, so it loads as mask 2 on channel 1. That record has
    // no cycle fields: 16777221 is 0x01000005, where the low part is slot 5 and the top byte 1
    // gives repetition 2. ConfFlexRayV6Msg V1 is the exception in two ways: it keeps channel 2 as
    // a channel, and it is not marked for frame state conversion.
    const std::pair<const char*, const char*> cases[] = {
        // slot, base cycle, repetition, mask, channel, null frame, startup, sync, frame state, convert
        {"ConfFlexRayMsgEx V0 16777221 -1 1 -1 32 ConfMsg 2 7 3 5 -1", "5 0 2 2 1 0 -1 1 32 1"},
        {"ConfFlexRayMsgEx V1 5 -1 1 -1 32 0 0 ConfMsg 65535 7 3 5 -1", "5 0 1 1 65535 0 -1 1 32 1"},
        {"ConfFlexRayMsgEx V2 0 -1 0 -1 32 3 8 1 0 ConfMsg 1 7 3 9 -1", "9 3 8 1 1 1 0 0 32 1"},
        {"ConfFlexRayV6Msg V1 0 ConfMsg 2 7 3 9 -1", "9 0 1 1 2 0 -1 -1 65535 0"},
        {"ConfFlexRayV6Msg V2 0 -1 1 -1 32 ConfMsg 1 7 3 2050 -1", "1 0 1 1 1 0 -1 1 32 1"},
    };
    for (const auto& [record, expected] : cases)
    {
        const auto f = FromRecord<VConfigFlexRayFrame>(record);
        ASSERT_TRUE(f) << record;
        // The fields are joined into one text so that a failure shows the whole frame at once.
        std::string numbers;
        for (const int number : std::initializer_list<int>{
                 f->GetSlotID(), f->GetBaseCycle(), f->GetCycleRepetition(), f->GetChannelMask(), f->GetChannel(),
                 f->GetNullFrame(), f->GetStartup(), f->GetSync(), f->GetFrameState(), f->ConvertFrameState()})
            numbers += (numbers.empty() ? "" : " ") + std::to_string(number);
        EXPECT_EQ(numbers, expected);
    }

    // Ranges V1 and nodes V2 read channel 2 as side B of channel 1. A V1 node keeps it as channel
    // 2 and gets both sides, mask 3. Channel 65535 stays as it is, with mask -1.
    const auto sideAndChannel = [](const std::string& record)
    {
        const auto event = FromRecord<VConfigBusEvent>(record);
        return std::pair(event->Get(VConfigEventMetaType::sChannelMask).AsLong(), int{event->GetChannel()});
    };
    EXPECT_EQ(sideAndChannel("ConfFlexRayMessageRange V1 ConfMsgRange 2 7 7 5 30 0 1 -1 -1 -1 -1 -1"), std::pair(2, 1));
    EXPECT_EQ(sideAndChannel("ConfFlexRayMessageRange V1 ConfMsgRange 65535 7 7 5 30 0 1 -1 -1 -1 -1 -1"),
              std::pair(-1, 65535));
    EXPECT_EQ(sideAndChannel("ConfFlexRayNode V1 BusEvent 2 7 7 Chassis Esp 2 2"), std::pair(3, 2));
    EXPECT_EQ(sideAndChannel("ConfFlexRayNode V2 BusEvent 2 7 7 Chassis Esp 2 2 -1 -1 0 1 -1 -1"), std::pair(2, 1));
}

TEST_F(TextRecordTest, BrokenRecordGivesNoEvent)
{
    for (const std::string& whole : {Record(*Frame(5, 0, 2, 1), 71), Record(VConfigFlexRayMessageRange(5, 30, {1}), 71),
                                     Record(VConfigFlexRayNode("Esp", "Chassis", {1}), 71),
                                     std::string("ConfFlexRayV6Msg V2 0 -1 1 -1 32 ConfMsg 1 7 3 9 -1 ")})
    {
        // Drops the closing blank, so that the last cut below removes the last field and not just
        // a blank. The literal record ends in a blank for the same reason.
        const std::string record = whole.substr(0, whole.size() - 1);
        EXPECT_TRUE(FromRecord(record)) << record;
        // Cuts at each blank in turn. Every shortened record must be refused as a whole, with no
        // event left half filled.
        for (size_t cut = record.find(' '); cut != std::string::npos; cut = record.find(' ', cut + 1))
            EXPECT_FALSE(FromRecord(record.substr(0, cut))) << record.substr(0, cut);

        std::string laterVersion = record;
        // The blank in the search text skips the V6 inside ConfFlexRayV6Msg and finds the version
        // digit. No kind has a version 6.
        laterVersion[record.find(" V") + 2] = '6';
        EXPECT_FALSE(FromRecord(laterVersion)) << laterVersion;
    }
    // Each of these spoils one thing: a field that is no number, the wrong inner record, a channel
    // of 100 and an unknown kind.
    EXPECT_FALSE(FromRecord("ConfFlexRayMsgEx V1 5 -1 x -1 32 0 1 ConfMsg 1 7 3 5 -1"));
    EXPECT_FALSE(FromRecord("ConfFlexRayMessageRange V2 BusEvent 2 7 7 5 30 0 1 -1 -1 -1 -1 -1 1"));
    EXPECT_FALSE(FromRecord("ConfFlexRayNode V1 ConfMsg 2 7 7 Chassis Esp 2 2"));
    EXPECT_FALSE(FromRecord("ConfFlexRayNode V1 BusEvent 100 7 7 Chassis Esp 2 2"));
    EXPECT_FALSE(FromRecord("Unknown V1"));
}

TEST_F(TextRecordTest, UnresolvedEventsReadBackAsWhatTheyAre)
{
    // A PDU that the database lacks must still load as a PDU, though it selects nothing.
    const auto pdu = FromRecord<VConfigFlexRayPDU>(Record(*Pdu("Nothing"), 71));
    ASSERT_TRUE(pdu);
    EXPECT_TRUE(Traffic(*pdu).empty());

    // Fields are separated by blanks, so a name with a blank in it must still come back whole,
    // even when the database name is empty.
    for (const char* name : {"Trailer", "Rear axle"})
    {
        VConfigFlexRayNode ecu(name, "", {1});
        ecu.SetChannelMask(kChannelMaskB);
        const auto loaded = FromRecord<VConfigFlexRayNode>(Record(ecu, 71));
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->GetName(), name);
        EXPECT_EQ(loaded->GetChannelMask(), kChannelMaskB);
    }
}
