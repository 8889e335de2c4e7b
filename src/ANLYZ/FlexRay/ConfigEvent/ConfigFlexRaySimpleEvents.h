/*
 * Declares the configuration events that pick a whole kind of FlexRay event instead of one
 * database object. The base supplies the serialization version, a name that defaults to the type,
 * and constructors that four of the five final classes inherit. Each final class adds its own
 * matching test, a polymorphic copy and its type identifiers, so callers can work through
 * VConfigEvent alone. The service type class is the one with a field of its own, and therefore
 * with its own constructors and writer.
 */
#pragma once

#include "ANLYZ/FlexRay/ConfigEvent/FrameConditions.h"
#include "QzFrameworks/ConfigEvents/VConfigBusEvent.h"
#include "QzFrameworks/Persistence/Persistency.h"

/// Base of the configuration events that select a class of events and are bound to no database object.
class VConfigFlexRaySimpleEvent : public VConfigBusEvent
{
public:
    // None of the classes below overrides GetSerializationVersion, so this one number covers them
    // all: a new stored layout for a single class raises the version of its siblings as well.
    static constexpr int sCurrentSerializationVersion = 1;

    int GetSerializationVersion() const override { return sCurrentSerializationVersion; }
    VBool WriteObject() const override;
    // Dispatches to the final class, so a status event is named "FlexRay Status" without further
    // code. Classes whose name and type differ override both.
    std::string GetName() const override { return GetType(); }
    VConfigEventMetaTypeSet GetMetaTypes() const override;

    VConfigFlexRaySimpleEvent() = default;
    explicit VConfigFlexRaySimpleEvent(const VAppChannel& channel) : VConfigBusEvent(channel) {}
    VConfigFlexRaySimpleEvent(VPersistency::VPersistentConstructor, int version);
};

/// Selects the status events of every channel.
class VConfigFlexRayStatus final : public VConfigFlexRaySimpleEvent
{
public:
    using VConfigFlexRaySimpleEvent::VConfigFlexRaySimpleEvent;

    bool IsEventConfigured(const VGeneralEvent& event, bool forFilter) const override;
    // Names the concrete class because a copy made as the base type would slice off the overrides.
    // The caller owns the result.
    std::unique_ptr<VConfigEvent> Clone() const override { return std::make_unique<VConfigFlexRayStatus>(*this); }
    // The status, error and cycle start classes override this; the frame error and service type
    // classes keep the inherited behaviour.
    std::unique_ptr<VGeneralEvent> CreateVGeneralEvent() const override;
    std::string GetType() const override { return "FlexRay Status"; }
    VConfEventType GetConfigEventType() const override { return kFlexRayStatus; }
};

/// Selects the error events of every channel.
class VConfigFlexRayError final : public VConfigFlexRaySimpleEvent, public VFlexRayPersistentBase
{
public:
    using VConfigFlexRaySimpleEvent::VConfigFlexRaySimpleEvent;

    bool IsEventConfigured(const VGeneralEvent& event, bool forFilter) const override;
    std::unique_ptr<VConfigEvent> Clone() const override { return std::make_unique<VConfigFlexRayError>(*this); }
    std::unique_ptr<VGeneralEvent> CreateVGeneralEvent() const override;
    std::string GetType() const override { return "FlexRay Error"; }
    VConfEventType GetConfigEventType() const override { return kFlexRayError; }
};

/// Selects the cycle starts of its channel, or of all while it has none.
class VConfigFlexRayStartCycle final : public VConfigFlexRaySimpleEvent, public VFlexRayPersistentBase
{
public:
    using VConfigFlexRaySimpleEvent::VConfigFlexRaySimpleEvent;

    bool IsEventConfigured(const VGeneralEvent& event, bool forFilter) const override;
    std::unique_ptr<VConfigEvent> Clone() const override { return std::make_unique<VConfigFlexRayStartCycle>(*this); }
    std::unique_ptr<VGeneralEvent> CreateVGeneralEvent() const override;
    std::string GetType() const override { return "FlexRay Cycle Start"; }
    // The channel is the one property that narrows this event, so it alone can be written; other
    // meta types are refused.
    bool IsMetaTypeWriteable(VConfigEventMetaType type) const override
    {
        return type == VConfigEventMetaType::sChannel;
    }
    VConfEventType GetConfigEventType() const override { return kFlexRayStartCycle; }
};

/// Selects the erroneous frames and PDUs of every channel.
class VConfigFlexRayFrameError final : public VConfigFlexRaySimpleEvent, public VFlexRayPersistentBase
{
public:
    using VConfigFlexRaySimpleEvent::VConfigFlexRaySimpleEvent;

    bool IsEventConfigured(const VGeneralEvent& event, bool forFilter) const override;
    std::unique_ptr<VConfigEvent> Clone() const override { return std::make_unique<VConfigFlexRayFrameError>(*this); }
    std::string GetName() const override { return "Status Event"; }
    std::string GetType() const override { return "FlexRay Status Event"; }
    VConfEventType GetConfigEventType() const override { return kFlexRayFrameError; }
};

/// Selects the frames and PDUs, of every channel, whose database object has a service type.
class VConfigFlexRayServiceType final : public VConfigFlexRaySimpleEvent, public VFlexRayPersistentBase
{
public:
    // There is no inheriting using declaration here, so neither a default constructor nor one from
    // a VAppChannel exists: a new event has to be given its service type.
    VConfigFlexRayServiceType(int32_t serviceType, uint16_t channel);
    VConfigFlexRayServiceType(VPersistency::VPersistentConstructor, int version);

    // The base knows nothing of the service type. This writer and the persistent constructor have
    // to agree on the order and version of the data.
    VBool WriteObject() const override;
    bool IsEventConfigured(const VGeneralEvent& event, bool forFilter) const override;
    std::unique_ptr<VConfigEvent> Clone() const override { return std::make_unique<VConfigFlexRayServiceType>(*this); }
    std::string GetName() const override { return "Service Type Event"; }
    std::string GetType() const override { return "FlexRay Service Type Event"; }
    VConfEventType GetConfigEventType() const override { return kFlexRayServiceType; }

    int32_t GetServiceType() const { return mServiceType; }
    /// Tells nobody.
    void SetServiceType(int32_t serviceType) { mServiceType = serviceType; }

private:
    // Starting value for a constructor that gives none.
    int32_t mServiceType = VNsFlexRay::kAnyServiceType;
};
