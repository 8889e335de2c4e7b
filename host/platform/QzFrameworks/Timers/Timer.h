#pragma once

#include <cstdint>
#include <vector>

class VTimeMgr;

/// The branch of the measurement setup that a timer belongs to.
using VBranch = int32_t;
inline constexpr VBranch kPreRamificationBranch = 0;

/// What a timer hands to its callback.
class VOnTimerData
{
public:
    virtual ~VOnTimerData() = default;
};

/// Expires once for each time that it is set. A timer that is destroyed while it is armed cancels itself.
class VAnTimer
{
public:
    using Callback = void (*)(VOnTimerData* data);

    VAnTimer(Callback callback, VOnTimerData* data, VBranch branch) : mCallback(callback), mData(data), mBranch(branch)
    {
    }
    ~VAnTimer();
    VAnTimer(const VAnTimer&) = delete;
    VAnTimer& operator=(const VAnTimer&) = delete;

    VBranch GetBranch() const { return mBranch; }

private:
    friend class VTimeMgr;

    Callback mCallback;
    VOnTimerData* mData;
    VBranch mBranch;
    /// Null while the timer is not armed.
    VTimeMgr* mManager = nullptr;
    int64_t mExpiryNS = 0;
};

/// The measurement time of one thread, and its timers. Only the events move it, never the wall clock.
class VTimeMgr
{
public:
    VTimeMgr() = default;
    ~VTimeMgr();
    VTimeMgr(const VTimeMgr&) = delete;
    VTimeMgr& operator=(const VTimeMgr&) = delete;

    int64_t GetCurrentTimeNS() const { return mNowNS; }

    void SetTimerNS(VAnTimer& timer, int64_t expiryNS);
    void CancelTimer(VAnTimer& timer);

    /// Sets the time back to 0 and cancels every timer.
    void Restart();
    /// Fires the timers that expire up to that time, each at its own. The time never runs backwards.
    void AdvanceTo(int64_t timeNS)
    {
        if (timeNS >= mNextExpiryNS) [[unlikely]]
            FireTimers(timeNS);
        if (timeNS > mNowNS)
            mNowNS = timeNS;
    }

protected:
    int64_t mNowNS = 0;
    /// Where the running `AdvanceTo` ends.
    int64_t mTargetNS = 0;

private:
    void FireTimers(int64_t timeNS);
    void OnTimersChanged();

    /// By expiry; timers of one expiry in the order in which they were set.
    std::vector<VAnTimer*> mTimers;
    int64_t mNextExpiryNS = INT64_MAX;
};

/// The time manager of an analysis thread.
class VAnTimeMgr : public VTimeMgr
{
public:
    /// Arms the timer for one period from now. With `skip`, a replay leaves out the periods in which its log is silent.
    void SetOfflineSkipTimerNS(VAnTimer& timer, int64_t periodNS, bool skip);
};
