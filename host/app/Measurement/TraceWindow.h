#pragma once

#include "QzFrameworks/Trace/TraceRuntime.h"
#include "QzGUIFrameworks/Chain/VRuntimeNode.h"

#include <string>

class VTerminal;

/// Prints a line for each event, from the event's own columns.
class VTraceWindow final : public VRNFinalbox, private ITraceRuntime
{
public:
    VTraceWindow(VTerminal& terminal, bool showSublines);

    void MainDispatcher(VGeneralEvent* event) override;

private:
    HRESULT GetEventFilter(TraceFilterId, VEventFilter*&) override { return E_FAIL; }
    void AddEvent(VGeneralEvent& event) override;
    void PrintSublines(const VGeneralEvent& event);

    VTerminal& mTerminal;
    bool mbShowSublines;
    /// Kept from line to line, so that a line is written without allocating.
    std::string mLine;
};
