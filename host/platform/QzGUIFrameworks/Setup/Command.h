#pragma once

#include "QzUtils/Types.h"

#include <cstdint>
#include <string>

/// One entry of an item's menu in the simulation setup.
class ICMCommand
{
public:
    virtual HRESULT GetText(std::string& text) const = 0;
    virtual HRESULT GetEnabled(bool& enabled) const = 0;
    virtual HRESULT GetChecked(bool& checked) const = 0;
    virtual HRESULT GetDefault(bool& isDefault) const = 0;
    virtual HRESULT GetSeparator(bool& separator) const = 0;
    virtual HRESULT GetImage(uint32_t& image) const = 0;
    /// The command opens the item's own configuration.
    virtual HRESULT GetConfigures(bool& configures) const = 0;
    virtual HRESULT Execute() = 0;

protected:
    ~ICMCommand() = default;
};
