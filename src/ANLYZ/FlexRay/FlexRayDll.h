#pragma once

#include "ANLYZ/FlexRay/FlexRayDllInitialized.h"

// The entry points have C linkage, so that a host which loads the library at run time finds them by name.
extern "C"
{
    /// Registers the callback object. The host calls this first.
    void QzInitFlexRayCallbacks();

    /// Starts the module. Only the first call does anything.
    void QzInitFlexRayDll();
}
