#pragma once

#include <cstddef>

/// The processor reads memory a cache line at a time. What a frame touches on every pass is laid out in whole lines, so
/// that it spans no more lines than its size needs.
inline constexpr size_t kCacheLineBytes = 64;
