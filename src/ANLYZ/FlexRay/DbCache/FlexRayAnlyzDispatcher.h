#pragma once

#include "ANLYZ/FlexRay/DbCache/CurrentCycles.h"
#include "ANLYZ/FlexRay/DbCache/IFlexRayAnlyzDispatcher.h"
#include "ANLYZ/FlexRay/DbCache/IFlexRayCurrentTime.h"

/// The dispatcher that goes with the generic cache: it notes each frame's cycle and passes the frame on.
class VFlexRayAnlyzDispatcher final : public IFlexRayAnlyzDispatcher, public IFlexRayCurrentTime
{
public:
    /// The dispatcher of the cache in use. The callback object must be registered.
    static IFlexRayAnlyzDispatcher& Instance();

    void DispatchOnline(const VRuntimeNode& node, VGeneralEvent* event) override;
    void DispatchOffline(const VRuntimeNode& node, VGeneralEvent* event) override { DispatchOnline(node, event); }

    uint32_t GetCurrentCycle(uint16_t appChannel) const override { return mCurrentCycles.Get(appChannel); }

private:
    VCurrentCycles mCurrentCycles{kNoCycle};
};
