#include "QzUtils/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>

namespace fs = std::filesystem;

namespace
{
VReplacementGroup* sGroup = nullptr;

/// Short, so that it fits beside any name that the folder takes; the process and a count make it unique.
std::string TemporaryName(const std::string& target)
{
    static unsigned sCount = 0;
    const std::string name = '.' + std::to_string(getpid()) + '.' + std::to_string(++sCount) + ".tmp";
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
    // Nobody else may read it before it has the rights of the old file, or the usual ones of a new file. They are set
    // through the descriptor, as the name may lead elsewhere by now. Where the file system has no rights, it stays so.
    fchmod(descriptor, fs::exists(old) ? static_cast<mode_t>(old.permissions()) : 0666 & ~CurrentMask());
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
    if (!Finish() || (!mTemporary.empty() && !Check(std::rename(mTemporary.c_str(), mTarget.c_str()) == 0)))
        return false;
    mTemporary.clear();
    mRemoval.reset();
    return true;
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
    sGroup->mFinished.emplace_back(file, std::move(replacement));
    return true;
}

VReplacementGroup::VReplacementGroup()
{
    sGroup = this;
}

VReplacementGroup::~VReplacementGroup()
{
    sGroup = nullptr;
}

bool VReplacementGroup::Commit()
{
    for (const auto& [file, replacement] : mFinished)
    {
        if (!replacement->Commit())
        {
            mFailedFile = file;
            errno = replacement->GetError();
            return false;
        }
    }
    return true;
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
