#pragma once

#include "QzGUIFrameworks/Chain/VRuntimeNode.h"

/// Asks of an event, and of its clone, everything that a trace window or a log can ask.
void ProbeEvent(VGeneralEvent& event);

class VEventProbe final : public VRNFinalbox
{
public:
    VEventProbe() : VRNFinalbox(0, "Probe") {}

    void MainDispatcher(VGeneralEvent* event) override { ProbeEvent(*event); }
};
