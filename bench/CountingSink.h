#pragma once

#include "QzGUIFrameworks/Chain/VRuntimeNode.h"

/// Counts its calls. The body is in a file of its own, so that the compiler has to make every one.
class VCountingSink : public VRNFinalbox
{
public:
    VCountingSink() : VRNFinalbox(0, "Counting sink") {}

    void MainDispatcher(VGeneralEvent* event) override;

    uint64_t GetCount() const { return mCount; }

private:
    uint64_t mCount = 0;
};
