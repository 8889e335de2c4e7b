#include "QzUtils/Assert.h"

#include "QzUtils/Format.h"
#include "QzUtils/Immortal.h"

#include <cstdio>

namespace
{
struct TAssertions
{
    AssertionHandler mHandler;
};
} // namespace

void __tovariAssertfail(const char* format, const char* expression, const char* file, int line)
{
    const std::string report = Sprintf(format, expression, file, line);
    if (const AssertionHandler& handler = Immortal<TAssertions>().mHandler)
        handler(expression, report);
    else
        std::fprintf(stderr, "Assertion failed: %s\n", report.c_str());
}

void SetAssertionHandler(AssertionHandler handler)
{
    Immortal<TAssertions>().mHandler = std::move(handler);
}
