/*
 * Puts a counting malloc in front of the C library's and reads the resident memory from the
 * kernel.
 */
#include "Memory.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace
{
uint64_t sAllocationCount = 0;
}

// NOLINTNEXTLINE(bugprone-reserved-identifier): the C library's own name for its malloc.
extern "C" void* __libc_malloc(size_t size);

extern "C" void* malloc(size_t size) noexcept
{
    ++sAllocationCount;
    // Calling malloc here would recurse.
    return __libc_malloc(size);
}

uint64_t GetAllocationCount()
{
    return sAllocationCount;
}

double GetResidentMiB()
{
    constexpr double kBytesPerMiB = 1024 * 1024;
    double totalPages = 0;
    double residentPages = 0;
    // The values are in pages; if they cannot be read, the result is 0.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / kBytesPerMiB;
}
