#pragma once

#include <cstddef>

/// The processor reads memory a cache line at a time. What a frame touches on every pass is laid out in whole lines, so
/// that it spans no more lines than its size needs.
inline constexpr size_t kCacheLineBytes = 64;
/// For records that come in pairs or are read one by one: two of them share a line, and none spans two.
inline constexpr size_t kHalfCacheLineBytes = kCacheLineBytes / 2;
