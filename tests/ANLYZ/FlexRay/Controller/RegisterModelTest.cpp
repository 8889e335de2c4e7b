/*
 * Exercises the register model itself: its names and order, its defaults, and the text forms in
 * which registers are stored and exchanged. A model keeps a current value and a default for each
 * register, and -1 means unset in both. Defaults are filled from the ini file and from database
 * strings, current values from user strings and saved blocks, and most tests check that one side
 * changes without the other. Models pick up the ini file when they are built, so a test has to
 * write its entries first.
 */
#include "ANLYZ/FlexRay/Controller/FlexRayERayControllers.h"
#include "QzFrameworks/Persistence/ChipMultibusConfig.h"
#include "QzFrameworks/Persistence/PersistencyReader.h"
#include "QzUtils/Ini.h"
#include "TestController.h"
#include "support/ModuleTest.h"

#include <gmock/gmock.h>

#include <sstream>

namespace
{
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class RegisterModelTest : public ModuleTest
{
protected:
    // The value is written as it stands, so one that contains line breaks can place further lines
    // in the section.
    static void SetRegisterIni(const char* name, const char* value)
    {
        VWritePrivateProfileStringA("FlexRay_CC", name, value,
                                    VIniFileUtil::Instance().GetIniFolder() / "FlexRay_CC.ini");
    }

    bool ReadFromFile(VFlexRayController& model, const std::string& text)
    {
        norvex_streams::vbasic_ifstream file(WriteTempFile("block.ccp", text));
        return model.SetObject(file);
    }

    // The reader is not handed to the model. It only has to be alive during SetObject, which takes
    // the text from it; the section object carries no text.
    static bool ReadFromConfiguration(VFlexRayController& model, const std::string& text)
    {
        VPersistencyReader reader(text);
        VChipMultibusConfig section;
        return model.SetObject(&section);
    }
};

TEST_F(RegisterModelTest, NewERayModelIsInNameOrderAndUnsetButForTheProtocolRegisters)
{
    const VFlexRayQv5xController model;
    ASSERT_EQ(model.GetRegisterCount(), 33u);
    Texts names(33);
    for (uint32_t index = 0; index < 33; ++index)
    {
        ASSERT_TRUE(model.GetRegNameByIndex(index, names[index]));
        // Only the two protocol registers have built-in contents, and they have them both as value
        // and as default.
        const int32_t expected = names[index] == "PRTC1" ? 0x092D0633 : names[index] == "PRTC2" ? 0x0F2D0A0E : -1;
        EXPECT_EQ(model.GetRegisterValueByIndex(index), expected) << names[index];
        EXPECT_EQ(model.GetDefaultRegisterByName(names[index]), expected) << names[index];
    }
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));

    // An index one past the end is refused and leaves the output string alone, so names[0] must
    // still hold the first name.
    EXPECT_FALSE(model.GetRegNameByIndex(33, names[0]));
    EXPECT_EQ(names[0], "BGSC");
    EXPECT_EQ(model.GetRegisterValueByIndex(33), -1);
}

TEST_F(RegisterModelTest, DefaultsComeFromTheIniFileAndCanBeBroughtBack)
{
    SetRegisterIni("GTUC1", "200000");
    // Numbers are read as decimal, so reading stops at the x and the default becomes 0, not 16.
    SetRegisterIni("GTUC2", "0x10");
    // Register names are case-sensitive here: GTUC3 does not find this entry and stays unset.
    SetRegisterIni("gtuc3", "5");
    // Puts a blank line, a comment, a good entry and a malformed line into the section. The first
    // two are skipped, so GTUC5 is found, but nothing after the malformed line is.
    SetRegisterIni("GTUC4", "4\n\n; a comment\nGTUC5=5\nno equals sign\nGTUC6=6");
    VFlexRayQv5xController model;
    EXPECT_EQ(model.GetDefaultRegisterByName("GTUC1"), 200000);
    EXPECT_EQ(model.GetRegisterValueByName("GTUC1"), -1);
    EXPECT_EQ(model.GetDefaultRegisterByName("GTUC2"), 0);
    EXPECT_EQ(model.GetDefaultRegisterByName("GTUC3"), -1);
    EXPECT_EQ(model.GetDefaultRegisterByName("GTUC5"), 5);
    EXPECT_EQ(model.GetDefaultRegisterByName("GTUC6"), -1) << "a malformed entry ends the section";

    // GTUC1 is in both sources, SUCC2 only in the string. After the refresh the ini file wins for
    // GTUC1, while SUCC2 keeps its 3.
    model.ImportDbString("FlexRay{VERSION{ERAY11}GTUC1{1}SUCC1{256}SUCC2{3}}");
    model.RefreshDefaults();
    EXPECT_EQ(model.GetDefaultRegisterByName("GTUC1"), 200000);
    EXPECT_EQ(model.GetDefaultRegisterByName("SUCC2"), 3);

    model.ResetDbParam();
    EXPECT_EQ(model.GetDefaultRegisterByName("SUCC2"), -1);
    EXPECT_EQ(model.GetDefaultRegisterByName("SUCC1"), 256) << "the database does not fill it";

    // Gives fixed registers their defaults even where no source supplied one, as for SILS. The
    // current value of SILS remains unset.
    model.SetByDBfileIgnoredRegistersToDefaults();
    EXPECT_EQ(model.GetDefaultRegisterByName("SUCC1"), 0x03000100);
    EXPECT_EQ(model.GetDefaultRegisterByName("SILS"), 0x03033FFF);
    EXPECT_EQ(model.GetRegisterValueByName("SILS"), -1);
}

TEST_F(RegisterModelTest, ConvertsConfigurationNamesToRegisterNames)
{
    // Covers an irregular name (ML), names that merely gain an R (MSF) and names that pass through
    // unchanged (FSIZR).
    const VFlexRayDefaultController model;
    for (const auto& [from, to] : {std::pair{"ML", "NMLR"},
                                   {"SSN", "NSSR"},
                                   {"NITCR", "NITR"},
                                   {"TICR0L", "TICR0L"},
                                   {"MSF", "MSFR"},
                                   {"FSIZR", "FSIZR"}})
        EXPECT_EQ(model.ConvertConfNameToRegName(from), to);
    // Only one of the two leading underscores is removed.
    EXPECT_EQ(model.ConvertHwDlgNameToConfName("__X"), "_X");
}

TEST_F(RegisterModelTest, StringsFixOrHideTheRegistersThatTheUserCannotSet)
{
    // FAFCHR holds 1 but is printed as 3, or left out when the second flag is true. With the first
    // flag true, an unset register is printed as the unsigned 4294967295 instead of -1.
    const VTestController model{{"CSMR", -1}, {"FAFCHR", 1}};
    EXPECT_EQ(model.GetFrUserCCParameterString(false, false), "FlexRay{VERSION{MotV8}CSMR{-1}FAFCHR{3}}");
    EXPECT_EQ(model.GetFrUserCCParameterString(true, true), "FlexRay{{MotV8}CSMR{4294967295}}");
    EXPECT_EQ(model.GetFrDefaultCCParameterString(false, false), "FlexRay{VERSION{MotV8}CSMR{0}FAFCHR{3}}");
    EXPECT_EQ(model.GetFrDefaultCCParameterString(false, true), "FlexRay{{MotV8}CSMR{-1}}");
    EXPECT_EQ(model.GetFrHintString(false), "FlexRay{VERSION{ }CSMR{ }FAFCHR{ }}");
    EXPECT_EQ(model.CreateHWDescriptionString(true), "FlexRay{{VERSION,-,Protocol Version}CSMR{CSMR,-,Some text}}");

    // For E-Ray the second flag works the other way round and shows more: BGSC appears, and USR1
    // appears with a tilde in front.
    const VFlexRayQv5xController eray;
    EXPECT_THAT(eray.GetFrUserCCParameterString(false, false), StartsWith("FlexRay{VERSION{ERAY11}GTUC1{-1}"));
    EXPECT_THAT(eray.GetFrUserCCParameterString(false, false), Not(HasSubstr("USR1")));
    EXPECT_THAT(eray.GetFrUserCCParameterString(false, true), StartsWith("FlexRay{_VERSION{ERAY11}BGSC{-1}GTUC1{-1}"));
    EXPECT_THAT(eray.GetFrUserCCParameterString(false, true), testing::EndsWith("SUCC3{-1}~USR1{-1}}"));
}

TEST_F(RegisterModelTest, ReadsStringsInPairs)
{
    VFlexRayQv5xController model;
    // Holds one of each oddity: a tilde before the name, a blank before and a letter after the
    // number, a number beyond the signed range, an unknown name, a value that is no number, and a
    // last name without a value, which is ignored.
    const char* text = "FlexRay{_VERSION{ERAY11}~USR1{ 12x}PRTC1{4294967294}NONE{1}MHDC{abc}_{1}GTUC1";
    model.ImportUserString(text);
    EXPECT_EQ(model.GetRegisterValueByName("USR1"), 12);
    // In a user string 4294967294 wraps to 4294967294 - 2^32 = -2, while the same text read into
    // the defaults below stops at the largest signed value.
    EXPECT_EQ(model.GetRegisterValueByName("PRTC1"), -2);
    EXPECT_EQ(model.GetRegisterValueByName("MHDC"), 0);
    EXPECT_EQ(model.GetRegisterValueByName("GTUC1"), -1);

    EXPECT_TRUE(model.SetObject(1, text));
    EXPECT_TRUE(model.SetObject(0, nullptr));
    EXPECT_EQ(model.GetDefaultRegisterByName("PRTC1"), 2147483647);
    EXPECT_EQ(model.GetRegisterValueByName("PRTC1"), -2);

    VTestController motorola{{"CSMR"}};
    // CSM is the configuration name, which has to be converted before the register CSMR can be
    // found.
    motorola.ImportDbString("FlexRay{VERSION{MotV8}CSM{20}}");
    EXPECT_EQ(GetRegisterFromController(motorola, true, "CSMR"), 20);
    EXPECT_EQ(GetRegisterFromController(motorola, false, "CSMR"), -1);
}

TEST_F(RegisterModelTest, WritesTheBlock)
{
    VTestController model{{"CSMR", 20, true}};
    model.AddRegister(7, 16, "BDR", "", "SETPARAM", "a;b", false);
    // A record holds the name, address, value, default, database flag and the length of the
    // description before its text. The length 9 belongs to "Some text"; the empty description of
    // BDR has length 0 and leaves two blanks in a row.
    const std::string records =
        "1 CSMR 2 - 20 -1 1 9 Some text WRITE16 \n1 BDR 16 a;b -1 7 0 0  SETPARAM \nVFrContrEnd";

    std::ostringstream current;
    current << model;
    EXPECT_EQ(current.str(), "VFrContr 1 2 1\n" + records);
    std::ostringstream old;
    model.WriteObject51(old);
    EXPECT_EQ(old.str(), "VFrContr 1 2\n" + records);
}

TEST_F(RegisterModelTest, BlockBringsBackTheValuesButNotTheDefaults)
{
    VFlexRayQv5xController source;
    source.SetUseDefaultSettings(false);
    source.SetRegisterByName("PRTC1", 5);
    // This default is saved with the block but must not come back: the readers keep their built-in
    // one.
    source.SetDefaultRegisterByName("PRTC1", 9);
    source.SetRegisterByName("USR1", 64);
    std::ostringstream text;
    text << source << '\n';

    VFlexRayQv5xController fromFile;
    VFlexRayQv5xController fromConfiguration;
    // Two blank lines ahead of the block are skipped; the three tried further down make the read
    // fail.
    ASSERT_TRUE(ReadFromFile(fromFile, "\n\r\n" + text.str()));
    ASSERT_TRUE(ReadFromConfiguration(fromConfiguration, text.str()));
    for (const VFlexRayController* model : {&fromFile, &fromConfiguration})
    {
        EXPECT_FALSE(model->UseDefaultSettings());
        EXPECT_EQ(model->GetFrUserCCParameterString(false, true), source.GetFrUserCCParameterString(false, true));
        EXPECT_EQ(model->GetDefaultRegisterByName("PRTC1"), 0x092D0633);
    }
    EXPECT_FALSE(ReadFromFile(fromFile, "\n\n\n" + text.str()));

    // Keeps the text available, so that the null section is the only thing wrong. The call then
    // raises one assertion but still succeeds.
    VPersistencyReader reader(text.str());
    EXPECT_TRUE(fromConfiguration.SetObject(nullptr));
    EXPECT_EQ(TakeAssertions(), Texts{"ptr"});
}

TEST_F(RegisterModelTest, DamagedBlocksAreReadSafely)
{
    const std::string gtuc2 = "1 GTUC2 164 - 6 -1 1 1 x WRITE32 \n";
    // A false result does not undo anything: records read before the damage keep their values, as
    // the first two cases show with 6. A negative count reads no record and still succeeds, a
    // record of a single 0 is an empty place that counts, and descriptions of length 0 and 600
    // must not shift the record that follows.
    const struct
    {
        std::string mText;
        bool mbResult;
        int32_t mGtuc2;
    } cases[] = {
        {"VFrContr 1 2000000000 1\n" + gtuc2, false, 6},
        {"VFrContr 1 1 1\n" + gtuc2, false, 6},
        {"VFrContr 1 -1 1\n" + gtuc2 + "VFrContrEnd\n", true, -1},
        {"VFrContr 1 2 1\n0\n" + gtuc2 + "VFrContrEnd\n", true, 6},
        {"VFrContr 1 2 1\n1 GTUC1 160 - 5 -1 1 0  WRITE32 \n" + gtuc2 + "VFrContrEnd\n", true, 6},
        {"VFrContr 1 2 1\n1 GTUC1 160 - 5 -1 1 600 " + std::string(600, 'x') + " WRITE32 \n" + gtuc2 + "VFrContrEnd\n",
         true, 6},
        {"", false, -1},
    };
    for (const auto& [text, result, value] : cases)
    {
        VFlexRayQv5xController fromFile;
        VFlexRayQv5xController fromConfiguration;
        EXPECT_EQ(ReadFromFile(fromFile, text), result) << text;
        EXPECT_EQ(ReadFromConfiguration(fromConfiguration, text), result) << text;
        EXPECT_EQ(fromFile.GetRegisterValueByName("GTUC2"), value) << text;
        EXPECT_EQ(fromConfiguration.GetRegisterValueByName("GTUC2"), value) << text;
    }
}

} // namespace
