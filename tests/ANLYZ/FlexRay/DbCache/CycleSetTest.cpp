/*
 * Checks that a cycle set built from a base cycle and a repetition holds the right cycles, both
 * when iterated and when asked for a single cycle.
 */
#include "ANLYZ/FlexRay/DbCache/DbCacheCommon.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// The step must not be 0, or the loop would never end; such cases list their cycles by hand.
std::vector<uint32_t> Cycles(uint32_t from, uint32_t step)
{
    std::vector<uint32_t> cycles;
    for (uint32_t cycle = from; cycle < kCycleCount; cycle += step)
        cycles.push_back(cycle);
    return cycles;
}

TEST(CycleSetTest, HoldsTheCyclesOfATiming)
{
    struct TCase
    {
        uint32_t mBaseCycle;
        uint32_t mRepetition;
        std::vector<uint32_t> mCycles;
    };
    // Cycles do not wrap round: 10 with repetition 20 gives 10, 30 and 50, as 70 lies beyond the
    // last cycle, 63.
    const TCase cases[] = {
        {0, 1, Cycles(0, 1)},
        {1, 2, Cycles(1, 2)},
        {3, 4, Cycles(3, 4)},
        {10, 20, {10, 30, 50}},
        {62, 3, {62}},
        {63, 1, {63}},
        // A repetition of 0 or of at least the cycle count leaves the base cycle alone.
        {5, 0, {5}},
        {5, 64, {5}},
        {2, 100, {2}},
        // A base cycle beyond the last one gives none.
        {64, 1, {}},
        {70, 0, {}},
    };
    for (const TCase& testCase : cases)
    {
        const NDbCache::VCycleSet set(testCase.mBaseCycle, testCase.mRepetition);
        std::vector<uint32_t> cycles;
        for (uint32_t cycle : set)
            cycles.push_back(cycle);
        EXPECT_EQ(cycles, testCase.mCycles) << testCase.mBaseCycle << " " << testCase.mRepetition;
        // Contains must agree with the iteration for every cycle, including those the set leaves
        // out.
        for (uint32_t cycle = 0; cycle < kCycleCount; ++cycle)
            EXPECT_EQ(set.Contains(cycle), std::ranges::count(testCase.mCycles, cycle) == 1);
    }
}
} // namespace
