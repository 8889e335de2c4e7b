/*
 * Carries out the lock's operations where the boost mutex is a complete type, which creating and
 * deleting it requires.
 */
#include "ANLYZ/FlexRay/DbCache/DbCacheLock.h"

#include <boost/thread/shared_mutex.hpp>

VDbCacheLock::VDbCacheLock() : mMutex(std::make_unique<boost::shared_mutex>()) {}

VDbCacheLock::~VDbCacheLock() = default;

void VDbCacheLock::VGuard::MakeExclusive(boost::shared_mutex& mutex)
{
    // Waits until the shared holders have left, so a thread must not hold the lock shared as well.
    mutex.unlock_upgrade_and_lock();
}

void VDbCacheLock::VGuard::Lock(boost::shared_mutex& mutex, Access access)
{
    if (access == Access::kShared)
        mutex.lock_shared();
    else
        mutex.lock_upgrade();
}

void VDbCacheLock::VGuard::Unlock(boost::shared_mutex& mutex, Access access)
{
    // Each kind of hold has its own release, so the access must be the current one, after any
    // upgrade.
    switch (access)
    {
    case Access::kShared:
        return mutex.unlock_shared();
    case Access::kUpgradable:
        return mutex.unlock_upgrade();
    case Access::kExclusive:
        return mutex.unlock();
    }
}
