#pragma once

#include <cstddef>
#include <cstdint>

/// A request to send a frame or a PDU, as it travels to the real-time part. Apart from the length, the values are the
/// caller's and the real-time part's business; they are only carried here.
struct DeferredFlexRayFrameData
{
    /// The parameter of the deferred call.
    enum Kind : int32_t
    {
        kFrame = 0,
        kPdu = 1,
    };

    uint32_t mValue1 = 0;
    uint32_t mValue2 = 0;
    uint32_t mValue3 = 0;
    /// Of a frame's payload, in bytes.
    uint32_t mLength = 0;
    uint32_t mValue5 = 0;
    uint32_t mValue6 = 0;
    uint32_t mValue7 = 0;
    uint32_t mValue8 = 0;
    uint8_t mData[256] = {};
};
static_assert(sizeof(DeferredFlexRayFrameData) == 288);
static_assert(offsetof(DeferredFlexRayFrameData, mLength) == 12);
static_assert(offsetof(DeferredFlexRayFrameData, mData) == 32);
