/*
 * Tests the check that compares controller registers with their rules, corrects those that break
 * one and leaves a hint that names the rule. The check returns true when it corrected nothing,
 * which includes the modes in which it does not look at the registers. Some rules compute a
 * register from CLR and NMLR, so models that use them need those registers too.
 */
#include "TestController.h"
#include "support/ModuleTest.h"

namespace
{
using RegisterCheck = ModuleTest;

bool Check(VFlexRayController& model, int32_t databaseMode = 0, bool doCheck = true)
{
    return model.DoFlexRayCCRegisterCheck(databaseMode, doCheck);
}

TEST_F(RegisterCheck, CorrectsWhatBreaksARuleAndSaysWhy)
{
    // Masked rules change only the bits they cover: 0x0119 keeps 0x0118 and gains 0x8000. With CLR
    // 5000 and NMLR 40, 200000 - 5000 is 195000 or 0x2F9B8, split into 0xF9B8 and 2, and 200000 *
    // 1.5E-3 is 300. A single blank is the hint when no rule is broken.
    const struct
    {
        const char* mName;
        int32_t mValue;
        int32_t mCorrected;
        const char* mHint;
    } cases[] = {
        {"SPLR", 0, 1, "1<=SPLR<=16"},
        {"SPLR", 16, 16, " "},
        {"CSMR", -1, 20, "0<=CSMR<=32767"},
        {"SCM", 2, 1, "(value & 0xffff) not in (0x0, 0x1, 0x3)"},
        {"MCR0", 0x8010, 0x8008, "(value & 0x18) not in (0x0, 0x8, 0x18)"},
        {"MCR0", 0x0119, 0x8118, "(value & 0xece7) not in (0x8000)"},
        {"MCR0", -1, 0x8308, "(value & 0xece7) not in (0x8000)"},
        {"MCR1", 0x31, 0x30, "(value & 0xf88b) not in (0x0)"},
        {"FAFCHR", 0, 0, " "}, // The dialog does not show it.
        {"MPCLR", 0, 0xF9B8, "MPCLR = ((CLR * NMLR) - CLR) & 0xFFFF"},
        {"MPCHR", 0, 2, "MPCHR = (((CLR * NMLR) - CLR) >> 16) & 0x00FF"},
        {"MCLDAR", 0, 300, "MCLDAR = ((CLR * NMLR) * 1.5E-3) & 0x03FF"},
    };
    for (const auto& [name, value, corrected, hint] : cases)
    {
        // The register under test comes first, so its hint is at index 0.
        VTestController model{{name, value}, {"CLR", 5000}, {"NMLR", 40}};
        EXPECT_EQ(Check(model), value == corrected) << name;
        EXPECT_EQ(model.GetRegisterValueByName(name), corrected) << name;
        std::string given;
        model.GetHintByIndex(0, given);
        EXPECT_EQ(given, hint);
    }
}

TEST_F(RegisterCheck, OlderControllerCountsItsDeviationInMacroticks)
{
    VTestController model{{"CLR", 5000}, {"MCLDAR", 0}};
    EXPECT_TRUE(Check(model));
    model.mVersion = kDrvControllerVersion2;
    EXPECT_FALSE(Check(model));
    // This matches 5000 * 1.5E-3 = 7.5 cut to a whole number, without NMLR.
    EXPECT_EQ(model.GetRegisterValueByName("MCLDAR"), 7);
}

TEST_F(RegisterCheck, ModesLeaveRegistersOut)
{
    // 0x9000 is above the limit of 32767, so true can only mean that the register was left out.
    VTestController model{{"CSMR", 0x9000, true}};
    EXPECT_TRUE(Check(model, 0, false));
    EXPECT_TRUE(Check(model, 1));
    model.SetOperationMode(VNsFlexRay::kFlexRay_OpMode_Monitoring);
    EXPECT_TRUE(Check(model));
    EXPECT_EQ(model.GetRegisterValueByName("CSMR"), 0x9000);

    model.SetOperationMode(VNsFlexRay::kFlexRay_OpMode_Normal);
    model.Add({"SCM", 2});
    EXPECT_FALSE(Check(model));
    EXPECT_EQ(model.GetRegisterValueByName("CSMR"), 20) << "a correction does not end the check";
}

} // namespace
