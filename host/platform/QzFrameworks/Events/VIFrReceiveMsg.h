#pragma once

#include "QzFrameworks/BusSystem/FlexRayConstants.h"
#include "QzFrameworks/Events/VIGeneralEvent.h"

#include <span>

constexpr uint32_t kFrNullFrame = 1u << 0;
constexpr uint32_t kFrDataValid = 1u << 1;
constexpr uint32_t kFrSync = 1u << 2;
constexpr uint32_t kFrStartup = 1u << 3;
constexpr uint32_t kFrNM = 1u << 4;
constexpr uint32_t kFrReservedBit = 1u << 5;
constexpr uint32_t kFrError = 1u << 6;
constexpr uint32_t kFrNoFrame = 1u << 8;
/// Frame CRC, frame length and header CRC are valid.
constexpr uint32_t kFrSpy = 1u << 15;
constexpr uint32_t kFrPDU = 1u << 16;
constexpr uint32_t kFrPduUpdateBit = 1u << 17;
/// A frame that carries PDUs.
constexpr uint32_t kFrRawFrame = 1u << 19;
constexpr uint32_t kFrDynamicSegment = 1u << 20;
constexpr uint32_t kFrXcpConsumed = 1u << 21;
constexpr uint32_t kFrPduHasUpdateBit = 1u << 22;

/// The controller types of the records' `VCtrlData`. Each has its own frame-state bits and error codes.
enum VFrCtrlType : uint16_t
{
    kFrCtrlGeneric = 1, ///< error records only
    kFrCtrlMotorola = 2,
    kFrCtrlAnalyser = 3,
    kFrCtrlFlexCard = 4,
    kFrCtrlQv = 5,
};

/// Everything of a frame or PDU record in front of the payload.
struct VIFrReceiveMsgHeader : VIGeneralEvent
{
    struct VCtrlData
    {
        uint16_t mCtrlType = 0;
        uint16_t mFrameState = 0;
    };

    constexpr VIFrReceiveMsgHeader() : VIGeneralEvent(kFlexRayFrameEvent) {}

    /// True when any of the given flags is set.
    constexpr bool HasFlag(uint32_t flags) const { return (mFlags & flags) != 0; }
    constexpr void SetFlag(uint32_t flags, bool on) { mFlags = on ? mFlags | flags : mFlags & ~flags; }
    constexpr bool IsPDU() const { return HasFlag(kFrPDU); }
    /// The slot of a frame, or that of the frame that carried a PDU.
    constexpr uint16_t GetSlot() const { return IsPDU() ? mCarrierSlot : mMessageId; }
    /// 0 unless the hardware has measured it.
    constexpr uint32_t GetFrameCrc() const { return HasFlag(kFrSpy) ? mFrameCrcWord >> 8 : 0; }
    constexpr void SetFrameCrc(uint32_t crc) { mFrameCrcWord = crc << 8; }

    uint8_t mDataCount = 0; ///< valid data bytes
    uint8_t mByteCount = 0; ///< payload bytes held
    uint8_t mPduCounterValid = 1;
    uint32_t mFrameCrcWord = 0; ///< the frame CRC is in bits 8 to 31
    uint16_t mCarrierSlot = 0;
    uint16_t mMessageId = 0; ///< slot of a frame, id of a PDU
    uint32_t mFlags = 0;
    uint16_t mHeaderCrc = 0;
    uint16_t mReserved = 0;
    uint32_t mFrameLengthNS = 0;
    uint32_t mPduCounter = 0;
    VCtrlData mCtrlData;
};

/// A frame or PDU. The record of a clone ends with its last payload byte: copy the header and the bytes in use,
/// never the whole struct.
struct VIFrReceiveMsg : VIFrReceiveMsgHeader
{
    static constexpr size_t kMaxPayload = kMaxPayloadBytes;

    VIFrReceiveMsgHeader& GetHeader() { return *this; }
    const VIFrReceiveMsgHeader& GetHeader() const { return *this; }

    // The counts can say 255.
    std::span<const uint8_t> GetValidData() const
    {
        return {mData, mDataCount < kMaxPayload ? mDataCount : kMaxPayload};
    }
    std::span<const uint8_t> GetHeldData() const
    {
        return {mData, mByteCount < kMaxPayload ? mByteCount : kMaxPayload};
    }

    uint8_t mData[kMaxPayload] = {};
    uint8_t mReservedTail[2] = {};
};

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"
static_assert(sizeof(VIFrReceiveMsgHeader) == 64);
static_assert(sizeof(VIFrReceiveMsg) == 320);
static_assert(offsetof(VIFrReceiveMsg, mDataCount) == 0x21);
static_assert(offsetof(VIFrReceiveMsg, mMessageId) == 0x2a);
static_assert(offsetof(VIFrReceiveMsg, mFrameLengthNS) == 0x34);
static_assert(offsetof(VIFrReceiveMsg, mCtrlData) == 0x3c);
static_assert(offsetof(VIFrReceiveMsg, mData) == 0x40);
#pragma GCC diagnostic pop
