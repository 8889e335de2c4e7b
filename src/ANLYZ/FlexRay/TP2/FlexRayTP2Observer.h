#pragma once

#include "QzFrameworks/Events/EventConsumers.h"
#include "QzFrameworks/TP2/FlexRayTP2Obs.h"
#include "QzGUIFrameworks/Chain/VRuntimeNode.h"

#include <memory>
#include <set>

/// Feeds the frames of the channels that use TP2 to the host's observer. A frame that the observer takes ends
/// here; the TP events that it causes go down the chain in its place.
class VRNTFlexRayTP2Observer final : public VRNTransferbox, public IFlexRayFrameObserver
{
public:
    explicit VRNTFlexRayTP2Observer(int32_t nodeId) : VRNTransferbox(nodeId, {}) {}
    VRNTFlexRayTP2Observer(const VRNTFlexRayTP2Observer&) = delete;
    VRNTFlexRayTP2Observer& operator=(const VRNTFlexRayTP2Observer&) = delete;
    ~VRNTFlexRayTP2Observer() override;

    void MainDispatcher(VGeneralEvent* event) override;
    void EndMeasurement() override;
    void RegisterInBypassMatrix() override;
    bool OnFrame(VFrReceiveMsgBase& frame) override;

private:
    void DoInitMeasurement() override;
    void ConfigureObserver();
    void ReleaseObserver();
    bool FeedFrame(VFrReceiveMsgBase& frame);
    bool FeedPdus(VFrReceiveMsgBase& frame);

    FlexRayTP2Obs::IObserver* mObserver = nullptr;
    /// Only ever grows.
    std::set<uint8_t> mChannels;
    /// Kept from frame to frame for the sake of its payload's memory.
    FlexRayTP2FrameInfo mFrameInfo;
};

/// Null when nothing in the configuration uses TP2.
std::unique_ptr<VRNTransferbox> CreateFlexRayTP2Observer(int32_t nodeId);
