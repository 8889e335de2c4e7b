#include "Memory.h"
#include "QzUtils/Units.h"
#include "Scenarios.h"
#include "app/Application.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace
{
constexpr int kRounds = 7;
constexpr double kSecondsPerRun = 0.1;

constexpr TBenchCluster kSmall;
constexpr TBenchCluster kLarge = {.mChannels = 32, .mSlots = 1023};
/// An empty frame every 12 µs on each wire is all that 10 Mbit/s can carry.
constexpr TBenchCluster kSaturated = {
    .mChannels = 32, .mSlots = 416, .mPdusPerFrame = 0, .mbBothSides = true, .mSlotNS = 12'000};

struct TScenario
{
    const char* mName;
    void (*mRun)(benchmark::State&, VApplication&, const TBenchCluster&);
    TBenchCluster mCluster;
};

constexpr TScenario kScenarios[] = {
    {"copy", BareCopy, kSmall},
    {"extract", Extraction, kSmall},
    {"extract_large", Extraction, kLarge},
    {"chain", WholeChain, kSmall},
    {"chain_saturated", WholeChain, kSaturated},
    {"rebuild_200", CacheRebuild, {.mSlots = 200}},
    {"rebuild_2000", CacheRebuild, {.mSlots = 2000}},
};

/// Keeps the least processor time of each scenario: other work on the machine can only add to it.
class VResults final : public benchmark::BenchmarkReporter
{
public:
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
        {
            const std::string& name = run.run_name.function_name;
            if (run.error_occurred)
            {
                fmt::print(stderr, "{}: {}\n", name, run.error_message);
                mbFailed = true;
                continue;
            }
            const double time = run.cpu_accumulated_time * kNanosecondsPerSecond / static_cast<double>(run.iterations);
            double& least = mIterationNS.try_emplace(name, time).first->second;
            least = std::min(least, time);
            if (const auto counter = run.counters.find(kAllocationsPerFrame); counter != run.counters.end())
                mAllocationsPerFrame = std::max(mAllocationsPerFrame, counter->second.value);
        }
    }

    /// NaN for a scenario that did not run.
    double GetIterationNS(const std::string& name) const
    {
        const auto found = mIterationNS.find(name);
        return found != mIterationNS.end() ? found->second : std::nan("");
    }

    double GetFrameNS(const std::string& name) const
    {
        const auto* scenario = std::find_if(std::begin(kScenarios), std::end(kScenarios),
                                            [&name](const TScenario& candidate) { return candidate.mName == name; });
        return GetIterationNS(name) / static_cast<double>(scenario->mCluster.GetFramesPerCycle());
    }

    double GetAllocationsPerFrame() const { return mAllocationsPerFrame; }
    bool HasFailed() const { return mbFailed; }

private:
    std::map<std::string, double> mIterationNS;
    double mAllocationsPerFrame = 0;
    bool mbFailed = false;
};

void PrintFigures(const VResults& results, double startupMiB)
{
    for (const TScenario& scenario : kScenarios)
        fmt::print("{:<16}{:8.1f} ns per frame\n", scenario.mName, results.GetFrameNS(scenario.mName));

    const std::pair<const char*, double> figures[] = {
        {"extract_vs_copy", results.GetFrameNS("extract") / results.GetFrameNS("copy")},
        {"large_vs_small", results.GetFrameNS("extract_large") / results.GetFrameNS("extract")},
        {kAllocationsPerFrame, results.GetAllocationsPerFrame()},
        {"rebuild_10x", results.GetIterationNS("rebuild_2000") / results.GetIterationNS("rebuild_200")},
        {"startup_rss_mib", startupMiB},
        {"chain_vs_copy", results.GetFrameNS("chain") / results.GetFrameNS("copy")},
        {"realtime_factor", static_cast<double>(kSaturated.GetCycleNS()) / results.GetIterationNS("chain_saturated")},
    };
    fmt::print("\n");
    for (const auto& [name, value] : figures)
        fmt::print("{} {:.3g}\n", name, value);
}
} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;

    const uint64_t allocationsBefore = GetAllocationCount();
    VApplication application;
    const double startupMiB = GetResidentMiB();
    if (GetAllocationCount() == allocationsBefore)
    {
        fmt::print(stderr, "The allocations are not being counted.\n");
        return EXIT_FAILURE;
    }

    for (const TScenario& scenario : kScenarios)
    {
        benchmark::RegisterBenchmark(scenario.mName, scenario.mRun, std::ref(application), scenario.mCluster)
            ->MinTime(kSecondsPerRun);
    }

    // In rounds, so that a busy spell of the machine does not fall on one scenario alone.
    VResults results;
    for (int round = 0; round < kRounds; ++round)
        benchmark::RunSpecifiedBenchmarks(&results);

    PrintFigures(results, startupMiB);
    return results.HasFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
