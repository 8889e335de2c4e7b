/*
 * Turns a failed check into a report and gives it to the process-wide handler, or to the standard
 * error stream when there is none. `VHeldAssertions` installs a handler of its own, which counts
 * equal reports under a mutex and renews the text for an ending signal after each. Since each
 * object gives back the handler that it found, nested ones must end in reverse order.
 */
#include "QzUtils/Assert.h"

#include "QzUtils/EndingSignals.h"
#include "QzUtils/Format.h"
#include "QzUtils/Immortal.h"
#include "QzUtils/RemovalOnSignal.h"

#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string_view>
#include <utility>

namespace
{
struct TAssertions
{
    AssertionHandler mHandler;
};

std::string ShownReport(const std::string& report)
{
    return "Assertion failed: " + report;
}
} // namespace

void __tovariAssertfail(const char* format, const char* expression, const char* file, int line)
{
    const std::string report = Sprintf(format, expression, file, line);
    if (const AssertionHandler& handler = Immortal<TAssertions>().mHandler)
        handler(expression, report);
    else
        std::fprintf(stderr, "%s\n", ShownReport(report).c_str());
}

AssertionHandler SetAssertionHandler(AssertionHandler handler)
{
    return std::exchange(Immortal<TAssertions>().mHandler, std::move(handler));
}

VHeldAssertions::VHeldAssertions(std::string linePrefix) : mLinePrefix(std::move(linePrefix))
{
    mPrevious = SetAssertionHandler([this](const std::string&, const std::string& report) { Hold(report); });
}

VHeldAssertions::~VHeldAssertions()
{
    // Comes first, so that later reports no longer reach `Hold` through the `this` that the
    // handler captured.
    SetAssertionHandler(std::move(mPrevious));
    const std::lock_guard lock(mMutex);
    SetTextOnEndingSignal({});
}

std::string VHeldAssertions::GetLines() const
{
    const std::lock_guard lock(mMutex);
    return mLines;
}

void VHeldAssertions::WriteLines(std::ostream& stream)
{
    // Without this, a signal between the clearing of its text and the end of the write could lose
    // the lines.
    const VHeldEndingSignals held;
    const std::lock_guard lock(mMutex);
    SetTextOnEndingSignal({});
    stream << mLines << std::flush;
}

void VHeldAssertions::Hold(const std::string& report)
{
    const std::string text = ShownReport(report);
    const std::lock_guard lock(mMutex);
    const auto held = std::ranges::find(mReports, text, &TReport::mText);
    if (held == mReports.end())
        mReports.push_back({text, 1});
    else
        ++held->mCount;

    // Written anew each time, so that the handler of a signal has only to write it.
    mLines.clear();
    for (const TReport& shown : mReports)
    {
        const std::string_view line = shown.mText;
        mLines.append(mLinePrefix).append(line.substr(0, line.find_last_not_of(' ') + 1));
        if (shown.mCount > 1)
            mLines.append(" (").append(std::to_string(shown.mCount)).append(" times)");
        mLines += '\n';
    }
    SetTextOnEndingSignal(mLines);
}
