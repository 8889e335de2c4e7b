#pragma once

#include <span>

/// The name of a window class at run time.
struct CRuntimeClass
{
    const char* mClassName;
    /// Null for a class without a base that has a name.
    const CRuntimeClass* mBaseClass;
};

/// Leads the click on a control to a member function of the window.
template <class Window>
struct TMessageMapEntry
{
    int mControlId;
    void (Window::*mHandler)();
};

template <class Window>
using TMessageMap = std::span<const TMessageMapEntry<Window>>;
