/*
 * Tests how controller registers are written to a CHI script and read back from one. The file name
 * comes from a dialog that the scripted user answers, so Choose has to run before an import or
 * export that should succeed. An import returns the controller's parameter string on success, an
 * explanation when the script belongs to another controller, and an empty string when there is no
 * file to read. Message boxes and beeps are recorded in the scripted user for the tests to
 * inspect.
 */
#include "ANLYZ/FlexRay/Controller/FlexRayERayControllers.h"
#include "TestController.h"
#include "Windows/FileDialog.h"
#include "support/ModuleTest.h"
#include "support/ScriptedUser.h"

#include <gmock/gmock.h>

namespace
{
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class ChiScriptTest : public ModuleTest
{
protected:
    // Makes the scripted user enter this file name and press OK. The name is captured by value
    // because the callback runs later, when the argument may be gone.
    void Choose(const std::string& file)
    {
        mUser.mOnDialog = [file](CDialog& dialog)
        {
            dialog.GetDlgItem(CFileDialog::kFileNameControl).mText = file;
            return IDOK;
        };
    }

    std::string Import(VFlexRayController& model, const std::string& script)
    {
        Choose(WriteTempFile("in.chi", script));
        return model.ImportCHI();
    }

    VScriptedUser mUser;
};

TEST_F(ChiScriptTest, WritesEachKindOfStatementInAddressOrder)
{
    // The registers are added out of address order, and the script must list them as 0x002, 0x010,
    // 0x028. The export sorts only for the output: afterwards index 0 is ABC again. The value -1
    // is written as FFFF in a 16 bit statement, and 33 as 0x21.
    VTestController model{{"CSMR", -1}};
    model.AddRegister(0, 0x28, "ABC", "Wide", "WRITE32", "MT", false);
    model.AddRegister(0, 0x10, "gdNIT", "Idle", "SETPARAM", "MT", false);
    model.SetRegisterByName("ABC", 0x8000);
    model.SetRegisterByName("gdNIT", 33);
    // The name has no extension; the export adds .chi.
    Choose(TempFile("out"));
    ASSERT_TRUE(model.ExportCHI());

    const std::string text = ReadFile(TempFile("out.chi"));
    EXPECT_THAT(text, HasSubstr("// CHI File\r\n"));
    EXPECT_THAT(text, HasSubstr("// Filename:    out.chi\r\n"));
    EXPECT_THAT(text,
                EndsWith("--- */\r\n\r\n/* --- CHI Version --- */\r\nCOMMENT32(0x00000003, 0x6000);\r\n\r\n"
                         "/* --- MVR --- */\r\nCHECKMVR(0x8c00);\r\n\r\n/* --- General Control --- */\r\n\r\n"
                         "WRITE16(0xFFFF, 0x002); /* CSMR    = -1 - (Some text) */\r\n"
                         "SETPARAM(0x00000021, 0x0010); /* gdNIT                             = 33 MT (Idle) */\r\n"
                         "WRITE32(0x00008000, 0x0028); /* ABC    = 32768 MT (Wide) */\r\n"
                         "\r\n/* --- EOF --- */\r\n\r\n"));
    EXPECT_EQ(model.GetRegisterValueByIndex(0), 0x8000) << "back in name order";
}

TEST_F(ChiScriptTest, ERayScriptLoadsAgainButForTheKeySlotBits)
{
    VFlexRayQv5xController source;
    source.ImportUserString("{SUCC1{3840}PRTC1{2234324378}GTUC1{200000}USR1{8}}");
    ASSERT_TRUE(source.WriteCHI(TempFile("eray.chi")));
    const std::string text = ReadFile(TempFile("eray.chi"));
    EXPECT_THAT(text, HasSubstr("*/\r\n\r\nSET_CONFIGMODE();\r\n\r\n/* --- CONTROLLER TYPE --- */\r\n"
                                "CHECK_CTRL_TYPE(0x1001); /* Bosch IP */\r\n\r\n/* --- General Control --- */\r\n\r\n"
                                "WRITE32(0xFFFFFFFF, 0x0028); /* EILS   = -1 - (Error Interrupt Line Select) */\r\n"));
    EXPECT_THAT(text,
                EndsWith("(FIFO Rejection Filter Mask) */\r\n\r\nCONFIG_COMPLETE();\r\n\r\n/* --- EOF --- */\r\n\r\n"));

    // The text has been read already, so the source can now be turned into what the loaded model
    // should hold. SUCC1 goes from 3840 (0xF00) to 3072 (0xC00), as the bits 0x300 do not come
    // back, and USR1 is 127 after loading instead of 8.
    VFlexRayQv5xController loaded;
    source.ImportUserString("{SUCC1{3072}USR1{127}}");
    EXPECT_EQ(Import(loaded, text), source.GetFrUserCCParameterString(false, true));
    EXPECT_TRUE(mUser.mBoxes.empty());
}

TEST_F(ChiScriptTest, FailuresAreReportedAndChangeNothing)
{
    VFlexRayQv5xController model;
    model.SetRegisterByName("SUCC1", 0xF00);
    const std::string before = model.GetFrUserCCParameterString(false, true);

    // Nobody has chosen a file yet, so both calls end without one.
    EXPECT_FALSE(model.ExportCHI());
    EXPECT_EQ(model.ImportCHI(), "");
    EXPECT_FALSE(model.WriteCHI(TempFile("missing/out.chi")));
    // This device opens normally and fails on writing, so the error must be noticed after the file
    // is open.
    EXPECT_FALSE(model.WriteCHI("/dev/full"));
    EXPECT_TRUE(model.WriteCHI(""));
    Choose(TempFile("missing.chi"));
    EXPECT_EQ(model.ImportCHI(), "");
    EXPECT_EQ(model.GetFrUserCCParameterString(false, true), before);
}

TEST_F(ChiScriptTest, TakesOnlyCompleteStatements)
{
    // Case, a missing semicolon and a missing 0x do not matter, and numbers are hex either way, so
    // 1234 gives 0x1234. A blank before the statement does matter. In the xyz case the 7 of the
    // statement before it must not be reused for GTUC1. A statement that is not taken does not
    // fail the import, which still returns the parameter string.
    const std::pair<std::string, int32_t> cases[] = {
        {"write32(0x1, 0xA0);", 1},
        {"WRITE16(1234, A0)", 0x1234},
        {"SETPARAM(0X1234, 0XA0);", 0x1234},
        {"/*" + std::string(2000, '-') + "*/\r\nWRITE32(0x2, 0xA0);", 2},
        {" WRITE32(0x1, 0xA0);", -1},
        {"WRITE32(0x7, 0xA4);\nWRITE32(xyz, 0xA0);", -1},
        {"WRITE32(0xA0);", -1},
        {"WRITE32(0x1, 0xA1);", -1},
    };
    for (const auto& [script, value] : cases)
    {
        VFlexRayQv5xController model;
        EXPECT_THAT(Import(model, script), StartsWith("FlexRay{"));
        EXPECT_EQ(model.GetRegisterValueByName("GTUC1"), value) << script;
    }
}

TEST_F(ChiScriptTest, RefusesAScriptForAnotherController)
{
    VFlexRayQv5xController model;
    // The write comes before the failing check, yet GTUC1 must stay -1, so nothing is applied
    // until the whole script is accepted. 0x1011 is one above the range.
    EXPECT_THAT(Import(model, "WRITE32(0x1, 0xA0);\nCHECK_CTRL_TYPE(0x1011);"),
                HasSubstr("0x1001 to 0x1010, found 0x1011"));
    EXPECT_EQ(model.GetRegisterValueByName("GTUC1"), -1);

    VFlexRayDefaultController motorola;
    EXPECT_EQ(Import(motorola, "CHECKMVR(0x9000);"), "FlexRay{{MotV8}}");
    EXPECT_THAT(Import(motorola, "CHECKMVR(0x8bff);"), Not(StartsWith("FlexRay{")));
    // Refusals come back as the returned text and open no box.
    EXPECT_TRUE(mUser.mBoxes.empty());
}

TEST_F(ChiScriptTest, TellsOfDriverRegistersThatItDoesNotTake)
{
    const std::string script = "WRITE32(0x5, 0x28);\nWRITE32(0x00400000, 0x300);\nWRITE32(0x6, 0xA0);";
    VFlexRayQv5xController current;
    // EILS differs from the script's value, which shows that the import keeps the model's own 9.
    // The statement after the two skipped ones is still taken.
    current.SetDefaultRegisterByName("EILS", 9);
    Import(current, script);
    EXPECT_EQ(current.GetRegisterValueByName("EILS"), 9);
    EXPECT_EQ(current.GetRegisterValueByName("MRC"), -1);
    EXPECT_EQ(current.GetRegisterValueByName("GTUC1"), 6);

    VFlexRayFCBIPController older;
    Import(older, script);
    EXPECT_EQ(older.GetRegisterValueByName("T1C"), 0x00020000);

    // One box and one beep for each import, however many registers it names.
    ASSERT_EQ(mUser.mBoxes.size(), 2u);
    EXPECT_THAT(mUser.mBoxes[0].mText, HasSubstr("for EILS, MRC and"));
    EXPECT_THAT(mUser.mBoxes[1].mText, HasSubstr("for EILS and"));
    EXPECT_EQ(mUser.mBoxes[0].mStyle, 0x2030u);
    EXPECT_EQ(mUser.mBeeps.size(), 2u);
}

TEST_F(ChiScriptTest, AsksBeforeItTakesAProtectedRegister)
{
    struct VAskingController : VTestController
    {
        VChiReadClass ShouldRegisterBeIgnoredFromCHIRead(const std::string&) const override { return kChiAskUser; }
    };
    // The answers mean the opposite of what one may expect: Yes ignores the script's value and
    // keeps 1, while No takes the 2.
    for (const auto& [answer, value] : {std::pair{IDYES, 1}, {IDNO, 2}})
    {
        VAskingController model;
        model.Add({"CSMR", 1});
        mUser.mBoxAnswer = answer;
        Import(model, "WRITE16(0x2, 0x002);");
        EXPECT_EQ(model.GetRegisterValueByName("CSMR"), value);
        EXPECT_EQ(mUser.mBoxes.back().mStyle, 0x2024u);
    }
}

} // namespace
