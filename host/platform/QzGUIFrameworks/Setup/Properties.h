#pragma once

#include "QzGUIFrameworks/Setup/SetupEvents.h"
#include "QzUtils/ObserverList.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

/// The groups of a property grid.
enum PropertyCategory : int32_t
{
    kCategoryState = -6,
    kCategoryGeneral = -2,
    kCategoryBuses = 3,
};

/// One row of an item's property grid.
struct VCMProperty
{
    int32_t mId = 0;
    std::string mLabel;
    std::variant<std::string, bool> mValue{};

    bool operator==(const VCMProperty&) const = default;
};

/// The property object of a bus or an item.
class ICMProperties
{
public:
    HRESULT Advise(ICMPropertiesEvents* observer)
    {
        mObservers.Add(observer);
        return S_OK;
    }

    HRESULT Unadvise(ICMPropertiesEvents* observer)
    {
        mObservers.Remove(observer);
        return S_OK;
    }

    /// The rows stay the object's, and are valid until the next call.
    virtual HRESULT GetProperties(std::vector<const VCMProperty*>&) { return E_NOTIMPL; }
    virtual HRESULT MapPropertyToCategory(int32_t /*id*/, int32_t& /*category*/) const { return E_NOTIMPL; }
    virtual HRESULT GetCategoryName(int32_t /*category*/, std::string& /*name*/) const { return E_NOTIMPL; }

protected:
    ~ICMProperties() = default;

    void NotifyChange() const
    {
        mObservers.ForEach([](ICMPropertiesEvents& observer) { observer.OnChange(); });
    }

private:
    VObserverList<ICMPropertiesEvents> mObservers;
};

/// A text that the setup's view keeps with an item.
class ICMPersist
{
public:
    virtual HRESULT GetVersion(int32_t& version) const = 0;
    virtual HRESULT Read(std::string& text) const = 0;
    virtual HRESULT Write(const std::string& text) = 0;

protected:
    ~ICMPersist() = default;
};
