#pragma once

#include <functional>
#include <string>

/// Reports a broken assumption with the given expression text, and goes on.
#define QZ_ASSERT(condition, expressionText)                                                                           \
    ((condition) ? void() : __tovariAssertfail("%s, file %s, line %d ", expressionText, __FILE_NAME__, __LINE__))

[[gnu::cold]] void __tovariAssertfail(const char* format, const char* expression, const char* file, int line);

using AssertionHandler = std::function<void(const std::string& expression, const std::string& report)>;

/// With an empty handler, reports go to the standard error stream.
void SetAssertionHandler(AssertionHandler handler);
