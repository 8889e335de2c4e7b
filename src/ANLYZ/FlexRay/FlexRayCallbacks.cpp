#include "ANLYZ/FlexRay/FlexRayCallbacks.h"

#include "QzFrameworks/Modules/MainCallbacks.h"

std::string VFlexRayCallbacks::GetConfigurationName()
{
    return QzModules::GetMainCallbacks().GetCurrentConfiguration().mName.value_or("");
}
