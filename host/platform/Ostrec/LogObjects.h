#pragma once

#include "QzFrameworks/BusSystem/FlexRayConstants.h"

#include <cstddef>
#include <cstdint>

// The objects of the binary log, little-endian. They have no padding, so every byte that is written has a value.

enum class LogObjectType : uint32_t
{
    kFlexRayError = 47,
    kFlexRayStatus = 48,
    kFlexRayStartCycle = 49,
    kFlexRayFrame = 66,
};

struct TLogObjectHeader
{
    static constexpr uint32_t kSignature = 0x4A424F4C; ///< "LOBJ"
    static constexpr uint32_t kTimeInNS = 2;

    uint32_t mSignature = kSignature;
    uint16_t mHeaderSize = 32;
    uint16_t mHeaderVersion = 1;
    uint32_t mObjectSize = 0; ///< with this header
    LogObjectType mObjectType{};
    uint32_t mFlags = kTimeInNS;
    uint16_t mClientIndex = 0;
    uint16_t mObjectVersion = 0;
    int64_t mTimeNS = 0;
};
static_assert(sizeof(TLogObjectHeader) == 32);

struct TLogFlexRayError
{
    static constexpr LogObjectType kType = LogObjectType::kFlexRayError;

    TLogObjectHeader mHeader;
    uint16_t mAppChannel = 0;
    uint16_t mFormatVersion = 2;
    uint16_t mChannelMask = 0;
    uint8_t mCycle = 0;
    uint8_t mReserved = 0;
    uint32_t mIndex = 0;
    uint32_t mCluster = 0; ///< the application channel, counted from 0
    uint32_t mCtrlType = 0;
    uint32_t mCode = 0;
    uint32_t mDetail = 0;
    uint32_t mDetail2 = 0;
    uint32_t mDetail3 = 0;
    uint8_t mReservedTail[4] = {};
};
static_assert(sizeof(TLogFlexRayError) == 72);
static_assert(offsetof(TLogFlexRayError, mCode) == 52);

struct TLogFlexRayStatus
{
    static constexpr LogObjectType kType = LogObjectType::kFlexRayStatus;

    TLogObjectHeader mHeader;
    uint16_t mAppChannel = 0;
    uint16_t mFormatVersion = 2;
    uint16_t mChannelMask = 0;
    uint8_t mCycle = 0;
    uint8_t mReserved = 0;
    uint32_t mIndex = 0;
    uint32_t mCluster = 0;
    uint32_t mWakeupState = 0;
    uint32_t mSyncState = 0;
    uint32_t mKind = 0;
    int32_t mValue = 0;
    uint16_t mFlags = 0;
    uint16_t mSymbolLength = 0;
    uint16_t mSymbol = 0;
    uint8_t mReservedTail[34] = {};
};
static_assert(sizeof(TLogFlexRayStatus) == 104);
static_assert(offsetof(TLogFlexRayStatus, mSymbol) == 68);

struct TLogFlexRayStartCycle
{
    static constexpr LogObjectType kType = LogObjectType::kFlexRayStartCycle;

    TLogObjectHeader mHeader;
    uint16_t mAppChannel = 0;
    uint16_t mFormatVersion = 2;
    uint16_t mChannelMask = 0;
    uint8_t mDirection = 0;
    uint8_t mCycle = 0;
    uint32_t mIndex = 0;
    uint32_t mCluster = 0;
    uint16_t mNmVectorLength = 0;
    uint8_t mNmVector[12] = {};
    uint8_t mReserved[2] = {};
    uint32_t mCtrlType = 0;
    int32_t mRateCorrection = 0;
    int32_t mOffsetCorrection = 0;
    int32_t mCorrectionFailedCounter = 0;
    int32_t mPassiveToActiveCounter = 0;
    uint32_t mExtraWord = 0;
    uint8_t mReservedTail[8] = {};
};
static_assert(sizeof(TLogFlexRayStartCycle) == 96);
static_assert(offsetof(TLogFlexRayStartCycle, mCtrlType) == 64);

/// A frame or PDU. The object ends behind its valid data bytes.
struct TLogFlexRayFrame
{
    static constexpr LogObjectType kType = LogObjectType::kFlexRayFrame;
    static constexpr uint32_t kSizeWithoutData = 116;

    TLogObjectHeader mHeader;
    uint16_t mAppChannel = 0;
    uint16_t mFormatVersion = 1;
    uint16_t mChannelMask = 0;
    uint16_t mDirection = 0;
    uint32_t mIndex = 0;
    uint32_t mCluster = 0;
    uint16_t mMessageId = 0;
    uint16_t mHeaderCrcA = 0;
    uint16_t mHeaderCrcB = 0;
    uint16_t mByteCount = 0;
    uint16_t mDataCount = 0;
    uint16_t mCycle = 0;
    uint32_t mCtrlType = 0;
    uint32_t mFrameState = 0;
    uint32_t mFrameFlags = 0;
    uint32_t mReserved = 0;
    uint32_t mFrameCrc = 0;
    uint32_t mFrameLengthNS = 0;
    uint16_t mPduCarrierSlot = 0;
    uint16_t mPduOffset = 0;
    uint16_t mFrameCarrierSlot = 0; ///< the carrier-slot field of a frame's record
    uint8_t mReservedTail[26] = {};
    uint8_t mData[kMaxPayloadBytes] = {};
};
static_assert(offsetof(TLogFlexRayFrame, mPduCarrierSlot) == 84);
static_assert(offsetof(TLogFlexRayFrame, mData) == TLogFlexRayFrame::kSizeWithoutData);
