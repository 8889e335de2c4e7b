#include "ANLYZ/FlexRay/FlexRayAnlyzConfig.h"

#include "ANLYZ/FlexRay/FlexRayDllInitialized.h"
#include "QzFrameworks/BusSystem/FlexRayConstants.h"
#include "QzUtils/Ini.h"

#include <algorithm>

namespace
{
int32_t ReadOption(const char* key)
{
    return VGetPrivateProfileIntA("FlexRay", key, gRelamoIniPath);
}

int32_t ReadOption(const char* key, int32_t min, int32_t max, int32_t fallback)
{
    const int32_t value = ReadOption(key);
    return value >= min && value <= max ? value : fallback;
}
} // namespace

const IFlexRayAnlyzConfig& GetFlexRayAnlyzConfigInstance()
{
    QzAssertInitializedFlexRayDll();
    return GetFlexRayAnlyzConfigUnchecked();
}

const IFlexRayAnlyzConfig& GetFlexRayAnlyzConfigUnchecked()
{
    static const IFlexRayAnlyzConfig sConfig{
        .MaxPayloadByteTrace = std::min(ReadOption("MaxPayloadByteTrace", 0, INT32_MAX, 42), kMaxPayloadBytes),
        .RawDataDumpOption = ReadOption("RawDataDumpOption", 0, 2, 1),
        .RawDataBytesPerRow = ReadOption("RawDataBytesPerRow", 1, kMaxPayloadBytes, 16),
        .RawDataPriorSignalOpt = ReadOption("RawDataPriorSignalOpt", 0, 1, 1),
        .TraceSignalRenderOpt = ReadOption("TraceSignalRenderOpt"),
        .LogFIBEXplusFrameName = ReadOption("LogFIBEXplusFrameName", 0, 1, 0),
    };
    return sConfig;
}
