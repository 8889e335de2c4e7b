#include "QzFrameworks/Events/EventMemory.h"

#include <cstdlib>

namespace NSystemBuffer
{

IMemoryAllocator* gMemoryAllocator = nullptr;

void* AllocateEventMemory(size_t size) noexcept
{
    return gMemoryAllocator ? gMemoryAllocator->Allocate(size) : std::malloc(size);
}

void FreeEventMemory(void* block) noexcept
{
    if (gMemoryAllocator)
        gMemoryAllocator->Free(block);
    else
        std::free(block);
}

} // namespace NSystemBuffer
