/*
 * Writes protocol parameter sets to FPI files, reads FPI text into them and checks values, status,
 * error text and calculator calls. Export and Import go through temporary files, and VRecordingSet
 * replaces the calculator's methods with notes in one string. A file consists of statements such
 * as SETPARAM(value, id) for scaled integers and SETDPAR1(value, id) for decimals, next to COMMAND
 * and CHECKMVR. mError lives as long as the fixture object, so text left by one import is visible
 * to later checks in the same test.
 */
#include "ANLYZ/FlexRay/ProtocolParameters/ParameterFileFPI.h"
#include "QzUtils/Ini.h"
#include "Windows/FileDialog.h"
#include "support/ModuleTest.h"
#include "support/ScriptedUser.h"

namespace
{
using enum ParamId;

/// Notes what a file asks of the calculator.
class VRecordingSet : public VFlexRayParameterFileFPI
{
public:
    void SetCheckForValidParametersDuringCalculation(bool on) override { Note("check", on); }
    void SetCalcParametersAlthoughAlreadySet(bool on) override { Note("recalc", on); }
    void SetCalcProposalValues(bool on) override { Note("propose", on); }
    void SetCalcMode(TDMACalcMode mode) override { Note("calcMode", mode); }
    void SetSpecMode(TDMASpecMode mode) override { Note("specMode", mode); }
    void Calc(bool set) override { Note("calc", set); }
    void Init(bool set, FlexRayControllerType type, TDMACalcMode, TDMASpecMode, VNsFlexRay::VFrHwType) override
    {
        Note(set ? "initDatabase" : "initManual", type);
    }

    std::string mCalls;

private:
    // Adds the name, the value as a number and a blank, so calc with false is noted as calc0.
    void Note(const char* name, int value) { mCalls += name + std::to_string(value) + " "; }
};

class FpiFileTest : public ModuleTest
{
protected:
    std::string Export(const VFlexRayParameterFileFPI& set)
    {
        EXPECT_TRUE(set.WriteFPI(TempFile("out.fpi")));
        return ReadFile(TempFile("out.fpi"));
    }

    bool Import(VFlexRayParameterFileFPI& set, const std::string& text)
    {
        return set.ReadFPI(WriteTempFile("in.fpi", text), mError);
    }

    static bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

    std::string mError;
};

TEST_F(FpiFileTest, TheExportWritesHeaderStatementsAndTrailer)
{
    VFlexRayParameterFileFPI set;
    // Written twice: 10 becomes 10000 kBit/s, 0x2710, in the integer statement and 10.0 in the
    // decimal one. In the same way 0.025 turns into 25000 ps, 0x61A8, and physical layer 2 is
    // stored as 1.
    set.SetValue(kManualSet, Baudrate, 10);
    set.SetValue(kManualSet, pdMicrotick, 0.025);
    set.SetValue(kManualSet, PhysicalLayer, 2);
    const std::string text = Export(set);

    for (const char* part : {
             "-\r\n//\r\n// FPI File\r\n//\r\n",
             "// Filename:    out.fpi\r\n// Date:        ",
             "- */\r\n\r\n/* --- FPI Version --- */\r\nCOMMENT32(0x00000003, 0x6000);\r\n\r\n/* --- MVR --- */\r\n"
             "CHECKMVR(0x1);\r\n\r\n/* --- General Control --- */\r\n\r\n"
             "SETPARAM(0x00002710, 0x000F); /* Baudrate                          = 10000 kBit/s (2.5, 5.0, 10.0) */\r\n"
             "SETDPAR1(10.0000000, 0x000F); /* Baudrate                          = 10.000000 MHz (2.5, 5.0, 10.0) "
             "*/\r\n",
             "SETPARAM(0xFFFFFFFF, 0x001F); /* gNumberOfStaticSlots              = -1 # (Number of static slots in ",
             "SETPARAM(0x000061A8, 0x0012); /* pdMicrotick                       = 25000 ps (",
             "SETDPAR1(0.02500000, 0x0012); /* pdMicrotick                       = 0.025000 \xB5s (",
             "SETPARAM(0x00000001, 0x003D); /* PhysicalLayer                     = 1 - (0 (RS485_0); 1 (Electrical ",
             "SETDPAR1(-1.0000000, 0x004D);",
             "SETPARAM(0xFFFFFFFF, 0x00CB);",
             "= -1 ppm (",
         })
        EXPECT_TRUE(Has(text, part)) << part;
    // Parameter 0x4D has a decimal statement only; 0xFFFFFFFF, that is -1, marks values that were
    // not set.
    EXPECT_FALSE(Has(text, "SETPARAM(0xFFFFFFFF, 0x004D)"));
    EXPECT_TRUE(text.ends_with(") */\r\n\r\n/* --- EOF --- */\r\n\r\n"));
}

TEST_F(FpiFileTest, TheExportModeChoosesTheParameters)
{
    VFlexRayParameterFileFPI set;
    for (const uint32_t mode : {0U, 1U, 2U, 3U})
    {
        SCOPED_TRACE(mode);
        set.SetFpiExportMode(mode);
        const std::string text = Export(set);
        // Mode 0 leaves parameter 0xCC out, odd modes write command 111, and modes 2 and 3 write
        // command 113, so mode 3 has both commands.
        EXPECT_EQ(Has(text, "SETDPAR1(-1.0000000, 0x00CC)"), mode != 0);
        EXPECT_EQ(Has(text, "\r\n\r\nSETPARAM(0xFFFFFFFF, 0x0213); /* _gOffsetCorrectionStart"), mode >= 2);
        EXPECT_EQ(Has(text, "COMMAND(111);\r\n"), mode % 2 == 1);
        EXPECT_EQ(Has(text, "COMMAND(113);\r\n"), mode >= 2);
        EXPECT_FALSE(Has(text, "CCMaxBuffers"));
    }
}

TEST_F(FpiFileTest, AFileThatCannotBeWrittenOrReadIsAFailure)
{
    VFlexRayParameterFileFPI set;
    // An empty path is accepted as success.
    EXPECT_TRUE(set.WriteFPI(""));
    EXPECT_FALSE(set.WriteFPI(TempFile("no/folder.fpi")));
    // This Linux device can be opened but fails on writing, so the result has to cover errors
    // after the open.
    EXPECT_FALSE(set.WriteFPI("/dev/full"));

    mError = "as it was";
    EXPECT_FALSE(set.ReadFPI(TempFile("missing.fpi"), mError));
    EXPECT_EQ(mError, "as it was");
}

TEST_F(FpiFileTest, AnExportedFileGivesTheSameManualValues)
{
    for (const double layer : {0, 1, 2})
    {
        VFlexRayParameterFileFPI source;
        source.SetFpiExportMode(VFlexRayParameterFileFPI::FpiIncludeUpTo399);
        source.SetValue(kManualSet, PhysicalLayer, layer);
        source.SetValue(kManualSet, gdMacrotick, 1.375, 0x05);
        source.SetValue(kManualSet, pdStarDelay, 0.125);
        source.SetValue(kManualSet, pdListenTimeout, 1283846);
        source.SetValue(kManualSet, pDoWakeup, 0);

        VFlexRayParameterFileFPI target;
        // The source never sets the baud rate, so the comparison below holds only if the import
        // drops this 5.
        target.SetValue(kManualSet, Baudrate, 5);
        ASSERT_TRUE(Import(target, Export(source)));
        for (const VProtocolParam& param : source.Parameters())
        {
            EXPECT_EQ(target.GetValue(kManualSet, param.mId), source.GetValue(kManualSet, param.mId)) << param.mName;
            EXPECT_EQ(target.IsPresent(kManualSet, param.mId), param.IsPresent(kManualSet)) << param.mName;
        }
        // The mode was set on the source alone and can only have come through the file.
        EXPECT_EQ(target.GetFpiExportMode(), 1U);
    }
}

TEST_F(FpiFileTest, StatementsAreReadTolerantly)
{
    constexpr double kUntouched = 77;
    // Integers are scaled to the unit of the parameter: 2500 for id 15 gives 2.5, and 12500 for id
    // 18 gives 0.0125. Minus one, also written 0xFFFFFFFF, means no value: the old 77 stays and
    // the status is 0x12 instead of 0x13. Minus 1000 for id 15 is a real value, -1. Rows with 0x1D
    // are refused, for example for a leading blank, a missing bracket or an id that would wrap to
    // 16 in 32 bits.
    const std::tuple<std::string, ParamId, double, uint32_t> cases[] = {
        {"setparam(12, 16)", gSyncNodeMax, 12, 0x13},
        {"SETPARAMS ((0X0c,, 0x10));\r", gSyncNodeMax, 12, 0x13},
        {"SETDPAR1( 12.9, 16);", gSyncNodeMax, 12, 0x13},
        {"SETPARAM(2500, 15);", Baudrate, 2.5, 0x13},
        {"SETPARAM(12500, 18);", pdMicrotick, 0.0125, 0x13},
        {"SETPARAM(300, 212);", cClockDeviationMax, 0.0003, 0x13},
        {"SETPARAM(9, 61);", PhysicalLayer, 2, 0x13},
        {"SETPARAM(0xFFFFFFFF, 16);", gSyncNodeMax, kUntouched, 0x12},
        {"SETPARAM(0xFFFFFFFF, 15);", Baudrate, kUntouched, 0x12},
        {"SETDPAR1(-1.0, 18);", pdMicrotick, kUntouched, 0x12},
        {"SETPARAM(-1000, 15);", Baudrate, -1, 0x13},
        {"//" + std::string(996, '-') + "SETPARAM(1, 11);\nSETPARAM(12, 16);", gSyncNodeMax, 12, 0x13},
        {"SETPARAM(12, 16);" + std::string(2000, '-'), gSyncNodeMax, 12, 0x13},
        {" SETPARAM(12, 16);", gSyncNodeMax, kUntouched, 0x1D},
        {"SETPARAM(16);", gSyncNodeMax, kUntouched, 0x1D},
        {"SETPARAM(x, 16, 16);", gSyncNodeMax, kUntouched, 0x1D},
        {"SETPARAM(12, 16", gSyncNodeMax, kUntouched, 0x1D},
        {"SETPARAM(12, 0x100000010);", gSyncNodeMax, kUntouched, 0x1D},
        {"SETDPAR1(nan, 17);", gdMacrotick, kUntouched, 0x1D},
    };
    for (const auto& [line, id, value, status] : cases)
    {
        SCOPED_TRACE(line);
        VFlexRayParameterFileFPI set;
        // No accepted row ends with 0x1D, so finding it again proves that the parameter was not
        // touched.
        set.SetValue(kManualSet, id, kUntouched, 0x1D);
        set.Parameter(id).mFlags = ParamFlags::OtherSource;
        const bool stored = status != 0x1D;

        EXPECT_EQ(Import(set, "CHECKMVR(2);\n" + line), stored);
        EXPECT_EQ(set.GetValue(kManualSet, id), value);
        EXPECT_EQ(set.Parameter(id).Status(kManualSet), status);
        EXPECT_EQ(set.Parameter(id).mFlags, stored ? ParamFlags::FromFpiFile : ParamFlags::OtherSource);
        EXPECT_FALSE(set.IsPresent(kManualSet, gListenNoise));
    }
}

TEST_F(FpiFileTest, TheVersionDecidesWhetherOtherValuesSurvive)
{
    // A file that is accepted sets other values back, so the cycle returns to 5000, unless it
    // names a controller type. A refused file changes nothing, not even by the statements ahead of
    // the bad one, as the last row shows.
    const std::tuple<const char*, bool, bool> cases[] = {
        {"SETPARAM(12, 16);", true, false},
        {"CHECKMVR(1);\nSETPARAM(12, 16);", true, false},
        {"SETPARAM(12, 16);\nCHECK_CTRL_TYPE(0xF);", true, true},
        {"CHECKMVR(2);\nCOMMAND(1);\nSETPARAM(12, 16);", true, false},
        {"CHECKMVR(1);\nSETPARAM(12, 26);", false, true},
        {"command line options", false, true},
        {"SETPARAM(12, 16);\nCHECKMVR(16);", false, true},
    };
    for (const auto& [text, result, survives] : cases)
    {
        VFlexRayParameterFileFPI set;
        set.SetValue(kManualSet, gdCycle, 3000);
        // Fails if an earlier row left an error text; only the last row may set one.
        EXPECT_EQ(mError, "");
        EXPECT_EQ(Import(set, text), result) << text;
        EXPECT_EQ(set.IsPresent(kManualSet, gSyncNodeMax), result) << text;
        EXPECT_EQ(set.Get<gdCycle>(kManualSet), survives ? 3000 : 5000) << text;
    }
    EXPECT_TRUE(Has(mError, "0x1 to 0xF, found 0x10")) << mError;
}

TEST_F(FpiFileTest, CommandsSteerTheCalculatorFromVersion2On)
{
    const std::string commands = "COMMAND(2, 4);\nCOMMAND(2, 6);\nCOMMAND(3, 2);\nCOMMAND(3, 4);\nCOMMAND(3, -1);\n"
                                 "COMMAND(3);\nCOMMAND(4, 0);\nCOMMAND(4, 2);\nCOMMAND(9);\nCOMMAND(10);\n"
                                 "COMMAND(111);\nCOMMAND(113);\nCOMMAND(112);\n";
    VRecordingSet set;
    // Version 1 ignores the calculator commands but not those for the export mode: 111 and 113 add
    // 1 and 2, then 112 takes the 1 away, which leaves 2.
    Import(set, "CHECKMVR(1);\n" + commands);
    EXPECT_EQ(set.mCalls, "");
    EXPECT_EQ(set.GetFpiExportMode(), 2U);

    Import(set, "CHECKMVR(2);\n" + commands + "COMMAND(114);");
    // Ten calculator commands shrink to seven calls, each made once. Command 114 removes the
    // remaining 2 from the export mode.
    EXPECT_EQ(set.mCalls, "calcMode2 specMode0 initManual4 check1 recalc0 propose0 calc0 ");
    EXPECT_EQ(set.GetFpiExportMode(), 0U);
}

TEST_F(FpiFileTest, DerivedValuesAreOnlyCompared)
{
    VScriptedUser user;
    VFlexRayParameterFileFPI set;
    // gdBit keeps its 0 and the import returns false, although the statements are well formed.
    EXPECT_FALSE(Import(set, "SETDPAR1(0.1, 521);\nSETPARAM(2, 500);\nSETPARAM(2, 501);"));
    EXPECT_EQ(set.Get<gdBit>(kManualSet), 0);
    ASSERT_EQ(user.mBoxes.size(), 1U);
    EXPECT_TRUE(Has(user.mBoxes[0].mText, "for gdBit, cdFSS and")) << user.mBoxes[0].mText;
    EXPECT_EQ(user.mBoxes[0].mStyle, 0x2030U);
    EXPECT_EQ(user.mBeeps, std::vector<uint32_t>{0x30});
}

TEST_F(FpiFileTest, TheDialogsAskForTheFile)
{
    VFlexRayParameterFileFPI set;
    // Without a user to answer, both dialogs give false; ImportFPI still empties the error text,
    // whereas ReadFPI leaves it alone for a missing file.
    mError = "stale";
    EXPECT_FALSE(set.ExportFPI());
    EXPECT_FALSE(set.ImportFPI(mError));
    EXPECT_EQ(mError, "");

    VWritePrivateProfileStringA("FlexRay", "ScriptFolder", TempFile(""), gRelamoIniPath);
    // Shared with the dialog handler by reference, so it must be set before each dialog opens.
    std::string name;
    std::string captions;
    VScriptedUser user;
    user.mOnDialog = [&](CDialog& dialog)
    {
        EXPECT_EQ(dynamic_cast<CFileDialog&>(dialog).GetOptions().mFilter,
                  "FPI Files (*.fpi)|*.fpi|All Files (*.*)|*.*||");
        captions += dialog.GetWindowText() + "/" + dialog.GetDlgItem(IDOK).mText + " ";
        dialog.GetDlgItem(CFileDialog::kFileNameControl).mText = name;
        return IDOK;
    };
    // A name without the extension gets .fpi appended, while b.FPI counts as having it; the import
    // then needs the name as written.
    for (const auto& [typed, written] : {std::pair{"a.txt", "a.txt.fpi"}, std::pair{"b.FPI", "b.FPI"}})
    {
        name = typed;
        EXPECT_TRUE(set.ExportFPI());
        name = written;
        EXPECT_TRUE(set.ImportFPI(mError)) << written;
    }
    EXPECT_EQ(captions, "Export/Export Import/Import Export/Export Import/Import ");
}
} // namespace
