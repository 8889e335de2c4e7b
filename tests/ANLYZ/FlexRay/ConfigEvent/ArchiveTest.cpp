#include "ConfigEventTest.h"
#include "QzFrameworks/Persistence/PersistencyWriter.h"

#include <algorithm>

namespace
{

class ArchiveTest : public ConfigEventTest
{
protected:
    /// The class's own entries, separated by bars.
    static std::string OwnEntries(const VConfigEvent& event)
    {
        std::string text = Archive(event);
        text.erase(0, text.find('\n', text.find("End_Of_Object")) + 1);
        text.erase(text.rfind("End_Of_Object"));
        std::ranges::replace(text, '\n', '|');
        return text;
    }

    /// An event on channel 1.
    static std::string Stored(const std::string& name, int version, const std::string& base, std::string entries)
    {
        std::ranges::replace(entries, '|', '\n');
        return name + " Begin_Of_Object\n" + std::to_string(version) + "\n" + base +
               " Begin_Of_Object\n1\n1\n7\n7\nEnd_Of_Object " + base + "\n" + entries + "End_Of_Object " + name + "\n";
    }

    static void ExpectRoundTrip(const VConfigEvent& event, int version, const std::string& entries)
    {
        SCOPED_TRACE(event.GetType());
        EXPECT_EQ(event.GetSerializationVersion(), version);
        EXPECT_EQ(OwnEntries(event), entries);
        const auto loaded = FromArchive(Archive(event));
        ASSERT_TRUE(loaded);
        EXPECT_EQ(Archive(*loaded), Archive(event));
        EXPECT_EQ(Traffic(*loaded), Traffic(event));

        VPersistencyWriter fullDisk;
        fullDisk.RefuseAfter(3);
        EXPECT_FALSE(event.WriteObject());
    }
};

} // namespace

TEST_F(ArchiveTest, EveryKindKeepsItsEntries)
{
    const auto frame = Frame(10, 1, 4, 2);
    frame->SetReserved(1, false);
    frame->SetStartup(0, false);
    frame->SetSync(1, false);
    frame->SetFrameState(6, false);
    frame->SetSingleSlot(true);
    frame->ConvertFrameState(true);
    ExpectRoundTrip(*frame, 2, "10|1|4|2|3|1|-1|0|1|0|6|Steer|Gateway|FlexRay1|1|");
    EXPECT_FALSE(frame->ConvertFrameState());

    const auto pdu = Pdu("Speed");
    pdu->SetUpdateBit(0);
    pdu->SetDir(VConfigEvent::kTX);
    ExpectRoundTrip(*pdu, 3, "2050|2|Speed|Esp|FlexRay1|Chassis|0|");

    // 33619978 is slot 10, base cycle 1 and repetition 4.
    ExpectRoundTrip(VConfigFlexRayMessageEx(10, 1, 2, 1, 32, 1, 0, -1, 0, 1), 1,
                    "33619978|1|-1|0|32|1|4|0|1|2|Steer|0|");
    ExpectRoundTrip(VConfigFlexRayMessageEx(40, 1), 1, "8388648|-1|-1|-1|65535|0|1|0|-1|1|x|0|");

    VConfigFlexRayMessageRange range(5, 30, {2}, -1, 1, 2);
    range.SetNM(0);
    range.SetStartup(1);
    ExpectRoundTrip(range, 1, "1|2|-1|0|-1|-1|1|-1|");

    VConfigFlexRayNode ecu("Esp", "Chassis", {1});
    ecu.SetDirection(3);
    ecu.SetServiceType(1);
    ecu.SetChannelMask(1);
    ExpectRoundTrip(ecu, 2, "Chassis|Esp|2|3|-1|-1|0|1|-1|-1|1|1|");
    ExpectRoundTrip(VConfigFlexRayNode("Chassis::Esp", VConfigEvent::kTX), 2, "Chassis|Esp|2|2|-1|-1|0|1|-1|-1|3|-1|");

    ExpectRoundTrip(VConfigFlexRayServiceType(1, 2), 1, "1|");
    ExpectRoundTrip(VConfigFlexRayStatus({2}), 1, "");
    ExpectRoundTrip(VConfigFlexRayError({2}), 1, "");
    ExpectRoundTrip(VConfigFlexRayStartCycle({2}), 1, "");
    ExpectRoundTrip(VConfigFlexRayFrameError(), 1, "");
}

TEST_F(ArchiveTest, FrameOnBothSidesKeepsItsSlots)
{
    TNetworkDescription network = Chassis();
    network.mFrames[2].mChannelMask = kChannelMaskAB;
    Load(network);
    VConfigFlexRayFrame bound;
    bound.Init("Twice", "", "Chassis", "");
    EXPECT_TRUE(Selects(*FromArchive(Archive(bound)), {26}));
    EXPECT_FALSE(Selects(*FromArchive(Archive(*Frame(20, 0, 1, kChannelMaskAB))), {26}));
}

TEST_F(ArchiveTest, OlderVersionsGetDefaults)
{
    const auto frame =
        FromArchive(Stored("VConfigFlexRayFrame", 1, "VConfigBusObject", "20|0|1|1|3|-1|-1|0|-1|-1|65535|a|b|c|"));
    EXPECT_EQ(frame->GetIdString(), "20, 26");

    const auto pdu =
        FromArchive<VConfigFlexRayPDU>(Stored("VConfigFlexRayPDU", 1, "VConfigBusObject", "9999|1|Speed|Esp|c|"));
    EXPECT_EQ(pdu->GetPDUID(), kSpeed);
    EXPECT_EQ(pdu->GetUpdateBit(), -1);

    const auto ecu = FromArchive<VConfigFlexRayNode>(
        Stored("VConfigFlexRayNode", 1, "VConfigBusEvent", "Chassis|Esp|2|2|-1|-1|0|1|-1|-1|3|"));
    EXPECT_EQ(ecu->GetServiceType(), -1);
    EXPECT_TRUE(Selects(*ecu, {5}));
}

TEST_F(ArchiveTest, BrokenEntryIsReportedAndReadingGoesOn)
{
    const auto frame = FromArchive<VConfigFlexRayFrame>(
        Stored("VConfigFlexRayFrame", 1, "VConfigBusObject", "40|zero|0|2|3|-1|-1|0|-1|-1|65535|a|b|c|"));
    EXPECT_EQ(TakeAssertions().size(), 1u);
    EXPECT_TRUE(Selects(*frame, {40, 7, 2}));

    std::string ecu = Archive(VConfigFlexRayNode("Esp", "Chassis", {2}));
    ecu.replace(ecu.find("\n2\n7\n"), 2, "\n100");
    EXPECT_TRUE(FromArchive(ecu));
    EXPECT_EQ(TakeAssertions().size(), 1u);
}

TEST_F(ArchiveTest, OlderMessageKeepsAChangedIdOrName)
{
    VConfigFlexRayMessageEx message(5, 1);
    EXPECT_TRUE(message.SetId(40));
    EXPECT_EQ(FromArchive<VConfigFlexRayMessageEx>(Archive(message))->GetId(), 40u);

    for (const char* name : {"Steer", "Speed"})
    {
        EXPECT_TRUE(message.SetName(name));
        const auto loaded = FromArchive<VConfigFlexRayMessageEx>(Archive(message));
        EXPECT_EQ(loaded->GetName(), name);
        EXPECT_EQ(Traffic(*loaded), Traffic(message));
    }
}
