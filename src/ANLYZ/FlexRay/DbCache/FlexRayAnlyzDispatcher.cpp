/*
 * Chooses, on each call, who passes events on and reports the current cycle: one shared dispatcher
 * for a generic cache, otherwise the extended cache itself.
 */
#include "ANLYZ/FlexRay/DbCache/FlexRayAnlyzDispatcher.h"

#include "ANLYZ/FlexRay/DbCache/FlexRayDbCacheEx.h"
#include "ANLYZ/FlexRay/Events/FrReceiveMsg.h"
#include "QzFrameworks/Modules/FlexRayCallbacks.h"
#include "QzGUIFrameworks/Chain/VRuntimeNode.h"

namespace
{
VFlexRayAnlyzDispatcher& GetGenericDispatcher()
{
    static VFlexRayAnlyzDispatcher sDispatcher;
    return sDispatcher;
}
} // namespace

IFlexRayCurrentTime& GetFlexRayCurrentTimeInstance()
{
    if (GetFlexRayDbCacheInstance().IsGeneric())
        return GetGenericDispatcher();
    return VFlexRayDbCacheEx::Instance();
}

IFlexRayAnlyzDispatcher& VFlexRayAnlyzDispatcher::Instance()
{
    if (QzModules::GetFlexRayCallbacks()->GetFlexRayDbCache().IsGeneric())
        return GetGenericDispatcher();
    return VFlexRayDbCacheEx::Instance();
}

void VFlexRayAnlyzDispatcher::DispatchOnline(const VRuntimeNode& node, VGeneralEvent* event)
{
    // Noted before the event goes on, so that the nodes after this one already read the frame's
    // own cycle. Other events leave it unchanged.
    if (dynamic_cast<const VFrReceiveMsg*>(event))
        mCurrentCycles.Set(event->GetRecord()->mAppChannel, event->GetRecord()->mCycle);
    node.DispatchNext(event);
}
