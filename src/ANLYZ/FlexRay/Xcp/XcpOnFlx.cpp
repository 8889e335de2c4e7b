/*
 * Extracts the XCP packets from the frames of one decoding channel and gives them to the decoder
 * with a measurement time. Frames with a packet counter pass through the stream control, which
 * calls OnFrame in counter order, at once or later; others reach OnFrame directly. There the
 * header is removed and concatenated packets are split, and DecodePacket assigns the time.
 */
#include "ANLYZ/FlexRay/Xcp/XcpOnFlx.h"

#include "ANLYZ/FlexRay/Xcp/IMessageDecoder.h"

#include <climits>

using namespace NXcpOnFlx;

namespace
{
/// The header starts with the node address.
constexpr size_t kCounterPosition = 1;
/// From here on the ids name service requests, events, errors and responses.
constexpr uint8_t kFirstControlPid = 0xFC;

// The shorter of the two lengths, so that no reader goes past either.
std::span<const uint8_t> GetPayload(const VIFrReceiveMsg& frame)
{
    return {frame.mData, std::min(frame.GetValidData().size(), frame.GetHeldData().size())};
}
} // namespace

// Bytes behind the payload keep their old contents in the destination.
void CopyFrameRecord(VIFrReceiveMsg& destination, const VIFrReceiveMsg& source)
{
    destination.GetHeader() = source.GetHeader();
    const auto payload = GetPayload(source);
    std::copy(payload.begin(), payload.end(), destination.mData);
}

VXcpOnFlx::VXcpOnFlx(IMessageDecoder& decoder, uint32_t ringSize, const TTransportFormat& format)
    : mDecoder(decoder), mStreamControl(*this, ringSize), mFormat(format)
{
}

void VXcpOnFlx::SetTimestamp(const TDaqTimestampFormat& format)
{
    // An unusable format leaves no time stamp, and samples then take the time of their frame.
    mTimestamp.reset();
    if (format.IsUsable())
        mTimestamp.emplace(format);
}

// The node address is always there, and the total is padded to the alignment: at 16 bits, address,
// length and counter make 3 bytes, hence 4. Zero marks an unsupported alignment, which
// CarriesPacket rejects.
size_t VXcpOnFlx::GetHeaderLength() const
{
    switch (mFormat.mAlignmentBits)
    {
    case 8:
        return 1 + mFormat.mbLengthBytes + mFormat.mbPacketCounter;
    case 16:
        return mFormat.mbLengthBytes && mFormat.mbPacketCounter ? 4 : 2;
    case 32:
        return 4;
    default:
        return 0;
    }
}

void VXcpOnFlx::InitMeasurement()
{
    // Zero means that no sample has started yet.
    mDaqSampleTimeNS = 0;
    mStreamControl.Reset();
    if (mTimestamp)
        mTimestamp->Restart();
}

bool VXcpOnFlx::CarriesPacket(const VIFrReceiveMsg& frame) const
{
    const size_t headerLength = GetHeaderLength();
    // Strictly longer, because the packet id has to follow the header.
    return headerLength != 0 && GetPayload(frame).size() > headerLength;
}

void VXcpOnFlx::PutFrame(const VIFrReceiveMsg& frame)
{
    // Stale bytes in the place of the counter or the packet id must not move the ring.
    if (!CarriesPacket(frame))
        return;

    CopyFrameRecord(mFrame, frame);
    if (mFormat.mbPacketCounter)
        mStreamControl.Insert(mFrame);
    else
        OnFrame(mFrame);
}

void VXcpOnFlx::OnFrame(const VIFrReceiveMsg& frame)
{
    if (!CarriesPacket(frame))
        return;
    if (mFormat.mbLengthBytes)
        DecodeConcatenated(frame.mTimeNS, GetPayload(frame));
    else
        DecodePacket(frame.mTimeNS, GetPayload(frame).subspan(GetHeaderLength()));
}

void VXcpOnFlx::NotifyDecoder()
{
    mDecoder.Notify();
}

bool VXcpOnFlx::IsDataPacket(const VIFrReceiveMsg& frame) const
{
    // The frame must have passed CarriesPacket, or there is no packet id to read.
    return frame.mData[GetHeaderLength()] < kFirstControlPid;
}

uint8_t VXcpOnFlx::GetPacketCounter(const VIFrReceiveMsg& frame) const
{
    return frame.mData[kCounterPosition];
}

void VXcpOnFlx::DecodeConcatenated(int64_t frameTimeNS, std::span<const uint8_t> payload)
{
    // Every packet starts on the alignment, with its length in the byte before.
    const size_t alignment = mFormat.mAlignmentBits / CHAR_BIT;
    // CarriesPacket has ruled out a header length of 0, so the byte before the start exists and
    // the alignment is not zero.
    for (size_t start = GetHeaderLength(); start < payload.size();)
    {
        const size_t length = payload[start - 1];
        // A zero length ends the frame, as does a packet that would run past the payload.
        if (length == 0 || start + length > payload.size())
            return;
        DecodePacket(frameTimeNS, payload.subspan(start, length));
        // Leaves room for the next length byte. With 4-byte alignment, a packet of 3 bytes at 4
        // puts the next at 8, but one of 4 bytes puts it at 12, with its length at 11.
        start += (length / alignment + 1) * alignment;
    }
}

void VXcpOnFlx::DecodePacket(int64_t frameTimeNS, std::span<const uint8_t> packet)
{
    // Only the packet that opens a sample sets the time; the following ones share it.
    if (StartsDaqSample(packet.front()))
        mDaqSampleTimeNS = mTimestamp ? mTimestamp->Compute(frameTimeNS, packet) : frameTimeNS;
    // Packets ahead of the first sample are dropped, responses and events included.
    if (mDaqSampleTimeNS != 0)
        mDecoder.Decode(mDaqSampleTimeNS, packet, mFrame);
}

bool VXcpOnFlx::StartsDaqSample(uint8_t pid) const
{
    // With absolute ids the set tells which ones open a sample; otherwise each list counts from 0.
    return mFormat.mIdentification == Identification::kAbsolute ? mFirstOdtPids.test(pid) : pid == 0;
}
