/*
 * Builds a TP event record from its carrier frame and shares ownership of the observer's event.
 */
#include "QzFrameworks/TP2/VIFrTPEvent.h"

#include <algorithm>

VIFrTPEvent::VIFrTPEvent(const VIFrReceiveMsg& frame, const FlexRayTP2Obs::IEvent& event, VEventType type)
    : mEvent(event.shared_from_this())
{
    GetHeader() = frame.GetHeader();
    // Set after the header copy, so that nothing copied from the frame can replace it.
    mType = type;
    std::copy_n(frame.mData, std::max(frame.GetHeldData().size(), frame.GetValidData().size()), mData);
}
