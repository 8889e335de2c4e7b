#pragma once

#include <cstdint>
#include <string>

namespace QzModules
{
/// The services of the FlexRay module, for the host and its other modules.
class IFlexRayCallbacks
{
public:
    /// Empty when the configuration in use has no name.
    virtual std::string GetConfigurationName() = 0;

protected:
    ~IFlexRayCallbacks() = default;
};

void SetFlexRayCallbacks(IFlexRayCallbacks* callbacks);
/// Null until the module has registered its callback object.
IFlexRayCallbacks* GetFlexRayCallbacks();
} // namespace QzModules
