/*
 * Holds the process-wide state of PDU streaming, a cache pointer and a FlexRay flag, and forwards
 * the spawning of trace lines to the current VPDUExtractor.
 */
#include "QzFrameworks/PDU/PDULayer.h"

namespace
{
// Not owned: whoever sets the cache must reset it before destroying it, or GetCache() returns a
// dangling pointer.
VPDUCache* sCache = nullptr;
bool sFlexRayStreaming = false;
} // namespace

VPDUCache* VPDUCacheAccessor::GetCache()
{
    return sCache;
}

void VPDUCacheAccessor::SetCache(VPDUCache* cache)
{
    sCache = cache;
}

bool PDUUtils::IsPDUStreamingAvailable(VBusType busType)
{
    return busType == kFlexRayBusType && sFlexRayStreaming;
}

void PDUUtils::SetFlexRayPDUStreamingAvailable(bool available)
{
    sFlexRayStreaming = available;
}

void PDUUtils::TraceSpawnPDUEventsInTrace(const VGeneralEvent& event, ITraceRuntime& runtime)
{
    VPDUExtractor::GetInstance().SpawnPDUEvents(event, runtime);
}
