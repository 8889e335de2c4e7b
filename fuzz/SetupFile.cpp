// A set-up file: read, applied, and measured with on the simulated bus.

#include "app/Error.h"
#include "app/Measurement/SimulatedBus.h"
#include "support/FuzzHost.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
try
{
    ApplySetup(FuzzApplication(), ParseSetup(AsText(data, size), "input"));
    VSimulatedBus bus(2);
    Measure(VMeasurement::kOnline, bus);
    return 0;
}
catch (const VFileError&)
{
    return 0;
}
