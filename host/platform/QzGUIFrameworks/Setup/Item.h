#pragma once

#include "QzUtils/Types.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ICMCommand;
class ICMPersist;
class ICMProperties;
class ISSBus;

/// Whatever the user can pick in the simulation setup.
class ISSItem
{
public:
    virtual ~ISSItem() = default;

    virtual HRESULT GetCommands(std::vector<ICMCommand*>&) { return E_NOTIMPL; }
    virtual HRESULT GetPersistObject(ICMPersist**) { return E_NOTIMPL; }
    virtual HRESULT GetPropertyObject(ICMProperties**) { return E_NOTIMPL; }
    virtual HRESULT GetName(std::string&) const { return E_NOTIMPL; }
    virtual HRESULT SetName(const std::string&) { return E_NOTIMPL; }
    virtual HRESULT Configure() { return E_NOTIMPL; }
    virtual HRESULT Comment() { return E_NOTIMPL; }
};

/// A block between a bus and one of its items, such as a filter.
class VSSChainItem : public virtual ISSItem
{
};

using TSSChain = std::vector<std::unique_ptr<VSSChainItem>>;

/// An item that is attached to buses, and is active or not on each of them.
class ISSBusItem : public virtual ISSItem
{
public:
    /// E_FAIL, and false, for a bus that the item is not attached to.
    virtual HRESULT GetActive(const ISSBus* bus, bool& active) const = 0;
    virtual HRESULT SetActive(const ISSBus* bus, bool active) = 0;
    /// The item is attached to more than one bus.
    virtual HRESULT GetGateway(bool& gateway) const = 0;
    virtual HRESULT GetBuses(std::vector<ISSBus*>& buses) const = 0;
    /// The item starts active. E_FAIL if it is attached to the bus already.
    virtual HRESULT Attach(ISSBus* bus) = 0;
    virtual HRESULT Detach(ISSBus* bus) = 0;
    virtual TSSChain& GetInputChain() = 0;
    virtual TSSChain& GetOutputChain() = 0;
    /// Whether the item could be attached to the bus.
    virtual HRESULT GetInsertable(const ISSBus* bus, bool& insertable) const = 0;
};

class ISSNode : public virtual ISSBusItem
{
public:
    enum class Kind : int32_t
    {
        kNetworkNode = 0,
        kGateway = 1,
        kTestModule = 2,
    };

    virtual Kind GetKind() const = 0;
};

/// A block in which the user sends messages by hand.
class ISSInteractiveGenerator : public virtual ISSBusItem
{
public:
    virtual HRESULT GetHint(std::string& hint) const = 0;
    virtual HRESULT GetNodeTypeName(std::string& name) const = 0;
    virtual HRESULT GetImageIndex(int32_t& index) const = 0;
    virtual HRESULT GetTransferItem(ISSItem** item) = 0;
    virtual HRESULT GetComment(std::string& comment) const = 0;
    virtual HRESULT GetType(int32_t& type) const = 0;
};
