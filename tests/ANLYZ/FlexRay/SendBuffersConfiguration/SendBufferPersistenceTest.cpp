/*
 * Writes and reads send buffer sets in three text forms: nested objects, the records of file
 * version 7.1, and the old section with a record for each PDU and sender. Small helpers assemble
 * the texts, Read and ReadOld load them through a reader, and SettingsOf shows what arrived in a
 * channel's set. Loading replaces earlier contents, and damaged text keeps the buffers read before
 * the damage. After loading, a change notification rebuilds the sets from the databases and must
 * keep the loaded settings.
 */
#include "ANLYZ/FlexRay/SendBuffersConfiguration/SendBufferStreamer.h"
#include "QzFrameworks/Persistence/PersistencyReader.h"
#include "QzFrameworks/Persistence/PersistencyWriter.h"
#include "support/TransmitTest.h"

#include <climits>
#include <sstream>

namespace
{
constexpr TFileVersion kVersion71 = CreateVersion(7, 1);

// The class name stands at both ends and the body is inserted as it is, so objects can be nested:
// a manager holds sets, and a set holds buffers.
std::string Object(const std::string& kind, int version, const std::string& body)
{
    const std::string name = "VFlexRaySendBuffer" + kind;
    return name + " Begin_Of_Object\n" + std::to_string(version) + '\n' + body + "End_Of_Object " + name + '\n';
}

/// Slot 5, base cycle 1, repetition 4, both sides.
const std::string kKey = std::to_string(3 << 24 | 4 << 17 | 1 << 11 | 5) + '\n';
// The flags come first, 770 being 0x302, then channel 2, slot 5, base cycle 1, repetition 4, mask
// 3 and payload length 8. In kSettings the same flags follow the payload length.
const std::string kBuffer = Object("Cfg", 1, "770\n2\n5\n1\n4\n3\n8\n0\n0\n");
constexpr TSendBufferSettings kSettings{2, 5, 1, 4, 3, 8, 0x302, 0};

// The manager's map has one entry with key 2, and the set repeats that channel number before its
// own map of buffers. The argument must begin with the count of that map.
std::string ManagerWithSet(const std::string& buffers)
{
    return Object("Manager", 1, "1\n2\n" + Object("Set", 1, "2\n" + buffers));
}

std::string TextRecord(const std::string& version, const std::string& numbers)
{
    return "START_OF_FR_BUFFER_CFG\n" + version + '\n' + numbers + "\nEND_OF_FR_BUFFER_CFG\n";
}

std::string OldRecord(int version, const std::string& numbers, const std::string& node, const std::string& name,
                      const std::string& tail)
{
    return "_Start_VFrSendBuffer " + std::to_string(version) + " \n" + numbers + " \nCar\n" + node + '\n' + name +
           '\n' + tail + "_End_VFrSendBuffer\n";
}

std::string OldSection(const std::string& countAndFlags, const std::string& records)
{
    return "_Start_VFrSendBufferManager 1 \n" + countAndFlags + " \n" + records + "_End_VFrSendBufferManager\n";
}

struct SendBufferPersistenceTest : TransmitTest
{
    /// Returns the number of failures.
    static size_t Read(const std::string& text, TFileVersion version = kCurrentFileVersion)
    {
        VPersistencyReader reader(text, version);
        EXPECT_TRUE(reader.ReadInitializedObject());
        EXPECT_TRUE(reader.AtEnd());
        return reader.GetFailures().size();
    }

    /// Returns what the reader has left of the text, to which a line "next" is added.
    static std::string ReadOld(const std::string& section, int channelIndex = 0, int layout = 34)
    {
        const VPersistencyReader reader(section + "next\n");
        VFlexRaySendBufferStreamer::InitFromOldConfigurationStream(nullptr, channelIndex, layout);
        return VPersistency::ReadRemainingLines();
    }
};

TEST_F(SendBufferPersistenceTest, BothFormsReplaceAllSetsAndAreWrittenAsRead)
{
    const std::pair<TFileVersion, std::string> forms[] = {
        {kCurrentFileVersion, Object("Streamer", 2, ManagerWithSet("1\n" + kKey + kBuffer))},
        {kVersion71, Object("Streamer", 1, "0\n1\n" + TextRecord("V1", "770 2 5 1 4 3 8 0 0"))},
    };
    for (const auto& [version, text] : forms)
    {
        // This brings back the set of channel 1, which the previous form removed. Without it the
        // second pass could not show that loading drops sets missing from the text.
        App().GetChipConfigs().NotifyChange();
        EXPECT_EQ(Read(text, version), 0u);
        EXPECT_FALSE(Manager().GetSendBufferList(1));
        EXPECT_EQ(SettingsOf(2), Settings{kSettings});

        const auto lines = static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
        // The writer accepts a limited number of lines, so each possible place of failure is
        // tried. Write must report it, and what was written by then must be a beginning of the
        // full text.
        for (size_t taken = 0; taken <= lines; ++taken)
        {
            VPersistencyWriter writer(version);
            writer.RefuseAfter(taken);
            const VFlexRaySendBufferStreamer streamer;
            ASSERT_EQ(streamer.Write(), taken == lines) << taken;
            EXPECT_EQ(writer.GetText(), taken == lines ? text : text.substr(0, writer.GetText().size()));
        }
    }

    VPersistencyWriter writer(kVersion71);
    writer.RefuseAfter(3);
    EXPECT_FALSE(VFlexRaySendBufferStreamer().WriteObject71());
}

TEST_F(SendBufferPersistenceTest, LoadedSettingsSurviveTheRebuild)
{
    Buffer(12)->SetEnable(0);
    const Settings before = SettingsOf(1);
    std::ostringstream text;
    ASSERT_TRUE(VFlexRaySendBufferStreamer().WriteToStream(text));
    Buffer(12)->SetEnable(1);

    EXPECT_EQ(Read(text.str()), 0u);
    // Until the rebuild the loaded set answers 1, as a newly made set does.
    EXPECT_EQ(Manager().GetSendBufferList(1)->GetMaxStaticSlot(), 1u);
    App().GetChipConfigs().NotifyChange();
    EXPECT_EQ(SettingsOf(1), before);
    EXPECT_EQ(Buffer(12)->GetName(), "Sync");
}

TEST_F(SendBufferPersistenceTest, ADamagedMapKeepsWhatWasRead)
{
    const std::string first = kKey + kBuffer;
    const std::string other = Object("Cfg", 1, "0\n2\n9\n0\n1\n1\n0\n0\n1\n");
    // A null entry is skipped without a failure, and for a repeated key the first buffer stays. An
    // unreadable key or an object of the wrong class ends the map, so the entry with key 9 behind
    // it is not read. The huge count simply ends with the text, as one failure.
    const std::pair<std::string, size_t> cases[] = {
        {"2\n7\nNull_Object\n" + first, 0},
        {"2\n" + first + kKey + other, 0},
        {"18446744073709551615\n" + first, 1},
        {"3\n" + first + "x\n" + other + "9\n" + other, 1},
        {"3\n" + first + "8\n" + Object("Set", 1, "1\n0\n") + "9\n" + other, 1},
    };
    for (const auto& [buffers, failures] : cases)
    {
        EXPECT_EQ(Read(ManagerWithSet(buffers)), failures) << buffers;
        EXPECT_EQ(SettingsOf(2), Settings{kSettings}) << buffers;
    }

    // Neither a null entry nor an object of another class leaves a set behind.
    EXPECT_EQ(Read(Object("Manager", 1, "2\n1\nNull_Object\n2\n" + Object("Manager", 1, "0\n"))), 1u);
    EXPECT_EQ(Manager().Size(), 0u);
}

TEST_F(SendBufferPersistenceTest, TheTextBlockEndsWithItsStream)
{
    // The ninth number is missing here, and the buffer is then enabled, hence the 1 at the end of
    // the settings.
    const std::string record = TextRecord("V1", "2 1 7 0 1 1 4 0");
    const Settings one{{1, 7, 0, 1, 1, 4, 2, 1}};
    // A V2 record is skipped and reading goes on with the next one. When two records describe slot
    // 7 the later one wins, unlike in the object form. A record with nothing but its flags gets
    // channel 1, slot 1, repetition 1, mask 1 and payload length 0. A count that is negative, not
    // a number or too large for an int leaves the set empty.
    const std::pair<std::string, Settings> cases[] = {
        {"0\n1\n" + record, one},
        {"0\n2\n" + TextRecord("V2", "2 1 8 0 1 1 4 0") + record, one},
        {"0\n2\n" + TextRecord("V1", "0 1 7 0 1 1 9 0 0") + record, one},
        {"0\n1\n" + TextRecord("V1", "2"), {{1, 1, 0, 1, 1, 0, 2, 1}}},
        {"0\n2147483647\n" + record, one},
        {"0\n-1\n" + record, {}},
        {"0\nmany\n" + record, {}},
        {"0\n99999999999\n" + record, {}},
    };
    for (const auto& [block, expected] : cases)
    {
        std::istringstream stream(block);
        Manager().LoadCfgData(stream);
        EXPECT_EQ(SettingsOf(1), expected) << block;
    }
}

TEST_F(SendBufferPersistenceTest, TheOldSectionHasARecordForEachPduAndSender)
{
    TNetworkDescription network = Car();
    network.mFrames = {network.mFrames[1], network.mFrames[4]};
    Load({network});
    VFlexRaySendBufferSet& set = *Manager().GetSendBufferList(1);
    set.AddBuffer(std::make_unique<VFlexRaySendBufferCfg>(1, 99, 0, 1, 1)); // In no database.
    set.SetOldSetFlags(0xAB);
    Buffer(70)->SetFlags(0);

    // Five records are expected: one for slot 70, which has neither PDU nor sender, and four for
    // slot 60, from two PDUs times two senders. Slot 99 is left out because no database knows it.
    std::string records = OldRecord(4, "0 1 70 0 1 1 4", "", "Orphan", "1 0 \n0 \n");
    for (const char* pdu : {"P", "Q"})
    {
        for (const char* node : {"A", "B"})
            records += OldRecord(4, "0x232 1 60 0 1 3 8", node, pdu, "3 0 \n0 \n");
    }
    std::ostringstream text;
    VFlexRaySendBufferStreamer::WriteOldConfigurationStream(text, 1);
    EXPECT_EQ(text.str(), OldSection("5 0xab", records));

    set.SetOldSetFlags(0);
    EXPECT_EQ(ReadOld(text.str()), "next\n");
    EXPECT_EQ(set.GetOldSetFlags(), 0xABu);
    // The buffer on mask 3 returns as two, one for mask 1 and one for mask 2. The four records of
    // slot 60 fold into this pair, and name and sender come from the first of them.
    EXPECT_EQ(SettingsOf(1),
              (Settings{{1, 60, 0, 1, 1, 8, 0x232, 1}, {1, 70, 0, 1, 1, 4, 0, 1}, {1, 60, 0, 1, 2, 8, 0x232, 1}}));
    EXPECT_EQ(Buffer(60, 2)->GetTxNodeSet(), std::set<std::string>{"A"});
    EXPECT_EQ(Buffer(60, 2)->GetName(), "P");
}

TEST_F(SendBufferPersistenceTest, OldRecordsOfEveryVersionAreRead)
{
    const std::string sync = OldRecord(1, "0x20 0 12 0 1 1 4", "S", "Sync", "");
    const Settings one{{1, 12, 0, 1, 1, 4, 0x20, 1}};
    // Flags are read as hexadecimal even without a prefix, so 20 means 0x20. A second record for
    // slot 12 adds bit 0x2 of its 0x6 but not 0x4, and the payload length stays 4. Slot 13 is no
    // triggering of the database: with flags 0 it is dropped, with 0x1000 it is kept. Slot 12 is
    // one, and there 0x1000 gets the record dropped.
    const std::tuple<std::string, std::string, Settings> cases[] = {
        {"1", sync, one},
        {"1", OldRecord(2, "20 0 12 0 1 2 4", "S", "Sync", "1\nmore\n"), one},
        {"1", OldRecord(3, "0x20 0 12 0 1 1 4", "S", "Sync", "1 0\n0\n"), one},
        {"1", OldRecord(4, "0x20 2 12 0 1 1 4", "S", "Sync", "1 0\n0\n"), {}},
        {"2", "_Start_VFrSendBuffer 0\n_End_VFrSendBuffer\n" + sync, one},
        {"2", sync + OldRecord(1, "0x6 0 12 0 1 1 9", "T", "Sync", ""), {{1, 12, 0, 1, 1, 4, 0x22, 1}}},
        {"1", OldRecord(1, "0 0 13 0 1 1 4", "S", "P", ""), {}},
        {"1", OldRecord(1, "0x1000 0 13 0 1 1 4", "S", "P", ""), {{1, 13, 0, 1, 1, 4, 0x1000, 1}}},
        {"1", OldRecord(1, "0x1000 0 12 0 1 1 4", "S", "Sync", ""), {}},
        // Damage ends at the section's own end.
        {"4294967295", sync, one},
        {"many", sync, {}},
        {"2", sync + "_Start_VFrSendBuffer 0\n", one},
        {"2", sync + "_Start_VFrSendBuffer 4\n", one},
        {"2", sync + "_Start_VFrSendBuffer 4\n0 1 61 0 1 1 4\nCar\n", one},
        {"2", sync + "_Start_VFrSendBuffer 4\n0 1 61 0 1 1 4\nCar\nN\nDynamic\n", one},
        {"2", sync + "_Start_VFrSendBuffer 4\n0 1 61 0 1 1 4\nCar\nN\nDynamic\n1 0\n", one},
    };
    for (const auto& [count, records, expected] : cases)
    {
        EXPECT_EQ(ReadOld(OldSection(count + " 0", records)), "next\n") << records;
        EXPECT_EQ(SettingsOf(1), expected) << records;
    }
    // Without its closing line the section runs to the end of the text and takes "next" with it,
    // yet the buffer is kept.
    EXPECT_EQ(ReadOld("_Start_VFrSendBufferManager 1\n4294967295 0\n" + sync), "");
    EXPECT_EQ(SettingsOf(1), one);
}

TEST_F(SendBufferPersistenceTest, OtherLayoutsAndImpossibleChannelsLeaveTheBuffersAlone)
{
    const std::string section = OldSection("1 0", OldRecord(1, "0 64 12 0 1 1 4", "S", "Sync", ""));
    // An unknown layout must not consume a line, because the text may belong to another reader.
    for (const int layout : {13, 35})
        EXPECT_EQ(ReadOld(section, 0, layout), section + "next\n");
    // Here the section is consumed but not applied. The channel is the index plus one: 65536 would
    // give 65537, which is 1 in sixteen bits, and for INT_MAX the sum does not fit an int.
    for (const int channelIndex : {-1, 64, 65534, 65536, INT_MAX})
        EXPECT_EQ(ReadOld(section, channelIndex, 14), "next\n");
    EXPECT_EQ(Manager().Size(), 6u);
}
} // namespace
