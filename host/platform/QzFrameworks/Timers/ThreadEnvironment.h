#pragma once

#include "QzFrameworks/Timers/Timer.h"

class VScriptNode;

/// What the host keeps for each of its threads.
class VThreadEnvironment
{
public:
    /// The environment of the calling thread.
    static VThreadEnvironment& Current();

    VAnTimeMgr& GetTimeMgr() { return mTimeMgr; }
    int64_t GetCurrentTimeNS() const { return mTimeMgr.GetCurrentTimeNS(); }

    /// The node whose script is running on this thread, or null.
    VScriptNode* GetCurrentNode() const { return mCurrentNode; }
    void SetCurrentNode(VScriptNode* node) { mCurrentNode = node; }

private:
    VScriptNode* mCurrentNode = nullptr;
    VAnTimeMgr mTimeMgr;
};
