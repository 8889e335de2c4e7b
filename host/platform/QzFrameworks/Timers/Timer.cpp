/*
 * Keeps armed timers sorted by expiry and fires them as event time advances. Each change to the
 * list refreshes mNextExpiryNS, which AdvanceTo compares inline before it enters FireTimers.
 */
#include "QzFrameworks/Timers/Timer.h"

#include "QzFrameworks/Lifecycle/MeasurementState.h"

#include <algorithm>

VAnTimer::~VAnTimer()
{
    if (mManager)
        mManager->CancelTimer(*this);
}

VTimeMgr::~VTimeMgr()
{
    // Disarms the remaining timers, so that their destructors do not call into a dead manager.
    Restart();
}

void VTimeMgr::SetTimerNS(VAnTimer& timer, int64_t expiryNS)
{
    // An armed timer would otherwise stand in the list twice.
    CancelTimer(timer);
    timer.mManager = this;
    timer.mExpiryNS = expiryNS;
    // Inserts behind equal expiries: with 10, 20, 20 in the list, a new 20 goes last.
    mTimers.insert(std::ranges::upper_bound(mTimers, expiryNS, {}, &VAnTimer::mExpiryNS), &timer);
    OnTimersChanged();
}

void VTimeMgr::CancelTimer(VAnTimer& timer)
{
    // Uses the manager that holds the timer, which need not be this one.
    if (VTimeMgr* manager = timer.mManager)
    {
        timer.mManager = nullptr;
        std::erase(manager->mTimers, &timer);
        manager->OnTimersChanged();
    }
}

void VTimeMgr::Restart()
{
    while (!mTimers.empty())
        CancelTimer(*mTimers.back());
    mNowNS = 0;
    mTargetNS = 0;
}

void VTimeMgr::FireTimers(int64_t timeNS)
{
    mTargetNS = timeNS;
    // Checked afresh each round, so a timer that a callback sets within the range still fires in
    // this run.
    while (!mTimers.empty() && mNextExpiryNS <= timeNS)
    {
        VAnTimer& timer = *mTimers.front();
        // A timer set for a time already past fires at the current time.
        mNowNS = std::max(mNowNS, timer.mExpiryNS);
        // Disarmed before the call, so the callback can set the same timer again.
        CancelTimer(timer);
        timer.mCallback(timer.mData);
    }
}

void VTimeMgr::OnTimersChanged()
{
    mNextExpiryNS = mTimers.empty() ? INT64_MAX : mTimers.front()->mExpiryNS;
}

void VAnTimeMgr::SetOfflineSkipTimerNS(VAnTimer& timer, int64_t periodNS, bool skip)
{
    int64_t delayNS = periodNS;
    // At time 100 with target 1050 and period 100, the delay is 950 / 100 * 100 = 900: the timer
    // next expires at 1000, the last full period before the target. The period must not be 0 here.
    if (skip && !gIsOnlineModeImplementationFlag)
        delayNS = std::max(periodNS, (mTargetNS - mNowNS) / periodNS * periodNS);
    // Prevents overflow; a timer whose expiry would not fit is left as it was.
    if (delayNS <= INT64_MAX - mNowNS)
        SetTimerNS(timer, mNowNS + delayNS);
}
