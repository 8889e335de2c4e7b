#pragma once

#include "QzUtils/Output.h"
#include "QzUtils/Replaceable.h"

#include <memory>

class VMessageFilterConfiguration;

namespace QzModules
{
/// The services of the host's function blocks, among them the script nodes.
class VBlocksCallbacks : public VReplaceable<VBlocksCallbacks>
{
public:
    /// A message to the author of the running script.
    void WriteScriptMessage(Severity severity, std::string_view text) const { WriteOutput(severity, text); }
    /// A new filter block without events, or null when none can be had.
    virtual std::unique_ptr<VMessageFilterConfiguration> CreateMessageFilter() const;
};

VBlocksCallbacks& GetBlocksCallbacks();
} // namespace QzModules
