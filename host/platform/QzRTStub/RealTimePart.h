#pragma once

#include <array>
#include <cstdint>
#include <vector>

struct VFlexRaySendBufferCfgData;

/// The part of the application that drives the interface hardware.
class IRealTimePart
{
public:
    /// The records are valid during the call only.
    virtual void ConfigureTransmitBuffers(const std::vector<VFlexRaySendBufferCfgData>& buffers) = 0;
    virtual void RegisterFrame(const std::array<uint32_t, 8>& values) = 0;
    virtual void RegisterPdu(const std::array<uint32_t, 3>& values) = 0;

protected:
    ~IRealTimePart() = default;
};

/// Without one, the functions below do nothing.
void SetRealTimePart(IRealTimePart* part);

void RTFlexRayConfigureTransmitBuffers(const std::vector<VFlexRaySendBufferCfgData>* buffers);
void RTFlexRayRegisterFrame(uint32_t value1, uint32_t value2, uint32_t value3, uint32_t value4, uint32_t value5,
                            uint32_t value6, uint32_t value7, uint32_t value8);
void RTFlexRayRegisterPdu(uint32_t value1, uint32_t value2, uint32_t value3);
