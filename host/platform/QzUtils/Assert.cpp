#include "QzUtils/Assert.h"

#include "QzUtils/Format.h"
#include "QzUtils/Immortal.h"

#include <algorithm>
#include <cstdio>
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

VHeldAssertions::VHeldAssertions()
{
    mPrevious = SetAssertionHandler([this](const std::string&, const std::string& report) { Hold(report); });
}

VHeldAssertions::~VHeldAssertions()
{
    SetAssertionHandler(std::move(mPrevious));
}

std::vector<VHeldAssertions::TReport> VHeldAssertions::Take()
{
    const std::lock_guard lock(mMutex);
    return std::exchange(mReports, {});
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
}
