#include "ANLYZ/CHIPCFG/FlexRayChipCfg.h"
#include "ANLYZ/CHIPCFG/FlexRayControllerSet.h"
#include "QzFrameworks/Modules/ControlCallbacks.h"
#include "QzFrameworks/Modules/FlexRayCallbacks.h"
#include "QzFrameworks/SystemVariables/SystemVariables.h"
#include "QzUtils/Ini.h"
#include "support/ModuleTest.h"

namespace
{
using namespace VNsFlexRay;
using ChipCfgTest = ModuleTest;

constexpr VFrHwType kQv = kFlexRay_HW_Qv;

void AllowHardware(int mask)
{
    VWritePrivateProfileStringA("System", "Fruse", std::to_string(mask), gRelamoIniPath.GetFolder() / "norvex.ini");
}

SystemVariables::ISystemVariable* Trigger(const std::string& name)
{
    return SystemVariables::GetSystemVariableManager()->FindVariable("FrTrigger", name);
}

TEST_F(ChipCfgTest, TheDriverHasAHardwareTypeOfItsOwnAndSettingsForOneTypeOnly)
{
    VFlexRayDriverConfig driver;
    driver.SetHwType(VFrHwType{0});
    driver.SetHwType(VFrHwType{6});
    driver.SetHwType(VFrHwType{-1});
    EXPECT_EQ(driver.GetHwType(), 0);
    EXPECT_EQ(driver.GetProtocolController().GetHwType(), -1);
    driver.Init(kManualSet, kFrControllerERay, driver.GetCalcMode(), driver.GetSpecMode(), kQv);
    EXPECT_EQ(driver.GetHwType(), 0);

    const auto settings = [&](VFrHwType type)
    { return std::tuple(driver.GetGatewayChannel(type), driver.GetBypassDyn(type), driver.GetOpMode(type)); };
    driver.SetGatewayChannel(VFrHwType{4}, 2);
    driver.SetBypassDyn(VFrHwType{4}, 7);
    driver.SetOpMode(VFrHwType{4}, 2);
    EXPECT_EQ(settings(VFrHwType{4}), std::tuple(-1, 0, -1));
    EXPECT_EQ(settings(kQv), std::tuple(-1, 1, 0));
}

TEST_F(ChipCfgTest, TheBaudRateGoesIntoTheValueSetInUse)
{
    VFlexRayDriverConfig driver;
    driver.SetUseDbSettings(false);
    driver.SetValue(kManualSet, ParamId::gMacroPerCycle, 3000);
    driver.SetValue(kManualSet, ParamId::gdMacrotick, 2);
    driver.SetBaudrate(2.5);
    EXPECT_EQ(driver.Get<ParamId::gdCycle>(kManualSet), 6000);
    driver.SetPhysicalLayer(VFlexRayDriverConfig::kPhysicalLayerRS485_1);
    EXPECT_EQ(driver.GetBaudrate(), 2.5);
    EXPECT_EQ(driver.GetPhysicalLayer(), 1U);
    EXPECT_EQ(driver.Parameter(ParamId::Baudrate).Status(kManualSet), 0x03U);

    driver.SetUseDbSettings(true);
    EXPECT_EQ(driver.GetBaudrate(), 10);
    EXPECT_FALSE(driver.IsPresent(kDatabaseSet, ParamId::gdCycle));
}

TEST_F(ChipCfgTest, ParametersTravelThroughTheRegisters)
{
    VFlexRayDriverConfig source;
    std::string error;
    ASSERT_TRUE(source.ReadFPI(ProjectFile("examples/cluster-10mbit.fpi"), error));
    source.SetValue(kManualSet, ParamId::gdStaticSlot, 70);
    source.SetValue(kManualSet, ParamId::gNumberOfStaticSlots, 50);
    VFlexRayControllerSet controllers;
    source.WriteFRTDMAParamsToControllerAndProtocolParams(kManualSet, controllers);
    EXPECT_EQ(controllers.GetController(kQv).GetRegisterValueByName("GTUC7"), 50 << 16 | 70);

    VFlexRayDriverConfig target;
    target.SetHwType(kQv);
    target.SetSpecMode(VFlexRayDriverConfig::kSpecModeGeneral);
    target.SetValue(kManualSet, ParamId::CCOptions, 9);
    target.ReadFRProtocolParamsFromController(kManualSet, controllers);
    EXPECT_EQ(target.Get<ParamId::gdStaticSlot>(kManualSet), 70);
    EXPECT_EQ(target.Get<ParamId::CCOptions>(kManualSet), 0U);
    EXPECT_EQ(target.GetSpecMode(), VFlexRayDriverConfig::kSpecMode21RevA);
    EXPECT_FALSE(target.IsPresent(kDatabaseSet, ParamId::gdStaticSlot));
}

TEST_F(ChipCfgTest, TheControllerSetServesTheHardwareInUse)
{
    VFlexRayControllerSet controllers;
    EXPECT_EQ(controllers.GetController(VFrHwType{0}).GetHwType(), kQv);
    EXPECT_EQ(std::as_const(controllers).GetController(VFrHwType{4}).GetControllerTypeName(), "MotV8");
    EXPECT_EQ(controllers.GetControllerType(VFrHwType{2}), kFrControllerERay);
    EXPECT_EQ(controllers.GetContrVer(kQv), 3);
    EXPECT_EQ(controllers.GetContrVer(VFrHwType{4}), 0);

    const VFlexRayController& model = controllers.GetController(kQv);
    const int32_t initial = model.GetDefaultRegisterByName("GTUC1");
    controllers.SetDbParam("FlexRay{VERSION{ERAY11}GTUC1{123456}}");
    EXPECT_EQ(model.GetDefaultRegisterByName("GTUC1"), 123456);
    controllers.ResetDbParam();
    EXPECT_EQ(model.GetDefaultRegisterByName("GTUC1"), initial);

    bool flag = true;
    std::string registers = "untouched";
    for (const VFrHwType type : {VFrHwType{4}, kQv})
        EXPECT_FALSE(
            VFlexRayDriverConfig().DoFlexRayCCRegisterCheck(type, type, 0, 0, "", flag, registers, registers, 0));
    EXPECT_EQ(registers, "untouched");
}

TEST_F(ChipCfgTest, OnlyAnAllowedHardwareTypeIsTaken)
{
    // The allowed types; the type of a new configuration; the type after asking for 0 and then for 3.
    const std::tuple<int, int, int> cases[] = {{0, -1, -1}, {0x21, 5, 0}, {0x0F, 3, 3}, {0xC0, -1, -1}};
    for (const auto& [mask, initial, chosen] : cases)
    {
        SCOPED_TRACE(mask);
        AllowHardware(mask);
        VFlexRayChipCfg config;
        EXPECT_EQ(config.GetHwType(), initial);
        EXPECT_EQ(config.UseFrQv5000(), initial == 5);

        config.SetHwType(VFrHwType{0});
        config.SetHwTypeFromPersistence(VFrHwType{3});
        config.SetHwType(VFrHwType{6});
        EXPECT_EQ(config.GetHwType(), chosen);
        EXPECT_EQ(config.GetPersistentHwType(), 3);

        config.PutDefaultHwTypeToIni();
        EXPECT_EQ(VGetPrivateProfileStringA("FLEXRAY", "HwType", gRelamoIniPath), std::to_string(chosen));
        VFlexRayChipCfg next;
        next.GetDefaultHwTypeFromIni();
        EXPECT_EQ(next.GetHwType(), chosen);
    }
}

TEST_F(ChipCfgTest, HardwareModesHaveNames)
{
    const std::tuple<int, int, const char*> cases[] = {
        {0, 1, "monitoring"}, {2, 0, "monitoring_async"}, {0, 3, ""}, {0, -1, ""}, {5, 0, ""}, {6, 0, ""},
    };
    const VFlexRayChipCfg config;
    for (const auto& [type, mode, name] : cases)
        EXPECT_EQ(config.GetHwModeString(VFrHwType{type}, mode), name) << type << ' ' << mode;
    EXPECT_STREQ(VFlexRayChipCfg::GetIdxStr(1, (std::string(45, 'a') + "  second").c_str()), "se");
}

TEST_F(ChipCfgTest, SettingsThatDoNotExistHaveFixedAnswers)
{
    VFlexRayChipCfg config;
    for (const auto& [type, index] : {std::pair{5, 2}, {5, -1}, {6, 0}, {-1, 0}})
    {
        VIFlexRayKeySlotConfig keySlot{1, 2, 3, 4, 5};
        config.SetKeySlotConfig(VFrHwType{type}, index, keySlot);
        config.GetKeySlotConfig(VFrHwType{type}, index, keySlot);
        EXPECT_EQ(keySlot, (VIFlexRayKeySlotConfig{0, 0, 1, 0, 1}));
    }

    VIFlexRayColdstartSetup coldstart{true, {9, 9, 9, 9}, 9, 9};
    config.SetColdstartSetup(VFrHwType{6}, coldstart);
    config.GetColdstartSetup(VFrHwType{6}, coldstart);
    EXPECT_EQ(coldstart, (VIFlexRayColdstartSetup{false, {1, 0, 1, 1}, 0, 0}));

    VFrTrigOutEx condition{.mCondition = 9};
    config.GetTrigOutCondition(VFrHwType{-1}, condition);
    EXPECT_EQ(condition.mCondition, 9U);
    config.SetFlags(VFrHwType{-1}, 9);
    EXPECT_EQ(config.GetFlags(VFrHwType{-1}), 0);
}

TEST_F(ChipCfgTest, AnEnabledTriggerHasASystemVariable)
{
    VFlexRayChipCfg config;
    VFrTrigOutQv output{.mEnabled = 1};
    config.ConfigureTrigOutSysVarQv(0, output, 0);
    config.ConfigureTrigOutSysVarQv(0, output, 33);
    config.ConfigureTrigOutSysVarQv(3, output, 1);
    EXPECT_EQ(output.mSysVarName, "");

    config.ConfigureTrigOutSysVarQv(0, output, 2);
    ASSERT_EQ(output.mSysVarName, "Fr2_1");
    ASSERT_NE(Trigger("Fr2_1"), nullptr);
    const SystemVariables::ISystemVariable first = *Trigger("Fr2_1");
    EXPECT_EQ(std::tuple(first.mDefinition.mMinimum, first.mDefinition.mMaximum, first.mValue),
              std::tuple(VVariant(0.0), VVariant(1.0), VVariant(0)));
    EXPECT_FALSE(SystemVariables::GetSystemVariableManager()->IsClientRegistered(first.mDefinition.mClient));

    config.ConfigureTrigOutSysVarQv(0, output, 2);
    EXPECT_EQ(Trigger("Fr2_1")->mId, first.mId);

    // A copy knows which variable it has to rename.
    VFlexRayChipCfg copy(config);
    output.mSysVarName = "Scope";
    copy.ConfigureTrigOutSysVarQv(0, output, 2);
    EXPECT_TRUE(!Trigger("Fr2_1") && Trigger("Scope"));

    VFrTrigInQv input{.mEnabled = 1};
    copy.ConfigureTrigInSysVarQv(input, 32);
    output.mEnabled = 0;
    copy.ConfigureTrigOutSysVarQv(0, output, 2);
    EXPECT_TRUE(!Trigger("Scope") && Trigger("Fr32_4"));
    EXPECT_EQ(output.mSysVarName, "Scope");

    VFlexRayChipCfg::DeleteTrigIONamespace();
    EXPECT_EQ(Trigger("Fr32_4"), nullptr);
}

TEST_F(ChipCfgTest, TheIniFileGivesTheIdleLevelOfEachOutput)
{
    SetIni("FlexRay", "QvTrigger2_OutputIdleLevel", 1);
    SetIni("FlexRay", "QvTrigger3_OutputIdleLevel", 2);
    const VFlexRayChipCfg config;
    for (const auto& [index, level] : {std::pair{0, 0}, {1, 1}, {2, 0}, {3, 9}})
    {
        VFrTrigOutQv output{.mIdleLevel = 9};
        config.GetTrigOutConditionQv(index, output);
        EXPECT_EQ(output.mIdleLevel, level) << index;
    }
}

TEST_F(ChipCfgTest, TheHostKeepsAConfigurationForEachChannel)
{
    struct TSink final : VChipFlexRayCfgChangesSink
    {
        void OnChipFlexRayCfgChange() override
        {
            mCounts.push_back(QzModules::GetChipConfigContainer()->GetChipConfigCount());
        }
        std::vector<int> mCounts;
    } sink;
    auto& control = QzModules::GetControlCallbacks().GetFlexRayControl();
    control.RegisterChipCfgSink(&sink);

    AllowHardware(0x21);
    IFlexRayChipConfigContainer& container = App().GetChipConfigs();
    App().SetChannelCount(3);
    VFlexRayChipCfg& config = *container.GetChipConfig(2);
    config.SetValue(kDatabaseSet, ParamId::gNumberOfStaticSlots, 60);
    config.SetValue(kManualSet, ParamId::gNumberOfStaticSlots, 40);
    config.SetValue(kManualSet, ParamId::gPayloadLengthStatic, 16);
    config.SetValue(kManualSet, ParamId::MaxDynamicPayloadLength, 127);
    EXPECT_EQ(container.GetStaticSlotCount(2), 60);
    config.SetUseDbSettings(false);
    App().SetChannelCount(2);
    control.UnregisterChipCfgSink(&sink);

    EXPECT_EQ(sink.mCounts, (std::vector{3, 2}));
    EXPECT_EQ(config.GetChannel(), 2);
    EXPECT_EQ(container.GetHwType(2), kQv) << "the highest allowed type";
    EXPECT_EQ(container.GetStaticSlotCount(2), 40);

    std::array<uint32_t, 3> layout{};
    EXPECT_TRUE(QzModules::GetFlexRayCallbacks()->GetSegmentLayout(2, layout[0], layout[1], layout[2]));
    for (const uint16_t channel : {0, 3})
    {
        EXPECT_FALSE(QzModules::GetFlexRayCallbacks()->GetSegmentLayout(channel, layout[0], layout[1], layout[2]));
        EXPECT_EQ(container.GetHwType(channel), -1);
        EXPECT_EQ(container.GetStaticSlotCount(channel), -1);
    }
    EXPECT_EQ(layout, (std::array<uint32_t, 3>{40, 16, 127}));
}
} // namespace
