#include "ANLYZ/CHIPCFG/FlexRayChipCfg.h"
#include "ANLYZ/CHIPCFG/FlexRayChipCfgArray.h"
#include "ANLYZ/CHIPCFG/FlexRayControllerSet.h"
#include "ANLYZ/CHIPCFG/FlexRayGlobalChipCfg.h"
#include "ANLYZ/CHIPCFG/FrStructMemory.h"
#include "QzFrameworks/Database/DBLibManager.h"
#include "QzFrameworks/Database/DbLibHelper.h"
#include "QzFrameworks/Database/NetworkDescription.h"
#include "QzUtils/Ini.h"
#include "support/ModuleTest.h"

namespace
{
using namespace VNsFlexRay;

constexpr VFrHwType kQv = kFlexRay_HW_Qv;

template <class Node, size_t Size>
Texts TextsOf(const FrListHead<Node>* list, char (Node::*field)[Size])
{
    Texts texts;
    for (const Node* node = list->mFirst; node; node = node->mNext)
        texts.emplace_back(node->*field);
    EXPECT_EQ(list->mCount, texts.size());
    return texts;
}

class FrStructTest : public ModuleTest
{
protected:
    void SetUp() override
    {
        ModuleTest::SetUp();
        mHolder.emplace().InitFrArray(3);
    }

    FLEXRAYHW& Channel(uint16_t number = 1) { return *mHolder->GetFrHwStructPtr(number); }
    FrNicConf& QvEntry(uint16_t number = 1) { return Channel(number).mFRNICConfArray[kQv]; }

    FrParamRecord& RecordOf(ParamId id)
    {
        const auto records = FrStructMemory::RecordsOf(Channel().mProtocolParamSet);
        return *std::ranges::find(records, static_cast<uint32_t>(id), &FrParamRecord::mId);
    }

    std::optional<VFlexRayGlobalChipCfg> mHolder;
};

TEST_F(FrStructTest, InitialisingLeavesNoValueUndefined)
{
    FLEXRAYHW frstruct;
    frstruct.mNodeSelectedECU[0] = frstruct.mNodeSelectedController[0] = frstruct.mSelectedDatabase[0] = 'x';
    frstruct.mReservedBlock.fill(9);
    frstruct.mProtocolParamSet.mModeBits = 9;
    VFlexRayChipCfgArray::InitFrStruct(frstruct);

    EXPECT_EQ((Texts{frstruct.mNodeSelectedECU, frstruct.mNodeSelectedController, frstruct.mSelectedDatabase}),
              Texts(3));
    EXPECT_EQ(frstruct.mReservedBlock, (std::array<uint64_t, 4>{}));
    EXPECT_EQ(frstruct.mProtocolParamSet.mModeBits, 0U);
    VFlexRayChipCfgArray::DeleteFrStruct(frstruct);
}

TEST_F(FrStructTest, AConfigurationFillsTheStructure)
{
    SetIni("FLEXRAY", "AllowCHIExport", 1);
    gDBLibManager.Load({{.mName = "Body", .mChannels = {3}},
                        {.mName = "Other", .mChannels = {1}},
                        {.mName = "Chassis", .mChannels = {2, 3}}});
    VFlexRayChipCfg config;
    config.SetClusterNo(2);
    config.SetValue(kManualSet, ParamId::gdMacrotick, 1.375);
    config.SetValue(kDatabaseSet, ParamId::gdCycle, 3000, 0x05);
    config.GetNodeSelected().mEcuName.assign(300, 'e');
    config.WriteToFrStruct(nullptr);
    config.WriteToFrStruct(&Channel());
    config.WriteToFrStruct(&Channel());

    EXPECT_EQ(Channel().mChannel, 3);
    EXPECT_EQ(Channel().mNodeSelectedECU, std::string(255, 'e'));
    EXPECT_EQ(TextsOf(Channel().mAssignedDBs, &FrDatabaseNode::mName), (Texts{"Body", "Chassis"}));

    const FrProtocolParamSet& parameters = Channel().mProtocolParamSet;
    ASSERT_EQ(parameters.mParamCount, 168U);
    EXPECT_STREQ(parameters.mFileExtension, "FPI");
    EXPECT_STREQ(parameters.mParamArray[0].mName, "_gOffsetCorrectionStart");
    const FrParamRecord& macrotick = parameters.mParamArray[83];
    EXPECT_EQ(std::tuple(macrotick.mId, macrotick.mManualValue.mKind, macrotick.mManualValue.mStatus,
                         macrotick.mManualValue.mDouble, macrotick.mListCount, macrotick.mList[1].mDouble),
              std::tuple(17U, 3U, 3U, 1.375, 2U, 6.0));
    const FrTypedValue& cycle = RecordOf(ParamId::gdCycle).mDatabaseValue;
    EXPECT_EQ(std::tuple(cycle.mKind, cycle.mStatus, cycle.mULong), std::tuple(2U, 5U, 3000U));
    EXPECT_EQ(RecordOf(ParamId::pDoWakeup).mEmptyValue.mKind, 1U);

    const FrNicConf& entry = QvEntry();
    EXPECT_EQ(std::tuple(entry.mFlags, entry.mHwSubType, entry.mCCParam.mDescFlags), std::tuple(0x773U, 36U, 0x27U));
    EXPECT_STREQ(entry.mCCParam.mFileExtension, "CHI");
    EXPECT_TRUE(std::string(entry.mCCParam.mCCUserParams).starts_with("FlexRay{"));
    const FrNicConf& obsolete = Channel().mFRNICConfArray[4];
    EXPECT_EQ(std::tuple(obsolete.mFlags, obsolete.mOpMode, obsolete.mBypassDyn), std::tuple(0U, -1, 0));
    EXPECT_EQ(obsolete.mCCParam.mCCUserParams, nullptr);
}

TEST_F(FrStructTest, WithoutAllowedHardwareNoEntryIsFilled)
{
    VWritePrivateProfileStringA("System", "Fruse", "0", gRelamoIniPath.GetFolder() / "norvex.ini");
    VFlexRayChipCfg config;
    config.SetOpMode(kQv, 4);
    config.SetGatewayChannel(kQv, 2);
    QvEntry().mFlags = 0x11;
    config.WriteToFrStruct(&Channel());
    EXPECT_EQ(std::tuple(Channel().mHwType, QvEntry().mFlags, QvEntry().mOpMode), std::tuple(0xFFFF, 0x10U, 4));
    EXPECT_EQ(QvEntry().mVersion, nullptr);

    // Without a hardware type there is no gateway mode either.
    VFlexRayGlobalChipCfg copy(*mHolder);
    EXPECT_EQ(copy.GetFrHwStructPtr(1)->mHwType, 0xFFFF);
    EXPECT_EQ(copy.GetFrHwStructPtr(2)->mHwType, 5);
}

TEST_F(FrStructTest, AConfigurationSurvivesTheWayThroughACopyOfTheStructure)
{
    gDBLibManager.Load({{.mName = "Body", .mChannels = {1}}, {.mName = "Chassis", .mChannels = {1}}});
    const VFrTrigOutQv output{1, -2, 3, 4, -5, {6, 7, 8, 9, 10, 11, 12, -13}, 14, 15, "Out"};
    const VFrTrigInQv input{1, -2, "In"};
    const VFrTrigOutEx condition{1, {2, 3, 4}, 5};
    const VIFlexRayColdstartSetup coldstart{true, {2, 3, 4, 5}, 0, 1};
    const VIFlexRayKeySlotConfig keySlot{1, 2, 3, 4, 5};

    VFlexRayChipCfg source;
    source.SetUseDbSettings(false);
    source.SetTxAck(false);
    source.SetDispatchPDU(true);
    source.SetWakeupTxIdle(180);
    source.SetFpiExportMode(3);
    source.SetHwMode(2);
    source.SetOpMode(kQv, 1);
    source.SetBypassDyn(kQv, 0);
    source.SetValue(kManualSet, ParamId::gdMacrotick, 1.375);
    source.SetValue(kManualSet, ParamId::pMicroPerCycle, 123456);
    source.SetTrigOutConditionQv(2, output);
    source.SetTrigInConditionQv(input);
    source.SetTrigOutCondition(VFrHwType{3}, condition);
    source.SetColdstartSetup(kQv, coldstart);
    source.SetKeySlotConfig(kQv, 1, keySlot);
    source.GetNodeSelected() = {"Engine", "CC1"};
    source.SetSelectedDatabase("Chassis");
    source.WriteToFrStruct(&Channel());
    FrStructMemory::Append(*Channel().mNodeList, {"Engine", "CC1"});
    FrStructMemory::Append(*Channel().mNodeList, {"Brake", "CC2"});

    VFlexRayGlobalChipCfg copy(*mHolder);
    mHolder->InitFrArray(1);
    EXPECT_EQ(TextsOf(copy.GetFrHwStructPtr(1)->mAssignedDBs, &FrDatabaseNode::mName), (Texts{"Body", "Chassis"}));
    VFlexRayChipCfg target;
    VFlexRayControllerSet controllers;
    EXPECT_FALSE(target.ReadFromFrStruct(nullptr, controllers));
    ASSERT_TRUE(target.ReadFromFrStruct(copy.GetFrHwStructPtr(1), controllers));

    EXPECT_EQ(std::tuple(target.UseDbSettings(), target.GetTxAck(), target.GetAutoRestart(), target.GetDispatchPDU(),
                         target.GetShowNullFrames(), target.GetWakeupTxIdle(), target.GetWakeupTxLow()),
              std::tuple(false, false, true, true, false, 180, 0));
    EXPECT_EQ(std::tuple(target.GetFpiExportMode(), target.GetHwMode(), target.GetFlags(kQv), target.GetOpMode(kQv),
                         target.GetBypassDyn(kQv)),
              std::tuple(3U, 2, 0x773, 1, 0));
    EXPECT_EQ(target.Get<ParamId::gdMacrotick>(kManualSet), 1.375);
    EXPECT_TRUE(target.IsPresent(kManualSet, ParamId::gdMacrotick));
    EXPECT_EQ(target.GetNodeSelected(), source.GetNodeSelected());
    EXPECT_EQ(FlexRay::DbLibHelper::GetPrimaryDatabeseAlias(1), "Chassis");

    std::tuple<VFrTrigOutQv, VFrTrigInQv, VFrTrigOutEx, VIFlexRayColdstartSetup, VIFlexRayKeySlotConfig> records;
    target.GetTrigOutConditionQv(2, std::get<0>(records));
    target.GetTrigInConditionQv(std::get<1>(records));
    target.GetTrigOutCondition(VFrHwType{3}, std::get<2>(records));
    target.GetColdstartSetup(kQv, std::get<3>(records));
    target.GetKeySlotConfig(kQv, 1, std::get<4>(records));
    EXPECT_EQ(records, std::tuple(output, input, condition, coldstart, keySlot));

    const VFlexRayController& model = controllers.GetController(kQv);
    EXPECT_EQ(model.GetRegisterValueByName("GTUC1"), 123456);
    EXPECT_EQ(model.GetOperationMode(), 1);
    EXPECT_FALSE(model.UseDefaultSettings());

    target.WriteToFrStruct(&Channel());
    EXPECT_EQ(TextsOf(Channel().mNodeList, &FrClusterNode::mControllerName), (Texts{"CC1", "CC2"}));
}

TEST_F(FrStructTest, ValuesFromTheHostAreConvertedToTheParametersTypes)
{
    VFlexRayChipCfg config;
    config.WriteToFrStruct(&Channel());
    RecordOf(ParamId::gdCycle).mManualValue = {FrTypedValue::kDouble, 3, {2.75}};
    RecordOf(ParamId::pDoWakeup).mManualValue = {FrTypedValue::kDouble, 3, {0.5}};
    RecordOf(ParamId::gdMacrotick).mManualValue = {FrTypedValue::kULong, 3, {.mULong = 4}};
    RecordOf(ParamId::gdNIT).mManualValue = {FrTypedValue::Kind{9}, 3, {.mULong = 4}};
    RecordOf(ParamId::gdBit).mId = 26;

    VFlexRayChipCfg::ReadProtocolControllerFromFrStruct(config, &Channel());
    EXPECT_EQ(std::tuple(config.Get<ParamId::gdCycle>(kManualSet), config.Get<ParamId::pDoWakeup>(kManualSet),
                         config.Get<ParamId::gdMacrotick>(kManualSet), config.Get<ParamId::gdNIT>(kManualSet)),
              std::tuple(2, false, 4.0, 0));
}

TEST_F(FrStructTest, TheDialogsKeepParametersAndRegistersInStep)
{
    VFlexRayChipCfg config;
    VFlexRayControllerSet controllers;
    config.SetUseDbSettings(false);
    config.SetValue(kManualSet, ParamId::pMicroPerCycle, 123456);
    config.SetValue(kDatabaseSet, ParamId::pMicroPerCycle, 54321);
    config.CreateFRCCParamsFromProt(Channel(), controllers);
    EXPECT_NE(std::string(QvEntry().mCCParam.mCCUserParams).find("{123456}"), std::string::npos);
    config.UpdateFRCCParams(kQv, Channel(), controllers);
    EXPECT_NE(std::string(Channel().mFRNICConfArray[0].mCCParam.mCCParameter).find("{54321}"), std::string::npos);

    controllers.GetController(kQv).SetRegisterByName("GTUC1", 200000);
    config.WriteFRCCParamsToProt(Channel(), controllers);
    EXPECT_EQ(RecordOf(ParamId::pMicroPerCycle).mManualValue.mULong, 200000U);

    config.SetOpMode(kQv, kFlexRay_OpMode_Asynchronous);
    for (const bool coldstart : {false, true})
    {
        config.SetColdstartSetup(kQv, {.mbEnabled = coldstart});
        config.CreateFRProtocolParamsFromCC(Channel(), controllers);
        EXPECT_EQ((RecordOf(ParamId::gdCycle).mFlags & ParamFlags::Active) != 0, coldstart);
    }
}

TEST_F(FrStructTest, ACopyReversesTheFiltersAndTerminatesTheHostsTexts)
{
    for (const char* text : {"a", "b", "c"})
        CopyText(FrStructMemory::Append(*Channel().mPassFilter).mText, text);
    FrStructMemory::kExtension.Set(QvEntry(), "much too long for the field");
    EXPECT_STREQ(QvEntry().mCCParam.mFileExtension, "much too ");
    std::fill_n(QvEntry().mCCParam.mFileExtension, 10, 'x');
    std::ranges::fill(Channel().mSelectedDatabase, 'y');

    VFlexRayGlobalChipCfg holder(*mHolder);
    const FLEXRAYHW& copy = *holder.GetFrHwStructPtr(1);
    EXPECT_EQ(TextsOf(copy.mPassFilter, &FrPassFilterNode::mText), (Texts{"c", "b", "a"}));
    EXPECT_EQ(copy.mFRNICConfArray[kQv].mCCParam.mFileExtension, std::string(9, 'x'));
    EXPECT_EQ(copy.mSelectedDatabase, std::string(255, 'y'));
    EXPECT_STREQ(copy.mNodeSelectedECU, "");
}

TEST_F(FrStructTest, AGatewayIsMirroredOntoItsPartner)
{
    for (const uint16_t number : {1, 2, 3})
        Channel(number).mChannel = Channel(number).mWakeupCount = number;
    QvEntry(1).mOpMode = 4;
    QvEntry(1).mGatewayChannel = 2;
    QvEntry(2).mOpMode = 1;
    QvEntry(2).mGatewayChannel = 3;
    QvEntry(3).mOpMode = 5;
    QvEntry(3).mGatewayChannel = 4;

    const auto copyOf = [&](uint16_t number)
    {
        VFlexRayGlobalChipCfg copy(*mHolder);
        const FLEXRAYHW& channel = *copy.GetFrHwStructPtr(number);
        const FrNicConf& entry = channel.mFRNICConfArray[kQv];
        return std::vector<int>{channel.mChannel,      channel.mWakeupCount,     entry.mOpMode,
                                entry.mGatewayChannel, entry.mKeySlots[0].mMode, entry.mKeySlots[1].mMode};
    };
    EXPECT_EQ(copyOf(1), (std::vector{1, 1, 4, 2, 0, 0}));
    EXPECT_EQ(copyOf(2), (std::vector{2, 1, 1, -1, 2, 2}));
    EXPECT_EQ(copyOf(3), (std::vector{3, 3, 5, 4, 0, 0}));

    QvEntry(3).mGatewayChannel = 2;
    EXPECT_EQ(copyOf(2), (std::vector{2, 3, 1, -1, 2, 2}));
}

TEST_F(FrStructTest, TheHolderFreesOnlyWhatItOwnsAndSurvivesSelfAssignment)
{
    Channel(3).mChannel = 3;
    const VFlexRayGlobalChipCfg& same = *mHolder;
    *mHolder = same;
    ASSERT_EQ(mHolder->GetFrHwArrayCount(), 3U);
    EXPECT_EQ(mHolder->GetFrHwStructPtr(0), nullptr);
    EXPECT_EQ(mHolder->GetFrHwStructPtr(4), nullptr);

    FLEXRAYCONFIGURATION own = mHolder->CopyFromFrArray();
    EXPECT_EQ(std::tuple(own.mBusType, own.mChannelCount, own.mReserved), std::tuple(7U, 3U, 0xFFFFFFFFU));
    mHolder->Import(own, 0);
    EXPECT_EQ(&Channel(3), &own.mArray[2]);
    mHolder.reset();
    EXPECT_EQ(own.mArray[2].mChannel, 3);
    EXPECT_NE(own.mArray[2].mNodeList, nullptr);
    VFlexRayChipCfgArray::DeleteFrArray(own);
    EXPECT_EQ(own.mArray, nullptr);

    EXPECT_FALSE(VFlexRayGlobalChipCfg::GetAllowMultiChanHW());
    SetIni("FLEXRAY", "AllowMultiChanHW", 2);
    EXPECT_TRUE(VFlexRayGlobalChipCfg().GetAllowMultiChanHW());
}
} // namespace
