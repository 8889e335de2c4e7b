/*
 * Plain value structures without behaviour, filled and read by other code. An optional member
 * tells "not stated in the database" apart from a stated zero or false, while the other members
 * fall back to their defaults. The structures nest: a cluster may hold a wakeup symbol, and the
 * XCP settings lead through the transport to the DAQ configuration and its timestamp. No range or
 * consistency is checked here.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

/// The plain values that a database holds about a cluster, a controller and an XCP PDU. Times are in µs unless they
/// count protocol units.
namespace VERudIva
{

// The members that hold these enumerations are plain int32_t, so a reader must be ready for a
// number without an enumerator.
enum MediaType : int32_t
{
    kMediaOptical = 0,
    kMediaElectrical = 1,
    kMediaOther = 2,
};

enum KeySlotUsage : int32_t
{
    kKeySlotStartupSync = 0,
    kKeySlotSync = 1,
    kKeySlotNone = 2,
};

struct TWakeupSymbol
{
    uint16_t mRxIdle = 0;
    uint16_t mRxLow = 0;
    std::optional<uint16_t> mTxIdle{};
    std::optional<uint16_t> mTxLow{};
    uint16_t mRxWindow = 0;
};

struct TClusterAttributes
{
    uint32_t mBaudRate = 0; ///< bit/s
    std::string mProtocol{};
    std::string mProtocolVersion{};
    std::optional<int32_t> mMediaType{};
    uint32_t mChannelMask = 3;
    uint16_t mColdStartAttempts = 0;
    uint16_t mActionPointOffset = 0;
    uint16_t mTssTransmitter = 0;
    uint16_t mDynamicSlotIdlePhase = 0;
    uint16_t mMinislot = 0;
    uint16_t mMinislotActionPointOffset = 0;
    uint16_t mNit = 0;
    std::optional<double> mSampleClockPeriod{};
    uint16_t mStaticSlot = 0;
    uint16_t mSymbolWindow = 0;
    uint16_t mListenNoise = 0;
    // In FlexRay, macroticks per cycle times the macrotick length gives the cycle length, so
    // mMacroPerCycle, mMacrotick and mCycle have to agree: 5000 macroticks of 1 µs make a cycle of
    // 5000 µs.
    uint16_t mMacroPerCycle = 0;
    double mMacrotick = 0;
    double mMaxInitializationError = 0;
    uint16_t mMaxWithoutClockCorrectionFatal = 0;
    uint16_t mMaxWithoutClockCorrectionPassive = 0;
    std::optional<uint16_t> mNetworkManagementVectorLength{};
    uint16_t mNumberOfMinislots = 0;
    // Static slots are numbered from 1 to this count, and higher slot numbers belong to the
    // dynamic segment. With 60 slots of 50 macroticks each, the static segment takes 3000
    // macroticks.
    uint16_t mNumberOfStaticSlots = 0;
    uint16_t mOffsetCorrectionStart = 0;
    // Double it to compare it with a length in bytes: 16 words are 32 bytes.
    uint16_t mPayloadLengthStatic = 0; ///< two-byte words
    uint16_t mSyncNodeMax = 0;
    uint16_t mCycle = 0;
    std::optional<TWakeupSymbol> mWakeupSymbol{};
    std::optional<uint16_t> mCasRxLowMax{};
    std::optional<uint16_t> mCasRxLowMin{};
    std::optional<double> mBit{};
    uint16_t mClusterDriftDamping = 0;
    std::optional<double> mOffsetCorrectionMax{};
};

struct TControllerAttributes
{
    // Marks a macro offset as not stated. The two macro offsets use this value where the micro
    // offsets use an empty optional, so test for it before calculating.
    static constexpr int16_t kNoMacroInitialOffset = -1;

    std::string mName{};
    std::optional<std::string> mVendorName{};
    std::optional<std::string> mChipName{};
    std::optional<uint32_t> mTerminationImpedance{};
    std::optional<std::string> mTransceiver{};
    std::optional<uint16_t> mKeySlotId{};
    int32_t mKeySlotUsage = kKeySlotNone;
    bool mbAllowHaltDueToClock = false;
    uint16_t mClusterDriftDamping = 0;
    std::optional<uint32_t> mListenTimeout{};
    uint16_t mMaxDrift = 0;
    std::optional<uint16_t> mExternOffsetCorrection{};
    std::optional<uint16_t> mExternRateCorrection{};
    uint16_t mLatestTx = 0;
    // Needs more than 16 bits: 5000 macroticks of 40 microticks each already give 200000.
    uint32_t mMicroPerCycle = 0;
    uint16_t mOffsetCorrectionOut = 0;
    uint16_t mRateCorrectionOut = 0;
    std::optional<uint16_t> mSamplesPerMicrotick{};
    uint16_t mDelayCompensationA = 0;
    uint16_t mDelayCompensationB = 0;
    uint16_t mWakeupPattern = 0;
    uint16_t mDynamicPayloadLength = 0; ///< two-byte words
    std::optional<uint16_t> mAllowPassiveToActive{};
    uint16_t mAcceptedStartupRange = 0;
    std::optional<uint16_t> mMicroInitialOffsetA{};
    std::optional<uint16_t> mMicroInitialOffsetB{};
    // Used as a condition, an optional bool tells whether a value is present, not whether it is
    // true. Look at the contained value as well; the same holds for the flags of TXcpTransport.
    std::optional<bool> mbSingleSlotEnabled{};
    std::optional<double> mMicrotick{};
    std::optional<double> mMicroPerMacroNom{};
    int16_t mMacroInitialOffsetA = kNoMacroInitialOffset;
    int16_t mMacroInitialOffsetB = kNoMacroInitialOffset;
    uint16_t mDecodingCorrection = 0;
};

// The XCP values carry the names that they have in a database.

struct TXcpTimestamp
{
    std::optional<int32_t> tsSize{};
    std::optional<double> tsUnit{};
    std::optional<std::string> tsOperator{};
    std::optional<int32_t> tsTicks{};
};

struct TXcpDaqConfiguration
{
    std::optional<std::string> headerType{};
    std::optional<int32_t> daqTimeOut{};
    std::optional<TXcpTimestamp> mTimestamp{};
};

struct TXcpTransport
{
    std::optional<int32_t> nax{};
    std::optional<int32_t> alignment{};
    std::optional<bool> concat{};
    std::optional<bool> packetCounter{};
    std::optional<bool> isMotorola{};
    std::optional<TXcpDaqConfiguration> mDaq{};
};

struct TXcpDto
{
    std::optional<int32_t> daqNo{};
    std::optional<int32_t> odtNo{};
    std::optional<int32_t> pid{};
};

struct TXcpSettings
{
    std::optional<TXcpTransport> mTransport{};
    // An absent list and an empty list are different states.
    std::optional<std::vector<TXcpDto>> mDaqLists{};
};

} // namespace VERudIva
