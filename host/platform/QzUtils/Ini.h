#pragma once

#include "QzUtils/Path.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The ini files lie in the folder that the environment variable FLEXRAY_HOST_INI_DIR names. Without it they exist
// in memory only and start with built-in settings. Sections and keys are case-insensitive.

/// The host's main ini file.
extern const NPathUtils::VPath gRelamoIniPath;
const NPathUtils::VPath& GetRelamoIniPath();

/// The ini folder and the ini file of the common utilities, which is not the main one.
class VIniFileUtil
{
public:
    static const VIniFileUtil& Instance();

    const NPathUtils::VPath& GetIniFolder() const { return mFolder; }
    NPathUtils::VPath GetIniFilePath() const;

    VIniFileUtil();

private:
    NPathUtils::VPath mFolder;
};

bool IniFileExists(const NPathUtils::VPath& file);

/// A missing key, and a value that does not begin with a number, read 0.
int32_t VGetPrivateProfileIntA(std::string_view section, std::string_view key, const NPathUtils::VPath& file);
int32_t VGetPrivateProfileIntWithExplicitDefaultValueA(std::string_view section, std::string_view key,
                                                       int32_t defaultValue, const NPathUtils::VPath& file);

/// A missing key reads as the empty text.
std::string VGetPrivateProfileStringA(std::string_view section, std::string_view key, const NPathUtils::VPath& file);

/// The section's entries as "key=value", and its lines without "=" as they stand. With a terminator after each and
/// one at the end they take at most `capacity` characters; the entry that does not fit is cut.
std::vector<std::string> VGetPrivateProfileSectionW(std::string_view section, size_t capacity,
                                                    const NPathUtils::VPath& file);

/// Sets one key and keeps the file's other lines.
bool VWritePrivateProfileStringA(std::string_view section, std::string_view key, std::string_view value,
                                 const NPathUtils::VPath& file);
