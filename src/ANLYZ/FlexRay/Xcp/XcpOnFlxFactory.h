#pragma once

#include <cstdint>
#include <map>
#include <memory>

class IMessageDecoder;
class VXcpOnFlx;

namespace VERudIva
{
class IFlexRayPDU;
}

/// Makes and owns the decoding channels, one for each PDU id.
class VXcpOnFlxFactory
{
public:
    enum class Result
    {
        kIncomplete = 0, ///< settings are missing; without a DAQ configuration there is no channel
        kNoXcpPdu = 1,
        kComplete = 2,
        kDecoderHasChannel = 3,
        kChannelShared = 4,
    };

    static VXcpOnFlxFactory& Instance();
    ~VXcpOnFlxFactory();

    /// Gives the decoder the PDU's channel. A new channel delivers to this decoder until the next Clear.
    Result Create(const VERudIva::IFlexRayPDU& pdu, IMessageDecoder& decoder);
    void Clear();

private:
    VXcpOnFlxFactory();

    std::map<uint32_t, std::unique_ptr<VXcpOnFlx>> mChannels;
};
