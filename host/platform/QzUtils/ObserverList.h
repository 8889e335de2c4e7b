#pragma once

#include <algorithm>
#include <vector>

/// Observers in the order of their registration. They may come and go during a notification.
template <class Observer>
class VObserverList
{
public:
    void Add(Observer* observer)
    {
        if (!Contains(observer))
            mObservers.push_back(observer);
    }

    void Remove(const Observer* observer) { std::erase(mObservers, observer); }

    bool Contains(const Observer* observer) const
    {
        return std::find(mObservers.begin(), mObservers.end(), observer) != mObservers.end();
    }

    /// Calls `notify` with each observer that was registered at the start and still is at its turn.
    template <class Function>
    void ForEach(Function notify) const
    {
        for (Observer* observer : std::vector<Observer*>(mObservers))
        {
            if (Contains(observer))
                notify(*observer);
        }
    }

private:
    std::vector<Observer*> mObservers;
};
