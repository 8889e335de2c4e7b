/*
 * Holds conversion factors for bytes and time, the latter in 64 bits so that products with them do
 * not overflow early.
 */
#pragma once

#include <cstdint>

inline constexpr int kBitsPerByte = 8;

inline constexpr int64_t kNanosecondsPerMicrosecond = 1000;
inline constexpr int64_t kNanosecondsPerMillisecond = 1'000'000;
inline constexpr int64_t kNanosecondsPerSecond = 1'000'000'000;
inline constexpr int64_t kMicrosecondsPerMillisecond = 1000;

constexpr double NanosecondsToSeconds(int64_t timeNS)
{
    /* The cast comes before the division to keep the fraction: 1'500'000'000 gives 1.5. */
    return static_cast<double>(timeNS) / kNanosecondsPerSecond;
}
