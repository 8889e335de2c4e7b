#include "QzUtils/Path.h"

#include "QzUtils/Immortal.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace NPathUtils
{
VPath VPath::GetFolder() const
{
    return fs::path(mText).parent_path().string();
}

std::string VPath::GetFileName() const
{
    return fs::path(mText).filename().string();
}

VPath VPath::operator/(std::string_view name) const
{
    return (fs::path(mText) / name).string();
}

TPathElements SplitPath(const VPath& path)
{
    const fs::path whole(path.GetString());
    return {path.GetFolder(), whole.stem().string(), whole.extension().string()};
}

VPath MergePath(const TPathElements& elements)
{
    return elements.mFolder / (elements.mName + elements.mExtension);
}
} // namespace NPathUtils

NPathUtils::VPath VBasedFileName::GetAbsoluteName() const
{
    return mName.IsEmpty() ? mName : VBasedFileManager::GetInstance().GetActBase() / mName.GetString();
}

VBasedFileManager& VBasedFileManager::GetInstance()
{
    return Immortal<VBasedFileManager>();
}

NPathUtils::VPath VBasedFileManager::GetActBase() const
{
    std::error_code ignored;
    return mBase.IsEmpty() ? fs::current_path(ignored).string() : mBase;
}

NPathUtils::VPath VBasedFileManager::GetApplicationDir() const
{
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path().string();
}
