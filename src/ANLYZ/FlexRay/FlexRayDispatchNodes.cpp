#include "ANLYZ/FlexRay/FlexRayDispatchNodes.h"

#include "ANLYZ/FlexRay/DbCache/FlexRayAnlyzDispatcher.h"
#include "ANLYZ/FlexRay/DbCache/FlexRayDbCacheEx.h"
#include "ANLYZ/FlexRay/FlexRayDllInitialized.h"

void VFlexRayDispatchNodeBase::RegisterInBypassMatrix()
{
    VRuntimeNode::RegisterInBypassMatrix(kFlexRayFrameEvent);
    VRuntimeNode::RegisterInBypassMatrix(kFlexRayTPAtomEvent);
}

void VFlexRayOnlineDispatchNode::MainDispatcher(VGeneralEvent* event)
{
    if (event->IsFrFrame())
        VFlexRayAnlyzDispatcher::Instance().DispatchOnline(*this, event);
    else
        DispatchNext(event);
}

VFlexRayOfflineDispatchNode::VFlexRayOfflineDispatchNode(int32_t nodeId)
    : VFlexRayDispatchNodeBase(nodeId), mDispatcher(&VFlexRayAnlyzDispatcher::Instance()),
      mExtendedCache(dynamic_cast<VFlexRayDbCacheEx*>(mDispatcher))
{
    QzAssertInitializedFlexRayDll();
}

VFlexRayOfflineDispatchNode::VFlexRayOfflineDispatchNode(const VFlexRayOfflineDispatchNode& other)
    : VFlexRayDispatchNodeBase(other), mDispatcher(other.mDispatcher), mExtendedCache(other.mExtendedCache)
{
}

VFlexRayOfflineDispatchNode& VFlexRayOfflineDispatchNode::operator=(const VFlexRayOfflineDispatchNode& other)
{
    VFlexRayDispatchNodeBase::operator=(other);
    mDispatcher = other.mDispatcher;
    mExtendedCache = other.mExtendedCache;
    return *this;
}

void VFlexRayOfflineDispatchNode::MainDispatcher(VGeneralEvent* event)
{
    if (!event->IsFrFrame())
        DispatchNext(event);
    else if (mExtendedCache) [[likely]]
        mExtendedCache->DispatchOffline(*this, event, mPduEvent);
    else
        mDispatcher->DispatchOffline(*this, event);
}
