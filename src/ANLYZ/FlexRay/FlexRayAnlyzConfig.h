#pragma once

#include <cstdint>

/// The trace options, named after their keys in the ini section "FlexRay". They are read once.
struct IFlexRayAnlyzConfig
{
    static constexpr int32_t kDumpWhenCut = 1;
    static constexpr int32_t kDumpAlways = 2;

    int32_t MaxPayloadByteTrace;
    int32_t RawDataDumpOption;
    int32_t RawDataBytesPerRow;
    int32_t RawDataPriorSignalOpt;
    int32_t TraceSignalRenderOpt;
    int32_t LogFIBEXplusFrameName;
};

const IFlexRayAnlyzConfig& GetFlexRayAnlyzConfigInstance();
/// Without the test that the module has been started.
const IFlexRayAnlyzConfig& GetFlexRayAnlyzConfigUnchecked();
