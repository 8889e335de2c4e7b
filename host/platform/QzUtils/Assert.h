#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <mutex>
#include <string>
#include <vector>

/// Reports a broken assumption with the given expression text, and goes on.
#define QZ_ASSERT(condition, expressionText)                                                                           \
    ((condition) ? void() : __tovariAssertfail("%s, file %s, line %d ", expressionText, __FILE_NAME__, __LINE__))

/// Cold, so that the reports lie apart from the checks: a twentieth less time a frame in the extraction on the large
/// clusters.
[[gnu::cold]] void __tovariAssertfail(const char* format, const char* expression, const char* file, int line);

using AssertionHandler = std::function<void(const std::string& expression, const std::string& report)>;

/// With an empty handler, reports go to the standard error stream. Returns the handler that was set before.
AssertionHandler SetAssertionHandler(AssertionHandler handler);

/// Holds the reports while it lives, in place of the handler that was set, and gives that back at its end. A signal
/// that ends the program meanwhile writes them to the standard error stream as `GetLines` gives them.
class VHeldAssertions
{
public:
    /// `linePrefix` begins each line.
    explicit VHeldAssertions(std::string linePrefix);
    ~VHeldAssertions();
    VHeldAssertions(const VHeldAssertions&) = delete;
    VHeldAssertions& operator=(const VHeldAssertions&) = delete;

    /// A line for each report as the standard error stream would show it, in the order in which they first came. One
    /// that comes again is only counted, " (3 times)", so that a long run does not pile them up.
    std::string GetLines() const;
    /// Writes the lines to the stream, and no longer on a signal: with the ending signals held off meanwhile, so that
    /// they are written once.
    void WriteLines(std::ostream& stream);

private:
    /// A report as the standard error stream would show it, and how often it came.
    struct TReport
    {
        std::string mText;
        uint64_t mCount;
    };

    void Hold(const std::string& report);

    std::string mLinePrefix;
    AssertionHandler mPrevious;
    mutable std::mutex mMutex;
    std::vector<TReport> mReports;
    std::string mLines;
};
