#include "ANLYZ/FlexRay/FlexRayDll.h"

#include "ANLYZ/FlexRay/DbCache/FlexRayDbCacheEx.h"
#include "ANLYZ/FlexRay/DbCache/FlexRayDbCacheGeneric.h"
#include "ANLYZ/FlexRay/FlexRayCallbacks.h"
#include "ANLYZ/FlexRay/SendBuffersConfiguration/SendBufferManager.h"
#include "ANLYZ/FlexRay/TP2/FlexRayTP2EventFilter.h"
#include "ANLYZ/FlexRay/TraceEventHLFlexray.h"
#include "ANLYZ/FlexRay/TraceFilter/FlexRayTraceEventFilter.h"
#include "ANLYZ/FlexRay/TraceFilter/TraceFlexRayConfEvEditor.h"
#include "QzFrameworks/Modules/WindowsCallbacks.h"
#include "Windows/ExtensionModule.h"

#include <cstdlib>

namespace
{
AFX_EXTENSION_MODULE sExtensionModule;

bool DllMain(DllReason reason)
{
    if (reason == DLL_PROCESS_ATTACH)
    {
        if (!AfxInitExtensionModule(sExtensionModule))
            return false;
        new CDynLinkLibrary(sExtensionModule); // The framework's chain owns it.
    }
    else if (reason == DLL_PROCESS_DETACH)
    {
        AfxTermExtensionModule(sExtensionModule);
    }
    return true;
}

[[gnu::constructor]] void OnLoad()
{
    // This loader offers no gentler way to refuse a load.
    if (!DllMain(DLL_PROCESS_ATTACH))
        std::abort();
}

[[gnu::destructor]] void OnUnload()
{
    DllMain(DLL_PROCESS_DETACH);
    // The host outlives the library and must not call into it any more.
    QzModules::SetFlexRayCallbacks(nullptr);
    QzModules::GetWindowsCallbacks().GetHighlightingSystems().Unregister(HighlightingSystemType::kFlexRay);
}
} // namespace

void QzInitFlexRayCallbacks()
{
    static VFlexRayCallbacks sCallbacks;
    QzModules::SetFlexRayCallbacks(&sCallbacks);
}

void QzInitFlexRayDll()
{
    if (gbFlexRayDllInitialized)
        return;
    gbFlexRayDllInitialized = true;

    VFlexRaySendBufferManager::GetInstance().Initialize();
    QzInitFlexRayEventFilters();
    QzInitTraceFlexRayEventEditor();
    InitFlexRayTP2Filters();
    if (!VFlexRayDbCacheGeneric::RawInstance().IsGeneric())
        VFlexRayDbCacheEx::Instance();
    QzModules::GetWindowsCallbacks().GetHighlightingSystems().Register(CreateVTNHLSystemFlexRay());
}
