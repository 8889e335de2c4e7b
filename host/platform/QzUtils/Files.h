#pragma once

#include "QzUtils/Path.h"

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

/// Nothing when the file cannot be read; `errno` then says why.
std::optional<std::string> ReadWholeFile(const NPathUtils::VPath& file);

/// A new version of a file. It is written beside the old one and takes its place only when it is complete.
class VFileReplacement
{
public:
    explicit VFileReplacement(const NPathUtils::VPath& file);
    /// Without a successful `Commit` the old file stays as it was.
    ~VFileReplacement();
    VFileReplacement(const VFileReplacement&) = delete;
    VFileReplacement& operator=(const VFileReplacement&) = delete;

    /// False from the first failure on.
    bool Write(std::string_view bytes);
    bool Flush();
    bool Commit();

    /// The `errno` of the first failure, or 0.
    int GetError() const { return mError; }
    /// Where the new version lies until `Commit`; empty when there is no such file.
    const std::string& GetTemporaryFile() const { return mTemporary; }

private:
    bool Check(bool succeeded);

    std::string mTarget;
    std::string mTemporary;
    std::FILE* mStream = nullptr;
    int mError = 0;
};

/// Writes a whole file through a `VFileReplacement`. After a failure `errno` says why.
bool ReplaceFile(const NPathUtils::VPath& file, std::string_view content);

/// The same for a file that may hold at most `maxBytes`. Reading stops after one byte more, so that a device or a
/// pipe without end is refused as well; `errno` is then `EFBIG`.
std::optional<std::string> ReadWholeFile(const NPathUtils::VPath& file, size_t maxBytes);
