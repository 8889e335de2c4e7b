#pragma once

#include "QzFrameworks/BusSystem/VAppChannel.h"
#include "QzUtils/Types.h"

class ISSBus;
class ISSBusItem;

// The observers of the simulation setup. Each ignores what it does not override.

class ICMPropertiesEvents
{
public:
    /// A property, such as the name, has changed.
    virtual HRESULT OnChange() { return S_OK; }

protected:
    ~ICMPropertiesEvents() = default;
};

/// Sent after the change.
class ISSBusEvents
{
public:
    virtual HRESULT OnAttachItem(ISSBusItem*) { return S_OK; }
    virtual HRESULT OnDetachItem(ISSBusItem*) { return S_OK; }
    virtual HRESULT OnAttachChannel(const VAppChannel&) { return S_OK; }
    virtual HRESULT OnDetachChannel(const VAppChannel&) { return S_OK; }
    virtual HRESULT OnSelectItem(ISSBusItem*) { return S_OK; }

protected:
    ~ISSBusEvents() = default;
};

class ISSConfigurationEvents
{
public:
    /// The buses of a configuration are complete.
    virtual HRESULT OnSetupOpened() { return S_OK; }
    /// All buses are about to be destroyed.
    virtual HRESULT OnSetupClosing() { return S_OK; }
    /// The bus is about to be destroyed.
    virtual HRESULT OnRemoveBus(ISSBus*) { return S_OK; }

protected:
    ~ISSConfigurationEvents() = default;
};
