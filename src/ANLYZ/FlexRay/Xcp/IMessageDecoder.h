#pragma once

#include <cstdint>
#include <span>
#include <string>

class VXcpOnFlx;
struct VIFrReceiveMsg;

/// Receives the XCP packets of a decoding channel.
class IMessageDecoder
{
public:
    virtual void Decode(int64_t daqTimeNS, std::span<const uint8_t> packet, const VIFrReceiveMsg& frame) = 0;
    virtual VXcpOnFlx* GetChannel() const = 0;
    virtual void SetChannel(VXcpOnFlx* channel) = 0;
    /// Handed on from NXcpOnFlx::IChannel::NotifyDecoder.
    virtual void Notify() = 0;
    virtual void SetImportReport(const std::string& report) = 0;
    virtual ~IMessageDecoder() = default;
};
