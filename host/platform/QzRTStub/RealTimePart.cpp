/*
 * Passes each call on to the part that was set last. The pointer does not own it, so another or
 * null must be set before that part is destroyed.
 */
#include "QzRTStub/RealTimePart.h"

namespace
{
IRealTimePart* sPart = nullptr;
}

void SetRealTimePart(IRealTimePart* part)
{
    sPart = part;
}

void RTFlexRayConfigureTransmitBuffers(const std::vector<VFlexRaySendBufferCfgData>* buffers)
{
    if (sPart)
        sPart->ConfigureTransmitBuffers(*buffers);
}

void RTFlexRayRegisterFrame(uint32_t value1, uint32_t value2, uint32_t value3, uint32_t value4, uint32_t value5,
                            uint32_t value6, uint32_t value7, uint32_t value8)
{
    // Packed in argument order: `value1` becomes element 0, `value8` element 7.
    if (sPart)
        sPart->RegisterFrame({value1, value2, value3, value4, value5, value6, value7, value8});
}

void RTFlexRayRegisterPdu(uint32_t value1, uint32_t value2, uint32_t value3)
{
    if (sPart)
        sPart->RegisterPdu({value1, value2, value3});
}
