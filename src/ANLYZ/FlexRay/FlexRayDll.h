#pragma once

// The entry points have C linkage, so that a host which loads the library at run time finds them by name.
extern "C"
{
    /// Registers the callback object. The host calls this first.
    void QzInitFlexRayCallbacks();

    /// Starts the module. Only the first call does anything.
    void QzInitFlexRayDll();

    /// Tells the host when the module is used before its start.
    void QzAssertInitializedFlexRayDll();
}

/// Set by QzInitFlexRayDll and never cleared.
extern bool gbFlexRayDllInitialized;

/// QzAssertInitializedFlexRayDll without the call, for code that runs for every event.
inline void AssertInitializedInline()
{
    if (!gbFlexRayDllInitialized) [[unlikely]]
        QzAssertInitializedFlexRayDll();
}
