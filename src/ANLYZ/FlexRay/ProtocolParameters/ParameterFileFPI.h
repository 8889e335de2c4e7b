#pragma once

#include "ANLYZ/FlexRay/ProtocolParameters/ProtocolParameterSet.h"
#include "QzUtils/Path.h"

#include <string>
#include <string_view>

/// A parameter set whose manual values go to and come from FPI parameter scripts.
class VFlexRayParameterFileFPI : public VFlexRayProtocolParameterSet
{
public:
    VFlexRayParameterFileFPI() = default;
    VFlexRayParameterFileFPI(const VFlexRayParameterFileFPI&) = default;
    VFlexRayParameterFileFPI& operator=(const VFlexRayParameterFileFPI&) = default;
    using VFlexRayProtocolParameterSet::operator=;

    /// Asks for a file and writes it; false when the user cancels.
    bool ExportFPI() const;
    /// False when the file cannot be written. An empty path is no failure.
    bool WriteFPI(const NPathUtils::VPath& path) const;

    /// Asks for a file and reads it; false, with an empty error text, when the user cancels.
    bool ImportFPI(std::string& errorText);
    /// True when a value was stored. Only a file version out of range sets the error text.
    bool ReadFPI(const NPathUtils::VPath& path, std::string& errorText);
    /// The same for a script that the caller has read, so that it can tell a file that holds no parameter from one
    /// that cannot be read.
    bool ReadFPIContent(std::string_view content, std::string& errorText);

    static std::string GetExportImportFileExtension() { return "FPI"; }
    static constexpr int32_t GetFPIMinVer() { return 1; }
    /// From this version on a file may steer the calculator, and it leaves the values alone that it does not name.
    static constexpr int32_t GetFPIExtVer() { return 2; }
    static constexpr int32_t GetFPIMaxVer() { return 15; }

    bool IsExcludedFromFPI(ParamId id) const;
};
