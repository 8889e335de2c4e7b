#pragma once

#include <cstdint>

/// The calls of malloc so far, from any library. `new` and the event memory both end there.
uint64_t GetAllocationCount();

double GetResidentMiB();
