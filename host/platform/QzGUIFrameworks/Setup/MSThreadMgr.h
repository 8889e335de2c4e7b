#pragma once

class VMSThreadMgr
{
public:
    /// Waits until the background threads of the measurement setup are idle. This host has none.
    static void SynchronizeBGThreads() {}
};
