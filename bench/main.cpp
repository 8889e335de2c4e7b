#include "Instructions.h"
#include "Iterations.h"
#include "Memory.h"
#include "QzUtils/Units.h"
#include "Scenarios.h"
#include "app/Application.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace
{
constexpr int kRounds = 7;
constexpr double kSecondsPerRun = 0.1;

constexpr TBenchCluster kSmall;
constexpr TBenchCluster kLarge = {.mChannels = 32, .mSlots = 1023, .mbSlotBuffer = true};
/// An empty frame every 12 µs on each wire is all that 10 Mbit/s can carry.
constexpr TBenchCluster kSaturated = {
    .mChannels = 32, .mSlots = 416, .mPdusPerFrame = 0, .mbBothSides = true, .mSlotNS = 12'000, .mbSlotBuffer = true};

struct TScenario
{
    const char* mName;
    void (*mRun)(benchmark::State&, VApplication&, const TBenchCluster&);
    TBenchCluster mCluster;
    const char* mUnit = "frame";
    /// The iterations that callgrind counts after the warm-up; none for a scenario that is only timed.
    int mCountedIterations = 0;
};

// In 64 cycles every repetition of a slot comes round.
constexpr TScenario kScenarios[] = {
    {"copy", BareCopy, kSmall, "frame", 64},
    {"extract", Extraction, kSmall, "frame", 64},
    {"extract_large", Extraction, kLarge},
    {"chain", WholeChain, kSmall, "frame", 64},
    {"chain_saturated", WholeChain, kSaturated, "frame", 2},
    {"trace", TraceLines, {}, "line", 1},
    {"format", FormattedLines, {}, "line", 1},
    {"rebuild_200", CacheRebuild, {.mSlots = 200}},
    {"rebuild_2000", CacheRebuild, {.mSlots = 2000}},
};

/// NaN for a scenario that has no value.
double Find(const std::map<std::string, double>& values, const std::string& name)
{
    const auto found = values.find(name);
    return found != values.end() ? found->second : std::nan("");
}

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
            if (const auto counter = run.counters.find(kUnitsPerIteration); counter != run.counters.end())
                mUnitsPerIteration[name] = counter->second.value;
            if (const auto counter = run.counters.find(kAllocationsPerFrame); counter != run.counters.end())
                mAllocationsPerFrame = std::max(mAllocationsPerFrame, counter->second.value);
        }
    }

    /// NaN for a scenario that did not run.
    double GetIterationNS(const std::string& name) const { return Find(mIterationNS, name); }
    double GetUnitsPerIteration(const std::string& name) const { return Find(mUnitsPerIteration, name); }
    double GetUnitNS(const std::string& name) const { return GetIterationNS(name) / GetUnitsPerIteration(name); }

    double GetAllocationsPerFrame() const { return mAllocationsPerFrame; }
    bool HasFailed() const { return mbFailed; }

private:
    std::map<std::string, double> mIterationNS;
    std::map<std::string, double> mUnitsPerIteration;
    double mAllocationsPerFrame = 0;
    bool mbFailed = false;
};

/// The instructions for each frame or line, by scenario; NaN for a scenario that could not be counted.
class VInstructions
{
public:
    /// Counts the scenarios side by side, each in a process of its own.
    VInstructions()
    {
        std::map<std::string, std::unique_ptr<VInstructionCount>> counts;
        for (const TScenario& scenario : kScenarios)
            if (scenario.mCountedIterations > 0)
                counts[scenario.mName] = std::make_unique<VInstructionCount>(scenario.mName);
        for (const auto& [name, count] : counts)
            mPerUnit[name] = count->GetInstructionsPerUnit();
    }

    double Get(const std::string& name) const { return Find(mPerUnit, name); }

private:
    std::map<std::string, double> mPerUnit;
};

void PrintFigures(const VResults& results, const VInstructions& instructions, double startupMiB)
{
    for (const TScenario& scenario : kScenarios)
    {
        fmt::print("{:<16}{:>8.1f} ns per {:<5}", scenario.mName, results.GetUnitNS(scenario.mName), scenario.mUnit);
        if (scenario.mCountedIterations > 0)
            fmt::print("{:>10.0f} instructions", instructions.Get(scenario.mName));
        fmt::print("\n");
    }

    const auto timeRatio = [&results](const char* name, const char* yardstick)
    { return results.GetUnitNS(name) / results.GetUnitNS(yardstick); };
    const auto instructionRatio = [&instructions](const char* name, const char* yardstick)
    { return instructions.Get(name) / instructions.Get(yardstick); };

    // In the order of the README's table of bounds.
    const std::pair<const char*, double> figures[] = {
        {"extract_vs_copy", timeRatio("extract", "copy")},
        {"extract_vs_copy_instructions", instructionRatio("extract", "copy")},
        {"chain_vs_copy", timeRatio("chain", "copy")},
        {"chain_vs_copy_instructions", instructionRatio("chain", "copy")},
        {"large_vs_small", timeRatio("extract_large", "extract")},
        {"realtime_factor", static_cast<double>(kSaturated.GetCycleNS()) / results.GetIterationNS("chain_saturated")},
        {"trace_vs_format", timeRatio("trace", "format")},
        {"trace_vs_format_instructions", instructionRatio("trace", "format")},
        {kAllocationsPerFrame, results.GetAllocationsPerFrame()},
        {"startup_rss_mib", startupMiB},
        {"rebuild_10x", results.GetIterationNS("rebuild_2000") / results.GetIterationNS("rebuild_200")},
    };
    fmt::print("\n");
    for (const auto& [name, value] : figures)
        fmt::print("{} {:.3g}\n", name, value);
}

/// Plays one scenario for callgrind, and writes how many frames or lines it counted.
int CountInstructions(std::string_view name)
{
    const auto* scenario = std::find_if(std::begin(kScenarios), std::end(kScenarios),
                                        [name](const TScenario& candidate) { return candidate.mName == name; });
    if (scenario == std::end(kScenarios) || scenario->mCountedIterations == 0)
    {
        fmt::print(stderr, "No scenario {} is counted.\n", name);
        return EXIT_FAILURE;
    }

    VApplication application;
    benchmark::RegisterBenchmark(scenario->mName, scenario->mRun, std::ref(application), scenario->mCluster)
        ->Iterations(scenario->mCountedIterations);
    VResults results;
    benchmark::RunSpecifiedBenchmarks(&results);
    if (results.HasFailed())
        return EXIT_FAILURE;
    fmt::print("{}\n", results.GetUnitsPerIteration(scenario->mName) * scenario->mCountedIterations);
    return EXIT_SUCCESS;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && std::string_view(argv[1]).starts_with(kCountInstructionsOption))
        return CountInstructions(std::string_view(argv[1]).substr(kCountInstructionsOption.size()));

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

    // After the times, which the counts would disturb.
    const VInstructions instructions;
    PrintFigures(results, instructions, startupMiB);
    return results.HasFailed() ? EXIT_FAILURE : EXIT_SUCCESS;
}
