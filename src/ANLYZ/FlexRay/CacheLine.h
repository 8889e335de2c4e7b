#pragma once

#include <cstddef>
#include <cstdint>

/// The processor reads memory a cache line at a time. What a frame touches on every pass is laid out in whole lines, so
/// that it spans no more lines than its size needs.
inline constexpr size_t kCacheLineBytes = 64;
/// For records that come in pairs or are read one by one: two of them share a line, and none spans two.
inline constexpr size_t kHalfCacheLineBytes = kCacheLineBytes / 2;

/// Asks for the cache line after the element's. For arrays that are walked in order, but with so many others in turn
/// that the processor does not see the walk, and every element would wait for memory.
inline void PrefetchLineAfter(const void* element)
{
    // A prefetch never faults, so the line after an array's last element needs no test. The address is made as a
    // number: a pointer may not be moved beyond its array.
    const uintptr_t next = reinterpret_cast<uintptr_t>(element) + kCacheLineBytes;
    __builtin_prefetch(reinterpret_cast<const void*>(next));
}
