#pragma once

#include "QzFrameworks/BusSystem/FlexRayConstants.h"

#include <boost/type_traits/integral_constant.hpp>

#include <cstddef>
#include <cstdint>

struct VIFrError;
struct VIFrReceiveMsg;
struct VIFrStartCycle;
struct VIFrStatus;

// The FlexRay structures of the scripting runtime. Only the fields that the module uses are named. `mRecord` is the
// record of a received event, and null in a structure that the script made.

template <class TVariant>
struct mizuFlexRayEvent_t
{
    int64_t mTimeNS = 0;
    uint8_t mRuntime1[8] = {};
    uint16_t mAppChannel = 0;
    uint16_t mPayloadWords = 0;
    uint8_t mRuntime2[2] = {};
    uint8_t mData[kMaxPayloadBytes] = {};
    uint16_t mSlot = 0;
    uint8_t mCycle = 0;
    uint8_t mBaseCycle = 0;
    uint8_t mCycleRepetition = 0;
    uint8_t mChannelMask = 0;
    uint8_t mRuntime3[22] = {};
    VIFrReceiveMsg* mRecord = nullptr;
    uint8_t mRuntime4[8] = {};
};

template <class TVariant>
struct mizuFlexRayStartCycle_t
{
    int64_t mTimeNS = 0;
    uint8_t mRuntime1[56] = {};
    VIFrStartCycle* mRecord = nullptr;
    uint8_t mRuntime2[72] = {};
};

template <class TVariant>
struct mizuFlexRayError_t
{
    uint8_t mRuntime[48] = {};
    VIFrError* mRecord = nullptr;
};

template <class TVariant>
struct mizuFlexRayPOCState_t
{
    uint8_t mRuntime[48] = {};
    VIFrStatus* mRecord = nullptr;
};

template <class TVariant>
struct mizuFlexRaySymbol_t
{
    uint8_t mRuntime[40] = {};
    VIFrStatus* mRecord = nullptr;
};

using TMizuVariant = boost::integral_constant<bool, true>;
using mizuFlexRayEvent = mizuFlexRayEvent_t<TMizuVariant>;
using mizuFlexRayStartCycle = mizuFlexRayStartCycle_t<TMizuVariant>;
using mizuFlexRayError = mizuFlexRayError_t<TMizuVariant>;
using mizuFlexRayPOCState = mizuFlexRayPOCState_t<TMizuVariant>;
using mizuFlexRaySymbol = mizuFlexRaySymbol_t<TMizuVariant>;

struct mizuFlexPDU
{
    uint32_t mPduId = 0;
    uint8_t mRuntime1[256] = {};
    uint8_t mAppChannel = 0;
    uint8_t mRuntime2[2] = {};
    uint8_t mData[kMaxPayloadBytes] = {};
};

/// What a script can learn of a channel's cluster. The host fills it.
struct mizuFlexRayConfiguration
{
    double mBaudrate = 0;  ///< Mbit/s
    double mMacrotick = 0; ///< microseconds
    uint32_t mMacroPerCycle = 0;
    uint32_t mNumberOfStaticSlots = 0;
    uint32_t mPayloadLengthStatic = 0; ///< 2-byte words
    uint32_t mNumberOfMinislots = 0;
    uint8_t mRuntime[160] = {};
};

static_assert(sizeof(mizuFlexRayEvent) == 320);
static_assert(offsetof(mizuFlexRayEvent, mData) == 22);
static_assert(offsetof(mizuFlexRayEvent, mChannelMask) == 281);
static_assert(offsetof(mizuFlexRayEvent, mRecord) == 304);
static_assert(sizeof(mizuFlexRayStartCycle) == 144);
static_assert(offsetof(mizuFlexRayStartCycle, mRecord) == 64);
static_assert(offsetof(mizuFlexPDU, mAppChannel) == 260);
static_assert(offsetof(mizuFlexPDU, mData) == 263);
static_assert(sizeof(mizuFlexRayConfiguration) == 192);
