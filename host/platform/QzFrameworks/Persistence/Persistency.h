#pragma once

#include "QzFrameworks/Persistence/FileVersion.h"
#include "QzFrameworks/Persistence/PersistentBase.h"

#include <concepts>
#include <cstddef>
#include <source_location>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

/// The line that ends the base class's part of an object in files of version 7.1 and older.
inline constexpr char gEndOfInterfaceSectionMark[] = "End_Of_Interface_Section";

/// The name of a type as the source spells it.
std::string get_type_info_name(const std::type_info& type);

/// Reports a failed read, and returns. The current reader keeps the report with its line number (see
/// VPersistencyReader::GetFailures()); without a reader it is an ordinary assertion.
void PersistencyAssertFail(const char* expression, std::source_location where = std::source_location::current());

/// The configuration stream as persistent classes see it. Every call goes to the VPersistencyReader or
/// VPersistencyWriter that was made last on this thread, and fails if there is none.
class VPersistency
{
public:
    static constexpr size_t kLineBufferSize = 1000;
    static constexpr int kDefaultDeserializationPhase = 7;

    /// Selects the constructor that reads an object.
    enum VPersistentConstructor
    {
        kPersistentConstructor = 0
    };

    struct TReaderState
    {
        char mLineBuffer[kLineBufferSize];
    };
    static TReaderState sCurrentReaderState;

    /// Makes a class known to the readers for as long as it exists:
    ///     const auto sRegistration = VPersistency::VRegisterPersistentClass::For<VExample>();
    class VRegisterPersistentClass
    {
    public:
        using TFactory = VPersistentBase* (*)(int version);

        VRegisterPersistentClass(std::string_view className, TFactory factory,
                                 int phase = kDefaultDeserializationPhase);
        VRegisterPersistentClass(const VRegisterPersistentClass&) = delete;
        VRegisterPersistentClass& operator=(const VRegisterPersistentClass&) = delete;
        ~VRegisterPersistentClass();

        template <class T>
        static VRegisterPersistentClass For()
        {
            return {get_type_info_name(typeid(T)),
                    [](int version) -> VPersistentBase* { return new T(kPersistentConstructor, version); }};
        }

        /// Null for a class that is not registered.
        static const VRegisterPersistentClass* Find(std::string_view parsableName);
        TPersistentPtr Create(int version) const { return TPersistentPtr(mFactory(version)); }
        int GetPhase() const { return mPhase; }

    private:
        std::string mName;
        TFactory mFactory;
        int mPhase;
    };

    struct Access
    {
        /// Passes over what is left of a base class's block, and over its end.
        static VBool ReadBaseData();
    };

    /// kCurrentFileVersion while nothing is read or written.
    static TFileVersion GetFileVersion();
    static bool HasForwardCompatibility() { return GetFileVersion() >= kFirstArchiveFileVersion; }
    /// Warns, once for a file, that a later release has stored more than this one reads.
    static void CheckForNewSP(int storedVersion, int currentVersion);
    /// The name as one word.
    static std::string MakeParsableTypename(std::string_view name);

    /// Fetches the next line of the current object into the line buffer, passing over embedded objects. False at the
    /// end of the object or of its interface section, however often it is asked.
    static VBool ReadLine();
    static const char* GetBuffer() { return sCurrentReaderState.mLineBuffer; }
    /// Configurations are always text here, so the line buffer is always valid.
    static void AssertNotBinary() {}
    static bool QObjectContinues();
    /// The remaining lines of the current object, each ended by a line feed.
    static std::string ReadRemainingLines();

    /// Writes `text`, or the line buffer if it is null. A line that would not fit into the buffer is refused.
    static VBool WriteLine(const char* text);
    /// Writes a text line by line, up to the first line that is refused. The last line needs no line feed.
    static VBool WriteLines(std::string_view text);

    // Typed entries. A failed read leaves the value as it was.
    template <std::integral T>
    static VBool WriteEntry(T value)
    {
        return WriteEntry(std::to_string(value));
    }
    static VBool WriteEntry(std::string_view value);
    /// An object reference, which may be null.
    static VBool WriteEntry(const VPersistentBase* object);
    static VBool WriteEntry(const VPersistentSingleton& singleton) { return WriteEntry(&singleton); }

    template <std::integral T>
    static VBool ReadEntry(T& value)
    {
        std::conditional_t<std::is_signed_v<T>, int64_t, uint64_t> wide = 0;
        if (!ReadNumber(wide) || static_cast<decltype(wide)>(static_cast<T>(wide)) != wide)
            return kFalse;
        value = static_cast<T>(wide);
        return kTrue;
    }
    static VBool ReadEntry(std::string& value);

    /// Reads an object reference through the class's factory and passes over what that leaves unread. A null
    /// reference is a success; an unknown class is a failure.
    static VBool Read(TPersistentPtr& object);
    /// The initialised object of a text from VPersistentBase::WriteToStream(), or null. Failures become assertions.
    static TPersistentPtr ReadFromString(std::string_view text);

    /// The header line and the version entry.
    static VBool WriteObjectHeader(std::string_view parsableName, int version);
    static VBool WriteObjectFooter();
    /// Enters the object that comes next; its version entry follows. Reads nothing if no object comes next.
    static VBool ReadObjectHeader(std::string* parsableName = nullptr);
    /// Leaves the object that ReadObjectHeader() entered, passing over what is left of it.
    static VBool ReadUntilEndOfObject();

private:
    static bool ReadNumber(int64_t& value);
    static bool ReadNumber(uint64_t& value);
};
