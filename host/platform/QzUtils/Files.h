#pragma once

#include "QzUtils/Path.h"
#include "QzUtils/RemovalOnSignal.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Nothing when the file cannot be read; `errno` then says why.
std::optional<std::string> ReadWholeFile(const NPathUtils::VPath& file);

/// A new version of a file. It is written beside the old one and takes its place only when it is complete. A signal
/// that ends the program removes it.
class VFileReplacement
{
public:
    explicit VFileReplacement(const NPathUtils::VPath& file);
    /// Without a successful `Commit` the old file stays as it was.
    ~VFileReplacement();
    VFileReplacement(const VFileReplacement&) = delete;
    VFileReplacement& operator=(const VFileReplacement&) = delete;

    /// False from the first failure on. Not after `Finish`.
    bool Write(std::string_view bytes);
    /// Puts the new version on the disk and closes it, so that every failure to write it is known; the old file stays.
    bool Finish();
    /// Finishes the new version and puts it in place of the old one, as a group of one would.
    bool Commit();

    /// The `errno` of the first failure, or 0.
    int GetError() const { return mError; }

private:
    friend class VReplacementGroup;

    bool Check(bool succeeded);
    /// Puts the finished new versions in place one after the other, or none; see `VReplacementGroup::Commit`. Gives
    /// their number when all are in place, or else the position of the one that failed.
    static size_t PutInPlace(std::span<VFileReplacement* const> replacements);

    std::string mTarget;
    /// Where the new version lies until `Commit`; empty when there is no such file.
    std::string mTemporary;
    std::optional<VRemovalOnSignal> mRemoval;
    std::FILE* mStream = nullptr;
    int mError = 0;
};

/// Writes a whole file through a `VFileReplacement`. After a failure `errno` says why.
bool ReplaceFile(const NPathUtils::VPath& file, std::string_view content);

/// The same for a file that may hold at most `maxBytes`. Reading stops after one byte more, so that a device or a
/// pipe without end is refused as well; `errno` is then `EFBIG`.
std::optional<std::string> ReadWholeFile(const NPathUtils::VPath& file, size_t maxBytes);

/// Whether the file system lets a new version take the place of `file`: its folder takes a new name of that length,
/// and an old file there may be replaced. Asked before the work that makes the new version, so that a name which cannot
/// be used fails at once; nothing is left behind. What `VFileReplacement` refuses when it is made (a write-protected
/// file) and a name that is no regular file, which is written to, are its own matter. After a failure `errno` says why.
bool CanReplaceFile(const NPathUtils::VPath& file);

/// While it lives, `ReplaceFile` only finishes each new version, and `Commit` puts them all in place in the order in
/// which they were written, or none: also a file that a module names itself, and one that joins with `Add`. One at a
/// time.
class VReplacementGroup
{
public:
    VReplacementGroup();
    /// Without a successful `Commit` every new version that is not yet in place is removed.
    ~VReplacementGroup();
    VReplacementGroup(const VReplacementGroup&) = delete;
    VReplacementGroup& operator=(const VReplacementGroup&) = delete;

    /// A finished new version of `file`. One that the group holds for the same name is dropped, and the new one comes
    /// last in the order.
    void Add(const NPathUtils::VPath& file, std::unique_ptr<VFileReplacement> replacement);

    /// Each old file is kept under a temporary name until the last new version is in place, with the ending signals
    /// held off. A rename that fails, or such a signal before the last rename, puts every old file back, and a name
    /// that had none is removed again. Each folder that took a name is flushed to the disk. After a failure `errno`
    /// says why, and `GetFailedFile` names the file.
    bool Commit();
    const NPathUtils::VPath& GetFailedFile() const { return mFailedFile; }

private:
    std::vector<std::pair<NPathUtils::VPath, std::unique_ptr<VFileReplacement>>> mFinished;
    NPathUtils::VPath mFailedFile;
};

/// Whether replacing the two files would write one, also through a link. An empty name is no file, and a device or a
/// pipe, which is written to rather than replaced, is never one of two.
bool AreOneFile(const NPathUtils::VPath& first, const NPathUtils::VPath& second);
