/*
 * Registers itself as the real-time part and as the receiver of deferred FlexRay output, and keeps
 * the requests in order of arrival.
 */
#include "app/RealTimePart.h"

#include <cstring>

VRealTimePart::VRealTimePart()
{
    SetRealTimePart(this);
    GetDPCManagerAnlyz()->Register(GetDPCManagerAnlyz()->GetHandle(kDeferredFlexRayOutput), this);
}

VRealTimePart::~VRealTimePart()
{
    GetDPCManagerAnlyz()->Unregister(GetDPCManagerAnlyz()->GetHandle(kDeferredFlexRayOutput));
    SetRealTimePart(nullptr);
}

void VRealTimePart::OnDeferredCall(int32_t parameter, std::span<const std::byte> data)
{
    TOutputRequest request{static_cast<DeferredFlexRayFrameData::Kind>(parameter), {}};
    // Anything but one whole record is dropped; the copy below relies on the size.
    if (data.size() != sizeof request.mRecord)
        return;
    std::memcpy(&request.mRecord, data.data(), data.size());
    mOutputRequests.push_back(request);
}
