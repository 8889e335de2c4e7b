/*
 * Checks that protocol parameters and register words convert into each other, for E-Ray models and
 * for a Motorola-style test model. Two tables pair register words with the parameter values they
 * carry; the write helper goes from values to words and the read helper from words to values. The
 * bool set passed through the calls selects the database or the manual values in the calculator,
 * together with the matching register image in the model. The other tests cover what a table
 * cannot show: masked fields, unset or absent registers, and relative against absolute cycle
 * lengths.
 */
#include "ANLYZ/FlexRay/Controller/FlexRayERayControllers.h"
#include "ANLYZ/FlexRay/TDMACalculator/FlexRayTDMACalculator.h"
#include "TestController.h"
#include "support/ModuleTest.h"

namespace
{
using enum ParamId;
using Values = std::vector<std::pair<ParamId, double>>;

// The tables serve both directions, so words and values must determine each other; a value that
// gets rounded or clipped on the way does not belong in a row.
struct TWord
{
    const char* mRegister;
    // Unsigned, so that a word with the top bit set, such as 0x852D159A, can be written as it is.
    // The model works with signed 32-bit values, and the helpers cast between the two.
    uint32_t mWord;
    // May be empty when another row already lists the value, as for MPCHR, which holds the upper
    // half of the number that MPCLR begins.
    Values mValues;
};

// Several fields share a word: in SUCC1, gColdStartAttempts 20 sits at bit 11 and
// pAllowPassiveToActive 7 at bit 16. Some are stored less one: gListenNoise 10 gives the 9 at bit
// 24 of SUCC2, and StartOfNITSegment 4967 gives 0x1366 = 4966. Channel numbers become single bits,
// so pChannels 2 sets bit 27 and pChannelsMTS 1 sets bit 24. ExternalClockCorrectionMode 9 = 2 * 4
// + 1 is split in GTUC11, with the 2 in the lowest byte and the 1 in the next.
const TWord kERayWords[] = {
    {"SUCC1",
     0x09A7A100,
     {{pKeySlotUsedForStartup, 1},
      {pKeySlotUsedForSync, 0},
      {gColdStartAttempts, 20},
      {pAllowPassiveToActive, 7},
      {pWakeupChannel, 2},
      {pSingleSlotEnabled, 0},
      {pAllowHaltDueToClock, 1},
      {pChannelsMTS, 1},
      {pChannels, 2}}},
    {"SUCC2", 0x09061F32, {{pdListenTimeout, 401202}, {gListenNoise, 10}}},
    {"SUCC3", 0xA6, {{gMaxWithoutClockCorrectionPassive, 6}, {gMaxWithoutClockCorrectionFatal, 10}}},
    {"NEMC", 0xC, {{gNetworkManagementVectorLength, 12}}},
    {"PRTC1",
     0x852D159A,
     {{gdTSSTransmitter, 10},
      {gdCASRxLowMax, 89},
      {pStrobePointPosition, 1},
      {Baudrate, 10},
      {gdWakeupSymbolRxWindow, 301},
      {pWakeupPattern, 33}}},
    {"PRTC2",
     0x3CB4333B,
     {{gdWakeupSymbolRxIdle, 59}, {gdWakeupSymbolRxLow, 51}, {gdWakeupSymbolTxIdle, 180}, {gdWakeupSymbolTxLow, 60}}},
    {"MHDC", 0x00530010, {{gPayloadLengthStatic, 16}, {pLatestTx, 83}}},
    {"GTUC1", 0x30D40, {{pMicroPerCycle, 200000}}},
    {"GTUC2", 0x000F1388, {{gMacroPerCycle, 5000}, {gSyncNodeMax, 15}}},
    {"GTUC3",
     0x0E0D1312,
     {{pMicroInitialOffset_A, 18},
      {pMicroInitialOffset_B, 19},
      {pMacroInitialOffset_A, 13},
      {pMacroInitialOffset_B, 14}}},
    {"GTUC4", 0x136E1366, {{StartOfNITSegment, 4967}, {gOffsetCorrectionStart, 4975}}},
    {"GTUC5",
     0x34020B0A,
     {{pDelayCompensation_A, 10}, {pDelayCompensation_B, 11}, {pClusterDriftDamping, 2}, {pDecodingCorrection, 52}}},
    {"GTUC6", 0x025900D6, {{pdAcceptedStartupRange, 214}, {pdMaxDrift, 601}}},
    {"GTUC7", 0x003C0042, {{gdStaticSlot, 66}, {gNumberOfStaticSlots, 60}}},
    {"GTUC8", 0x005B000B, {{gdMinislot, 11}, {gNumberOfMinislots, 91}}},
    {"GTUC9", 0x0001050B, {{gdActionPointOffset, 11}, {gdMinislotActionPointOffset, 5}, {gdDynamicSlotIdlePhase, 1}}},
    {"GTUC10", 0x025A01E7, {{pOffsetCorrectionOut, 487}, {pRateCorrectionOut, 602}}},
    {"GTUC11",
     0x05030102,
     {{ExternalClockCorrectionMode, 9}, {pExternOffsetCorrection, 3}, {pExternRateCorrection, 5}}},
    {"BGSC", 0x321, {{BusGuardianTick, 33}, {BGEnable, 0}, {pDynamicSegmentEnable, 1}}},
    {"USR1", 0x20, {{MaxDynamicPayloadLength, 32}}},
};

// Rows depend on each other, so changing one can move the words of others. MPCHR and MPCLR form 2
// * 65536 + 0xF9B8 = 195000, which is pMicroPerCycle less gMacroPerCycle. The 6 in the note below
// is 11 - 5, the difference of the two action point offsets. From there SWCR is 3966 + 90 * 10 =
// 4866, NITR adds 30 to reach 4896, and LDTSR is 3966 + 80 * 10 + 1 = 4767. TSSLR holds 9 in its
// low byte and 10 in its high byte, and LNLR holds twice the 3.
const TWord kMotWords[] = {
    {"CDDR", 2, {{pClusterDriftDamping, 2}}},
    {"BDR", 4, {{BitDuration, 4}}},
    {"CLR", 5000, {{gMacroPerCycle, 5000}}},
    {"NMLR", 40, {{pMicroPerMacroNom, 40}}},
    {"MPCLR", 0xF9B8, {{pMicroPerCycle, 200000}}},
    {"MPCHR", 2, {}},
    {"MCLDAR", 300, {{pdMaxCycleLengthDeviation, 300}}},
    {"NSSR", 60, {{gNumberOfStaticSlots, 60}}},
    {"SPLR", 16, {{gPayloadLengthStatic, 16}}},
    {"MPLDR", 32, {{MaxDynamicPayloadLength, 32}}},
    {"MSFR", 15, {{gSyncNodeMax, 15}}},
    {"CSMR", 20, {{gColdStartAttempts, 20}}},
    {"SSAPOR", 11, {{gdActionPointOffset, 11}}},
    {"IDLR", 1, {{gdDynamicSlotIdlePhase, 1}}},
    {"MSLR", 10, {{gdMinislot, 10}}},
    {"MSAPOR", 5, {{gdMinislotActionPointOffset, 5}}},
    {"SSLR", 66, {{gdStaticSlot, 66}}},
    // The dynamic segment starts at 60 * 66 + 6 = 3966.
    {"SWCR", 4866, {{gNumberOfMinislots, 90}}},
    {"NITR", 4896, {{gdSymbolWindow, 30}}},
    {"LDTSR", 4767, {{pLatestTx, 80}}},
    {"TSSLR", 0x0A09, {{gdTSSTransmitter, 9}}},
    {"LNLR", 6, {{gListenNoise, 3}}},
    {"MOCWCFR", 12, {{gMaxWithoutClockCorrectionFatal, 12}}},
    {"MOCWCPR", 7, {{gMaxWithoutClockCorrectionPassive, 7}}},
    {"SOCCTR", 4975, {{gOffsetCorrectionStart, 4975}}},
    {"BGTR", 8, {{BusGuardianTick, 8}}},
    {"DCAR", 13, {{pDelayCompensation_A, 13}}},
    {"DCBR", 14, {{pDelayCompensation_B, 14}}},
    {"MOCR", 487, {{pOffsetCorrectionOut, 487}}},
    {"MRCR", 601, {{pRateCorrectionOut, 601}}},
    {"WUSTXIR", 180, {{gdWakeupSymbolTxIdle, 180}}},
    {"WUSTXLR", 59, {{gdWakeupSymbolTxLow, 59}}},
    {"EOCR", 3, {{pExternOffsetCorrection, 3}}},
    {"ERCR", 6, {{pExternRateCorrection, 6}}},
    {"NMVLR", 9, {{gNetworkManagementVectorLength, 9}}},
    {"MCR1", 0x20, {{pDynamicSegmentEnable, 1}, {bHasSymbolWindow, 0}}},
    {"MCR0", 0x8218, {{pChannels, 1}, {PhysicalLayer, 1}}},
    {"ECCR", 0xE, {{ExternalClockCorrectionMode, 14}}},
    {"WMCTRLR", 0x51, {{pWakeupChannel, 2}, {pWakeupPattern, 17}}},
    {"SWCTRLR", 0x20, {{pChannelsMTS, 1}}},
};

// Holds no state: calculator and model come from the test, which thereby decides whether old
// contents carry over, as they do in the baud rate test with its single model.
class RegisterMappingTest : public ModuleTest
{
protected:
    // Adds to what the calculator already holds; nothing is cleared first.
    static void Give(VFlexRayTDMACalculator& calculator, bool set, const Values& values)
    {
        for (const auto& [id, value] : values)
            calculator.SetValue(set, id, value);
    }

    // Presence is checked apart from the value, because GetValue also answers, with 0, for a
    // parameter that an unset register has cleared.
    static void ExpectValues(const VFlexRayTDMACalculator& calculator, bool set, const Values& values)
    {
        for (const auto& [id, value] : values)
        {
            EXPECT_TRUE(calculator.IsPresent(set, id)) << calculator.GetParameterName(id);
            EXPECT_DOUBLE_EQ(calculator.GetValue(set, id), value) << calculator.GetParameterName(id);
        }
    }

    // Gives the values of all rows before the single write, since registers such as SWCR are
    // computed from parameters that stand in several rows.
    static void ExpectWritten(VFlexRayTDMACalculator& calculator, VFlexRayController& model, bool set,
                              std::span<const TWord> words)
    {
        for (const TWord& word : words)
            Give(calculator, set, word.mValues);
        calculator.SetParametersInController(model, set);
        for (const TWord& word : words)
            EXPECT_EQ(static_cast<uint32_t>(GetRegisterFromController(model, set, word.mRegister)), word.mWord)
                << word.mRegister;
    }

    // Fills all registers before the single read, since a value such as pMicroPerCycle is put
    // together from more than one of them.
    static void ExpectRead(VFlexRayTDMACalculator& calculator, VFlexRayController& model, bool set,
                           std::span<const TWord> words)
    {
        for (const TWord& word : words)
            SetRegisterInController(model, set, word.mRegister, static_cast<int32_t>(word.mWord));
        calculator.GetParametersFromController(model, set);
        for (const TWord& word : words)
            ExpectValues(calculator, set, word.mValues);
    }

    // Gives a model with the registers of the Motorola table, all unset. A test that needs another
    // one, such as SCM, adds it itself.
    static VTestController MotModel()
    {
        VTestController model;
        for (const TWord& word : kMotWords)
            model.Add({word.mRegister});
        return model;
    }
};

TEST_F(RegisterMappingTest, WritesEveryERayFieldIntoTheImageOfItsSet)
{
    for (const bool set : {kDatabaseSet, kManualSet})
    {
        VFlexRayTDMACalculator calculator;
        VFlexRayQv5xController model;
        ExpectWritten(calculator, model, set, kERayWords);
        // STPW has no row in the table. The write sets it to 0 in the manual image but leaves it
        // unset in the database image, for which set is true.
        EXPECT_EQ(GetRegisterFromController(model, set, "STPW"), set ? -1 : 0);
        // The other image must stay unset, or database and manual settings would overwrite each
        // other.
        EXPECT_EQ(GetRegisterFromController(model, !set, "GTUC1"), -1);
    }
}

TEST_F(RegisterMappingTest, ReadsEveryERayFieldAndDerivesTheRest)
{
    for (const bool set : {kDatabaseSet, kManualSet})
    {
        VFlexRayTDMACalculator calculator;
        VFlexRayFCBIPController model;
        // A stale value that the read has to replace with the derived one, 5000 - 4967 = 33.
        calculator.SetValue(set, gdNIT, 99);
        ExpectRead(calculator, model, set, kERayWords);
        // These values have no field of their own in the table. gdBit is 1 / 10, and the symbol
        // window is what is left before the network idle time: 60 * 66 + 91 * 11 + 6 = 4967, so
        // nothing remains.
        ExpectValues(calculator, set,
                     {{gdBit, 0.1},
                      {gdMacrotick, 1},
                      {gdCycle, 5000},
                      {gdSymbolWindow, 0},
                      {gdNIT, 33},
                      {gClusterDriftDamping, 2}});
        EXPECT_EQ(calculator.Parameter(gdStaticSlot).Status(set), 0x09u);
        EXPECT_FALSE(calculator.IsPresent(!set, gdStaticSlot));
        EXPECT_FALSE(calculator.GetCalcParametersAlthoughAlreadySet());
    }
}

// The prescaler is the two-bit field at bit 14 of PRTC1: 0 stands for 10 Mbit/s, 1 for 5 and 2 for
// 2.5. A FlexRay bit has eight samples, so the microtick is the bit time / 8 * samples per
// microtick: 0.1 / 8 * 2 = 0.025, 0.2 / 8 * 1 = 0.025 and 0.4 / 8 * 1 = 0.05.
TEST_F(RegisterMappingTest, ERayBaudRatesChooseThePrescaler)
{
    const TWord words[] = {
        {"PRTC1", 0x4000, {{Baudrate, 5}, {pSamplesPerMicrotick, 1}, {pdMicrotick, 0.025}}},
        {"PRTC1", 0x8000, {{Baudrate, 2.5}, {pSamplesPerMicrotick, 1}, {pdMicrotick, 0.05}}},
        {"PRTC1", 0x0000, {{Baudrate, 10}, {pSamplesPerMicrotick, 2}, {pdMicrotick, 0.025}}},
    };
    VFlexRayQv5xController model;
    // Both prescaler bits start out set and the model lives through the whole loop, so a write
    // that only added bits would fail: 0xC000 | 0x4000 is still 0xC000.
    model.SetRegisterByName("PRTC1", 0xC000);
    for (const TWord& word : words)
    {
        // Reading gets a calculator of its own; the values just given for writing would otherwise
        // hide a read that does nothing.
        VFlexRayTDMACalculator written;
        ExpectWritten(written, model, kManualSet, {&word, 1});
        VFlexRayTDMACalculator read;
        ExpectRead(read, model, kManualSet, {&word, 1});
    }
}

TEST_F(RegisterMappingTest, ERayWritingChangesOnlyTheFieldsOfPresentParameters)
{
    VFlexRayTDMACalculator calculator;
    VFlexRayQv5xController model;
    model.SetRegisterByName("GTUC7", 0x003C03FF);
    // 0x442 is wider than the ten-bit field, and 0x442 & 0x3FF = 0x42 is what may arrive. The old
    // 0x3FF has to go, while the 0x3C in the upper half stays because gNumberOfStaticSlots is not
    // present.
    Give(calculator, kManualSet, {{gdStaticSlot, 0x442}, {pdMicrotick, 0.025}});
    calculator.SetParametersInController(model, kManualSet);
    EXPECT_EQ(model.GetRegisterValueByName("GTUC7"), 0x003C0042);
    // A new model starts with a preset PRTC1, yet after a write with pdMicrotick but no Baudrate
    // the register counts as unset.
    EXPECT_EQ(model.GetRegisterValueByName("PRTC1"), -1);
}

TEST_F(RegisterMappingTest, UnsetERayRegistersClearAllButTheComposedParameters)
{
    VFlexRayTDMACalculator calculator;
    VFlexRayQv5xController model;
    // PRTC1 is preset in a new model, so it has to be unset by hand for this test.
    model.SetRegisterByName("PRTC1", -1);
    const Values kept = {{pChannels, 2}, {pChannelsMTS, 1}, {ExternalClockCorrectionMode, 5}, {Baudrate, 5}};
    Give(calculator, kManualSet, kept);
    Give(calculator, kManualSet, {{gColdStartAttempts, 8}, {BGEnable, 1}, {StartOfNITSegment, 7}});
    calculator.GetParametersFromController(model, kManualSet);

    ExpectValues(calculator, kManualSet, kept);
    // Plain fields are cleared to 0 and do not take the all-ones bits of the -1 that marks an
    // unset register. StartOfNITSegment also ends at 0, without the one that is added when a real
    // word is read.
    for (const ParamId id : {gColdStartAttempts, BGEnable, StartOfNITSegment})
    {
        EXPECT_EQ(calculator.Parameter(id).Status(kManualSet), ParamStatus::Given);
        EXPECT_EQ(calculator.GetValue(kManualSet, id), 0);
    }
}

TEST_F(RegisterMappingTest, WritesEveryMotorolaRegister)
{
    VFlexRayTDMACalculator calculator;
    VTestController model = MotModel();
    model.Add({"SCM"});
    // The old 0x100 must vanish: this register is written as a whole, 0x40 for wakeup channel 2
    // plus the pattern 0x11, which gives 0x51.
    model.SetRegisterByName("WMCTRLR", 0x100);
    // No row carries this parameter, so it is given separately; 401202 is 2 * (200000 + 601).
    calculator.SetValue(kManualSet, pdListenTimeout, 401202);
    ExpectWritten(calculator, model, kManualSet, kMotWords);
    EXPECT_EQ(model.GetRegisterValueByName("SCM"), 3);

    calculator.ClearParameterValues(kManualSet);
    calculator.SetParametersInController(model, kManualSet);
    // Once their parameters are gone, these registers return to unset; they neither keep the words
    // written above nor get words computed from zeros. MCR0 differs and still receives 0x8000.
    for (const char* name : {"CDDR", "MPCLR", "MPCHR", "TSSLR", "LNLR", "ECCR", "WMCTRLR"})
        EXPECT_EQ(model.GetRegisterValueByName(name), -1) << name;
    EXPECT_EQ(model.GetRegisterValueByName("MCR0"), 0x8000);
}

TEST_F(RegisterMappingTest, ReadsEveryMotorolaRegister)
{
    VFlexRayTDMACalculator calculator;
    VTestController model = MotModel();
    ExpectRead(calculator, model, kDatabaseSet, kMotWords);
    // gdNIT is the cycle length less the start in NITR, 5000 - 4896 = 104.
    ExpectValues(calculator, kDatabaseSet, {{Baudrate, 10}, {gdCycle, 5000}, {gdNIT, 104}});
    EXPECT_EQ(calculator.GetControllerType(), kFrControllerMotRelative);
}

TEST_F(RegisterMappingTest, RecognisesTheAbsoluteCycleLength)
{
    VFlexRayTDMACalculator calculator;
    // MPCHR and MPCLR give 3 * 65536 + 0x0D40 = 200000, which is exactly CLR * NMLR = 5000 * 40,
    // so the pair holds the full count and not the count less 5000. MCLDAR then supplies
    // pdMaxDrift, where the relative form has pdMaxCycleLengthDeviation.
    VTestController model{{"CLR", 5000}, {"NMLR", 40}, {"MPCLR", 0x0D40}, {"MPCHR", 3}, {"MCLDAR", 601}};
    calculator.GetParametersFromController(model, kManualSet);
    EXPECT_EQ(calculator.GetControllerType(), kFrControllerMotAbsolute);
    ExpectValues(calculator, kManualSet, {{pMicroPerCycle, 200000}, {pdMaxDrift, 601}});

    VTestController target = MotModel();
    // With this type the low word becomes 0x0D40, where the write test, using the default type,
    // gets 0xF9B8.
    target.mType = kFrControllerMotAbsolute;
    calculator.SetParametersInController(target, kManualSet);
    EXPECT_EQ(target.GetRegisterValueByName("MPCLR"), 0x0D40);
    EXPECT_EQ(target.GetRegisterValueByName("MCLDAR"), 601);
}

TEST_F(RegisterMappingTest, MissingMotorolaRegistersLeaveTheirParametersAlone)
{
    VFlexRayTDMACalculator calculator;
    const Values kept = {{gNumberOfStaticSlots, 60}, {gdTSSTransmitter, 9}, {pChannels, 2}};
    Give(calculator, kManualSet, kept);
    calculator.SetValue(kManualSet, gSyncNodeMax, 4);
    // NSSR is absent and TSSLR is there but unset; both leave their parameters as they were. An
    // unset MSFR, in contrast, clears gSyncNodeMax, but only once the hardware type has a mapping,
    // which is why the same model is read twice.
    VTestController model{{"MSFR"}, {"TSSLR"}, {"SCM", 3}, {"MCR0", 0x8308}, {"MCR1", 0x200}};

    model.SetHwType(VNsFlexRay::kFlexRay_HW_xModule_OBSOLETE);
    calculator.GetParametersFromController(model, kManualSet);
    EXPECT_TRUE(calculator.IsPresent(kManualSet, gSyncNodeMax)) << "this hardware type has no mapping";

    model.SetHwType(VNsFlexRay::kFlexRay_HW_Analyzer_OBSOLETE);
    calculator.GetParametersFromController(model, kManualSet);
    ExpectValues(calculator, kManualSet, kept);
    ExpectValues(calculator, kManualSet, {{PhysicalLayer, 1}, {pAllowHaltDueToClock, 1}});
    EXPECT_FALSE(calculator.IsPresent(kManualSet, gSyncNodeMax));
}

} // namespace
