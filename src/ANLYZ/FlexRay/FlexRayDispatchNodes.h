#pragma once

#include "ANLYZ/FlexRay/DbCache/KeptPduEvent.h"
#include "QzGUIFrameworks/Chain/VRuntimeNode.h"

class IFlexRayAnlyzDispatcher;
class VFlexRayDbCacheEx;

/// A node that takes frames, PDUs and transport-protocol frames. Every other event bypasses it.
class VFlexRayDispatchNodeBase : public VRNTransferbox
{
public:
    void RegisterInBypassMatrix() override;

protected:
    explicit VFlexRayDispatchNodeBase(int32_t nodeId) : VRNTransferbox(nodeId, {}) {}
};

/// Hands the frames of an online measurement to the dispatcher of whichever cache is in use at that moment.
class VFlexRayOnlineDispatchNode final : public VFlexRayDispatchNodeBase
{
public:
    explicit VFlexRayOnlineDispatchNode(int32_t nodeId) : VFlexRayDispatchNodeBase(nodeId) {}

    void MainDispatcher(VGeneralEvent* event) override;
};

/// Hands logged frames to the dispatcher of the cache that was in use when the node was built.
class VFlexRayOfflineDispatchNode final : public VFlexRayDispatchNodeBase
{
public:
    explicit VFlexRayOfflineDispatchNode(int32_t nodeId);
    /// A copy takes the base and the dispatcher, and builds a PDU event of its own.
    VFlexRayOfflineDispatchNode(const VFlexRayOfflineDispatchNode& other);
    VFlexRayOfflineDispatchNode& operator=(const VFlexRayOfflineDispatchNode& other);

    void MainDispatcher(VGeneralEvent* event) override;

private:
    IFlexRayAnlyzDispatcher* mDispatcher;
    /// The dispatcher when it is the extended cache, which is then called directly; otherwise null.
    VFlexRayDbCacheEx* mExtendedCache;
    VKeptPduEvent mPduEvent;
};
