#pragma once

#include <cstddef>
#include <memory>

namespace NSystemBuffer
{

class IMemoryAllocator
{
public:
    /// Null when there is no memory.
    virtual void* Allocate(size_t size) = 0;
    virtual void Free(void* block) = 0;

protected:
    ~IMemoryAllocator() = default;
};

/// Null for the general allocator. It may change only while no block of event memory is alive.
extern IMemoryAllocator* gMemoryAllocator;

/// Memory for events, records and clones; null when there is none.
void* AllocateEventMemory(size_t size) noexcept;
void FreeEventMemory(void* block) noexcept;

struct TEventMemoryDeleter
{
    void operator()(void* block) const noexcept { FreeEventMemory(block); }
};

/// Frees the block and runs no destructor.
template <class T>
using TEventMemoryPtr = std::unique_ptr<T, TEventMemoryDeleter>;

/// Null when there is no memory.
template <class T, class... TArgs>
TEventMemoryPtr<T> MakeInEventMemory(const TArgs&... args)
{
    void* block = AllocateEventMemory(sizeof(T));
    return TEventMemoryPtr<T>(block ? ::new (block) T(args...) : nullptr);
}

} // namespace NSystemBuffer
