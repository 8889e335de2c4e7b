#pragma once

#include "QzFrameworks/Events/VIFrReceiveMsg.h"
#include "QzFrameworks/TP2/TP2Event.h"

/// The record of a TP event: that of the frame which carried it, and a hold on the observer's event.
struct VIFrTPEvent : VIFrReceiveMsg
{
    VIFrTPEvent(const VIFrReceiveMsg& frame, const FlexRayTP2Obs::IEvent& event, VEventType type);

    /// Not after `ReleaseEvent`.
    const FlexRayTP2Obs::IEvent& GetEvent() const { return *mEvent; }
    /// Event memory is freed without a destructor, so a record that lies there needs this call first.
    void ReleaseEvent() { mEvent.reset(); }

private:
    std::shared_ptr<const FlexRayTP2Obs::IEvent> mEvent;
};
