// The coded name under which the diagnostics layer stores a frame or a PDU.

#include "ANLYZ/FlexRay/Diagnostics/DiagOnFlexRay.h"
#include "support/FuzzHost.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace DiagOnFlexRay;
    constexpr uint16_t kChannel = 1;
    FuzzApplication();
    const std::string text = AsText(data, size);

    TSlotInfo info;
    getSlotInfo(kChannel, text, info);
    std::string name;
    getSlotName(kChannel, text, name);

    TDiagFrameListEntry entry;
    decodeFrameName(text, entry);
    createDisplayName(entry, name);
    codeFrameName(entry, name);
    GetSenderNodeOfPDUs(kChannel, {entry});
    return 0;
}
