#pragma once

#include "ANLYZ/CHIPCFG/FlexRayChipSettings.h"
#include "QzFrameworks/Hardware/FlexRayHardware.h"

#include <cstddef>

// The structures through which the host configures its interfaces and fills its set-up dialogs. Host and module share
// them byte for byte. A plain copy shares the buffers and lists; VFlexRayChipCfgArray copies and frees them.

struct FrTypedValue
{
    enum Kind : uint32_t
    {
        kNone = 0,
        kBool = 1,
        kULong = 2,
        kDouble = 3,
    };

    Kind mKind = kNone;
    uint32_t mStatus = 0;
    union
    {
        double mDouble = 0;
        uint32_t mULong;
    };
};
static_assert(sizeof(FrTypedValue) == 16);

/// One protocol parameter.
struct FrParamRecord
{
    uint32_t mId = 0;
    uint32_t mUserData = 0;
    char mName[50]{};
    char mUnit[50]{};
    char mDescription[256]{};
    char mReserved[256]{};
    uint32_t mFlags = 0;
    uint32_t mOrder = 0;
    uint32_t mGroup = 0;
    uint32_t mColour = 0;
    uint32_t mListCount = 0;
    FrTypedValue mDatabaseValue;
    FrTypedValue mManualValue;
    FrTypedValue mEmptyValue;
    /// The bounds or the allowed values.
    FrTypedValue mList[10];
};
static_assert(sizeof(FrParamRecord) == 848);
static_assert(offsetof(FrParamRecord, mFlags) == 0x26C && offsetof(FrParamRecord, mList) == 0x2B0);

struct FrProtocolParamSet
{
    /// The FPI export mode.
    uint32_t mModeBits = 0;
    uint32_t mParamCount = 0;
    FrParamRecord* mParamArray = nullptr;
    std::array<uint8_t, 2> mDescBytes{6, 15};
    uint32_t mDescWord = 0;
    char mHeadline[20]{};
    char mFileExtension[10]{};
};
static_assert(sizeof(FrProtocolParamSet) == 56 && offsetof(FrProtocolParamSet, mHeadline) == 0x18);

/// The numbers of a `VNsFlexRay::VFrTrigOutQv`, with a narrower idle level.
struct FrTrigOut
{
    uint32_t mEnabled = 0;
    uint16_t mIdleLevel = 0;
    uint32_t mValue3 = 0;
    uint32_t mValue4 = 0;
    uint32_t mValue5 = 0;
    std::array<int16_t, 8> mValues6To13{0, 1, 0, 1, 1, 0, 1, 1};
    uint32_t mValue14 = 0xFFFFFFFF;
    int16_t mValue15 = 1;
    std::string mSysVarName{};
};
static_assert(offsetof(FrTrigOut, mValue14) == 0x24 && offsetof(FrTrigOut, mSysVarName) == 0x30);

/// The registers of a controller model, as register strings.
struct FrCCParam
{
    char* mCCParameter = nullptr;
    char* mCCParameterDescription = nullptr;
    char* mCCUserParams = nullptr;
    std::array<uint8_t, 2> mDescBytes{4, 7};
    uint32_t mDescFlags = 0;
    char* mRegisterHeadline = nullptr;
    char* mFileExtension = nullptr;
};

struct FrHwMode
{
    int32_t mHwMode = -1;
    int32_t mModeCount = 0;
    char* mModeList = nullptr;
};

/// A `VNsFlexRay::VFrTrigOutEx` in another order.
struct FrTrigOutCondition
{
    uint32_t mCondition = 0;
    uint32_t mValue5 = 0;
    std::array<int16_t, 3> mValues2To4{};
};

struct FrColdstartSetup
{
    uint32_t mEnabled = 0;
    std::array<int32_t, 4> mValues1To4{1, 0, 1, 1};
    uint32_t mValue6IsZero = 1;
};

/// The settings of one hardware type.
struct FrNicConf
{
    /// The bit of `mFlags` that says that the descriptors, the modes and the buffers are filled.
    static constexpr uint32_t kFilled = 0x1;

    uint32_t mFlags = 0;
    FrCCParam mCCParam;
    char* mVersion = nullptr;
    FrHwMode mMode;
    uint32_t mHwSubType = 0;
    FrTrigOutCondition mTrigOutCondition;
    FrColdstartSetup mColdstartSetup;
    std::array<VIFlexRayKeySlotConfig, VNsFlexRay::kKeySlotCount> mKeySlots{kInitialKeySlot, kInitialKeySlot};
    int32_t mOpMode = 0;
    int32_t mGatewayChannel = -1;
    uint8_t mBypassDyn = 1;
};
static_assert(sizeof(FrNicConf) == 176);
static_assert(offsetof(FrNicConf, mVersion) == 0x38 && offsetof(FrNicConf, mTrigOutCondition) == 0x54);
static_assert(offsetof(FrNicConf, mColdstartSetup) == 0x64 && offsetof(FrNicConf, mKeySlots) == 0x7C);
static_assert(offsetof(FrNicConf, mOpMode) == 0xA4 && offsetof(FrNicConf, mBypassDyn) == 0xAC);

template <class Node>
struct FrListHead
{
    uint32_t mCount = 0;
    Node* mFirst = nullptr;
};

struct FrPassFilterNode
{
    char mText[56]{};
    FrPassFilterNode* mNext = nullptr;
};

struct FrClusterNode
{
    char mEcuName[256]{};
    char mControllerName[256]{};
    FrClusterNode* mNext = nullptr;
};

struct FrDatabaseNode
{
    char mName[256]{};
    FrDatabaseNode* mNext = nullptr;
};
static_assert(sizeof(FrPassFilterNode) == 64 && sizeof(FrClusterNode) == 520 && sizeof(FrDatabaseNode) == 264);

/// Everything about one channel.
struct FLEXRAYHW
{
    uint16_t mHwType = VNsFlexRay::kFlexRay_HW_Qv;
    uint16_t mChannel = 0;
    uint32_t mUseDbSettings = 1;
    uint32_t mShowDiffsForCCParam = 1;
    uint32_t mTxRqEvents = 0;
    uint32_t mAutoRestart = 1;
    uint32_t mTxAck = 1;
    uint32_t mShowNullFrames = 0;
    uint32_t mDispatchPDU = 0;
    uint32_t mSendWakeup = 0;
    uint16_t mWakeupCount = 0;
    uint16_t mWakeupTxIdle = 0;
    uint16_t mWakeupTxLow = 0;
    uint16_t mWakeupMask = 1;
    /// Filled by the host.
    FrListHead<FrPassFilterNode>* mPassFilter = nullptr;
    FrProtocolParamSet mProtocolParamSet;
    uint16_t mReservedWord = 0xFFFF;
    std::array<uint64_t, 4> mReservedBlock{};
    FrListHead<FrClusterNode>* mNodeList = nullptr;
    char mNodeSelectedECU[256]{};
    char mNodeSelectedController[256]{};
    uint32_t mLocalParamEquality = 0;
    std::array<FrTrigOut, VNsFlexRay::kTrigOutCount> mTrigOut;
    VNsFlexRay::VFrTrigInQv mTrigIn;
    std::array<FrNicConf, VNsFlexRay::kHwTypeCount> mFRNICConfArray;
    FrListHead<FrDatabaseNode>* mAssignedDBs = nullptr;
    char mSelectedDatabase[256]{};
};
static_assert(offsetof(FLEXRAYHW, mPassFilter) == 0x30 && offsetof(FLEXRAYHW, mReservedBlock) == 0x78);
static_assert(offsetof(FLEXRAYHW, mNodeList) == 0x98 && offsetof(FLEXRAYHW, mTrigOut) == 0x2A8);
// From there on the offsets depend on the standard library's string.
static_assert(sizeof(std::string) != 32 ||
              (offsetof(FLEXRAYHW, mFRNICConfArray) == 0x3C0 && sizeof(FLEXRAYHW) == 2280));

/// All channels.
struct FLEXRAYCONFIGURATION
{
    uint32_t mBusType = 0;
    uint32_t mChannelCount = 0;
    uint32_t mMaxChannelCount = 0;
    FLEXRAYHW* mArray = nullptr;
    uint32_t mArrayLength = 0;
    uint32_t mReserved = 0xFFFFFFFF;
};
static_assert(sizeof(FLEXRAYCONFIGURATION) == 32 && offsetof(FLEXRAYCONFIGURATION, mArray) == 0x10);
