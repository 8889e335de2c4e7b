#pragma once

#include "QzFrameworks/Events/EventMemory.h"

#include <atomic>
#include <cstdint>
#include <utility>

class VGeneralEvent;

/// Shared hold on a cloned event, which lies at the start of a block of event memory together with its count.
/// Empty when the clone could not be made.
class VEventClone
{
public:
    using TCount = std::atomic<uint32_t>;

    VEventClone() = default;
    /// Takes over one reference.
    VEventClone(VGeneralEvent* event, TCount* count) : mEvent(event), mCount(count) {}
    VEventClone(const VEventClone& other);
    VEventClone(VEventClone&& other) noexcept;
    VEventClone& operator=(VEventClone other) noexcept;
    ~VEventClone();

    /// Builds an event that owns its record. Empty when there is no memory for either.
    template <class TEvent, class... TArgs>
    static VEventClone Create(TArgs&&... args)
    {
        auto* block = static_cast<std::byte*>(NSystemBuffer::AllocateEventMemory(sizeof(TEvent) + sizeof(TCount)));
        if (!block)
            return {};
        auto* event = ::new (block) TEvent(std::forward<TArgs>(args)...);
        VEventClone clone(event, ::new (block + sizeof(TEvent)) TCount(1));
        return event->GetRecord() ? std::move(clone) : VEventClone();
    }

    VGeneralEvent* Get() const { return mEvent; }
    VGeneralEvent& operator*() const { return *mEvent; }
    VGeneralEvent* operator->() const { return mEvent; }
    explicit operator bool() const { return mEvent != nullptr; }
    uint32_t GetCount() const { return mCount ? mCount->load() : 0; }

private:
    void Destroy(uint32_t remainingCount);

    VGeneralEvent* mEvent = nullptr;
    TCount* mCount = nullptr;
};
