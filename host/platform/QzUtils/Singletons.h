#pragma once

namespace NSingletons
{
using DestroyFunction = void (*)();

void RegisterDestructableSingleton(DestroyFunction destroy);
void UnregisterDestructableSingleton(DestroyFunction destroy);

/// Destroys the registered singletons, the youngest first. The application does this before it ends.
void DestroySingletons();
} // namespace NSingletons

/// A singleton that the host may destroy before its library is unloaded.
class VDestructableSingletonBase
{
public:
    VDestructableSingletonBase(const VDestructableSingletonBase&) = delete;
    VDestructableSingletonBase& operator=(const VDestructableSingletonBase&) = delete;

protected:
    explicit VDestructableSingletonBase(NSingletons::DestroyFunction destroy) : mDestroy(destroy)
    {
        NSingletons::RegisterDestructableSingleton(mDestroy);
    }
    ~VDestructableSingletonBase() { NSingletons::UnregisterDestructableSingleton(mDestroy); }

private:
    NSingletons::DestroyFunction mDestroy;
};
