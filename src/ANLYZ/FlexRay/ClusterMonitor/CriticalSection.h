#pragma once

#include <atomic>
#include <cstdint>

/// A lock for a BasicLockable guard. The chain takes it for every frame and almost never finds it held, so that case
/// costs one atomic operation each way; a thread that finds it held sleeps until it is released.
class VCriticalSection
{
public:
    void lock()
    {
        int32_t state = kFree;
        if (mState.compare_exchange_strong(state, kHeld, std::memory_order_acquire)) [[likely]]
            return;
        // Whoever holds it now must wake a sleeper when it lets go. A thread that wakes cannot tell whether others
        // still sleep, so it marks the lock so as well, whether it takes it or finds it taken again and sleeps on:
        // either way, the next release wakes the next sleeper.
        while (mState.exchange(kHeldWithSleepers, std::memory_order_acquire) != kFree)
            mState.wait(kHeldWithSleepers, std::memory_order_relaxed);
    }

    void unlock()
    {
        // Only one of the sleepers can take it.
        if (mState.exchange(kFree, std::memory_order_release) == kHeldWithSleepers) [[unlikely]]
            mState.notify_one();
    }

private:
    static constexpr int32_t kFree = 0;
    static constexpr int32_t kHeld = 1;
    static constexpr int32_t kHeldWithSleepers = 2;

    // 32 bits, which the operating system can wait on directly.
    std::atomic<int32_t> mState = kFree;
};
