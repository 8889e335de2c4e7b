#pragma once

#include "QzFrameworks/BusSystem/BusType.h"
#include "QzFrameworks/PDU/PDUDescription.h"
#include "QzUtils/Replaceable.h"

class VConfigEvent;
class VGeneralEvent;

// A host can find the PDUs of a frame itself ("PDU streaming"). This one does not, unless it is given the parts.

class VPDUCache
{
public:
    virtual const VPDUDescription& GetPDUDescriptorList(const VGeneralEvent& event) = 0;

protected:
    ~VPDUCache() = default;
};

class VPDUCacheAccessor
{
public:
    /// Null when there is none.
    static VPDUCache* GetCache();
    static void SetCache(VPDUCache* cache);
};

class VPDUExtractor : public VReplaceable<VPDUExtractor>
{
public:
    virtual const VPDUDescription& GetContainerDescription(const VGeneralEvent&) { return VPDUDescription::Empty(); }
    virtual void SpawnPDUEvents(const VGeneralEvent&, ITraceRuntime&) {}
};

class VPDUConfigEventFactory : public VReplaceable<VPDUConfigEventFactory>
{
public:
    /// The caller owns the result.
    virtual VConfigEvent* CreateVPDUConfigEvent(const VSymbolListItem&, bool /*symbolic*/) { return nullptr; }
};

namespace PDUUtils
{
bool IsPDUStreamingAvailable(VBusType busType);
void SetFlexRayPDUStreamingAvailable(bool available);
/// Gives the trace a line for each PDU of the event.
void TraceSpawnPDUEventsInTrace(const VGeneralEvent& event, ITraceRuntime& runtime);
} // namespace PDUUtils
