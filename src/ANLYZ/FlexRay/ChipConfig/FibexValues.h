/*
 * Plain value structs for one cluster, one node and one version text, which VFibexCCParams holds
 * and fills. The Read methods copy out of the database's objects, so nothing here points back into
 * them. The initial values are what a reader sees before a read, and for some optional attributes
 * also after it.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace VERudIva
{
class IDBNode;
struct TClusterAttributes;
} // namespace VERudIva

// The numbers are fixed explicitly, and a missing database type is read as electrical and not as
// the 0 of this list.
enum VFlexRayMediaType : int32_t
{
    kFlexRayMediaOptical = 0,
    kFlexRayMediaElectrical = 1,
    kFlexRayMediaOther = 2,
};

// Startup implies sync in the database's enumeration, so a startup node is listed as startup only.
enum VFlexRayKeySlotUsage : int32_t
{
    kFlexRayKeySlotNone = 0,
    kFlexRayKeySlotStartup = 1,
    kFlexRayKeySlotSync = 2,
};

/// The cluster's share of a VFibexCCParams.
struct TFibexClusterValues
{
    // Meant for a fresh or cleared object, since some members keep their value if the database
    // lacks them.
    void Read(const VERudIva::TClusterAttributes& from);

    uint32_t mNoChannels = 0;
    // In bit/s or Mbit/s, as the database has it; VFibexCCParams::GetBaudRate evens this out.
    uint32_t mBaudRate = 0;
    std::string mProtocol;
    std::string mProtocolVersion;
    VFlexRayMediaType mMediaType = kFlexRayMediaOptical;
    uint16_t mColdStartAttempts = 0;
    uint16_t mActionPointOffset = 0;
    uint16_t mDynamicSlotIdlePhase = 0;
    uint16_t mMinislot = 0;
    uint16_t mMinislotActionPointOffset = 0;
    uint16_t mNIT = 0;
    double mSampleClockPeriod = 0;
    uint16_t mStaticSlot = 0;
    uint16_t mSymbolWindow = 0;
    uint16_t mTSS = 0;
    uint16_t mListenNoise = 0;
    uint16_t mMacroPerCycle = 0;
    // 0 only until the first read, which puts 1.0 in place of a 0.
    double mMacrotick = 0;
    double mMaxInitializationError = 0;
    uint16_t mMaxWithoutClockCorrectionFatal = 0;
    uint16_t mMaxWithoutClockCorrectionPassive = 0;
    uint16_t mNetworkManagementVectorLength = 0;
    uint16_t mNumberOfMinislots = 0;
    uint16_t mNumberOfStaticSlots = 0;
    uint16_t mOffsetCorrectionStart = 0;
    uint16_t mPayloadLengthStatic = 0;
    uint16_t mSyncNodeMax = 0;
    // Signed because a read sets it to -1.
    int16_t mVotingDelay = 0;
    uint16_t mCycle = 0;
    // This and the next four are written together, and only if the database describes a wakeup
    // symbol.
    uint16_t mWakeupSymbolRxIdle = 0;
    uint16_t mWakeupSymbolRxLow = 0;
    uint16_t mWakeupSymbolTxIdle = 0;
    uint16_t mWakeupSymbolTxLow = 0;
    uint16_t mWakeupSymbolRxWindow = 0;
    uint16_t mCASRxLowMax = 0;
    uint16_t mCASRxLowMin = 0;
    // The length of a bit in microseconds, 0 if not given.
    double mBit = 0;
    uint16_t mClusterDriftDampingFactor = 0;
    double mOffsetCorrectionMax = 0;
};

/// One node's share of a VFibexCCParams.
struct TFibexNodeValues
{
    /// The ECU must have a controller.
    void Read(const VERudIva::IDBNode& ecu);
    /// Compares the values that set a controller's clock and its synchronisation.
    bool HasSameTiming(const TFibexNodeValues& other) const;

    std::string mControllerName;
    std::string mVendorName;
    std::string mChipName;
    std::string mTransceiver;
    uint16_t mDynamicPayloadLength = 0;
    uint32_t mTerminationImpedance = 0;
    // Follows from the key slot usage and is not an attribute of its own.
    bool mbStartupNode = false;
    uint16_t mSyncSlot = 0;
    bool mbAllowRedLevelDueToClock = false;
    uint16_t mClusterDriftDamping = 0;
    uint32_t mListenTimeout = 0;
    uint16_t mMaxDrift = 0;
    bool mbDynamicSegmentEnable = false;
    uint16_t mExternOffsetCorrection = 0;
    uint16_t mExternRateCorrection = 0;
    uint16_t mLatestTx = 0;
    uint32_t mMicroPerCycle = 0;
    uint16_t mOffsetCorrectionOut = 0;
    uint16_t mRateCorrectionOut = 0;
    uint16_t mSamplesPerMicrotick = 0;
    bool mbSymbolWindowEnable = false;
    uint16_t mDelayCompensationA = 0;
    uint16_t mDelayCompensationB = 0;
    // Holds a channel mask; a read without a wakeup channel sets the mask of channel A.
    uint32_t mWakeUpChannel = 0;
    uint16_t mWakeUpPattern = 0;
    VFlexRayKeySlotUsage mKeySlotUsage = kFlexRayKeySlotNone;
    uint16_t mAllowPassiveToActive = 0;
    uint16_t mAcceptedStartupRange = 0;
    uint16_t mMicroInitialOffsetA = 0;
    uint16_t mMicroInitialOffsetB = 0;
    // VFibexCCParams also uses the two macro offsets while it searches: they hold -1 for not given
    // and then the value common to the nodes passed.
    int16_t mMacroInitialOffsetA = 0;
    int16_t mMacroInitialOffsetB = 0;
    bool mbSingleSlotEnable = false;
    double mMicrotick = 0;
    double mMicroPerMacroNom = 0;
    uint16_t mDecodingCorrection = 0;
};

/// "2.0.1d" has the main version 2, the lower version 0, the minor version 1 and the patch "d".
struct TFibexVersion
{
    // Accepts any text. Parts that are absent are parsed from an empty text, and a part longer
    // than 49 characters is cut.
    static TFibexVersion Parse(std::string_view text);

    int32_t mMain = 0;
    int32_t mLower = 0;
    int32_t mMinor = 0;
    // Whatever follows the numbers, so "3.1 beta" gives "beta" and no minor digits.
    std::string mPatch;
};
