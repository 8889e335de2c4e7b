#pragma once

#include "QzFrameworks/TP2/TP2Event.h"
#include "QzFrameworks/Trace/EventFilter.h"

/// The trace filter of the TP events: a master switch, then one switch for each of the first three kinds of event.
class FlexRayTP2EventFilter final : public VEventFilter
{
public:
    FlexRayTP2EventFilter();

    std::unique_ptr<VEventFilter> Clone() const override;
    void GetFilterControlElements(std::vector<VTraceFilterControlElement>& elements) const override;
    bool IsAvailable() const override;

    /// The answer of `IsAvailable` with which the filter registered its library.
    bool WasAvailable() const { return mbAvailable; }
    /// A kind without a switch is always shown.
    bool IsKindShown(FlexRayTP2Obs::EventKind kind) const;

private:
    bool mbAvailable;
};

/// Offers the filter to the host's trace windows. Only the first call does anything.
void InitFlexRayTP2Filters();
