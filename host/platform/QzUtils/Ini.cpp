#include "QzUtils/Ini.h"

#include "QzUtils/Files.h"
#include "QzUtils/Immortal.h"
#include "QzUtils/Text.h"
#include "QzUtils/Units.h"

#include <ini.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>

using NPathUtils::VPath;

namespace
{
constexpr char kMainIniName[] = "relamo.ini";
/// An ini file holds some dozens of keys. One that is larger is read as no file, as one that cannot be read is: the
/// module reads some keys before the program starts, when nothing can refuse it.
constexpr size_t kMaxIniBytes = size_t{1} << 20;

struct TMemoryFiles
{
    std::mutex mMutex;
    std::map<std::string, std::string> mTexts{
        {kMainIniName, "[FlexRay]\nMaxPayloadByteTrace=254\nNoRTPDUDispatching=1\nHwType=5\n"},
        {"norvex.ini", "[System]\nFruse=32\n"},
    };
};

/// A regular file as it stood when it was read: one that the host has replaced since, or anyone has changed, is
/// another.
struct TFileState
{
    bool mbRegular = false;
    dev_t mDevice = 0;
    ino_t mInode = 0;
    off_t mSize = 0;
    int64_t mModified = 0;

    bool operator==(const TFileState&) const = default;
};

TFileState StateOf(const VPath& file)
{
    struct stat status = {};
    if (stat(file.GetString().c_str(), &status) != 0)
        return {};
    return {S_ISREG(status.st_mode), status.st_dev, status.st_ino, status.st_size,
            status.st_mtim.tv_sec * kNanosecondsPerSecond + status.st_mtim.tv_nsec};
}

struct TReading
{
    TFileState mState;
    std::optional<std::string> mText;
    /// Why there is no text.
    int mError = 0;
};

/// Every key is answered from what was read of its file. It is read again when it could not be read, for any reason but
/// its size, or when it is a regular file that has changed; a pipe or a device gives its bytes once.
struct TDiskFiles
{
    std::mutex mMutex;
    std::map<std::string, TReading> mReadings;
};

std::optional<std::string> ReadFromDisk(const VPath& file)
{
    TDiskFiles& files = Immortal<TDiskFiles>();
    const std::lock_guard lock(files.mMutex);
    const TFileState state = StateOf(file);
    const auto [reading, added] = files.mReadings.try_emplace(file.GetString());
    TReading& read = reading->second;
    if (added || (!read.mText && read.mError != EFBIG) || (read.mState.mbRegular && read.mState != state))
    {
        read.mState = state;
        read.mText = ReadWholeFile(file, kMaxIniBytes);
        read.mError = errno;
    }
    errno = read.mError;
    return read.mText;
}

bool AreFilesInMemory()
{
    return VIniFileUtil::Instance().GetIniFolder().IsEmpty();
}

std::optional<std::string> Load(const VPath& file)
{
    if (!AreFilesInMemory())
        return ReadFromDisk(file);
    TMemoryFiles& files = Immortal<TMemoryFiles>();
    const std::lock_guard lock(files.mMutex);
    const auto found = files.mTexts.find(file.GetString());
    return found == files.mTexts.end() ? std::nullopt : std::optional(found->second);
}

bool Store(const VPath& file, const std::string& text)
{
    if (!AreFilesInMemory())
        return ReplaceFile(file, text);
    TMemoryFiles& files = Immortal<TMemoryFiles>();
    const std::lock_guard lock(files.mMutex);
    files.mTexts[file.GetString()] = text;
    return true;
}

struct TEntry
{
    std::string mKey;
    std::string mValue;
    /// The text up to here ends with the entry's line.
    size_t mEnd;
    /// A line without "=": it has no key, and `mValue` is its text.
    bool mbBare;
};

bool IsBareLine(std::string_view line)
{
    return line.find_first_of(";#\r\n") != 0 && !line.empty() && line.find_first_of("=:[") == std::string_view::npos;
}

std::vector<TEntry> ParseSection(std::string_view text, std::string_view section)
{
    struct TParse
    {
        std::string_view mText;
        std::string_view mSection;
        size_t mPosition = 0;
        bool mbBareLine = false;
        std::vector<TEntry> mEntries{};
    } parse{text, section};

    const auto readLine = [](char* line, int size, void* context) -> char*
    {
        auto& state = *static_cast<TParse*>(context);
        if (state.mPosition == state.mText.size())
            return nullptr;
        const size_t end = std::min(state.mText.find('\n', state.mPosition), state.mText.size() - 1) + 1;
        // An indented line is an entry of its own, not the rest of the value above it.
        const size_t start = std::min(state.mText.find_first_not_of(" \t", state.mPosition), end);
        const std::string content(state.mText.substr(start, end - start));
        // The parser would drop a bare line, so it gets one as the value of an empty key.
        state.mbBareLine = IsBareLine(content);
        CopyText({line, static_cast<size_t>(size)}, state.mbBareLine ? '=' + content : content);
        state.mPosition = end;
        return line;
    };
    const auto takeEntry = [](void* context, const char* entrySection, const char* key, const char* value)
    {
        auto& state = *static_cast<TParse*>(context);
        if (EqualsNoCase(entrySection, state.mSection))
            state.mEntries.push_back({key, value, state.mPosition, state.mbBareLine});
        return 1;
    };
    ini_parse_stream(readLine, &parse, takeEntry, &parse);
    return parse.mEntries;
}

std::optional<TEntry> FindEntry(const std::vector<TEntry>& entries, std::string_view key)
{
    for (const TEntry& entry : entries)
    {
        if (EqualsNoCase(entry.mKey, key))
            return entry;
    }
    return std::nullopt;
}

std::vector<TEntry> ReadSection(std::string_view section, const VPath& file)
{
    return ParseSection(Load(file).value_or(""), section);
}
} // namespace

const VPath gRelamoIniPath = VIniFileUtil::Instance().GetIniFolder() / kMainIniName;

const VPath& GetRelamoIniPath()
{
    return gRelamoIniPath;
}

VIniFileUtil::VIniFileUtil()
{
    if (const char* folder = std::getenv("FLEXRAY_HOST_INI_DIR"))
        mFolder = folder;
}

const VIniFileUtil& VIniFileUtil::Instance()
{
    return Immortal<VIniFileUtil>();
}

VPath VIniFileUtil::GetIniFilePath() const
{
    return mFolder / "common.ini";
}

bool IniFileExists(const VPath& file)
{
    return Load(file).has_value();
}

int32_t VGetPrivateProfileIntA(std::string_view section, std::string_view key, const VPath& file)
{
    return VGetPrivateProfileIntWithExplicitDefaultValueA(section, key, 0, file);
}

int32_t VGetPrivateProfileIntWithExplicitDefaultValueA(std::string_view section, std::string_view key,
                                                       int32_t defaultValue, const VPath& file)
{
    const std::optional<TEntry> entry = FindEntry(ReadSection(section, file), key);
    if (!entry)
        return defaultValue;
    const bool isHex = EqualsNoCase(entry->mValue.substr(0, 2), "0x");
    return static_cast<int32_t>(std::strtoll(entry->mValue.c_str(), nullptr, isHex ? 16 : 10));
}

std::string VGetPrivateProfileStringA(std::string_view section, std::string_view key, const VPath& file)
{
    const std::optional<TEntry> entry = FindEntry(ReadSection(section, file), key);
    return entry ? entry->mValue : std::string();
}

std::vector<std::string> VGetPrivateProfileSectionW(std::string_view section, size_t capacity, const VPath& file)
{
    constexpr size_t kTerminators = 2;
    std::vector<std::string> lines;
    for (const TEntry& entry : ReadSection(section, file))
    {
        if (capacity <= kTerminators)
            break;
        const std::string line = entry.mbBare ? entry.mValue : entry.mKey + '=' + entry.mValue;
        lines.push_back(line.substr(0, capacity - kTerminators));
        capacity -= lines.back().size() + 1;
    }
    return lines;
}

bool VWritePrivateProfileStringA(std::string_view section, std::string_view key, std::string_view value,
                                 const VPath& file)
{
    const std::optional<std::string> content = Load(file);
    // A file that is there but cannot be read, or is larger than any ini file, keeps what it holds.
    if (!content && !AreFilesInMemory() && errno != ENOENT)
        return false;
    std::string text = content.value_or("");
    if (!text.empty() && text.back() != '\n')
        text += '\n';

    const std::string line = std::string(key).append("=").append(value).append("\n");
    const std::vector<TEntry> entries = ParseSection(text, section);
    if (const std::optional<TEntry> old = FindEntry(entries, key))
    {
        const size_t start = text.rfind('\n', old->mEnd - 2) + 1;
        text.replace(start, old->mEnd - start, line);
    }
    else if (!entries.empty())
    {
        text.insert(entries.back().mEnd, line);
    }
    else
    {
        text.append("[").append(section).append("]\n").append(line);
    }
    return Store(file, text);
}
