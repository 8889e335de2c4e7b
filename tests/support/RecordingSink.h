#pragma once

#include "QzGUIFrameworks/Chain/VRuntimeNode.h"

#include <vector>

/// The end of a chain that keeps a clone of every event that reaches it.
class VRecordingSink final : public VRNFinalbox
{
public:
    VRecordingSink() : VRNFinalbox(0, "Recording sink") {}

    void MainDispatcher(VGeneralEvent* event) override { mEvents.push_back(event->DoClone()); }

    std::vector<VEventClone> mEvents;
};
