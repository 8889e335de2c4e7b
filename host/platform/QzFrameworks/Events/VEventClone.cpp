#include "QzFrameworks/Events/VEventClone.h"

#include "QzFrameworks/Events/VGeneralEvent.h"

VEventClone::VEventClone(const VEventClone& other) : mEvent(other.mEvent), mCount(other.mCount)
{
    if (mCount)
        ++*mCount;
}

VEventClone::VEventClone(VEventClone&& other) noexcept
    : mEvent(std::exchange(other.mEvent, nullptr)), mCount(std::exchange(other.mCount, nullptr))
{
}

VEventClone& VEventClone::operator=(VEventClone other) noexcept
{
    std::swap(mEvent, other.mEvent);
    std::swap(mCount, other.mCount);
    return *this;
}

VEventClone::~VEventClone()
{
    if (mCount)
        Destroy(--*mCount);
}

void VEventClone::Destroy(uint32_t remainingCount)
{
    if (remainingCount != 0)
        return;
    void* block = dynamic_cast<void*>(mEvent);
    mEvent->~VGeneralEvent();
    NSystemBuffer::FreeEventMemory(block);
}
