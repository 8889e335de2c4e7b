#pragma once

#include "QzFrameworks/BusSystem/VAppChannel.h"

#include <memory>

class VConfigEvent;
class VConfigFlexRayFrame;
class VConfigFlexRayNode;
class VConfigFlexRayPDU;
class VConfigFlexRayServiceType;
class VFrError;
class VFrReceiveMsgBase;
class VFrStartCycle;
class VFrStatus;
struct VSymbolListItem;

/// What the databases lack is made all the same, and is unresolved. A null name is an empty one.
namespace VNsFlexRay::ConfigEventBuilder
{

/// A frame event for a slot, a PDU event for a PDU id.
std::unique_ptr<VConfigEvent> CreateFlexRayConfigObject(uint32_t id, const VAppChannel& channel);
/// Null for a symbol that stands for neither a frame nor a PDU.
std::unique_ptr<VConfigEvent> CreateFlexRayConfigObject(const VSymbolListItem* symbol);
std::unique_ptr<VConfigEvent> CreateFlexRayConfigObject(const VFrReceiveMsgBase* event);

// These two select null frames too.
std::unique_ptr<VConfigFlexRayFrame> CreateFlexRayConfigFrameObject(int32_t slot, int32_t baseCycle, int32_t repetition,
                                                                    int32_t channelMask, int32_t channel);
std::unique_ptr<VConfigFlexRayFrame> CreateFlexRayConfigFrameObject(int32_t slot, int32_t baseCycle, int32_t repetition,
                                                                    int32_t channelMask, const char* dbNetworkName,
                                                                    const char* networkName);

/// Selects the PDU only when it is received.
std::unique_ptr<VConfigFlexRayPDU> CreateFlexRayConfigPDUObject(int32_t id, int32_t channel);
std::unique_ptr<VConfigFlexRayPDU> CreateFlexRayConfigPDUObject(int32_t id, const char* dbNetworkName,
                                                                const char* networkName);

std::unique_ptr<VConfigFlexRayNode> CreateFlexRayConfigECUObject(const char* nodeName, const char* dbNetworkName,
                                                                 const char* networkName);
std::unique_ptr<VConfigFlexRayServiceType> CreateFlexRayConfigServiceTypeObject(int32_t serviceType, uint16_t channel);

// On the event's channel; without an event, on any.
std::unique_ptr<VConfigEvent> CreateFlexRayConfigErrorEvent(const VFrError* event);
std::unique_ptr<VConfigEvent> CreateFlexRayConfigStatusEvent(const VFrStatus* event);
std::unique_ptr<VConfigEvent> CreateFlexRayConfigStartCycleEvent(const VFrStartCycle* event);

std::unique_ptr<VConfigEvent> CreateFlexRayConfigFrameErrorEvent();

} // namespace VNsFlexRay::ConfigEventBuilder
