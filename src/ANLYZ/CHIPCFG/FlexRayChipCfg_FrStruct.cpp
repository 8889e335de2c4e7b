#include "ANLYZ/CHIPCFG/FlexRayChipCfg.h"
#include "ANLYZ/CHIPCFG/FlexRayChipCfgArray.h"
#include "ANLYZ/CHIPCFG/FlexRayControllerSet.h"
#include "ANLYZ/CHIPCFG/FrStructMemory.h"
#include "QzFrameworks/Database/DbLibHelper.h"
#include "QzUtils/Resources.h"
#include "VERudIvaUtils/DbLibUtils.h"

using namespace FrStructMemory;
using namespace VNsFlexRay;

namespace
{
constexpr int32_t kLastOpMode = 5;
// The targets of a register string.
constexpr int32_t kCurrentValues = 0;
constexpr int32_t kDefaultValues = 1;

FrTypedValue::Kind KindOf(const VProtocolParam& param)
{
    if (param.IsBool())
        return FrTypedValue::kBool;
    return param.IsFloatingPoint() ? FrTypedValue::kDouble : FrTypedValue::kULong;
}

void WriteValue(const VProtocolParam& param, bool set, FrTypedValue& value)
{
    value.mKind = KindOf(param);
    value.mStatus = param.Status(set);
    if (param.IsFloatingPoint())
        value.mDouble = param.GetDouble(SlotOf(set));
    else
        value.mULong = param.GetULong(SlotOf(set));
}

void ReadValue(VProtocolParam& param, bool set, const FrTypedValue& value)
{
    double number = 0;
    if (value.mKind == FrTypedValue::kDouble)
        number = value.mDouble;
    else if (value.mKind == FrTypedValue::kBool || value.mKind == FrTypedValue::kULong)
        number = value.mULong;

    if (param.IsFloatingPoint())
        param.SetDouble(SlotOf(set), number);
    else
        param.SetULong(SlotOf(set), GetULongValue(&number, EParamTypeTag::kDouble));
    param.Status(set) = value.mStatus;
}

FrParamRecord ToRecord(const VProtocolParam& param)
{
    FrParamRecord record;
    record.mId = static_cast<uint32_t>(param.mId);
    record.mUserData = param.mUserData;
    CopyText(record.mName, param.mName);
    CopyText(record.mUnit, param.mUnit);
    CopyText(record.mDescription, param.mDescription);
    record.mFlags = param.mFlags;
    record.mOrder = param.mOrder;
    record.mGroup = static_cast<uint32_t>(param.mGroup);
    record.mColour = param.mColour;
    WriteValue(param, kDatabaseSet, record.mDatabaseValue);
    WriteValue(param, kManualSet, record.mManualValue);
    record.mEmptyValue.mKind = KindOf(param);
    record.mListCount = std::min(param.mRangeCount, VProtocolParam::kMaxRangeValues);
    for (uint32_t index = 0; index < record.mListCount; ++index)
        record.mList[index] = {FrTypedValue::kDouble, ParamStatus::Present, {param.mRangeValues[index]}};
    return record;
}

/// Between VFrTrigOutQv and FrTrigOut, either way.
template <class Target, class Source>
void CopyTrigOut(Target& target, const Source& source)
{
    target.mEnabled = source.mEnabled;
    target.mIdleLevel = static_cast<int16_t>(source.mIdleLevel);
    target.mValue3 = source.mValue3;
    target.mValue4 = source.mValue4;
    target.mValue5 = source.mValue5;
    target.mValues6To13 = source.mValues6To13;
    target.mValue14 = source.mValue14;
    target.mValue15 = source.mValue15;
    target.mSysVarName = source.mSysVarName;
}

template <class Node>
void EnsureHead(FrListHead<Node>*& list)
{
    if (!list)
        list = new FrListHead<Node>;
}
} // namespace

void VFlexRayChipCfg::WriteToFrStruct(FLEXRAYHW* frstruct)
{
    if (!frstruct)
        return;
    VFlexRayChipCfgArray::ClearFrStruct(*frstruct);

    frstruct->mHwType = static_cast<uint16_t>(GetHwType());
    frstruct->mChannel = GetChannel();
    frstruct->mUseDbSettings = UseDbSettings();
    frstruct->mShowDiffsForCCParam = mbShowDiffsForCCParam;
    frstruct->mTxRqEvents = mbTxRqEvents;
    frstruct->mAutoRestart = mbAutoRestart;
    frstruct->mTxAck = mbTxAck;
    frstruct->mShowNullFrames = mbShowNullFrames;
    frstruct->mDispatchPDU = mbDispatchPDU;
    frstruct->mSendWakeup = mbSendWakeup;
    frstruct->mWakeupCount = mWakeupCount;
    frstruct->mWakeupTxIdle = mWakeupTxIdle;
    frstruct->mWakeupTxLow = mWakeupTxLow;
    frstruct->mWakeupMask = mWakeupMask;

    FrProtocolParamSet& parameters = frstruct->mProtocolParamSet;
    parameters.mDescWord = static_cast<uint32_t>(mProtocolDescWord);
    parameters.mDescBytes = mProtocolDescBytes;
    SetField(parameters.mHeadline, mProtocolHeadline);
    SetField(parameters.mFileExtension, mProtocolFileExtension);
    WriteProtocolControllerToFrStruct(*this, frstruct);

    VFlexRayControllerSet controllers;
    for (int32_t type = 0; type < kHwTypeCount; ++type)
        WriteHwTypeToFrStruct(static_cast<VFrHwType>(type), *frstruct, controllers);

    for (int32_t index = 0; index < kTrigOutCount; ++index)
        CopyTrigOut(frstruct->mTrigOut[index], mTrigOut[index]);
    frstruct->mTrigIn = mTrigIn;

    EnsureHead(frstruct->mNodeList);
    for (const VFlexRayCCName& name : mNodeList)
    {
        FrClusterNode& node = Append(*frstruct->mNodeList);
        CopyText(node.mEcuName, name.mEcuName);
        CopyText(node.mControllerName, name.mControllerName);
    }
    frstruct->mLocalParamEquality = mbLocalParamEquality;
    SetField(frstruct->mNodeSelectedECU, mNodeSelected.mEcuName);
    SetField(frstruct->mNodeSelectedController, mNodeSelected.mControllerName);

    EnsureHead(frstruct->mAssignedDBs);
    for (const auto* network : MakeFilteredDbObjectRange(GetChannel()))
        CopyText(Append(*frstruct->mAssignedDBs).mName, gDBLibManager.GetDBNetworkName(network));
    SetField(frstruct->mSelectedDatabase, GetSelectedDatabase());
}

void VFlexRayChipCfg::WriteHwTypeToFrStruct(VFrHwType type, FLEXRAYHW& frstruct,
                                            VFlexRayControllerSet& controllers) const
{
    WriteFRParameterSetToController(kDatabaseSet, type, controllers);
    WriteFRParameterSetToController(kManualSet, type, controllers);

    const VFrHwTypeSettings& settings = mHwSettings[type];
    FrNicConf& entry = frstruct.mFRNICConfArray[type];
    entry.mFlags &= ~FrNicConf::kFilled;
    if (type == kFlexRay_HW_Qv && UseFrQv5000())
    {
        entry.mFlags = static_cast<uint32_t>(settings.mFlags) | FrNicConf::kFilled;
        entry.mHwSubType = settings.mHwSubType;
        entry.mMode.mHwMode = settings.mHwMode;
        entry.mMode.mModeCount = settings.mHwModeCount;
        kModeList.Set(entry, settings.mModeWords);
        entry.mCCParam.mDescBytes = settings.mDescBytes;
        entry.mCCParam.mDescFlags = settings.mDescFlags;
        kHeadline.Set(entry, settings.mRegisterHeadline);
        kExtension.Set(entry, settings.mFileExtension);
        CreateFRCCParamsFromCC(frstruct, type, controllers);
        kVersion.Set(entry, VResStrT<char>(ResourceId::kDriverVersion), "vers");
    }

    entry.mOpMode = GetOpMode(type);
    entry.mGatewayChannel = GetGatewayChannel(type);
    entry.mBypassDyn = static_cast<uint8_t>(GetBypassDyn(type));
    const VFrTrigOutEx& trigger = settings.mTrigOutCondition;
    entry.mTrigOutCondition = {trigger.mCondition, trigger.mValue5, trigger.mValues2To4};
    const VIFlexRayColdstartSetup& coldstart = settings.mColdstartSetup;
    entry.mColdstartSetup = {coldstart.mbEnabled, coldstart.mValues1To4, coldstart.mValue6 == 0};
    entry.mKeySlots = settings.mKeySlots;
}

bool VFlexRayChipCfg::ReadFromFrStruct(const FLEXRAYHW* frstruct, VFlexRayControllerSet& controllers)
{
    if (!frstruct)
        return false;

    SetHwType(static_cast<VFrHwType>(frstruct->mHwType));
    SetUseDbSettings(frstruct->mUseDbSettings != 0);
    mbShowDiffsForCCParam = frstruct->mShowDiffsForCCParam != 0;
    mbTxRqEvents = frstruct->mTxRqEvents != 0;
    mbAutoRestart = frstruct->mAutoRestart != 0;
    mbTxAck = frstruct->mTxAck != 0;
    mbShowNullFrames = frstruct->mShowNullFrames != 0;
    mbDispatchPDU = frstruct->mDispatchPDU != 0;
    mbSendWakeup = frstruct->mSendWakeup != 0;
    mWakeupCount = frstruct->mWakeupCount;
    mWakeupTxIdle = frstruct->mWakeupTxIdle;
    mWakeupTxLow = frstruct->mWakeupTxLow;
    mWakeupMask = frstruct->mWakeupMask;

    ReadProtocolControllerFromFrStruct(*this, frstruct);

    for (int32_t index = 0; index < kHwTypeCount; ++index)
    {
        const auto type = static_cast<VFrHwType>(index);
        ReadHwTypeFromFrStruct(type, frstruct->mFRNICConfArray[type], controllers.GetController(type));
    }

    for (int32_t index = 0; index < kTrigOutCount; ++index)
        CopyTrigOut(mTrigOut[index], frstruct->mTrigOut[index]);
    mTrigIn = frstruct->mTrigIn;

    mNodeList.clear();
    for (const auto* node = FirstOf(frstruct->mNodeList); node; node = node->mNext)
        mNodeList.push_back({std::string(TextOf(node->mEcuName)), std::string(TextOf(node->mControllerName))});
    mNodeSelected.mEcuName = TextOf(frstruct->mNodeSelectedECU);
    mNodeSelected.mControllerName = TextOf(frstruct->mNodeSelectedController);
    mbLocalParamEquality = frstruct->mLocalParamEquality != 0;
    mSelectedDatabase = TextOf(frstruct->mSelectedDatabase);

    FlexRay::DbLibHelper::SetPrimaryNetworks(frstruct->mChannel, false);
    if (!mSelectedDatabase.empty())
        FlexRay::DbLibHelper::SetPrimaryNetwork(frstruct->mChannel, mSelectedDatabase);
    return true;
}

void VFlexRayChipCfg::ReadHwTypeFromFrStruct(VFrHwType type, const FrNicConf& entry, VFlexRayController& model)
{
    SetOpMode(type, entry.mOpMode);
    SetGatewayChannel(type, entry.mGatewayChannel);
    SetBypassDyn(type, entry.mBypassDyn);

    VFrHwTypeSettings& settings = mHwSettings[type];
    if ((entry.mFlags & FrNicConf::kFilled) != 0)
    {
        settings.mHwMode = entry.mMode.mHwMode;
        settings.mFlags = static_cast<int32_t>(entry.mFlags);
        model.SetObject(kCurrentValues, std::string(kUserParams.TextIn(entry.mCCParam.mCCUserParams)).c_str());
        model.SetObject(kDefaultValues, std::string(kDefaults.TextIn(entry.mCCParam.mCCParameter)).c_str());
        model.SetUseDefaultSettings(UseDbSettings());
        if (const int32_t mode = GetOpMode(type); mode >= 0 && mode <= kLastOpMode)
            model.SetOperationMode(static_cast<VFrOpMode>(mode));
    }

    const FrTrigOutCondition& trigger = entry.mTrigOutCondition;
    settings.mTrigOutCondition = {trigger.mCondition, trigger.mValues2To4, trigger.mValue5};
    const FrColdstartSetup& coldstart = entry.mColdstartSetup;
    settings.mColdstartSetup = {.mbEnabled = coldstart.mEnabled != 0,
                                .mValues1To4 = coldstart.mValues1To4,
                                .mValue6 = coldstart.mValue6IsZero == 0};
    settings.mKeySlots = entry.mKeySlots;
}

void VFlexRayChipCfg::WriteControllerToFrStruct(const VFlexRayController& model, int32_t type,
                                                FLEXRAYHW* frstruct) const
{
    if (!frstruct || !IsValidHwType(type))
        return;
    FrNicConf& entry = frstruct->mFRNICConfArray[type];
    kUserParams.Set(entry, model.GetFrUserCCParameterString(false, true),
                    "frstruct->mFRNICConfArray[hwType].mCCParam.mCCUserParams");
    kDescription.Set(entry, model.CreateHWDescriptionString(true),
                     "frstruct->mFRNICConfArray[hwType].mCCParam.mCCParameterDescription");
    kDefaults.Set(entry, model.GetFrDefaultCCParameterString(false, true),
                  "frstruct->mFRNICConfArray[hwType].mCCParam.mCCParameter");
    frstruct->mProtocolParamSet.mModeBits = GetFpiExportMode();
}

void VFlexRayChipCfg::WriteProtocolControllerToFrStruct(const VFlexRayTDMACalculator& calculator, FLEXRAYHW* frstruct)
{
    if (!frstruct)
        return;
    FrProtocolParamSet& parameters = frstruct->mProtocolParamSet;
    parameters.mModeBits = calculator.GetFpiExportMode();
    ResizeRecords(parameters, calculator.Parameters().size());

    uint32_t order = 0;
    for (FrParamRecord& record : RecordsOf(parameters))
    {
        const VProtocolParam* param = calculator.FindParameterByOrder(++order);
        record = param ? ToRecord(*param) : FrParamRecord();
    }
}

void VFlexRayChipCfg::ReadProtocolControllerFromFrStruct(VFlexRayTDMACalculator& calculator, const FLEXRAYHW* frstruct)
{
    if (!frstruct)
        return;
    calculator.SetFpiExportMode(frstruct->mProtocolParamSet.mModeBits);
    for (const FrParamRecord& record : RecordsOf(frstruct->mProtocolParamSet))
    {
        if (VProtocolParam* param = calculator.FindParameter(static_cast<ParamId>(record.mId)))
        {
            param->mFlags = record.mFlags;
            param->mUserData = record.mUserData;
            ReadValue(*param, kDatabaseSet, record.mDatabaseValue);
            ReadValue(*param, kManualSet, record.mManualValue);
        }
    }
}

bool VFlexRayChipCfg::CreateFRCCParamsFromCC(FLEXRAYHW& frstruct, VFrHwType type,
                                             VFlexRayControllerSet& controllers) const
{
    WriteControllerToFrStruct(controllers.GetController(type), type, &frstruct);
    return true;
}

bool VFlexRayChipCfg::CreateFRCCParamsFromProt(FLEXRAYHW& frstruct, VFlexRayControllerSet& controllers)
{
    WriteFRParameterSetToController(UseDbSettings(), GetHwType(), controllers);
    return CreateFRCCParamsFromCC(frstruct, GetHwType(), controllers);
}

bool VFlexRayChipCfg::CreateFRProtocolParamsFromCC(FLEXRAYHW& frstruct, VFlexRayControllerSet&)
{
    VFlexRayTDMACalculator& calculator = GetProtocolController();
    calculator.SetUseDefaultSettings(SettingsOf(GetHwType()).mColdstartSetup.mbEnabled);
    calculator.SetOpModeFlag(GetOpMode(GetHwType()) == kFlexRay_OpMode_Asynchronous);
    calculator.SetHwType(GetHwType());
    calculator.UpdateActiveFlags();
    WriteProtocolControllerToFrStruct(calculator, &frstruct);
    return true;
}

bool VFlexRayChipCfg::UpdateFRCCParams(VFrHwType, FLEXRAYHW& frstruct, VFlexRayControllerSet& controllers)
{
    for (int32_t index = 0; index < kHwTypeCount; ++index)
    {
        const auto type = static_cast<VFrHwType>(index);
        WriteFRParameterSetToController(kDatabaseSet, type, controllers);
        WriteFRParameterSetToController(kManualSet, type, controllers);
        CreateFRCCParamsFromCC(frstruct, type, controllers);
    }
    return true;
}

bool VFlexRayChipCfg::UpdateProtocolController(VFlexRayControllerSet& controllers)
{
    return ReadFRProtocolParamsFromController(UseDbSettings(), controllers);
}

bool VFlexRayChipCfg::WriteFRCCParamsToProt(FLEXRAYHW& frstruct, VFlexRayControllerSet& controllers)
{
    ReadFRParameterSetFromController(UseDbSettings(), GetHwType(), controllers);
    WriteProtocolControllerToFrStruct(*this, &frstruct);
    return true;
}
