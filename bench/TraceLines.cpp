#include "Iterations.h"
#include "QzFrameworks/Events/VEventType.h"
#include "QzFrameworks/Trace/TraceLineItem.h"
#include "QzUtils/Text.h"
#include "Scenarios.h"
#include "app/Measurement/Measurement.h"
#include "app/Measurement/SimulatedBus.h"
#include "app/Measurement/TraceWindow.h"
#include "app/Setup/Setup.h"
#include "app/Terminal.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace
{
/// Enough for the start-up, every repetition of the schedule and a busload window.
constexpr uint64_t kTracedCycles = 64;

/// The example's channels, databases and buses for as long as it lives, then none, as the other scenarios expect.
class VExampleSetup
{
public:
    explicit VExampleSetup(VApplication& application) : mApplication(application)
    {
        ApplySetup(application, GetExampleSetup());
    }
    ~VExampleSetup() { ApplySetup(mApplication, {}); }
    VExampleSetup(const VExampleSetup&) = delete;
    VExampleSetup& operator=(const VExampleSetup&) = delete;

private:
    VApplication& mApplication;
};

/// Keeps a copy of each event but the start of the measurement, whose line is the trace's header.
class VEventRecorder final : public VRNTransferbox
{
public:
    explicit VEventRecorder(std::vector<VEventClone>& events) : VRNTransferbox(0, "Event recorder"), mEvents(events) {}

    void MainDispatcher(VGeneralEvent* event) override
    {
        if (event->GetEventType() != kMeasurementStartEvent)
            mEvents.push_back(event->DoClone());
        DispatchNext(event);
    }

private:
    std::vector<VEventClone>& mEvents;
};

/// A terminal's stream that nobody reads: it takes every byte into a buffer that it empties when it is full.
class VDiscardingBuffer final : public std::streambuf
{
public:
    VDiscardingBuffer() { Empty(); }

private:
    int overflow(int character) override
    {
        Empty();
        return traits_type::not_eof(character);
    }

    void Empty() { setp(mBuffer.data(), mBuffer.data() + mBuffer.size()); }

    std::array<char, 4096> mBuffer{};
};

/// The events of the example cluster's measurement as its trace window sees them, and the lines that it printed.
struct TRecordedTrace
{
    std::vector<VEventClone> mEvents;
    /// Those that got a line.
    std::vector<const VGeneralEvent*> mShownEvents;
    std::string mLines;
    int64_t mLineCount = 0;
};

/// Also checks that the copies of the events print what the events themselves printed.
std::optional<TRecordedTrace> RecordTrace(VApplication& application)
{
    TRecordedTrace trace;
    {
        std::ostringstream lines;
        VTerminal terminal(lines);
        VSimulatedBus bus(kTracedCycles);
        VMeasurement measurement(application, VMeasurement::kOnline);
        measurement.Append(std::make_unique<VEventRecorder>(trace.mEvents));
        measurement.Append(std::make_unique<VTraceWindow>(terminal, false));
        measurement.Start();
        measurement.Play(bus);
        measurement.Stop();
        trace.mLines = lines.str();
        trace.mLines.erase(0, trace.mLines.find('\n') + 1);
    }
    trace.mLineCount = std::ranges::count(trace.mLines, '\n');
    if (trace.mLineCount == 0 || !std::ranges::all_of(trace.mEvents, &VEventClone::operator bool))
        return std::nullopt;

    std::ostringstream replayed;
    VTerminal terminal(replayed);
    VTraceWindow window(terminal, false);
    for (const VEventClone& event : trace.mEvents)
    {
        const auto before = replayed.tellp();
        window.MainDispatcher(event.Get());
        if (replayed.tellp() != before)
            trace.mShownEvents.push_back(event.Get());
    }
    if (replayed.str() != trace.mLines || std::ssize(trace.mShownEvents) != trace.mLineCount)
        return std::nullopt;
    return trace;
}

/// The trace window's columns, and its line as one format.
constexpr TraceColumn kColumns[] = {
    TraceColumn::kTime,      TraceColumn::kChannel, TraceColumn::kCycle,       TraceColumn::kId,
    TraceColumn::kEventKind, TraceColumn::kName,    TraceColumn::kSenderNodes, TraceColumn::kSegment,
    TraceColumn::kDirection, TraceColumn::kLength,  TraceColumn::kData,
};
constexpr std::string_view kLineFormat = "{:>11} {:<8} {:>5} {:<11} {:<11} {:<24} {:<12} {:<7} {:<3} {:>3} {} ";

using TColumnTexts = std::array<std::string, std::size(kColumns)>;

TColumnTexts GetColumnTexts(const VGeneralEvent& event)
{
    TColumnTexts texts;
    for (size_t index = 0; index < texts.size(); ++index)
    {
        VTraceControlLineItem item;
        if (!event.GetItem(kColumns[index], item))
            continue;
        texts[index] = item.mValue.GetType() == VVariant::kByteArray
                           ? fmt::format("{:02X}", fmt::join(item.mValue.GetByteArray(), " "))
                           : item.ToString();
    }
    return texts;
}

void FormatLine(fmt::memory_buffer& line, const TColumnTexts& texts)
{
    line.clear();
    fmt::format_to(fmt::appender(line), kLineFormat, texts[0], texts[1], texts[2], texts[3], texts[4], texts[5],
                   texts[6], texts[7], texts[8], texts[9], texts[10]);
}

/// The yardstick gets the column texts of the lines that the trace printed. False when it formats other lines.
bool TakeColumnTexts(const TRecordedTrace& trace, std::vector<TColumnTexts>& lines)
{
    fmt::memory_buffer line;
    std::string formatted;
    for (const VGeneralEvent* event : trace.mShownEvents)
    {
        TColumnTexts texts = GetColumnTexts(*event);
        FormatLine(line, texts);
        const std::string_view text(line.data(), line.size());
        formatted += ToUtf8(text.substr(0, text.find_last_not_of(' ') + 1)) + '\n';
        lines.push_back(std::move(texts));
    }
    return formatted == trace.mLines;
}
} // namespace

void TraceLines(benchmark::State& state, VApplication& application, const TBenchCluster&)
{
    const VExampleSetup setup(application);
    const std::optional<TRecordedTrace> trace = RecordTrace(application);
    if (!trace)
    {
        state.SkipWithError("the copies of the events print other lines");
        return;
    }

    VDiscardingBuffer buffer;
    std::ostream stream(&buffer);
    VTerminal terminal(stream);
    VTraceWindow window(terminal, false);
    const auto play = [&]
    {
        for (const VEventClone& event : trace->mEvents)
            window.MainDispatcher(event.Get());
    };
    play();
    PlayIterations(state, play);
    state.counters[kUnitsPerIteration] = static_cast<double>(trace->mLineCount);
}

void FormattedLines(benchmark::State& state, VApplication& application, const TBenchCluster&)
{
    const VExampleSetup setup(application);
    const std::optional<TRecordedTrace> trace = RecordTrace(application);
    std::vector<TColumnTexts> lines;
    if (!trace || !TakeColumnTexts(*trace, lines))
    {
        state.SkipWithError("the column texts do not make the lines of the trace");
        return;
    }

    fmt::memory_buffer line;
    const auto play = [&]
    {
        for (const TColumnTexts& texts : lines)
        {
            FormatLine(line, texts);
            benchmark::DoNotOptimize(line.data());
        }
    };
    play();
    PlayIterations(state, play);
    state.counters[kUnitsPerIteration] = static_cast<double>(lines.size());
}
