#pragma once

#include "QzUtils/Types.h"

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

/// Base of everything that is stored in a configuration as an object of its own.
///
/// Write() frames the object with header, version and footer and calls the writer of the file version for the lines
/// in between. They are read back by the constructor (VPersistency::VPersistentConstructor, int version) of a class
/// that is registered with VPersistency::VRegisterPersistentClass.
class VPersistentBase
{
public:
    virtual ~VPersistentBase() = default;

    /// Completes a new or loaded object: runs InitializeObject(), once.
    virtual void Initialize();
    /// The class name under which the object is stored.
    virtual std::string GetObjectHeader() const;
    virtual int GetSerializationVersion() const = 0;
    virtual VBool WriteObject() const = 0;
    virtual void InitializeObject() {}

    // A class cannot be stored in a file of version 7.1 or older unless it overrides the writer. What these write is
    // read back with version 1. An object whose writer succeeds without a line is left out of the file.
    virtual VBool WriteObject50() const { return kFalse; }
    virtual VBool WriteObject51() const { return kFalse; }
    virtual VBool WriteObject52() const { return kFalse; }
    virtual VBool WriteObject60() const { return kFalse; }
    virtual VBool WriteObject61() const { return kFalse; }
    virtual VBool WriteObject70() const { return kFalse; }
    virtual VBool WriteObject71() const { return kFalse; }
    virtual VBool WriteObject72() const { return WriteObject(); }

    /// Announces that the object is about to be read and needs Initialize() afterwards.
    virtual void InitForDeserialization() { mbInitialized = false; }

    /// Writes the object to the current VPersistencyWriter.
    VBool Write() const;
    /// Writes the object in the current file version, for VPersistency::ReadFromString().
    VBool WriteToStream(std::ostream& stream) const;

protected:
    VPersistentBase() = default;
    VPersistentBase(const VPersistentBase&) = default;
    VPersistentBase& operator=(const VPersistentBase&) = default;

private:
    bool mbInitialized = false;
};

/// A persistent object that exists once. Its factory reads into that object, and no reader ever deletes it. Files of
/// version 7.1 and older hold no singletons.
class VPersistentSingleton : public VPersistentBase
{
public:
    VBool WriteObject50() const override { return kTrue; }
    VBool WriteObject51() const override { return kTrue; }
    VBool WriteObject52() const override { return kTrue; }
    VBool WriteObject60() const override { return kTrue; }
    VBool WriteObject61() const override { return kTrue; }
    VBool WriteObject70() const override { return kTrue; }
    VBool WriteObject71() const override { return kTrue; }
};

/// Deletes what a reader has made, unless it is a singleton.
struct TPersistentDeleter
{
    void operator()(VPersistentBase* object) const;
};
using TPersistentPtr = std::unique_ptr<VPersistentBase, TPersistentDeleter>;

/// Takes `object` over if it is a T, which must not be a singleton; otherwise leaves it where it is.
template <class T>
std::unique_ptr<T> TakeAs(TPersistentPtr& object)
{
    return std::unique_ptr<T>(dynamic_cast<T*>(object.get()) ? dynamic_cast<T*>(object.release()) : nullptr);
}

/// Marks an object whose class lives in a module that the host loads on demand.
class VDelayedDllPersistentBase
{
public:
    int32_t GetModuleId() const { return mModuleId; }

protected:
    explicit VDelayedDllPersistentBase(int32_t moduleId) : mModuleId(moduleId) {}

private:
    int32_t mModuleId;
};

class VFlexRayPersistentBase : public VDelayedDllPersistentBase
{
public:
    static constexpr int32_t kFlexRayModuleId = 2;

protected:
    VFlexRayPersistentBase() : VDelayedDllPersistentBase(kFlexRayModuleId) {}
};
