#pragma once

#include "ANLYZ/FlexRay/FlexRayDllInitialized.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

class QovOnFlexRayTxBuffer;

// The flags of a send buffer. Other bits are carried along.
inline constexpr uint32_t kSendBufferEnable = 0x0002;
inline constexpr uint32_t kSendBufferStartup = 0x0004;
inline constexpr uint32_t kSendBufferSync = 0x0008;
/// The payload preamble indicator.
inline constexpr uint32_t kSendBufferPP = 0x0010;
/// The slot lies in the static segment.
inline constexpr uint32_t kSendBufferTimeTriggered = 0x0020;
inline constexpr uint32_t kSendBufferUsedByMizu = 0x0040;
/// The frame has senders that the simulation can stand for.
inline constexpr uint32_t kSendBufferUsedBySimNode = 0x0080;
/// One of the senders is simulated, or the frame has none.
inline constexpr uint32_t kSendBufferEnabledBySimNode = 0x0100;
inline constexpr uint32_t kSendBufferFromDB = 0x0200;
/// Only the host sets this one.
inline constexpr uint32_t kSendBufferFromRTK = 0x0400;
inline constexpr uint32_t kSendBufferNotForPDU = 0x2000;

/// The head of a send-buffer record, which the real-time part reads by offset.
struct TSendBufferSettings
{
    uint16_t mAppChannel = 1;
    int32_t mSlotId = 0;
    int32_t mBaseCycle = 0;
    int32_t mCycleRepetition = 1;
    int32_t mChannelMask = 1;
    /// In 16-bit words.
    int32_t mPayloadLength = 0;
    uint32_t mFlags = 0;
    /// Not 0: the node may lead the coldstart with this buffer.
    int32_t mLeadingColdStart = 1;

    bool operator==(const TSendBufferSettings&) const = default;
};
static_assert(sizeof(TSendBufferSettings) == 32);
static_assert(offsetof(TSendBufferSettings, mSlotId) == 4);
static_assert(offsetof(TSendBufferSettings, mPayloadLength) == 20);
static_assert(offsetof(TSendBufferSettings, mFlags) == 24);

/// The transmit configuration of one slot assignment, as it is handed to the real-time part.
struct VFlexRaySendBufferCfgData : TSendBufferSettings
{
    VFlexRaySendBufferCfgData() { QzAssertInitializedFlexRayDll(); }
    VFlexRaySendBufferCfgData(uint16_t appChannel, int slotId, int baseCycle, int cycleRepetition, int channelMask)
        : TSendBufferSettings{appChannel, slotId, baseCycle, cycleRepetition, channelMask}
    {
        QzAssertInitializedFlexRayDll();
    }
    VFlexRaySendBufferCfgData(const VFlexRaySendBufferCfgData& source) : VFlexRaySendBufferCfgData() { *this = source; }
    VFlexRaySendBufferCfgData& operator=(const VFlexRaySendBufferCfgData&) = default;

    /// The database nodes that send the frame.
    std::set<std::string> mTxNodes;
    /// The name that was added to them last. It outlasts their clearing.
    std::string mLastTxNode;
    /// Of the frame or PDU.
    std::string mName;
    std::string mDatabaseName;
    std::vector<QovOnFlexRayTxBuffer*> mCallbacks;
};
