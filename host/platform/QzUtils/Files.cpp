#include "QzUtils/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <utility>

namespace fs = std::filesystem;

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

    const std::string temporary = mTarget + '.' + std::to_string(getpid()) + ".tmp";
    mStream = std::fopen(temporary.c_str(), "wbx");
    if (!Check(mStream))
        return;
    mTemporary = temporary;
    if (fs::exists(old))
        fs::permissions(mTemporary, old.permissions(), ignored);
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

bool VFileReplacement::Flush()
{
    return !mError && Check(std::fflush(mStream) == 0);
}

bool VFileReplacement::Commit()
{
    if (mError || !Check(std::fclose(std::exchange(mStream, nullptr)) == 0))
        return false;
    if (!mTemporary.empty() && !Check(std::rename(mTemporary.c_str(), mTarget.c_str()) == 0))
        return false;
    mTemporary.clear();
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
    VFileReplacement replacement(file);
    return replacement.Write(content) && replacement.Commit();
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
