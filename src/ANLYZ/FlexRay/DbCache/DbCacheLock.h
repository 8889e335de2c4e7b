#pragma once

#include <memory>

namespace boost
{
class shared_mutex;
}

/// A reader-writer lock that costs nothing until it is enabled.
class VDbCacheLock
{
    enum class Access
    {
        kShared,
        kUpgradable, ///< goes with shared holders, but with no other upgradable one
        kExclusive,
    };

public:
    class VGuard
    {
    public:
        VGuard(const VDbCacheLock& lock, Access access)
            : mMutex(lock.mbEnabled ? lock.mMutex.get() : nullptr), mAccess(access)
        {
            if (mMutex) [[unlikely]]
                Lock(*mMutex, mAccess);
        }

        ~VGuard()
        {
            if (mMutex) [[unlikely]]
                Unlock(*mMutex, mAccess);
        }

        VGuard(const VGuard&) = delete;
        VGuard& operator=(const VGuard&) = delete;

        /// Makes an upgradable hold exclusive for the rest of its life.
        void Upgrade()
        {
            if (!mMutex || mAccess != Access::kUpgradable)
                return;
            MakeExclusive(*mMutex);
            mAccess = Access::kExclusive;
        }

    private:
        // Static, so that a guard needs no place in memory.
        static void Lock(boost::shared_mutex& mutex, Access access);
        static void MakeExclusive(boost::shared_mutex& mutex);
        static void Unlock(boost::shared_mutex& mutex, Access access);

        boost::shared_mutex* mMutex;
        Access mAccess;
    };

    VDbCacheLock();
    ~VDbCacheLock();

    /// Not while other threads use the lock.
    void SetEnabled(bool enabled) { mbEnabled = enabled; }
    bool IsEnabled() const { return mbEnabled; }

    [[nodiscard]] VGuard HoldShared() const { return {*this, Access::kShared}; }
    [[nodiscard]] VGuard HoldUpgradable() const { return {*this, Access::kUpgradable}; }

    /// What `read` gives under a shared hold. For lookups that run for every frame: while the lock is off, they take
    /// no hold.
    template <class TRead>
    auto ReadShared(TRead read) const
    {
        if (!mbEnabled) [[likely]]
            return read();
        return ReadHoldingShared(read);
    }

private:
    template <class TRead>
    auto ReadHoldingShared(TRead read) const
    {
        const auto guard = HoldShared();
        return read();
    }

    bool mbEnabled = false;
    std::unique_ptr<boost::shared_mutex> mMutex;
};
