// A binary log, replayed.

#include "app/Measurement/LogFile.h"

#include "app/Error.h"
#include "support/FuzzHost.h"

#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
try
{
    std::istringstream stream(AsText(data, size));
    VLogReader log(stream, "input");
    Measure(VMeasurement::kOffline, log);
    return 0;
}
catch (const VFileError&)
{
    // Only VFileError is taken as an ordinary answer to a bad log; any other exception leaves the
    // function.
    return 0;
}
