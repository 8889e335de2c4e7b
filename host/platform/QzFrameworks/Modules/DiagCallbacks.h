#pragma once

#include <string>

namespace QzModules
{
/// The host's diagnostics layer.
class VDiagCallbacks
{
public:
    /// Takes "Database::Node", or a bare node name, apart.
    void SplitNodeText(const std::string& text, std::string& database, std::string& node) const;
};

VDiagCallbacks& GetDiagCallbacks();
} // namespace QzModules
