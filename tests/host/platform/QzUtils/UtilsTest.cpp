#include "QzUtils/Assert.h"
#include "QzUtils/Files.h"
#include "QzUtils/Format.h"
#include "QzUtils/Ini.h"
#include "QzUtils/Numbers.h"
#include "QzUtils/Text.h"
#include "support/HostTest.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstring>
#include <deque>
#include <filesystem>
#include <iostream>

using UtilsTest = HostTest;

TEST_F(UtilsTest, IniKeysIgnoreCaseAndAreWrittenInPlace)
{
    EXPECT_EQ(VGetPrivateProfileIntA("FLEXRAY", "hwtype", gRelamoIniPath), 5);
    EXPECT_EQ(VGetPrivateProfileIntA("FlexRay", "Missing", gRelamoIniPath), 0);
    EXPECT_EQ(VGetPrivateProfileIntWithExplicitDefaultValueA("FlexRay", "Missing", 1500, gRelamoIniPath), 1500);

    const NPathUtils::VPath file = "other.ini";
    EXPECT_FALSE(IniFileExists(file));
    VWritePrivateProfileStringA("One", "a", "1", file);
    VWritePrivateProfileStringA("Two", "a", "0x20", file);
    VWritePrivateProfileStringA("one", "b", "4294967295", file);
    VWritePrivateProfileStringA("ONE", "A", "-7", file);
    EXPECT_EQ(VGetPrivateProfileSectionW("One", 100, file), (Texts{"A=-7", "b=4294967295"}));
    EXPECT_EQ(VGetPrivateProfileSectionW("One", 10, file), (Texts{"A=-7", "b=4"}));
    EXPECT_EQ(VGetPrivateProfileIntA("One", "b", file), -1);
    EXPECT_EQ(VGetPrivateProfileIntA("Two", "a", file), 32);
}

TEST_F(UtilsTest, AFileIsReplacedOnlyByACompleteOne)
{
    const std::string file = WriteTempFile("data", "old");
    EXPECT_TRUE(VFileReplacement(file).Write("half"));
    EXPECT_EQ(ReadFile(file), "old");
    EXPECT_TRUE(ReplaceFile(file, "new"));
    EXPECT_EQ(ReadFile(file), "new");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(TempFile("")), {}), 1);

    EXPECT_FALSE(ReplaceFile("/dev/full", "x"));
    EXPECT_EQ(errno, ENOSPC);
    EXPECT_FALSE(ReadWholeFile(TempFile("")));

    EXPECT_EQ(ReadWholeFile(file, 3), "new");
    EXPECT_FALSE(ReadWholeFile(file, 2));
    EXPECT_EQ(errno, EFBIG);
    EXPECT_FALSE(ReadWholeFile("/dev/zero", 1 << 20));
    EXPECT_EQ(errno, EFBIG);
}

TEST_F(UtilsTest, HeldAssertionsAreCountedAndGiveTheHandlerBack)
{
    {
        const VHeldAssertions held("program: ");
        for (const int value : {1, 2, 1, 1})
            QZ_ASSERT(false, value == 1 ? "one" : "two");
        EXPECT_THAT(held.GetLines(), testing::MatchesRegex("program: Assertion failed: one, file UtilsTest.cpp, line "
                                                           "[0-9]+ \\(3 times\\)\n"
                                                           "program: Assertion failed: two, file UtilsTest.cpp, line "
                                                           "[0-9]+\n"));
    }
    QZ_ASSERT(false, "after");
    EXPECT_EQ(TakeAssertions(), Texts{"after"});

    // Once written at the end, a signal that comes before the end does not write them again.
    const auto writeAndInterrupt = []
    {
        VHeldAssertions held("program: ");
        QZ_ASSERT(false, "held");
        held.WriteLines(std::cerr);
        std::raise(SIGTERM);
    };
    EXPECT_EXIT(writeAndInterrupt(), testing::KilledBySignal(SIGTERM),
                testing::MatchesRegex("program: Assertion failed: held, file UtilsTest.cpp, line [0-9]+\n"));
}

TEST_F(UtilsTest, ASignalThatEndsTheProgramRemovesEveryNewVersionAndWritesTheHeldReports)
{
    const std::string file = WriteTempFile("data", "old");
    for (const int number : {SIGHUP, SIGINT, SIGTERM, SIGPIPE, SIGALRM, SIGUSR1, SIGXCPU, SIGXFSZ})
    {
        // What the tests were started to ignore, as under nohup, stays ignored.
        struct sigaction current = {};
        if (sigaction(number, nullptr, &current) == 0 && current.sa_handler == SIG_IGN)
            continue;
        const auto interrupt = [&]
        {
            const VHeldAssertions held("program: ");
            for (int count = 0; count < 2; ++count)
                QZ_ASSERT(false, "held");
            VFileReplacement replacement(file);
            replacement.Write("new");
            // More than a fixed table of names would hold.
            std::deque<VFileReplacement> others;
            for (int count = 0; count < 40; ++count)
                others.emplace_back(TempFile("new" + std::to_string(count)));
            std::raise(number);
        };
        EXPECT_EXIT(interrupt(), testing::KilledBySignal(number),
                    testing::MatchesRegex("program: Assertion failed: held, file UtilsTest.cpp, line [0-9]+ "
                                          "\\(2 times\\)\n"))
            << strsignal(number);
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(TempFile("")), {}), 1);
    EXPECT_EQ(ReadFile(file), "old");
}

TEST_F(UtilsTest, ASignalThatTheProgramHandlesOrIgnoresItselfStaysSo)
{
    // In a process of its own, which has made no new version yet: the signals are caught when the first one is made.
    // The process removes its folder itself, as its end skips the fixture's.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (void (*const disposition)(int) : {+[](int) {}, SIG_IGN})
    {
        const auto outlive = [&]
        {
            std::signal(SIGUSR2, disposition);
            {
                VFileReplacement replacement(TempFile("data"));
                std::raise(SIGUSR2);
            }
            std::filesystem::remove_all(TempFile(""));
            std::_Exit(3);
        };
        EXPECT_EXIT(outlive(), testing::ExitedWithCode(3), "") << (disposition == SIG_IGN ? "ignored" : "handled");
    }
}

TEST_F(UtilsTest, ANewVersionLeavesAFileThatHasItsTemporaryNameAlone)
{
    const std::string file = WriteTempFile("data", "old");
    const VFileReplacement first(file);
    const auto isTemporary = [](const std::filesystem::directory_entry& entry)
    { return entry.path().extension() == ".tmp"; };
    const std::filesystem::directory_iterator folder(TempFile(""));
    const auto temporary = std::find_if(begin(folder), end(folder), isTemporary);
    ASSERT_NE(temporary, end(folder));
    // ".<process>.<count>.tmp": the next counts are taken by files of the user.
    const std::string name = temporary->path().stem().string();
    const std::string stem = name.substr(0, name.rfind('.') + 1);
    const unsigned count = std::stoul(name.substr(stem.size()));
    Texts taken;
    for (unsigned next = count + 1; next <= count + 3; ++next)
        taken.push_back(WriteTempFile(stem + std::to_string(next) + ".tmp", "mine"));

    EXPECT_TRUE(ReplaceFile(file, "new"));
    EXPECT_EQ(ReadFile(file), "new");
    for (const std::string& other : taken)
        EXPECT_EQ(ReadFile(other), "mine") << other;
}

TEST_F(UtilsTest, AReplacedFileKeepsItsPermissionsAndANewOneHasTheUsualOnes)
{
    namespace fs = std::filesystem;
    struct TCase
    {
        std::optional<fs::perms> mOld;
        mode_t mMask;
        fs::perms mNew;
    };
    constexpr fs::perms kOwner = fs::perms::owner_read | fs::perms::owner_write;
    // A new file has 0666 without what the mask takes away. The old file's rights stay, also those that the mask
    // would take away.
    const TCase kCases[] = {
        {kOwner, 022, kOwner},
        {kOwner | fs::perms::group_read, 022, kOwner | fs::perms::group_read},
        {kOwner | fs::perms::group_read | fs::perms::others_read, 077,
         kOwner | fs::perms::group_read | fs::perms::others_read},
        {std::nullopt, 022, kOwner | fs::perms::group_read | fs::perms::others_read},
        {std::nullopt, 027, kOwner | fs::perms::group_read},
    };
    const auto temporaryRights = [&]
    {
        for (const fs::directory_entry& entry : fs::directory_iterator(TempFile("")))
        {
            if (entry.path().extension() == ".tmp")
                return entry.status().permissions();
        }
        return fs::perms::unknown;
    };
    int count = 0;
    for (const auto& [old, mask, rights] : kCases)
    {
        const std::string file = TempFile("data" + std::to_string(++count));
        if (old)
        {
            WriteTempFile("data" + std::to_string(count), "old");
            fs::permissions(file, *old);
        }
        const mode_t usual = umask(mask);
        {
            VFileReplacement replacement(file);
            // Before the first byte, so that nobody else can open it and read on.
            EXPECT_EQ(temporaryRights(), rights) << count;
            EXPECT_TRUE(replacement.Write("new") && replacement.Commit()) << count;
        }
        umask(usual);
        EXPECT_EQ(ReadFile(file), "new") << count;
        EXPECT_EQ(fs::status(file).permissions(), rights) << count;
    }
}

TEST_F(UtilsTest, AReplacedFileKeepsItsGroup)
{
    // A group that the writer is not in, or the group's rights would go to the writer's own group.
    constexpr gid_t kOtherGroup = 65534;
    const std::string file = WriteTempFile("data", "old");
    if (getegid() == kOtherGroup || chown(file.c_str(), static_cast<uid_t>(-1), kOtherGroup) != 0)
        GTEST_SKIP() << "the file cannot be given another group";
    chmod(file.c_str(), 0640);
    EXPECT_TRUE(ReplaceFile(file, "new"));
    struct stat status = {};
    ASSERT_EQ(stat(file.c_str(), &status), 0);
    EXPECT_EQ(status.st_gid, kOtherGroup);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
}

TEST_F(UtilsTest, DoublesBecomeIntegersWithoutUndefinedBehaviour)
{
    EXPECT_EQ(DoubleToInteger<uint16_t>(-8.9), 65528);
    EXPECT_EQ(DoubleToInteger<uint8_t>(257.5), 1);
    for (const double value : {std::nan(""), HUGE_VAL, 1e300, -1e300, 0x1p63})
        EXPECT_EQ(DoubleToInteger<uint32_t>(value), 0u) << value;
}

TEST_F(UtilsTest, TextsAreCutToTheirFieldAndConvertedForTheTerminal)
{
    char field[4];
    EXPECT_EQ(CopyText(field, "abcdef"), 3u);
    EXPECT_STREQ(field, "abc");
    EXPECT_EQ(ToUtf8("\xB5s \x80"), "\xC2\xB5s \xE2\x82\xAC");
}

TEST_F(UtilsTest, TextsOfOtherThanAsciiAreConvertedWhereverTheyStand)
{
    // The bytes that Windows-1252 leaves undefined become the replacement character.
    EXPECT_EQ(ToUtf8("0123456789\x80"
                     "abcdefgh\xFF"),
              "0123456789\xE2\x82\xAC"
              "abcdefgh\xC3\xBF");
    EXPECT_EQ(ToUtf8("\x81\x9F"), "\xEF\xBF\xBD\xC5\xB8");
    std::string text = "a";
    AppendUtf8(text, "\xE4");
    EXPECT_EQ(text, "a\xC3\xA4");
}

TEST_F(UtilsTest, CellsArePaddedByTheirBytesAsWindows1252Text)
{
    // Each byte is one character on the screen, whether or not a run of them would also read as UTF-8.
    struct TCase
    {
        std::string_view mCell;
        int mWidth;
        std::string_view mPadded;
    };
    const TCase cases[] = {
        {"", 3, "   "},
        {"abc", 0, "abc"},
        {"abc", 6, "   abc"},
        {"abc", -6, "abc   "},
        {"longer than the width", 6, "longer than the width"},
        {"longer than the width", -6, "longer than the width"},
        // "µs", and B5 is no UTF-8.
        {"\xB5s", 6, "    \xB5s"},
        {"\xB5s", -6, "\xB5s    "},
        // "Ã©", whose bytes are "é" in UTF-8.
        {"\xC3\xA9", 6, "    \xC3\xA9"},
        {"\xC3\xA9", -6, "\xC3\xA9    "},
        // "xâ€“", whose last three bytes are "–" in UTF-8.
        {"x\xE2\x80\x93", -6, "x\xE2\x80\x93  "},
        // "ä¸€", whose bytes are one character of double width in UTF-8.
        {"\xE4\xB8\x80", -4, "\xE4\xB8\x80 "},
        // Eight characters, which are four in UTF-8.
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", -6, "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"},
    };
    for (const TCase& c : cases)
    {
        std::string text = "|";
        AppendPadded(text, c.mCell, c.mWidth) += '|';
        EXPECT_EQ(text, "|" + std::string(c.mPadded) + "|") << c.mCell << " " << c.mWidth;

        // As the trace window pads a cell that it has written in place.
        text = "|";
        text += c.mCell;
        PadFrom(text, 1, c.mWidth);
        EXPECT_EQ(text, "|" + std::string(c.mPadded)) << c.mCell << " " << c.mWidth;
    }
}

TEST_F(UtilsTest, BytesAreShownInHexadecimalWithBlanksBetween)
{
    std::string text = "Data:";
    AppendHexBytes(text, {});
    EXPECT_EQ(text, "Data:");
    const uint8_t bytes[] = {0x00, 0x7F, 0xAB, 0xFF, 0x09};
    AppendHexBytes(text, bytes);
    EXPECT_EQ(text, "Data:00 7F AB FF 09");
}
