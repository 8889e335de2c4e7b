#pragma once

#include "QzFrameworks/Timers/Timer.h"

/// What the host keeps for each of its threads.
class VThreadEnvironment
{
public:
    /// The environment of the calling thread.
    static VThreadEnvironment& Current();

    VAnTimeMgr& GetTimeMgr() { return mTimeMgr; }
    int64_t GetCurrentTimeNS() const { return mTimeMgr.GetCurrentTimeNS(); }

private:
    VAnTimeMgr mTimeMgr;
};
