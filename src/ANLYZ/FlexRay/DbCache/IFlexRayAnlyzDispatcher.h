#pragma once

class VGeneralEvent;
class VRuntimeNode;

/// Works on a frame or PDU event for a dispatch node, and passes it on from that node or drops it.
class IFlexRayAnlyzDispatcher
{
public:
    virtual void DispatchOnline(const VRuntimeNode& node, VGeneralEvent* event) = 0;
    virtual void DispatchOffline(const VRuntimeNode& node, VGeneralEvent* event) = 0;

protected:
    ~IFlexRayAnlyzDispatcher() = default;
};
