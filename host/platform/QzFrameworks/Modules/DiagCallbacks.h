#pragma once

#include "QzFrameworks/TP2/FlexRayTP2Obs.h"
#include "QzUtils/Replaceable.h"

#include <optional>
#include <string>
#include <vector>

/// What the diagnostics layer knows of an ECU, or of a group of them.
struct TDiagDescription
{
    static constexpr uint8_t kGroupKind = 1;

    uint8_t mKind = 0;
    uint16_t mAppChannel = 0;
    bool mbUsable = true;
    uint16_t mTP2Address = 0;
    std::optional<uint16_t> mSecondTP2Address{};
};

namespace QzModules
{
/// The host's diagnostics layer. The default has no descriptions and serves no transport protocol.
class VDiagCallbacks : public VReplaceable<VDiagCallbacks>
{
public:
    /// Null past the last one.
    virtual const TDiagDescription* GetDescription(size_t /*index*/) const { return nullptr; }
    /// Takes "Database::Node", or a bare node name, apart.
    void SplitNodeText(const std::string& text, std::string& database, std::string& node) const;
    virtual std::vector<FlexRayTP2Obs::TParameterSet> GetTP2ParameterSets() const { return {}; }
    virtual bool IsTP2Served() const { return false; }
    virtual bool IsDescriptionSkipped(const TDiagDescription&) const { return false; }
    /// Takes a complete TP message, which lives only for the call.
    virtual void OnTP2Message(VGeneralEvent& /*message*/, const TDiagDescription&) {}
};

VDiagCallbacks& GetDiagCallbacks();
} // namespace QzModules
