/*
 * Forwards the host's output to the real-time part in two ways. Frames and PDUs to be sent are
 * packed into one kind of record, which Post hands to a deferred call, while registrations are
 * direct calls.
 */
#include "ANLYZ/FlexRay/HostCallbacks/OutputCallbacks.h"

#include "ANLYZ/Main/DeferredProcCall/DeferredFlexRayFrameData.h"
#include "QzFrameworks/BusSystem/FlexRayConstants.h"
#include "QzRTStub/DeferredCalls.h"
#include "QzRTStub/RealTimePart.h"
#include "QzUtils/Assert.h"

#include <algorithm>

namespace KviNet::FlexRayCallbacks
{
namespace
{
void Post(DeferredFlexRayFrameData::Kind kind, DeferredFlexRayFrameData record, const uint8_t* data)
{
    // Null leaves mData as the caller's initializer made it. Otherwise the full size of mData is
    // copied, whatever length the record gives, so data must provide that many bytes.
    if (data)
        std::copy_n(data, sizeof record.mData, record.mData);
    RTCallDeferredProc(GetDPCManagerAnlyz()->GetHandle(kDeferredFlexRayOutput), 0, kind, &record, sizeof record);
}
} // namespace

void SendFrame(uint32_t value1, uint32_t value2, uint32_t value3, uint32_t length, uint32_t value5, uint32_t value6,
               uint32_t value7, const uint8_t* data)
{
    // Cut before the check, so the record never states more than kMaxPayloadBytes.
    const uint32_t sentLength = std::min<uint32_t>(length, kMaxPayloadBytes);
    QZ_ASSERT(sentLength == length, "sizeof(mData)>=len");
    Post(DeferredFlexRayFrameData::kFrame, {value1, value2, value3, sentLength, value5, value6, value7}, data);
}

void OutputPdu(uint32_t value1, uint32_t value3, int value8, uint32_t value7, const uint8_t* data)
{
    // Fields not named here keep their default values.
    Post(DeferredFlexRayFrameData::kPdu,
         {.mValue1 = value1, .mValue3 = value3, .mValue7 = value7, .mValue8 = static_cast<uint32_t>(value8)}, data);
}

void RegisterFrame(uint32_t value1, uint32_t value2, uint32_t value3, uint32_t value4, uint32_t value5, uint32_t value6,
                   uint32_t value7, uint32_t value8)
{
    RTFlexRayRegisterFrame(value1, value2, value3, value4, value5, value6, value7, value8);
}

void RegisterPdu(uint32_t value1, uint32_t value2, uint32_t value3)
{
    RTFlexRayRegisterPdu(value1, value2, value3);
}
} // namespace KviNet::FlexRayCallbacks
