/*
 * Writes and reads persistent objects as lines of text and checks the exact text, the limits and
 * the reported failures. VLink, with its base block VShape and an optional nested object, is the
 * sample class, and kHead, kFoot and kLink are its expected text. The tests create a writer or
 * reader first and then call the VPersistency functions, which work on it without being handed it.
 */
#include "QzFrameworks/Persistence/Archive.h"
#include "QzFrameworks/Persistence/PersistencyReader.h"
#include "QzFrameworks/Persistence/PersistencyWriter.h"
#include "support/HostTest.h"

#include <sstream>

// Not in an unnamed namespace: the class names are part of the stored text.
struct VShape : VPersistentBase
{
    // Stored as the line after the Begin_Of_Object line of the VShape block, apart from the
    // version of the derived class.
    static constexpr int sCurrentSerializationVersion = 4;

    void Serialize(VWriteArchive& archive, int) const { archive << mChannel; }
    void Serialize(VReadArchive& archive, int) { archive >> mChannel; }

    uint16_t mChannel = 1;
};

struct VLink : VShape
{
    VLink() = default;
    // Builds the object from the stored text. The fields must be read in the order in which
    // WriteObject writes them, base block first, because the lines carry no field names.
    VLink(VPersistency::VPersistentConstructor, int)
    {
        VReadArchive archive;
        archive.BaseBlock<VShape>(*this);
        archive >> mMask >> mName >> mNext;
    }

    int GetSerializationVersion() const override { return 2; }
    void InitializeObject() override { ++mInitializations; }
    VBool WriteObject() const override
    {
        return VWriteArchive::Run(
            [this](VWriteArchive& archive)
            {
                archive.BaseBlock<VShape>(*this);
                // A null mNext is written as the line Null_Object, so the reader finds an entry in
                // either case.
                archive << mMask << mName << mNext.get();
            });
    }
    VBool WriteObject60() const override { return kTrue; }
    // The text has a trailing space and an empty line, both of which must survive the writing.
    VBool WriteObject71() const override { return VPersistency::WriteLines("old \n\nform"); }

    int8_t mMask = -1;
    std::string mName = "a";
    TPersistentPtr mNext;
    int mInitializations = 0;
};

namespace
{
// Lets the reader find VLink by the class name in the text. A name without registration, such as
// VOther below, is reported as unknown.
const auto sRegistration = VPersistency::VRegisterPersistentClass::For<VLink>();

const std::string kHead = "VLink Begin_Of_Object\n2\nVShape Begin_Of_Object\n4\n1\nEnd_Of_Object VShape\n";
const std::string kFoot = "End_Of_Object VLink\n";
const std::string kLink = kHead + "-1\na\nNull_Object\n" + kFoot;

using PersistenceTest = HostTest;

TEST_F(PersistenceTest, TheFileVersionChoosesTheWriter)
{
    // From 7.2 on the current form is written. 7.1 gets the lines of WriteObject71 under version
    // 1, 7.0 makes the write fail, and 6.0 gets a null object, as WriteObject60 succeeds without
    // writing a line.
    const std::pair<TFileVersion, std::optional<std::string>> cases[] = {
        {kCurrentFileVersion, kLink},
        {CreateVersion(7, 2), kLink},
        {CreateVersion(7, 1, 9), "VLink Begin_Of_Object\n1\nold \n\nform\n" + kFoot},
        {CreateVersion(7, 0), std::nullopt},
        {CreateVersion(6, 0), "Null_Object\n"},
    };
    for (const auto& [version, expected] : cases)
    {
        VPersistencyWriter writer(version);
        const VLink link;
        // A failed write counts as nullopt, so text left over from it is not compared.
        EXPECT_EQ(VPersistency::WriteEntry(&link) ? std::optional(writer.GetText()) : std::nullopt, expected);
    }
}

TEST_F(PersistenceTest, EveryRefusedLineFailsTheWrite)
{
    // A default VLink takes ten lines: six of the head, three fields and the foot. Any smaller
    // allowance must make Write fail, whichever line is refused.
    for (size_t lines = 0; lines <= 10; ++lines)
    {
        VPersistencyWriter writer;
        writer.RefuseAfter(lines);
        EXPECT_EQ(VLink().Write(), lines == 10) << lines;
    }
    VPersistencyWriter writer;
    // The longest line that is accepted has 999 characters.
    EXPECT_TRUE(VPersistency::WriteLines(std::string(999, 'x')));
    EXPECT_FALSE(VPersistency::WriteLines(std::string(1000, 'x')));
}

TEST_F(PersistenceTest, NoStringIsTakenForStructure)
{
    // Names that are empty, have outer spaces or line breaks, look like escapes or equal the marks
    // of the format. Unescaped, they would end the object early or come back changed.
    for (const std::string name : {"", " x ", "End_Of_Object VLink", "X Begin_Of_Object", "Null_Object", "a\r\nb\r",
                                   "\\n", "C:\\new", gEndOfInterfaceSectionMark})
    {
        VLink link;
        link.mName = name;
        // The nested object follows the name, so a name that took up too many or too few lines
        // would also spoil mNext.
        link.mNext.reset(new VLink);
        std::ostringstream text;
        ASSERT_TRUE(link.WriteToStream(text));

        TPersistentPtr object = VPersistency::ReadFromString(text.str());
        const auto copy = TakeAs<VLink>(object);
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->mName, name);
        EXPECT_TRUE(copy->mNext);
        copy->Initialize();
        EXPECT_EQ(copy->mInitializations, 1);
    }
}

TEST_F(PersistenceTest, LinesEndWithTheirObject)
{
    VPersistencyReader reader("QzConfiguration 4.1.23\r\nS Begin_Of_Object\r\none \r\n\r\n" + kLink +
                              "two\nEnd_Of_Object S\nafter");
    ASSERT_TRUE(reader.ReadFileHeader());
    EXPECT_EQ(VPersistency::GetFileVersion(), CreateVersion(4, 1, 23));
    EXPECT_FALSE(VPersistency::HasForwardCompatibility());
    ASSERT_TRUE(VPersistency::ReadObjectHeader());
    // The nested VLink is passed over as a whole, the carriage returns are dropped, and the space
    // after "one" stays.
    EXPECT_EQ(VPersistency::ReadRemainingLines(), "one \n\ntwo\n");
    // The end mark of S stops line reading until ReadUntilEndOfObject has gone past it.
    EXPECT_FALSE(VPersistency::ReadLine());
    EXPECT_TRUE(VPersistency::ReadUntilEndOfObject());
    EXPECT_EQ(VPersistency::ReadRemainingLines(), "after\n");
}

TEST_F(PersistenceTest, WhatALaterReleaseAddedIsPassedOver)
{
    // Both blocks have a higher version than the classes, and extra lines after the known fields.
    // The first kLink belongs to the extra part of the outer object, which ends at kFoot. The
    // second kLink is an entry of its own and must still be readable.
    VPersistencyReader reader("VLink Begin_Of_Object\n3\nVShape Begin_Of_Object\n5\n7\nmore\nEnd_Of_Object VShape\n"
                              "3\nb\nNull_Object\nmore\n" +
                              kLink + kFoot + kLink);
    TPersistentPtr object = reader.ReadInitializedObject();
    const auto link = TakeAs<VLink>(object);
    ASSERT_TRUE(link);
    EXPECT_EQ(link->mChannel, 7);
    EXPECT_EQ(link->mName, "b");
    EXPECT_TRUE(reader.ReadInitializedObject());
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_TRUE(reader.GetFailures().empty());
    // Two blocks are newer than their classes, but there is a single output for them.
    EXPECT_EQ(TakeOutput().size(), 1u);
}

TEST_F(PersistenceTest, DamageIsReportedWithItsLine)
{
    std::string deep;
    for (int i = 0; i < 20000; ++i)
        deep += kHead + "1\na\n";

    const std::tuple<std::string, size_t, std::string> cases[] = {
        {"", 1, "an object is missing"},
        {"VOther Begin_Of_Object\n1\nEnd_Of_Object VOther\n", 1, "the class VOther is unknown"},
        {"VLink Begin_Of_Object\n" + kFoot, 2, "the version of VLink is missing"},
        {"VLink Begin_Of_Object\n2\n1\n" + kFoot, 3, "objectExists"},
        {kHead + "128\na\nNull_Object\n" + kFoot, 7, "ret == kTrue"},
        {kHead + "1x\na\nNull_Object\n" + kFoot, 7, "ret == kTrue"},
        {kHead + "1\n" + kFoot, 8, "ret == kTrue"},
        {kHead + "1\na\nNull_Object\n", 10, "the end of VLink is missing"},
        {deep, 64 * 8 + 1, "objects are nested too deeply"},
    };
    for (const auto& [text, line, what] : cases)
    {
        VPersistencyReader reader(text);
        reader.ReadInitializedObject();
        ASSERT_FALSE(reader.GetFailures().empty()) << what;
        EXPECT_EQ(reader.GetFailures()[0].mLine, line) << what;
        EXPECT_EQ(reader.GetFailures()[0].mWhat, what);
        // After a failure the reader counts as finished, even with text left over, so a loop that
        // runs until AtEnd stops.
        EXPECT_TRUE(reader.AtEnd());
    }
}
} // namespace
