// A register string, through each of the three functions that read one.

#include "support/FuzzHost.h"
#include "support/RegisterProbe.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzApplication();
    const std::string text = AsText(data, size);
    const bool set = size % 2 == 0 ? kManualSet : kDatabaseSet;

    VFlexRayFCBIPController model;
    model.ImportDbString(text);
    model.ImportUserString(text);
    model.SetObject(set, text.c_str());

    model.GetFrDefaultCCParameterString(false, true);
    model.GetFrUserCCParameterString(true, false);
    ProbeRegisters(model, set);
    return 0;
}
