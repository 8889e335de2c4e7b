#pragma once

#include "ANLYZ/FlexRay/Xcp/IMessageDecoder.h"

class IFrXCPPduSink
{
public:
    virtual void Dispatch(std::span<const uint8_t> packet, uint32_t pduId) = 0;

protected:
    ~IFrXCPPduSink() = default;
};

/// Stands for an XCP PDU on one application channel. It hands the packets of its decoding channel to the extractor's
/// sink; without a sink they are dropped.
class VFlexRayXCPDescriptor final : public IMessageDecoder
{
public:
    void Decode(int64_t daqTimeNS, std::span<const uint8_t> packet, const VIFrReceiveMsg& frame) override;
    /// Null when the PDU's settings lack the DAQ configuration.
    VXcpOnFlx* GetChannel() const override { return mChannel; }
    void SetChannel(VXcpOnFlx* channel) override { mChannel = channel; }
    void Notify() override {}
    void SetImportReport(const std::string&) override {}

private:
    VXcpOnFlx* mChannel = nullptr;
};
