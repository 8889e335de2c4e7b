#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace NPathUtils
{
/// The name of a file or folder.
class VPath
{
public:
    VPath() = default;
    VPath(std::string text) : mText(std::move(text)) {}
    VPath(const char* text) : mText(text) {}

    const std::string& GetString() const { return mText; }
    bool IsEmpty() const { return mText.empty(); }

    VPath GetFolder() const;
    /// The last element with its extension.
    std::string GetFileName() const;

    /// The entry `name` of this folder.
    VPath operator/(std::string_view name) const;
    bool operator==(const VPath&) const = default;

private:
    std::string mText;
};

struct TPathElements
{
    VPath mFolder;
    std::string mName;
    /// With its dot.
    std::string mExtension;
};

TPathElements SplitPath(const VPath& path);
VPath MergePath(const TPathElements& elements);
} // namespace NPathUtils

/// A file name that may be relative to the base folder.
class VBasedFileName
{
public:
    VBasedFileName() = default;
    explicit VBasedFileName(NPathUtils::VPath name) : mName(std::move(name)) {}

    /// Empty for an empty name.
    NPathUtils::VPath GetAbsoluteName() const;

private:
    NPathUtils::VPath mName;
};

class VBasedFileManager
{
public:
    static VBasedFileManager& GetInstance();

    /// The folder of the configuration in use; the working folder until one is set.
    NPathUtils::VPath GetActBase() const;
    void SetActBase(NPathUtils::VPath folder) { mBase = std::move(folder); }

    /// The folder of the running program.
    NPathUtils::VPath GetApplicationDir() const;

private:
    NPathUtils::VPath mBase;
};
