/*
 * Keeps the destroy functions of living singletons in one list, in the order of registration, and
 * runs them from its end.
 */
#include "QzUtils/Singletons.h"

#include "QzUtils/Immortal.h"

#include <vector>

namespace NSingletons
{
namespace
{
struct TSingletons
{
    std::vector<DestroyFunction> mDestroyFunctions;
};
} // namespace

void RegisterDestructableSingleton(DestroyFunction destroy)
{
    Immortal<TSingletons>().mDestroyFunctions.push_back(destroy);
}

void UnregisterDestructableSingleton(DestroyFunction destroy)
{
    std::erase(Immortal<TSingletons>().mDestroyFunctions, destroy);
}

void DestroySingletons()
{
    std::vector<DestroyFunction>& functions = Immortal<TSingletons>().mDestroyFunctions;
    while (!functions.empty())
    {
        // The entry is taken out before the call, because the singleton's destructor unregisters
        // itself and a destroy function may register others, both of which change this list.
        const DestroyFunction destroy = functions.back();
        functions.pop_back();
        destroy();
    }
}
} // namespace NSingletons
