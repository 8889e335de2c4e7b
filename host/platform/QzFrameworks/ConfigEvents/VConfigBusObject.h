#pragma once

#include "QzFrameworks/ConfigEvents/VConfigBusEvent.h"

namespace VERudIva
{
class IDBNetwork;
class IFrameOrPDU;
} // namespace VERudIva

/// What a configuration event knows of the database object that it denotes.
class IConfigDatabaseObject
{
public:
    /// A slot or a PDU id.
    virtual uint32_t GetId() const = 0;
    virtual const std::string& GetName() const = 0;
    /// Null while the object is unresolved.
    virtual const VERudIva::IFrameOrPDU* GetDbObject() const = 0;
    virtual const VERudIva::IDBNetwork* GetDbNetwork() const = 0;
    /// The host's name of the application channel.
    virtual const std::string& GetNetworkName() const = 0;
    /// The name by which the database manager knows the network.
    virtual const std::string& GetDatabaseName() const = 0;
    virtual VAppChannel GetAppChannel() const = 0;

protected:
    ~IConfigDatabaseObject() = default;
};

/// A configuration event that denotes a database object.
class VConfigBusObject : public VConfigBusEvent
{
public:
    virtual const IConfigDatabaseObject& GetDbMessage() const = 0;
    /// Lets the user pick another object. This host has no symbol selection.
    void ReselectAction() {}

    VConfigEventMetaTypeVariant Get(VConfigEventMetaType type) const override
    {
        if (type == VConfigEventMetaType::sDatabaseName && HasMetaType(type))
            return GetDbMessage().GetDatabaseName();
        return VConfigBusEvent::Get(type);
    }

protected:
    using VConfigBusEvent::VConfigBusEvent;
};
