#include "ANLYZ/FlexRay/FlexRayDllInitialized.h"

#include "QzFrameworks/Modules/ControlCallbacks.h"

bool gbFlexRayDllInitialized = false;

void QzAssertInitializedFlexRayDll()
{
    if (!gbFlexRayDllInitialized) [[unlikely]]
        QzModules::GetControlCallbacks().ReportUninitializedFlexRayDll();
}
