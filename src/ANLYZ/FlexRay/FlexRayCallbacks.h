#pragma once

#include "QzFrameworks/Modules/FlexRayCallbacks.h"

/// The module's callback object. It holds nothing; each operation leads to one of the module's services.
class VFlexRayCallbacks final : public QzModules::IFlexRayCallbacks
{
public:
    std::string GetConfigurationName() override;
};
