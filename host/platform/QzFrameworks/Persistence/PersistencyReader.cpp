/*
 * Walks through a configuration text line by line and rebuilds the objects in it. Headers and
 * footers nest; mOpenObjects holds the names of the headers entered, and mGuardedObjects the
 * number of them that ReadFooter() must not close. ReadObject() enters an object, lets its
 * registered factory read the entries through the static VPersistency calls, and then skips
 * whatever is left. Failures are collected with a line number instead of being thrown, so reading
 * can resume after a damaged object.
 */
#include "QzFrameworks/Persistence/PersistencyReader.h"

#include "QzFrameworks/Persistence/Persistency.h"
#include "QzFrameworks/Persistence/TextFormat.h"

#include <algorithm>
#include <charconv>

using namespace PersistencyText;

namespace
{
/// Factories call the reader recursively, so a file must not choose the depth.
constexpr size_t kMaxObjectDepth = 64;
// Fail() drops further reports, so a badly damaged file cannot make the list grow without limit.
constexpr size_t kMaxFailures = 100;

template <class Number>
bool TakeNumber(std::string_view& text, Number& number)
{
    // A number too large for its type fails, such as 300 for a uint8_t, so a version part cannot
    // wrap.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    text.remove_prefix(static_cast<size_t>(end - text.data()));
    return error == std::errc{};
}

bool TakePrefix(std::string_view& text, std::string_view prefix)
{
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}
} // namespace

VPersistencyReader::VPersistencyReader(std::string text, TFileVersion fileVersion)
    : VPersistencyStream(fileVersion), mText(std::move(text))
{
    FindEndOfLine();
}

VPersistencyReader* VPersistencyReader::Current()
{
    // The cast yields null if the current stream is not a reader; an outer reader is not used in
    // its place.
    return dynamic_cast<VPersistencyReader*>(VPersistencyStream::Current());
}

bool VPersistencyReader::ReadFileHeader()
{
    std::string_view line = PeekLine();
    uint8_t major = 0;
    uint8_t minor = 0;
    uint16_t build = 0;
    if (!TakePrefix(line, kFileHeaderPrefix) || !TakeNumber(line, major) || !TakePrefix(line, ".") ||
        !TakeNumber(line, minor) || !TakePrefix(line, ".") || !TakeNumber(line, build) || !line.empty())
    {
        Fail("not a configuration file");
        return false;
    }
    // Replaces the version given to the constructor, so the header must be read before any object.
    // For example, 7.2.15 becomes 0x0702000F.
    mFileVersion = CreateVersion(major, minor, build);
    Advance();
    return true;
}

TPersistentPtr VPersistencyReader::ReadInitializedObject()
{
    TPersistentPtr object;
    if (!AtObject())
    {
        LookAtNextLine();
        Fail("an object is missing");
    }
    else if (ReadObject(object) && object)
        object->Initialize();
    return object;
}

bool VPersistencyReader::AtObject() const
{
    const LineKind kind = KindOf(PeekLine());
    return kind == LineKind::kHeader || kind == LineKind::kNullObject;
}

void VPersistencyReader::Fail(std::string_view what)
{
    if (mFailures.size() < kMaxFailures)
        mFailures.push_back({mLineLookedAt, std::string(what)});
}

std::optional<std::string> VPersistencyReader::ReadData()
{
    const std::string_view line = LookAtNextLine();
    if (AtEnd() || KindOf(line) != LineKind::kData)
        return std::nullopt;
    // The view stays valid because Advance() moves positions and leaves mText unchanged.
    Advance();
    return DecodeData(line);
}

bool VPersistencyReader::SkipToData()
{
    while (AtObject())
    {
        const bool hasBody = KindOf(PeekLine()) == LineKind::kHeader;
        Advance();
        // A null object is a single line, but a header needs its whole body skipped and then the
        // footer passed.
        if (hasBody && SkipToEndOfObject())
            Advance();
    }
    // PeekLine() is empty both for a blank line and at the end of the text, so AtEnd() has to tell
    // them apart.
    return KindOf(LookAtNextLine()) == LineKind::kData && !AtEnd();
}

bool VPersistencyReader::ReadInterfaceSectionEnd()
{
    while (SkipToData())
        Advance();
    // If the mark is missing, the position stays at the line found there, so the enclosing object
    // can still be closed by its footer.
    if (KindOf(PeekLine()) != LineKind::kInterfaceSectionEnd)
        return false;
    Advance();
    return true;
}

bool VPersistencyReader::ReadHeader(std::string& parsableName)
{
    const std::string_view line = LookAtNextLine();
    if (KindOf(line) != LineKind::kHeader)
        return false;
    parsableName = line.substr(0, line.size() - kHeaderSuffix.size());
    mOpenObjects.push_back(parsableName);
    Advance();
    return true;
}

bool VPersistencyReader::ReadFooter()
{
    // Keeps a factory from closing the object it is being called for: with one object open and a
    // guard of 1, the call is refused.
    if (mOpenObjects.size() <= mGuardedObjects)
        return false;

    // A footer with the wrong name is reported but still passed, and the object is closed, so that
    // the reader does not get stuck on it.
    const bool found = SkipToEndOfObject();
    const bool matches = found && PeekLine().substr(kFooterPrefix.size()) == mOpenObjects.back();
    LookAtNextLine();
    if (!matches)
        Fail("the end of " + mOpenObjects.back() + " is missing");
    if (found)
        Advance();
    mOpenObjects.pop_back();
    return matches;
}

bool VPersistencyReader::ReadObject(TPersistentPtr& object)
{
    object.reset();
    if (LookAtNextLine() == kNullLine)
    {
        Advance();
        return true;
    }

    std::string name;
    if (!ReadHeader(name))
        return false;

    // Counts this object too, so a depth of 64 is accepted and 65 refused. A refused object is
    // skipped by the loop below, without recursion.
    const size_t depth = mOpenObjects.size();
    const size_t outerGuard = std::exchange(mGuardedObjects, depth);
    const auto* registration = VPersistency::VRegisterPersistentClass::Find(name);
    int version = 0;
    if (!registration)
        Fail("the class " + name + " is unknown");
    else if (depth > kMaxObjectDepth)
        Fail("objects are nested too deeply");
    else if (!VPersistency::ReadEntry(version))
        Fail("the version of " + name + " is missing");
    else
        object = registration->Create(version);

    // Must be restored before the loop. With the inner guard still set, ReadFooter() would refuse
    // to close this object and the loop would never end.
    mGuardedObjects = outerGuard;
    while (mOpenObjects.size() >= depth)
        ReadFooter();
    return object != nullptr;
}

bool VPersistencyReader::NoteLaterRelease()
{
    return !std::exchange(mbLaterRelease, true);
}

std::string_view VPersistencyReader::PeekLine() const
{
    std::string_view line = std::string_view(mText).substr(mPosition, mEndOfLine - mPosition);
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    return line;
}

std::string_view VPersistencyReader::LookAtNextLine()
{
    mLineLookedAt = mLinesRead + 1;
    return PeekLine();
}

void VPersistencyReader::Advance()
{
    mLineLookedAt = ++mLinesRead;
    // A last line without a line feed would put the position one past the end of the text, where
    // substr() throws.
    mPosition = std::min(mEndOfLine + 1, mText.size());
    FindEndOfLine();
}

void VPersistencyReader::FindEndOfLine()
{
    mEndOfLine = std::min(mText.find('\n', mPosition), mText.size());
}

// Expects the header to have been passed already, and stops on the footer without consuming it. An
// inner header raises nested to 1, its footer lowers it to 0, and the next footer is the one
// sought.
bool VPersistencyReader::SkipToEndOfObject()
{
    for (size_t nested = 0; !AtEnd(); Advance())
    {
        const LineKind kind = KindOf(PeekLine());
        if (kind == LineKind::kHeader)
            ++nested;
        else if (kind == LineKind::kFooter && nested-- == 0)
            return true;
    }
    return false;
}
