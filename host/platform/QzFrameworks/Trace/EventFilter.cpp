/*
 * Holds the switchable elements of a trace filter and creates filters through factories found by
 * id. A factory enters itself in the shared registry when constructed and leaves it when
 * destroyed, so CreateFilter reaches only living factories.
 */
#include "QzFrameworks/Trace/EventFilter.h"

#include "QzFrameworks/Modules/WindowsCallbacks.h"

VEventFilter::VEventFilter(std::span<const ResourceId> elementIds, DelayedDllLocation location) : mLocation(location)
{
    for (const ResourceId id : elementIds)
        mElements.push_back({id, true});
}

void VEventFilter::GetFilterControlElements(std::vector<VTraceFilterControlElement>& elements) const
{
    elements.clear();
    // The text is loaded on each call rather than stored.
    for (const TElement& element : mElements)
        elements.push_back({element.mId, LoadResourceText(element.mId), element.mbEnabled});
}

void VEventFilter::SetFilterControlElement(size_t index, bool enabled)
{
    // An index past the end is ignored.
    if (index < mElements.size())
        mElements[index].mbEnabled = enabled;
}

void VEventFilter::UpdateDelayedDllRegistration(bool wasAvailable, bool isAvailable)
{
    // Only a change counts: false to true sets the flag, true to false clears it, and equal values
    // leave it alone.
    if (wasAvailable != isAvailable)
        mbNeedsDll = isAvailable;
}

ITracePredefinedCaptureFilterFactory::ITracePredefinedCaptureFilterFactory(TraceFilterId id) : mId(id)
{
    QzModules::GetWindowsCallbacks().GetFilterFactories().Register(id, *this);
}

ITracePredefinedCaptureFilterFactory::~ITracePredefinedCaptureFilterFactory()
{
    QzModules::GetWindowsCallbacks().GetFilterFactories().Unregister(mId);
}

std::unique_ptr<VEventFilter> VFilterFactoryRegistry::CreateFilter(TraceFilterId id) const
{
    const auto found = mFactories.find(id);
    // An id without a factory gives null, so the caller must check.
    return found == mFactories.end() ? nullptr : found->second->CreateFilter();
}
