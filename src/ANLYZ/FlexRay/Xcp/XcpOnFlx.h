#pragma once

#include "ANLYZ/FlexRay/Xcp/DaqTimestamp.h"
#include "ANLYZ/FlexRay/Xcp/StreamControl.h"
#include "QzFrameworks/Events/VIFrReceiveMsg.h"

#include <bitset>
#include <optional>

class IMessageDecoder;

/// Copies the header and the payload bytes that are both valid and held.
void CopyFrameRecord(VIFrReceiveMsg& destination, const VIFrReceiveMsg& source);

namespace NXcpOnFlx
{
/// How a DAQ packet names its list. The value is also the length of that field in bytes.
enum class Identification : int32_t
{
    kUnknown = -1,
    kAbsolute = 1,
    kRelativeByte = 2,
    kRelativeWord = 3,
    kRelativeWordAligned = 4,
};

struct TTransportFormat
{
    bool mbPacketCounter = false;
    /// Each packet has a length byte in front of it, and a frame may hold several.
    bool mbLengthBytes = false;
    /// 8, 16 or 32. With any other value nothing is decoded.
    uint32_t mAlignmentBits = 8;
    Identification mIdentification = Identification::kAbsolute;
};
} // namespace NXcpOnFlx

/// Takes the transport frames of one XCP PDU apart and hands their packets to a decoder.
class VXcpOnFlx final : public NXcpOnFlx::IChannel<VIFrReceiveMsg>
{
public:
    VXcpOnFlx(IMessageDecoder& decoder, uint32_t ringSize, const NXcpOnFlx::TTransportFormat& format);
    VXcpOnFlx(const VXcpOnFlx&) = delete;
    VXcpOnFlx& operator=(const VXcpOnFlx&) = delete;

    /// Without a usable format, samples take the time of their frame.
    void SetTimestamp(const NXcpOnFlx::TDaqTimestampFormat& format);
    /// With absolute identification, a packet of this id starts a sample.
    void AddFirstOdtPid(uint8_t pid) { mFirstOdtPids.set(pid); }

    uint32_t GetPduId() const { return mPduId; }
    void SetPduId(uint32_t pduId) { mPduId = pduId; }
    size_t GetHeaderLength() const;

    /// Forgets the last sample, the time base and the waiting frames.
    void InitMeasurement();
    /// Takes a frame from the bus. With a packet counter it may have to wait for earlier ones.
    void PutFrame(const VIFrReceiveMsg& frame);
    /// Decodes the waiting frames.
    void EndMeasurement() { mStreamControl.Flush(); }

    /// Decodes a frame at once, whatever its counter.
    void OnFrame(const VIFrReceiveMsg& frame) override;
    void NotifyDecoder() override;
    bool IsDataPacket(const VIFrReceiveMsg& frame) const override;
    uint8_t GetPacketCounter(const VIFrReceiveMsg& frame) const override;

private:
    /// A whole header and at least one byte behind it.
    bool CarriesPacket(const VIFrReceiveMsg& frame) const;
    void DecodeConcatenated(int64_t frameTimeNS, std::span<const uint8_t> payload);
    void DecodePacket(int64_t frameTimeNS, std::span<const uint8_t> packet);
    bool StartsDaqSample(uint8_t pid) const;

    VIFrReceiveMsg mFrame;
    IMessageDecoder& mDecoder;
    std::optional<NXcpOnFlx::TDaqTimestamp> mTimestamp;
    int64_t mDaqSampleTimeNS = 0; ///< 0 before the first sample
    NXcpOnFlx::VStreamControl<VIFrReceiveMsg> mStreamControl;
    std::bitset<256> mFirstOdtPids;
    NXcpOnFlx::TTransportFormat mFormat;
    uint32_t mPduId = 0;
};
