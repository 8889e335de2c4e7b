#pragma once

#include <boost/shared_ptr.hpp>

#include <cstdint>
#include <memory>
#include <string>

class VConfigEvent;
class VFrEventBase;
template <class TEvent>
class IEventProcessor;

/// How the measurement setup works on configuration events.
namespace KviNet
{

class IConfigEvent
{
public:
    virtual void Release() = 0;
    /// A text from which the creation function of the event's kind makes the event again.
    virtual std::string ToString() const = 0;
    virtual bool IsDatabaseObject() const = 0;
    virtual bool HasNameAndBusType() const = 0;
    virtual int32_t GetBusType() const = 0;
    virtual std::string GetName() const = 0;
    virtual std::string GetDatabaseName() const = 0;
    virtual uint32_t GetId() const = 0;
    virtual ~IConfigEvent() = default;
    virtual boost::shared_ptr<VConfigEvent> GetConfigEvent() const = 0;
};

/// The view of a proxy that all kinds share; null for null.
template <class Interface>
IConfigEvent* AsConfigEvent(Interface* proxy)
{
    return dynamic_cast<IConfigEvent*>(proxy);
}

/// Decides by a list of configuration events whether an event passes.
class IEventConfigurationChecker
{
public:
    /// The checker shares the event with its proxy. An id may be used for several.
    virtual void AddConfigEvent(IConfigEvent* event, uint32_t id) = 0;
    /// Removes every event of that id.
    virtual void RemoveConfigEvent(uint32_t id) = 0;
    /// Whether the listed events pass and all others are stopped, or the other way round.
    virtual void SetPass(bool pass) = 0;
    virtual bool GetPass() const = 0;
    /// A checker that is not enabled lets everything pass.
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool IsEnabled() const = 0;
    virtual IEventProcessor<VFrEventBase>* GetEventProcessor() = 0;
    virtual void Release() = 0;

protected:
    ~IEventConfigurationChecker() = default;
};

namespace MeasurementSetupCallbacks
{
/// The host's own proxy, for an event of any kind. Its string is the archive form. Null for null.
IConfigEvent* CreateConfigEvent(std::unique_ptr<VConfigEvent> event);
/// Null when the text holds no configuration event.
IConfigEvent* CreateConfigEvent(const std::string& text);
} // namespace MeasurementSetupCallbacks

} // namespace KviNet
