#pragma once

#include "QzFrameworks/TP2/FlexRayTP2Obs.h"

class VRuntimeNode;

/// Turns the events of the host's observer into TP events and sends them down the chain. All observer nodes share
/// the one sink; the node that was initialised last decides where the events go.
class FlexRayTP2EventSink final : public FlexRayTP2Obs::TEventSink<FlexRayTP2Obs::IEvent>
{
public:
    static FlexRayTP2EventSink& Instance();

    VRuntimeNode* GetTarget() const { return mTarget; }
    /// Without a target the events are dropped.
    void SetTarget(VRuntimeNode* target) { mTarget = target; }

    void OnEvent(const FlexRayTP2Obs::IEvent& event, FlexRayTP2FrameCookie* cookie) override;

private:
    FlexRayTP2EventSink() = default;

    VRuntimeNode* mTarget = nullptr;
};
