/*
 * Connects the static calls of persistent classes to the current reader or writer, and reports
 * failure when there is none. Lines and typed entries are taken from the same data lines, so both
 * kinds of call advance one shared position. Registered classes are kept in a map by parsable
 * name, where the reader finds the factory for an object. The line buffer is shared as well: a
 * successful ReadLine() overwrites it, so its text must be used or copied before the next call.
 */
#include "QzFrameworks/Persistence/Persistency.h"

#include "QzFrameworks/Persistence/PersistencyReader.h"
#include "QzFrameworks/Persistence/PersistencyWriter.h"
#include "QzUtils/Assert.h"
#include "QzUtils/Immortal.h"
#include "QzUtils/Output.h"
#include "QzUtils/Text.h"

#include <cxxabi.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <map>

namespace
{
// The transparent comparison std::less<> lets Find() search with a string_view without building a
// string.
struct TClassRegistry : std::map<std::string, const VPersistency::VRegisterPersistentClass*, std::less<>>
{
};

std::optional<std::string> ReadData()
{
    VPersistencyReader* reader = VPersistencyReader::Current();
    return reader ? reader->ReadData() : std::nullopt;
}

// Accepts a line only if the number fills it completely. For "12x" from_chars has already stored
// 12 when the result turns out false, so callers parse into a local variable. The line is consumed
// in either case.
template <class Number>
bool ParseEntry(Number& value)
{
    const std::optional<std::string> line = ReadData();
    if (!line)
        return false;
    const char* const lineEnd = line->data() + line->size();
    const auto [end, error] = std::from_chars(line->data(), lineEnd, value);
    return error == std::errc{} && end == lineEnd;
}
} // namespace

std::string get_type_info_name(const std::type_info& type)
{
    // __cxa_demangle() allocates its result with malloc(), hence std::free. It returns null if it
    // fails, and then the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

void PersistencyAssertFail(const char* expression, std::source_location where)
{
    // The reader records its own line in the configuration, so the source location matters only
    // without a reader.
    if (VPersistencyReader* reader = VPersistencyReader::Current())
        return reader->Fail(expression);

    const std::string_view file = where.file_name();
    // Without a slash rfind() returns npos, and adding 1 wraps to 0, which keeps the whole name.
    __tovariAssertfail("%s, file %s, line %d ", expression, where.file_name() + (file.rfind('/') + 1),
                       static_cast<int>(where.line()));
}

VPersistency::TReaderState VPersistency::sCurrentReaderState;

VPersistency::VRegisterPersistentClass::VRegisterPersistentClass(std::string_view className, TFactory factory,
                                                                 int phase)
    : mName(MakeParsableTypename(className)), mFactory(factory), mPhase(phase)
{
    // The map keeps the address of this object, which is why copying is deleted; For() still works
    // because its result is constructed in place. A later registration under the same name
    // replaces the entry.
    Immortal<TClassRegistry>()[mName] = this;
}

VPersistency::VRegisterPersistentClass::~VRegisterPersistentClass()
{
    Immortal<TClassRegistry>().erase(mName);
}

const VPersistency::VRegisterPersistentClass*
VPersistency::VRegisterPersistentClass::Find(std::string_view parsableName)
{
    const TClassRegistry& registry = Immortal<TClassRegistry>();
    const auto found = registry.find(parsableName);
    return found == registry.end() ? nullptr : found->second;
}

VBool VPersistency::Access::ReadBaseData()
{
    VPersistencyReader* reader = VPersistencyReader::Current();
    return reader && (HasForwardCompatibility() ? reader->ReadFooter() : reader->ReadInterfaceSectionEnd());
}

TFileVersion VPersistency::GetFileVersion()
{
    const VPersistencyStream* stream = VPersistencyStream::Current();
    return stream ? stream->GetFileVersion() : kCurrentFileVersion;
}

void VPersistency::CheckForNewSP(int storedVersion, int currentVersion)
{
    VPersistencyReader* reader = VPersistencyReader::Current();
    // NoteLaterRelease() must come last: it uses up the one warning per file, so it may run only
    // when the stored version really is newer.
    if (storedVersion > currentVersion && reader && reader->NoteLaterRelease())
        WriteOutput(Severity::kWarning, "The configuration was saved by a later release. Some settings are not read.");
}

// The constructor of a registration applies this too, so "Box<unsigned int>" is registered, and
// must be looked up, as "Box<unsigned_int>".
std::string VPersistency::MakeParsableTypename(std::string_view name)
{
    std::string word(name);
    std::replace(word.begin(), word.end(), ' ', '_');
    return word;
}

VBool VPersistency::ReadLine()
{
    // This also moves past embedded objects. It stops in front of a footer or section mark without
    // consuming it, so repeated calls keep returning kFalse.
    if (!QObjectContinues())
        return kFalse;
    const std::string line = ReadData().value_or("");
    // A line that does not fit is reported but still counts as read, with the buffer holding the
    // part that was copied.
    if (CopyText(sCurrentReaderState.mLineBuffer, line) < line.size())
        PersistencyAssertFail("the line is too long");
    return kTrue;
}

bool VPersistency::QObjectContinues()
{
    VPersistencyReader* reader = VPersistencyReader::Current();
    return reader && reader->SkipToData();
}

std::string VPersistency::ReadRemainingLines()
{
    std::string text;
    while (ReadLine())
        text.append(GetBuffer()) += '\n';
    return text;
}

VBool VPersistency::WriteLine(const char* text)
{
    const std::string_view line = text ? text : TextOf(sCurrentReaderState.mLineBuffer);
    VPersistencyWriter* writer = VPersistencyWriter::Current();
    // The buffer needs room for the terminating zero, so 999 characters are the longest line
    // accepted.
    if (!writer || line.size() >= kLineBufferSize)
        return kFalse;
    // The mark is structure rather than data; written as data it would not be guaranteed to end
    // the section when read.
    return line == gEndOfInterfaceSectionMark ? writer->WriteInterfaceSectionEnd() : writer->WriteData(line);
}

VBool VPersistency::WriteLines(std::string_view text)
{
    while (!text.empty())
    {
        const std::string line(text.substr(0, text.find('\n')));
        if (!WriteLine(line.c_str()))
            return kFalse;
        // The extra 1 drops the line feed. For "a\nb" the first pass removes 2 characters; the
        // second would remove 2 of the remaining 1, which min() limits to 1.
        text.remove_prefix(std::min(line.size() + 1, text.size()));
    }
    return kTrue;
}

VBool VPersistency::WriteEntry(std::string_view value)
{
    VPersistencyWriter* writer = VPersistencyWriter::Current();
    return writer && writer->WriteData(value);
}

VBool VPersistency::WriteEntry(const VPersistentBase* object)
{
    VPersistencyWriter* writer = VPersistencyWriter::Current();
    if (!writer)
        return kFalse;

    // WriteObject() can succeed without writing anything. Comparing the sizes detects this, as it
    // does a null object, and a null reference is written to keep the entries in step.
    const size_t sizeBefore = writer->GetText().size();
    if (object && !writer->WriteObject(*object))
        return kFalse;
    // The reader expects an entry even where the file version leaves the object out.
    return writer->GetText().size() != sizeBefore || writer->WriteNullObject();
}

VBool VPersistency::ReadEntry(std::string& value)
{
    // A separate variable keeps the caller's value intact when no data line follows.
    std::optional<std::string> line = ReadData();
    if (line)
        value = std::move(*line);
    return line.has_value();
}

bool VPersistency::ReadNumber(int64_t& value)
{
    return ParseEntry(value);
}

bool VPersistency::ReadNumber(uint64_t& value)
{
    return ParseEntry(value);
}

VBool VPersistency::Read(TPersistentPtr& object)
{
    VPersistencyReader* reader = VPersistencyReader::Current();
    return reader && reader->ReadObject(object);
}

TPersistentPtr VPersistency::ReadFromString(std::string_view text)
{
    // The new reader becomes the current one, so factories that use the static calls read from
    // this text. Its failures are collected during the read and raised only after it has finished.
    VPersistencyReader reader{std::string(text)};
    TPersistentPtr object = reader.ReadInitializedObject();
    for (const TPersistencyFailure& failure : reader.GetFailures())
        QZ_ASSERT(false, failure.mWhat.c_str());
    return object;
}

VBool VPersistency::WriteObjectHeader(std::string_view parsableName, int version)
{
    VPersistencyWriter* writer = VPersistencyWriter::Current();
    return writer && writer->WriteHeader(parsableName, version);
}

VBool VPersistency::WriteObjectFooter()
{
    VPersistencyWriter* writer = VPersistencyWriter::Current();
    return writer && writer->WriteFooter();
}

VBool VPersistency::ReadObjectHeader(std::string* parsableName)
{
    VPersistencyReader* reader = VPersistencyReader::Current();
    std::string dropped;
    return reader && reader->ReadHeader(parsableName ? *parsableName : dropped);
}

VBool VPersistency::ReadUntilEndOfObject()
{
    VPersistencyReader* reader = VPersistencyReader::Current();
    return reader && reader->ReadFooter();
}
