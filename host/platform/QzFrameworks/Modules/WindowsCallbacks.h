#pragma once

#include "QzFrameworks/Trace/EventFilter.h"
#include "QzFrameworks/Trace/Highlighting.h"

namespace QzModules
{
/// What the bus modules contribute to the host's windows.
class VWindowsCallbacks
{
public:
    VFilterFactoryRegistry& GetFilterFactories() { return mFilterFactories; }
    VTNHLSystemRegistry& GetHighlightingSystems() { return mHighlightingSystems; }

private:
    VFilterFactoryRegistry mFilterFactories;
    VTNHLSystemRegistry mHighlightingSystems;
};

VWindowsCallbacks& GetWindowsCallbacks();
} // namespace QzModules
