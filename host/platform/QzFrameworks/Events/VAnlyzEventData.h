#pragma once

#include <cstdint>

/// Trace colours that a script chose for an event, as Windows colour values.
struct TTraceColors
{
    bool mbValid = false;
    uint32_t mForeground = 0;
    uint32_t mBackground = 0;
};

/// What the analysis side knows of an event beyond its record.
struct VAnlyzEventData
{
    /// Counts from 1, separately on each thread: events are numbered by the chain that they run through.
    static uint64_t GetNextEventCounter() { return ++sEventCounter; }

    void SetEventCounter(uint64_t counter)
    {
        mEventCounter = counter;
        mbEventCounterValid = true;
    }

    uint64_t mEventCounter = 0;
    bool mbEventCounterValid = false;
    TTraceColors mColors;

private:
    [[gnu::tls_model("initial-exec")]] static constinit thread_local uint64_t sEventCounter;
};
