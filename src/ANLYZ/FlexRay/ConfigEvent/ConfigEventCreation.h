#pragma once

#include "QzFrameworks/ConfigEvents/KviNetConfigEvents.h"
#include "QzFrameworks/ConfigEvents/KviNetFlexRayConfigEvents.h"

/// The caller owns each result and frees it through Release(). A text is one from ToString(); when it holds no event
/// of the kind asked for, and when memory runs out, the result is null.
namespace KviNet::FlexRayCallbacks
{

IConfigFlexRayFrame* CreateConfigFrameEvent(const std::string& text);
IConfigFlexRayFrame* CreateConfigFrameEvent(int32_t slot, int32_t baseCycle, int32_t repetition, int32_t channelMask,
                                            int32_t channel);
IConfigFlexRayFrame* CreateConfigFrameEvent(int32_t slot, int32_t baseCycle, int32_t repetition, int32_t channelMask,
                                            const char* dbNetworkName, const char* networkName);

IConfigFlexRayPDU* CreateConfigPDUEvent(const std::string& text);
IConfigFlexRayPDU* CreateConfigPDUEvent(int32_t id, int32_t channel);
IConfigFlexRayPDU* CreateConfigPDUEvent(int32_t id, const char* dbNetworkName, const char* networkName);

IConfigFlexRaySlotRange* CreateConfigSlotRangeEvent(const std::string& text);
IConfigFlexRaySlotRange* CreateConfigSlotRangeEvent(int32_t lowId, int32_t highId, int32_t cycleOffset,
                                                    int32_t repetition, int32_t channelMask, int32_t channel);

IConfigFlexRayECU* CreateConfigECUEvent(const std::string& text);
IConfigFlexRayECU* CreateConfigECUEvent(const char* nodeName, const char* dbNetworkName, const char* networkName);

IConfigFlexRayServiceType* CreateConfigServiceTypeEvent(const std::string& text);
IConfigFlexRayServiceType* CreateConfigServiceTypeEvent(int32_t serviceType, int32_t channel);

// These have the host's own proxy, which takes the text of any kind.
IConfigEvent* CreateConfigErrorEvent();
IConfigEvent* CreateConfigErrorEvent(const std::string& text);
IConfigEvent* CreateConfigFrameErrorEvent();
IConfigEvent* CreateConfigFrameErrorEvent(const std::string& text);
IConfigEvent* CreateConfigStartCycleEvent();
IConfigEvent* CreateConfigStartCycleEvent(const std::string& text);
IConfigEvent* CreateConfigStatusEvent();
IConfigEvent* CreateConfigStatusEvent(const std::string& text);

} // namespace KviNet::FlexRayCallbacks

namespace KviNet::MeasurementSetupCallbacks
{

/// With an empty list. The caller frees it through Release().
IEventConfigurationChecker& CreateFlexRayEventConfigurationChecker(bool pass, bool enabled);

} // namespace KviNet::MeasurementSetupCallbacks
