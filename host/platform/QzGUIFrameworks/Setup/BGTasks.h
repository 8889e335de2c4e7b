#pragma once

/// The gate of the host's background tasks, which must rest while the databases change. Calls nest.
class BGTasks
{
public:
    static void CancelBGTasks() { ++sCancellations; }
    static void ResumeBGTasks() { --sCancellations; }
    static bool MayRun() { return sCancellations == 0; }

private:
    static inline int sCancellations = 0;
};
