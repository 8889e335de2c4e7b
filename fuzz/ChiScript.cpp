// A CHI script: read, exported again, and turned into parameters.

#include "support/FuzzHost.h"
#include "support/RegisterProbe.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzApplication();

    // This is the model whose registers have rules.
    VFlexRayFCBIPController model;
    if (model.ReadCHI(WriteScratchFile("in.chi", AsText(data, size))).starts_with("FlexRay{"))
    {
        model.WriteCHI(ScratchFile("out.chi"));
        ProbeRegisters(model, kManualSet);
    }
    return 0;
}
