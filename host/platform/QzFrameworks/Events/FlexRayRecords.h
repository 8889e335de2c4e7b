#pragma once

#include "QzFrameworks/Events/VIFrReceiveMsg.h"

#include <span>

struct VIFrError : VIGeneralEvent
{
    /// `mCode` of controller type `kFrCtrlQv`.
    enum VQvKind : uint32_t
    {
        kPocErrorMode = 0,
        kSyncFramesBelowMinimum = 1,
        kSyncFramesOverflow = 2,
        kClockCorrectionFailure = 3,
        kNitFailure = 4,
        kControllerError = 5,
        kReceiveQueueOverflow = 6,
    };

    struct VCtrlData
    {
        /// Where a FlexCard saw an error of the codes 11 to 15: 1 A, 2 B, 3 both.
        constexpr uint16_t GetChannel() const { return static_cast<uint16_t>(mDetail); }
        constexpr uint16_t GetSlot() const { return static_cast<uint16_t>(mDetail >> 16); }

        uint32_t mCtrlType = 0;
        uint32_t mCode = 0;    ///< error word, code or kind
        uint32_t mDetail = 0;  ///< CCSV, sub-code, flags, sync-frame counts, or channel and slot
        uint32_t mDetail2 = 0; ///< CCEV, or the clock-correction failed counter
        uint32_t mDetail3 = 0; ///< the sync-frame counts of a Qv clock-correction failure
    };

    constexpr VIFrError() : VIGeneralEvent(kFlexRayErrorEvent) {}

    uint8_t mReserved[3] = {};
    VCtrlData mCtrlData;
    uint8_t mReservedTail[256] = {};
};

struct VIFrStatus : VIGeneralEvent
{
    enum VSyncState : uint32_t
    {
        kSyncedPassive = 0,
        kSyncedActive = 1,
        kNotSynced = 2,
    };

    /// A controller status has its controller type as kind.
    enum VKind : uint32_t
    {
        kKindNone = 0,
        kKindMotorola = kFrCtrlMotorola,
        kKindAnalyser = kFrCtrlAnalyser,
        kKindFlexCard = kFrCtrlFlexCard,
        kKindQv = kFrCtrlQv,
        kKindHwSync = 6,
        kKindTrigger = 7,
    };

    enum VSymbol : uint32_t
    {
        kSymbolNone = 0,
        kSymbolCAS = 1,
        kSymbolMTS = 2,
        kSymbolWUS = 3,
        kSymbolOther = 4,
    };

    /// In `VCtrlData::mFlags`, above the six status bits of the symbol window.
    static constexpr uint16_t kFlagSpy = 1u << 6;
    static constexpr uint16_t kFlagColdstartHelper = 1u << 7;

    struct VCtrlData
    {
        constexpr uint16_t GetAnalyserSymbolLength() const { return static_cast<uint16_t>(mValue); }
        constexpr bool IsPossibleCAS() const { return (mValue & 0x10000) != 0; }
        constexpr uint8_t GetTriggerConditions() const { return static_cast<uint8_t>(mValue); }
        constexpr uint16_t GetTriggerPortMask() const { return static_cast<uint16_t>(mPulse >> 16); }
        constexpr int64_t GetPulseTimeNS() const { return mPulse & ~int64_t{0xFF}; }
        constexpr uint8_t GetPulseSource() const { return static_cast<uint8_t>(mPulse); }
        /// Flags and measured symbol length as the one word that texts and logs carry.
        constexpr uint32_t GetFlagsWord() const { return mFlags | uint32_t{mSymbolLength} << 16; }

        uint32_t mSyncState = kNotSynced;
        uint32_t mKind = 0;
        int32_t mValue = 0; ///< by kind: POC state code, symbol length or trigger conditions
        uint16_t mFlags = 0;
        uint16_t mSymbolLength = 0;
        int64_t mPulse = 0; ///< by kind: hardware sync pulse or trigger ports
    };

    constexpr VIFrStatus() : VIGeneralEvent(kFlexRayStatusEvent) {}

    uint8_t mReserved[7] = {};
    VCtrlData mCtrlData;
    uint32_t mSymbol = kSymbolNone;
    uint32_t mWakeupState = 0;
};

struct VIFrStartCycle : VIGeneralEvent
{
    static constexpr int32_t kMaxNmVectorLength = 12;

    struct VCtrlData
    {
        constexpr bool HasCorrectionValues() const { return mCtrlType == kFrCtrlFlexCard || mCtrlType == kFrCtrlQv; }

        uint32_t mCtrlType = 0;
        int32_t mRateCorrection = 0;   ///< microticks
        int32_t mOffsetCorrection = 0; ///< microticks
        int32_t mCorrectionFailedCounter = 0;
        int32_t mPassiveToActiveCounter = 0;
        uint32_t mExtraWord = 0;
    };

    constexpr VIFrStartCycle() : VIGeneralEvent(kFlexRayStartCycleEvent) {}

    /// Never more than the record holds, whatever its length field says.
    std::span<const uint8_t> GetNmVector() const
    {
        const int32_t length = mNmVectorLength < kMaxNmVectorLength ? mNmVectorLength : kMaxNmVectorLength;
        return {mNmVector, static_cast<size_t>(length > 0 ? length : 0)};
    }

    uint8_t mNmVector[kMaxNmVectorLength] = {};
    uint8_t mReserved[3] = {};
    int32_t mNmVectorLength = 0;
    uint8_t mReserved2[12] = {};
    VCtrlData mCtrlData;
    uint32_t mCycleDirection = kDirectionRx;
    uint32_t mReservedTail = 0;
};

struct VIFrStatistic : VIGeneralEvent
{
    constexpr VIFrStatistic() : VIGeneralEvent(kFlexRayStatisticEvent) {}

    uint8_t mReserved[39] = {};
};

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(sizeof(VIFrError) == 312);
static_assert(offsetof(VIFrError, mCtrlData) == 0x24);
static_assert(sizeof(VIFrStatus) == 72);
static_assert(offsetof(VIFrStatus, mCtrlData) == 0x28);
static_assert(offsetof(VIFrStatus, mSymbol) == 0x40);
static_assert(sizeof(VIFrStartCycle) == 96);
static_assert(offsetof(VIFrStartCycle, mNmVector) == 0x21);
static_assert(offsetof(VIFrStartCycle, mNmVectorLength) == 0x30);
static_assert(offsetof(VIFrStartCycle, mCtrlData) == 0x40);
static_assert(offsetof(VIFrStartCycle, mCycleDirection) == 0x58);
static_assert(sizeof(VIFrStatistic) == 72);
#pragma GCC diagnostic pop
