#pragma once

#include "Memory.h"

#include <benchmark/benchmark.h>
#include <valgrind/callgrind.h>

/// The counter in which every scenario reports the frames or lines of one iteration.
inline constexpr const char* kUnitsPerIteration = "units_per_iteration";

/// Plays as often as the benchmark asks. Under callgrind, which is started with collection off, only these plays are
/// counted. Gives their heap allocations.
template <class TPlay>
uint64_t PlayIterations(benchmark::State& state, TPlay play)
{
    uint64_t allocations = 0;
    for ([[maybe_unused]] auto iteration : state)
    {
        const uint64_t before = GetAllocationCount();
        CALLGRIND_TOGGLE_COLLECT;
        play();
        CALLGRIND_TOGGLE_COLLECT;
        allocations += GetAllocationCount() - before;
    }
    return allocations;
}
