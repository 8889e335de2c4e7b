#pragma once

#include "ANLYZ/FlexRay/SendBuffersConfiguration/SendBufferCfgData.h"
#include "ANLYZ/Main/DeferredProcCall/DeferredFlexRayFrameData.h"
#include "QzRTStub/DeferredCalls.h"
#include "QzRTStub/RealTimePart.h"

#include <optional>

/// Stands in for the real-time part for as long as it lives. There is no hardware; it keeps what it is handed.
class VRealTimePart final : private IRealTimePart, private IDeferredFunction
{
public:
    struct TOutputRequest
    {
        DeferredFlexRayFrameData::Kind mKind;
        DeferredFlexRayFrameData mRecord;
    };

    VRealTimePart();
    ~VRealTimePart();
    VRealTimePart(const VRealTimePart&) = delete;
    VRealTimePart& operator=(const VRealTimePart&) = delete;

    /// Those of the last hand-over, if there was one.
    std::optional<std::vector<VFlexRaySendBufferCfgData>> mTransmitBuffers;
    std::vector<std::array<uint32_t, 8>> mRegisteredFrames;
    std::vector<std::array<uint32_t, 3>> mRegisteredPdus;
    std::vector<TOutputRequest> mOutputRequests;

private:
    void ConfigureTransmitBuffers(const std::vector<VFlexRaySendBufferCfgData>& buffers) override
    {
        mTransmitBuffers = buffers;
    }
    void RegisterFrame(const std::array<uint32_t, 8>& values) override { mRegisteredFrames.push_back(values); }
    void RegisterPdu(const std::array<uint32_t, 3>& values) override { mRegisteredPdus.push_back(values); }
    void OnDeferredCall(int32_t parameter, std::span<const std::byte> data) override;
};
