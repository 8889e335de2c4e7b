#pragma once

#include "QzUtils/Path.h"

#include <cstdint>
#include <optional>
#include <string>

namespace QzModules
{
/// The settings of the configuration in use that the module reads or changes.
struct TCurrentConfiguration
{
    std::optional<std::string> mName;
    /// Above 0, data bytes that nothing has set are 0xFF rather than 0.
    int32_t mDefaultDataFill = 0;
    bool mbWarnOnMissingParams = true;
    bool mbWarnOnClusterParamMismatch = true;
    bool mbWarnOnFibexParamMismatch = true;
};

class VMainCallbacks
{
public:
    TCurrentConfiguration& GetCurrentConfiguration() { return mConfiguration; }

private:
    TCurrentConfiguration mConfiguration;
};

VMainCallbacks& GetMainCallbacks();
} // namespace QzModules

struct TGlobalParametersData
{
    /// The file that is being read or written, or was last.
    VBasedFileName mConfigurationFile;
};

TGlobalParametersData& GetGlobalParametersData();
