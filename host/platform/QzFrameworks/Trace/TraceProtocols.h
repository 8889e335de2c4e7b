#pragma once

#include "QzFrameworks/Trace/ITraceLine.h"

class VGeneralEvent;

struct VTraceControlGlobalOptions
{
    static VTraceControlGlobalOptions& Instance();

    /// Each multiplexor value of a message gets a line of its own.
    bool mbShowMultiplexedSeparately = false;
};

struct VTraceColorsProtocol
{
    /// Applies the colours that a script gave the event; false when there are none.
    static VBool GetDisplayAttributes(const VGeneralEvent& event, VTraceDisplayAttributes& attributes);
};

struct VEventCountersProtocol
{
    /// The event's counter, when it has a valid one.
    static VBool GetTraceViewItem(const VGeneralEvent& event, VTraceControlLineItem& item);
};
