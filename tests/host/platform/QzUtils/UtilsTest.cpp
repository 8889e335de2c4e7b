#include "QzUtils/Files.h"
#include "QzUtils/Ini.h"
#include "QzUtils/Numbers.h"
#include "QzUtils/Text.h"
#include "support/HostTest.h"

#include <cmath>
#include <filesystem>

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
