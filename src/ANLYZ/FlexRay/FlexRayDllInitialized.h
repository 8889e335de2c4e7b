#pragma once

// The start-up builds every part of the module, and every part asks whether the start-up has run. So the answer
// lives here, apart from the start-up, and depends on nothing of the module.

// An entry point like those of the start-up, with C linkage.
extern "C"
{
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
