#include "ANLYZ/FlexRay/DbCache/DbCacheLock.h"

#include <boost/thread/shared_mutex.hpp>

VDbCacheLock::VDbCacheLock() : mMutex(std::make_unique<boost::shared_mutex>()) {}

VDbCacheLock::~VDbCacheLock() = default;

void VDbCacheLock::VGuard::Upgrade()
{
    if (!mMutex || mAccess != Access::kUpgradable)
        return;
    mMutex->unlock_upgrade_and_lock();
    mAccess = Access::kExclusive;
}

void VDbCacheLock::VGuard::Lock()
{
    if (mAccess == Access::kShared)
        mMutex->lock_shared();
    else
        mMutex->lock_upgrade();
}

void VDbCacheLock::VGuard::Unlock()
{
    switch (mAccess)
    {
    case Access::kShared:
        return mMutex->unlock_shared();
    case Access::kUpgradable:
        return mMutex->unlock_upgrade();
    case Access::kExclusive:
        return mMutex->unlock();
    }
}
