#pragma once

#include "QzFrameworks/Trace/EventFilter.h"
#include "QzUtils/Types.h"

class VGeneralEvent;

/// The running side of one trace window.
class ITraceRuntime
{
public:
    /// Any status but S_OK means that the window has no such filter.
    virtual HRESULT GetEventFilter(TraceFilterId id, VEventFilter*& filter) = 0;
    /// The window clones what it wants to keep.
    virtual void AddEvent(VGeneralEvent& event) = 0;

protected:
    ~ITraceRuntime() = default;
};
