#pragma once

#include <cstdint>

/// The way from the panels to the real-time part. Nothing is sent on the caller's thread: each request travels as a
/// DeferredFlexRayFrameData. `data` is null or points to 256 bytes, whatever the length.
namespace KviNet::FlexRayCallbacks
{
/// A length above 254 bytes is reported and cut.
void SendFrame(uint32_t value1, uint32_t value2, uint32_t value3, uint32_t length, uint32_t value5, uint32_t value6,
               uint32_t value7, const uint8_t* data);
void OutputPdu(uint32_t value1, uint32_t value3, int value8, uint32_t value7, const uint8_t* data);

void RegisterFrame(uint32_t value1, uint32_t value2, uint32_t value3, uint32_t value4, uint32_t value5, uint32_t value6,
                   uint32_t value7, uint32_t value8);
void RegisterPdu(uint32_t value1, uint32_t value2, uint32_t value3);
} // namespace KviNet::FlexRayCallbacks
