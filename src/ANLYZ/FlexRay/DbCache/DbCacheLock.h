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
            if (mMutex)
                Lock();
        }

        ~VGuard()
        {
            if (mMutex)
                Unlock();
        }

        VGuard(const VGuard&) = delete;
        VGuard& operator=(const VGuard&) = delete;

        /// Makes an upgradable hold exclusive for the rest of its life.
        void Upgrade();

    private:
        void Lock();
        void Unlock();

        boost::shared_mutex* mMutex;
        Access mAccess;
    };

    VDbCacheLock();
    ~VDbCacheLock();

    /// Not while other threads use the lock.
    void SetEnabled(bool enabled) { mbEnabled = enabled; }

    [[nodiscard]] VGuard HoldShared() const { return {*this, Access::kShared}; }
    [[nodiscard]] VGuard HoldUpgradable() const { return {*this, Access::kUpgradable}; }

private:
    bool mbEnabled = false;
    std::unique_ptr<boost::shared_mutex> mMutex;
};
