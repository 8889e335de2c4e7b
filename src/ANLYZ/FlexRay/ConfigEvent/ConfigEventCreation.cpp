#include "ANLYZ/FlexRay/ConfigEvent/ConfigEventCreation.h"

#include "ANLYZ/FlexRay/ConfigEvent/ConfigEventBuilder.h"
#include "ANLYZ/FlexRay/ConfigEvent/ConfigFlexRayProxies.h"

using namespace VNsFlexRay::ConfigEventBuilder;
using KviNet::MeasurementSetupCallbacks::CreateConfigEvent;

namespace KviNet::FlexRayCallbacks
{
namespace
{

template <class Make>
auto NullWithoutMemory(Make make) -> decltype(make())
{
    try
    {
        return make();
    }
    catch (const std::bad_alloc&)
    {
        return nullptr;
    }
}

/// Null unless `makeEvent` gives an event of the proxy's kind.
template <class Proxy, class MakeEvent>
Proxy* MakeProxy(MakeEvent makeEvent)
{
    return NullWithoutMemory(
        [&]() -> Proxy*
        {
            const auto event =
                boost::dynamic_pointer_cast<typename Proxy::TEvent>(boost::shared_ptr<VConfigEvent>(makeEvent()));
            return event ? new Proxy(event) : nullptr;
        });
}

template <class Proxy>
Proxy* ReadProxy(const std::string& text)
{
    return MakeProxy<Proxy>([&] { return VConfigEventHelper::ReadString(text); });
}

IConfigEvent* ReadHostProxy(const std::string& text)
{
    return NullWithoutMemory([&] { return CreateConfigEvent(text); });
}

} // namespace

IConfigFlexRayFrame* CreateConfigFrameEvent(const std::string& text)
{
    return ReadProxy<VConfigFlexRayFrameProxy>(text);
}

IConfigFlexRayFrame* CreateConfigFrameEvent(int32_t slot, int32_t baseCycle, int32_t repetition, int32_t channelMask,
                                            int32_t channel)
{
    return MakeProxy<VConfigFlexRayFrameProxy>(
        [&] { return CreateFlexRayConfigFrameObject(slot, baseCycle, repetition, channelMask, channel); });
}

IConfigFlexRayFrame* CreateConfigFrameEvent(int32_t slot, int32_t baseCycle, int32_t repetition, int32_t channelMask,
                                            const char* dbNetworkName, const char* networkName)
{
    return MakeProxy<VConfigFlexRayFrameProxy>(
        [&]
        {
            return CreateFlexRayConfigFrameObject(slot, baseCycle, repetition, channelMask, dbNetworkName, networkName);
        });
}

IConfigFlexRayPDU* CreateConfigPDUEvent(const std::string& text)
{
    return ReadProxy<VConfigFlexRayPDUProxy>(text);
}

IConfigFlexRayPDU* CreateConfigPDUEvent(int32_t id, int32_t channel)
{
    return MakeProxy<VConfigFlexRayPDUProxy>([&] { return CreateFlexRayConfigPDUObject(id, channel); });
}

IConfigFlexRayPDU* CreateConfigPDUEvent(int32_t id, const char* dbNetworkName, const char* networkName)
{
    return MakeProxy<VConfigFlexRayPDUProxy>([&]
                                             { return CreateFlexRayConfigPDUObject(id, dbNetworkName, networkName); });
}

IConfigFlexRaySlotRange* CreateConfigSlotRangeEvent(const std::string& text)
{
    return ReadProxy<VConfigFlexRaySlotRangeProxy>(text);
}

IConfigFlexRaySlotRange* CreateConfigSlotRangeEvent(int32_t lowId, int32_t highId, int32_t cycleOffset,
                                                    int32_t repetition, int32_t channelMask, int32_t channel)
{
    const VAppChannel appChannel{static_cast<uint16_t>(channel), kFlexRayBusType};
    return MakeProxy<VConfigFlexRaySlotRangeProxy>(
        [&]
        {
            return std::make_unique<VConfigFlexRayMessageRange>(
                lowId, highId, appChannel, static_cast<int8_t>(channelMask), cycleOffset, repetition);
        });
}

IConfigFlexRayECU* CreateConfigECUEvent(const std::string& text)
{
    return ReadProxy<VConfigFlexRayECUProxy>(text);
}

IConfigFlexRayECU* CreateConfigECUEvent(const char* nodeName, const char* dbNetworkName, const char* networkName)
{
    return MakeProxy<VConfigFlexRayECUProxy>(
        [&] { return CreateFlexRayConfigECUObject(nodeName, dbNetworkName, networkName); });
}

IConfigFlexRayServiceType* CreateConfigServiceTypeEvent(const std::string& text)
{
    return MakeProxy<VConfigFlexRayServiceTypeProxy>([&] { return VConfigEventHelper::ReadArchiveString(text); });
}

IConfigFlexRayServiceType* CreateConfigServiceTypeEvent(int32_t serviceType, int32_t channel)
{
    return MakeProxy<VConfigFlexRayServiceTypeProxy>(
        [&] { return CreateFlexRayConfigServiceTypeObject(serviceType, static_cast<uint16_t>(channel)); });
}

IConfigEvent* CreateConfigErrorEvent()
{
    return NullWithoutMemory([] { return CreateConfigEvent(CreateFlexRayConfigErrorEvent(nullptr)); });
}

IConfigEvent* CreateConfigErrorEvent(const std::string& text)
{
    return ReadHostProxy(text);
}

IConfigEvent* CreateConfigFrameErrorEvent()
{
    return NullWithoutMemory([] { return CreateConfigEvent(CreateFlexRayConfigFrameErrorEvent()); });
}

IConfigEvent* CreateConfigFrameErrorEvent(const std::string& text)
{
    return ReadHostProxy(text);
}

IConfigEvent* CreateConfigStartCycleEvent()
{
    return NullWithoutMemory([] { return CreateConfigEvent(CreateFlexRayConfigStartCycleEvent(nullptr)); });
}

IConfigEvent* CreateConfigStartCycleEvent(const std::string& text)
{
    return ReadHostProxy(text);
}

IConfigEvent* CreateConfigStatusEvent()
{
    return NullWithoutMemory([] { return CreateConfigEvent(CreateFlexRayConfigStatusEvent(nullptr)); });
}

IConfigEvent* CreateConfigStatusEvent(const std::string& text)
{
    return ReadHostProxy(text);
}

} // namespace KviNet::FlexRayCallbacks
