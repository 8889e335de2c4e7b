#pragma once

#include "QzFrameworks/Persistence/Persistency.h"

#include <exception>
#include <type_traits>

// Typed entries of a persistent class: integers, bools, enumerations (stored as int) and strings.
//
//     VBool VExample::WriteObject() const
//     {
//         return VWriteArchive::Run([this](VWriteArchive& archive) {
//             archive.BaseBlock<VBase>(*this);
//             archive << mSlot << mName;
//         });
//     }
//
// Both archives have operator&, so that one template can list the fields for both directions. A base class B that is
// stored as a block has sCurrentSerializationVersion, Serialize(VWriteArchive&, int version) const and
// Serialize(VReadArchive&, int version).

/// Throws SerializationException when the stream refuses an entry.
class VWriteArchive
{
public:
    struct SerializationException : std::exception
    {
        const char* what() const noexcept override { return "The configuration stream refused an entry"; }
    };

    /// Calls `write` with an archive; kFalse if an entry was refused.
    template <class Write>
    static VBool Run(Write write)
    {
        try
        {
            VWriteArchive archive;
            write(archive);
            return kTrue;
        }
        catch (const SerializationException&)
        {
            return kFalse;
        }
    }

    static void Check(VBool written);

    template <class T>
    VWriteArchive& operator<<(const T& value)
    {
        if constexpr (std::is_enum_v<T>)
            Check(VPersistency::WriteEntry(static_cast<int32_t>(value)));
        else
            Check(VPersistency::WriteEntry(value));
        return *this;
    }

    template <class T>
    VWriteArchive& operator&(const T& value)
    {
        return *this << value;
    }

    template <class Base>
    void BaseBlock(const Base& object)
    {
        BeginBaseBlock(typeid(Base), Base::sCurrentSerializationVersion);
        object.Base::Serialize(*this, Base::sCurrentSerializationVersion);
        EndBaseBlock();
    }

private:
    static void BeginBaseBlock(const std::type_info& base, int version);
    static void EndBaseBlock();
};

/// Reports an entry that cannot be read through PersistencyAssertFail(), leaves its field alone and goes on.
class VReadArchive
{
public:
    /// The version of a base block in a file that stores none.
    static constexpr int kNoVersion = -1;

    /// Returns whether the entry could be read. An enumeration needs a fixed underlying type: any number may come.
    template <class T>
    bool Read(T& value)
    {
        if constexpr (std::is_enum_v<T>)
        {
            auto number = static_cast<int32_t>(value);
            const bool ok = Read(number);
            value = static_cast<T>(number);
            return ok;
        }
        else
            return Check(VPersistency::ReadEntry(value));
    }

    bool Read(TPersistentPtr& object) { return Check(VPersistency::Read(object)); }

    template <class T>
    VReadArchive& operator>>(T& value)
    {
        Read(value);
        return *this;
    }

    template <class T>
    VReadArchive& operator&(T& value)
    {
        return *this >> value;
    }

    template <class Base>
    void BaseBlock(Base& object)
    {
        object.Base::Serialize(*this, BeginBaseBlock(Base::sCurrentSerializationVersion));
        EndBaseBlock();
    }

    /// Reads an object that was stored with VPersistentBase::Write() into one that exists already.
    template <class T>
    void Embedded(T& object)
    {
        int version = kNoVersion;
        if (!BeginEmbedded(version))
            return;
        object.InitForDeserialization();
        object.Serialize(*this, version);
        VPersistency::ReadUntilEndOfObject();
    }

    /// Returns the stored version.
    static int BeginBaseBlock(int currentVersion);
    static void EndBaseBlock();

private:
    static bool Check(VBool read);
    static bool BeginEmbedded(int& version);
};
