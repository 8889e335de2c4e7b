#include "QzUtils/Files.h"

#include "QzUtils/EndingSignals.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string_view>
#include <utility>

namespace fs = std::filesystem;

namespace
{
VReplacementGroup* sGroup = nullptr;

constexpr std::string_view kTemporaryEnding = ".tmp";
/// What a new file may have at most, before the mask of new files takes its share.
constexpr mode_t kNewFileRights = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;

/// Short, so that it fits beside any name that the folder takes; the process and a count make it unique.
std::string TemporaryName(const std::string& target)
{
    static unsigned sCount = 0;
    const std::string name =
        '.' + std::to_string(getpid()) + '.' + std::to_string(++sCount) + std::string(kTemporaryEnding);
    return (fs::path(target).parent_path() / name).string();
}

/// The mask of new files as the library found it while it loaded, before there was a thread that it could affect.
const mode_t kMaskAtStart = []
{
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}();

/// The mask of new files as `open` applies it now. Setting it is the only call that reads it, which would change it for
/// every thread meanwhile, so it is read where the system shows it.
mode_t CurrentMask()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
    {
        if (line.starts_with("Umask:"))
            return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
    }
    return kMaskAtStart;
}

/// The file that replacing `file` writes: the file itself, or a name in a folder.
struct TFileIdentity
{
    dev_t mDevice;
    ino_t mInode;
    std::string mName;

    bool operator==(const TFileIdentity&) const = default;
};

std::optional<TFileIdentity> IdentityOf(const std::string& file)
{
    struct stat status = {};
    if (stat(file.c_str(), &status) == 0)
        return S_ISREG(status.st_mode) ? std::optional(TFileIdentity{status.st_dev, status.st_ino, {}}) : std::nullopt;
    const fs::path path(file);
    const fs::path folder = path.parent_path();
    if (stat(folder.empty() ? "." : folder.c_str(), &status) != 0)
        return std::nullopt;
    return TFileIdentity{status.st_dev, status.st_ino, path.filename().string()};
}

std::string FolderOf(const std::string& file)
{
    const std::string folder = fs::path(file).parent_path().string();
    return folder.empty() ? "." : folder;
}

/// Creates a name of `length` bytes in the folder of `file` and removes it again, with no signal between.
bool ProbeName(const std::string& file, size_t length)
{
    const VHeldEndingSignals held;
    int descriptor = -1;
    std::string probe;
    do
    {
        probe = TemporaryName(file);
        const size_t name = fs::path(probe).filename().string().size();
        if (name < length)
            probe.insert(probe.size() - kTemporaryEnding.size(), length - name, 'x');
        descriptor = open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0);
    } while (descriptor < 0 && errno == EEXIST);
    if (descriptor < 0)
        return false;
    close(descriptor);
    return unlink(probe.c_str()) == 0;
}

/// What a rename asks of the old file beyond the rights of its folder.
bool MayBeReplaced(const std::string& file, const struct stat& old)
{
    struct stat folder = {};
    if (stat(FolderOf(file).c_str(), &folder) != 0)
        return false;
    // In a folder with the sticky bit only the owner of the file or of the folder may replace it, or the superuser.
    const uid_t user = geteuid();
    errno = EPERM;
    if ((folder.st_mode & S_ISVTX) && old.st_uid != user && folder.st_uid != user && user != 0)
        return false;
    struct statx attributes = {};
    if (statx(AT_FDCWD, file.c_str(), AT_SYMLINK_NOFOLLOW, 0, &attributes) != 0)
        return true;
    const uint64_t set = attributes.stx_attributes & attributes.stx_attributes_mask;
    errno = set & STATX_ATTR_MOUNT_ROOT ? EBUSY : EPERM;
    return (set & (STATX_ATTR_MOUNT_ROOT | STATX_ATTR_IMMUTABLE | STATX_ATTR_APPEND)) == 0;
}

/// A test seam: with FLEXRAY_HOST_TEST_PAUSE_IN_COMMIT=N the process stops itself (SIGSTOP) at the N-th point where a
/// commit can be cut, counted over the run: before each rename of a new version, and after the last of a commit. So a
/// test can send a signal there or change a file, and then let the process go on, without timing luck.
void PauseForTest()
{
    static const long sPause = []
    {
        const char* point = std::getenv("FLEXRAY_HOST_TEST_PAUSE_IN_COMMIT");
        return point ? std::atol(point) : 0;
    }();
    static long sPoint = 0;
    if (++sPoint == sPause)
        std::raise(SIGSTOP);
}

/// An old file under a temporary name until the new versions are all in place.
struct TKeptFile
{
    /// Empty when there is no old file.
    std::string mName;
    /// Where the file system has no second links, the old file is moved aside: then its name is missing for a moment.
    bool mbMovedAside = false;
};

std::optional<TKeptFile> KeepOldFile(const std::string& file)
{
    struct stat old = {};
    if (lstat(file.c_str(), &old) != 0)
        return errno == ENOENT ? std::optional(TKeptFile{}) : std::nullopt;
    // A folder refuses the rename in any case.
    if (S_ISDIR(old.st_mode))
        return TKeptFile{};
    std::string kept;
    do
    {
        kept = TemporaryName(file);
        if (link(file.c_str(), kept.c_str()) == 0)
            return TKeptFile{kept};
    } while (errno == EEXIST);

    // A rename would replace a file that has the name, so a free one is taken first.
    int descriptor = -1;
    do
    {
        kept = TemporaryName(file);
        descriptor = open(kept.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0);
    } while (descriptor < 0 && errno == EEXIST);
    if (descriptor < 0)
        return std::nullopt;
    close(descriptor);
    if (std::rename(file.c_str(), kept.c_str()) == 0)
        return TKeptFile{kept, true};
    const int error = errno;
    unlink(kept.c_str());
    errno = error;
    return std::nullopt;
}

/// A file system may refuse to flush a folder; the names are in place by then, and nothing could be undone safely.
void FlushFolder(const std::string& folder)
{
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return;
    fsync(descriptor);
    close(descriptor);
}
} // namespace

std::optional<std::string> ReadWholeFile(const NPathUtils::VPath& file)
{
    return ReadWholeFile(file, SIZE_MAX);
}

VFileReplacement::VFileReplacement(const NPathUtils::VPath& file) : mTarget(file.GetString())
{
    std::error_code ignored;
    const fs::file_status old = fs::status(mTarget, ignored);
    if (fs::exists(old) && !fs::is_regular_file(old))
    {
        // A device or a pipe is written to, never replaced.
        mStream = std::fopen(mTarget.c_str(), "wb");
        Check(mStream);
        return;
    }
    if (fs::exists(old))
    {
        // Renaming would not ask whether the old file is write-protected.
        if (!Check(faccessat(AT_FDCWD, mTarget.c_str(), W_OK, AT_EACCESS) == 0))
            return;
        mTarget = fs::canonical(mTarget, ignored).string();
    }

    // No signal comes between the new file and its removal, and none removes a file that had the name before.
    sigset_t every;
    sigset_t usual;
    sigfillset(&every);
    pthread_sigmask(SIG_BLOCK, &every, &usual);
    int descriptor = -1;
    do
    {
        mTemporary = TemporaryName(mTarget);
        descriptor = open(mTemporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    } while (descriptor < 0 && errno == EEXIST);
    const bool created = Check(descriptor >= 0);
    if (created)
        mRemoval.emplace(mTemporary);
    else
        mTemporary.clear();
    pthread_sigmask(SIG_SETMASK, &usual, nullptr);
    if (!created)
        return;
    // Nobody else may read it before it has the rights and the group of the old file, or the usual rights of a new
    // file. They are set through the descriptor, as the name may lead elsewhere by now. Where the file system has no
    // rights, it stays so.
    mode_t rights = kNewFileRights & ~CurrentMask();
    if (struct stat oldStatus = {}; fs::exists(old) && fstatat(AT_FDCWD, mTarget.c_str(), &oldStatus, 0) == 0)
    {
        rights = oldStatus.st_mode & ALLPERMS;
        // Without the old group, the rights of a group would be given to the writer's own.
        if (fchown(descriptor, static_cast<uid_t>(-1), oldStatus.st_gid) != 0)
            rights &= ~static_cast<mode_t>(S_IRWXG);
    }
    fchmod(descriptor, rights);
    mStream = fdopen(descriptor, "wb");
    if (!Check(mStream))
        close(descriptor);
}

VFileReplacement::~VFileReplacement()
{
    if (mStream)
        std::fclose(mStream);
    if (!mTemporary.empty())
        std::remove(mTemporary.c_str());
    if (mError)
        errno = mError;
}

bool VFileReplacement::Write(std::string_view bytes)
{
    return !mError && (bytes.empty() || Check(std::fwrite(bytes.data(), 1, bytes.size(), mStream) == bytes.size()));
}

bool VFileReplacement::Finish()
{
    if (mError || !mStream)
        return !mError;
    std::FILE* const stream = std::exchange(mStream, nullptr);
    // On the disk before it takes the old file's name, or a power cut could leave that name to an empty file.
    const bool flushed = Check(std::fflush(stream) == 0) && (mTemporary.empty() || Check(fsync(fileno(stream)) == 0));
    return Check(std::fclose(stream) == 0) && flushed;
}

bool VFileReplacement::Commit()
{
    VFileReplacement* const replacements[] = {this};
    return Finish() && PutInPlace(replacements) == 1;
}

size_t VFileReplacement::PutInPlace(std::span<VFileReplacement* const> replacements)
{
    const VHeldEndingSignals held;
    struct TPlaced
    {
        VFileReplacement* mReplacement;
        TKeptFile mKept;
    };
    // Made before the first rename, so that nothing after it allocates but the keeping of an old file, whose failure
    // undoes the renames before it like a failed rename.
    std::vector<TPlaced> placed;
    placed.reserve(replacements.size());
    std::vector<std::string> folders;
    for (const VFileReplacement* replacement : replacements)
    {
        if (!replacement->mTemporary.empty())
            folders.push_back(FolderOf(replacement->mTarget));
    }
    std::ranges::sort(folders);
    folders.erase(std::ranges::unique(folders).begin(), folders.end());
    const auto keep = [](const std::string& file) -> std::optional<TKeptFile>
    {
        try
        {
            return KeepOldFile(file);
        }
        catch (const std::bad_alloc&)
        {
            errno = ENOMEM;
            return std::nullopt;
        }
    };
    // Nothing can fail after the last rename, so its old file need not be kept.
    size_t last = replacements.size();
    while (last > 0 && replacements[last - 1]->mTemporary.empty())
        --last;

    size_t index = 0;
    for (; index < replacements.size(); ++index)
    {
        VFileReplacement& replacement = *replacements[index];
        if (replacement.mTemporary.empty())
            continue;
        PauseForTest();
        if (held.HasOneCome())
        {
            errno = EINTR;
            break;
        }
        std::optional<TKeptFile> kept = index + 1 < last ? keep(replacement.mTarget) : TKeptFile{};
        if (kept && std::rename(replacement.mTemporary.c_str(), replacement.mTarget.c_str()) == 0)
        {
            placed.push_back({&replacement, std::move(*kept)});
            continue;
        }
        const int error = errno;
        if (kept && kept->mbMovedAside)
            std::rename(kept->mName.c_str(), replacement.mTarget.c_str());
        else if (kept && !kept->mName.empty())
            unlink(kept->mName.c_str());
        errno = error;
        break;
    }
    const bool failed = index < replacements.size();
    if (failed)
        replacements[index]->Check(false);
    else if (last > 0)
        PauseForTest();

    for (auto undone = placed.rbegin(); undone != placed.rend(); ++undone)
    {
        VFileReplacement& replacement = *undone->mReplacement;
        const std::string& kept = undone->mKept.mName;
        if (!failed && !kept.empty())
            unlink(kept.c_str());
        // An old file that cannot be put back stays under its temporary name rather than being lost.
        else if (failed && !kept.empty())
            std::rename(kept.c_str(), replacement.mTarget.c_str());
        else if (failed)
            unlink(replacement.mTarget.c_str());
        replacement.mTemporary.clear();
        replacement.mRemoval.reset();
    }
    // A folder that took no name in the end is flushed as well, which does no harm.
    for (const std::string& folder : folders)
        FlushFolder(folder);
    if (failed)
        errno = replacements[index]->mError;
    return index;
}

bool VFileReplacement::Check(bool succeeded)
{
    if (!succeeded && !mError)
        mError = errno;
    return succeeded;
}

bool ReplaceFile(const NPathUtils::VPath& file, std::string_view content)
{
    auto replacement = std::make_unique<VFileReplacement>(file);
    if (!sGroup)
        return replacement->Write(content) && replacement->Commit();
    if (!replacement->Write(content) || !replacement->Finish())
        return false;
    sGroup->Add(file, std::move(replacement));
    return true;
}

bool CanReplaceFile(const NPathUtils::VPath& file)
{
    // A probe of the name's own length meets every limit that the name meets, and is gone at once. The temporary that
    // the new version is written to would not: its name is short, so that it fits beside any name.
    std::string target = file.GetString();
    struct stat old = {};
    bool hasOld = stat(target.c_str(), &old) == 0;
    if (!hasOld && errno != ENOENT)
        return false;
    // A folder refuses the new version; a device or a pipe is written to.
    errno = EISDIR;
    if (hasOld && S_ISDIR(old.st_mode))
        return false;
    if (hasOld && !S_ISREG(old.st_mode))
        return true;
    if (hasOld)
    {
        std::error_code error;
        target = fs::canonical(target, error).string();
        errno = error.value();
        if (error)
            return false;
    }
    else
    {
        // A link that leads nowhere is replaced itself.
        hasOld = lstat(target.c_str(), &old) == 0;
    }
    return ProbeName(target, fs::path(target).filename().string().size()) && (!hasOld || MayBeReplaced(target, old));
}

VReplacementGroup::VReplacementGroup()
{
    sGroup = this;
}

VReplacementGroup::~VReplacementGroup()
{
    sGroup = nullptr;
}

void VReplacementGroup::Add(const NPathUtils::VPath& file, std::unique_ptr<VFileReplacement> replacement)
{
    std::erase_if(mFinished, [&](const auto& finished) { return finished.first == file; });
    mFinished.emplace_back(file, std::move(replacement));
}

bool VReplacementGroup::Commit()
{
    std::vector<VFileReplacement*> replacements;
    for (const auto& [file, replacement] : mFinished)
        replacements.push_back(replacement.get());
    auto failed = std::ranges::find_if_not(mFinished, [](const auto& finished) { return finished.second->Finish(); });
    if (failed == mFinished.end())
        failed = mFinished.begin() + static_cast<ptrdiff_t>(VFileReplacement::PutInPlace(replacements));
    if (failed == mFinished.end())
        return true;
    mFailedFile = failed->first;
    errno = failed->second->GetError();
    return false;
}

bool AreOneFile(const NPathUtils::VPath& first, const NPathUtils::VPath& second)
{
    if (first.IsEmpty() || second.IsEmpty())
        return false;
    const std::optional<TFileIdentity> identity = IdentityOf(first.GetString());
    return identity && identity == IdentityOf(second.GetString());
}

std::optional<std::string> ReadWholeFile(const NPathUtils::VPath& file, size_t maxBytes)
{
    std::FILE* stream = std::fopen(file.GetString().c_str(), "rb");
    if (!stream)
        return std::nullopt;
    std::string content;
    char block[BUFSIZ];
    while (!std::feof(stream) && !std::ferror(stream) && content.size() <= maxBytes)
        content.append(block, std::fread(block, 1, sizeof block, stream));
    const int error = std::ferror(stream) ? errno : content.size() > maxBytes ? EFBIG : 0;
    std::fclose(stream);
    errno = error;
    return error ? std::nullopt : std::optional(std::move(content));
}
