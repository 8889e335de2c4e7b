/*
 * Writes made-up but repeatable values into a frame's bytes: first the frame's own signals, then
 * each PDU in its place or as an XCP packet. For a given frame the values hang on the send count
 * alone, so the same count gives the same bytes.
 */
#include "app/Measurement/SimulatedPayload.h"

#include "QzFrameworks/Database/Attributes.h"
#include "QzUtils/Units.h"

#include <algorithm>

using namespace VERudIva;

namespace
{
constexpr uint64_t kStalePduPeriod = 4;

// Cuts rather than fails: from 8 bytes, offset 6 and length 4 give the last 2, and an offset past
// the end gives none.
std::span<uint8_t> Slice(std::span<uint8_t> bytes, size_t offset, size_t length)
{
    offset = std::min(offset, bytes.size());
    return bytes.subspan(offset, std::min(length, bytes.size() - offset));
}

int64_t ValueAt(const IDBSignal& signal, uint64_t sendCount)
{
    // States and selectors stay as they start; measured values go up and down.
    if (signal.IsMultiplexor() || signal.FindValueName(signal.GetStartValue()))
        return signal.GetStartValue();
    constexpr uint64_t kSwing = 15;
    // Up to 15 above the start value and back: count 15 adds 15, 16 adds 14, and 30 adds 0 again.
    const uint64_t phase = sendCount % (2 * kSwing);
    return static_cast<int64_t>(static_cast<uint64_t>(signal.GetStartValue()) + std::min(phase, 2 * kSwing - phase));
}

void FillSignals(const IFrameOrPDU& owner, uint64_t sendCount, std::span<uint8_t> bytes)
{
    // The selector goes in first, since IsActive is asked with these bytes.
    if (const IDBSignal* multiplexor = owner.GetMultiplexor())
        multiplexor->SetRawValue(bytes, multiplexor->GetStartValue());
    for (const IDBSignal* signal : owner.GetSignals())
    {
        if (signal->IsActive(bytes))
            signal->SetRawValue(bytes, ValueAt(*signal, sendCount));
    }
}

/// One XCP packet, whose bytes are the PDU's, behind the transport header.
void FillXcpFrame(const IFlexRayPDU& pdu, const TXcpTransport& transport, uint64_t sendCount, std::span<uint8_t> bytes)
{
    const bool hasCounter = transport.packetCounter.value_or(false);
    const bool hasLength = transport.concat.value_or(false);
    const size_t alignment =
        static_cast<size_t>(std::clamp<int32_t>(transport.alignment.value_or(kBitsPerByte) / kBitsPerByte, 1, 4));
    // One byte for the nax, then counter and length if used, rounded up to the alignment: 3 bytes
    // aligned to 4 make 4, with the length in the last.
    const size_t headerLength = (1 + hasCounter + hasLength + alignment - 1) / alignment * alignment;
    const std::span<uint8_t> packet = Slice(bytes, headerLength, pdu.GetByteLength());
    // Past this check the header fits into the bytes, so the writes below stay inside.
    if (packet.empty())
        return;

    bytes[0] = static_cast<uint8_t>(transport.nax.value_or(0));
    if (hasCounter)
        bytes[1] = static_cast<uint8_t>(sendCount);
    if (hasLength)
        bytes[headerLength - 1] = static_cast<uint8_t>(packet.size());

    FillSignals(pdu, sendCount, packet);
    const auto& lists = pdu.GetXcpSettings()->mDaqLists;
    // Written last, over whatever a signal put into the first byte.
    packet[0] = static_cast<uint8_t>(lists && !lists->empty() ? lists->front().pid.value_or(0) : 0);
}

void FillPdu(const TPduPlacement& placement, uint64_t sendCount, std::span<uint8_t> payload)
{
    const IFlexRayPDU& pdu = *placement.mPdu;
    if (const TXcpSettings* xcp = pdu.GetXcpSettings(); xcp && xcp->mTransport)
    {
        FillXcpFrame(pdu, *xcp->mTransport, sendCount, payload);
        return;
    }

    const bool hasUpdateBit = placement.mUpdateBit != kNoUpdateBit;
    // At counts 3, 7 and 11 the values of the count before are repeated with the bit clear.
    const bool isStale = hasUpdateBit && sendCount % kStalePduPeriod == kStalePduPeriod - 1;
    FillSignals(pdu, isStale ? sendCount - 1 : sendCount,
                Slice(payload, placement.mStartBit / kBitsPerByte, pdu.GetByteLength()));
    // Counted from the highest bit of each byte: bit 10 sets 0x20 in byte 1.
    if (const auto bit = static_cast<uint32_t>(placement.mUpdateBit);
        hasUpdateBit && !isStale && bit / kBitsPerByte < payload.size())
        payload[bit / kBitsPerByte] |= 0x80 >> bit % kBitsPerByte;
}
} // namespace

void FillSimulatedPayload(const IFlexRayFrame& frame, uint64_t sendCount, std::span<uint8_t> payload)
{
    FillSignals(frame, sendCount, payload);
    for (const TPduPlacement& placement : frame.GetPlacements())
        FillPdu(placement, sendCount, payload);
}
