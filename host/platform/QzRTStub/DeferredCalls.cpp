/*
 * Finds the function for a handle in one process-wide map and runs it on the caller's stack, so it
 * has returned before `RTCallDeferredProc` does.
 */
#include "QzRTStub/DeferredCalls.h"

#include "QzUtils/Immortal.h"

IDeferredFunction* VDeferredCallManager::Find(uint32_t handle) const
{
    const auto found = mFunctions.find(handle);
    return found == mFunctions.end() ? nullptr : found->second;
}

VDeferredCallManager* GetDPCManager()
{
    return &Immortal<VDeferredCallManager>();
}

VDeferredCallManager* GetDPCManagerAnlyz()
{
    return GetDPCManager();
}

void RTCallDeferredProc(uint32_t handle, uint32_t, int32_t parameter, const void* data, size_t size)
{
    // A function registered as null is dropped too.
    if (IDeferredFunction* function = GetDPCManager()->Find(handle))
        function->OnDeferredCall(parameter, {static_cast<const std::byte*>(data), size});
}
