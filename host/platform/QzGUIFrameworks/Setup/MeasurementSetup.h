#pragma once

#include "QzGUIFrameworks/Setup/ConfigurationRoot.h"

#include <list>
#include <map>

/// An object in a branch of the measurement setup. It owns the rest of its branch.
class VDisplayableObject
{
public:
    virtual ~VDisplayableObject() = default;

    /// Null at the end of the branch.
    VDisplayableObject* GetSuccessor() const { return mSuccessor.get(); }
    /// Puts a single object right behind this one and returns it.
    VDisplayableObject& InsertBehind(std::unique_ptr<VDisplayableObject> object);

protected:
    /// Destroys this object and the `followers` behind it. Returns the object that takes their place.
    VDisplayableObject* Erase(int followers);

private:
    VDisplayableObject* mPredecessor = nullptr;
    std::unique_ptr<VDisplayableObject> mSuccessor;
};

/// Leads from a block to the object behind it.
class VDOConnection final : public VDisplayableObject
{
};

class VDAOGBFunctionBlock final : public VDisplayableObject
{
public:
    explicit VDAOGBFunctionBlock(std::unique_ptr<VConfigurationRoot> root) : mRoot(std::move(root)) {}

    VConfigurationRoot* GetConfigurationRoot() const { return mRoot.get(); }
    /// Destroys a block that was inserted at a hot spot, with its connection and its own hot spot. Returns the object
    /// that followed them.
    VDisplayableObject* Delete() { return Erase(2); }

private:
    std::unique_ptr<VConfigurationRoot> mRoot;
};

/// A place at which a block can be inserted.
class VDAOGBHSStd final : public VDisplayableObject
{
public:
    /// The block is followed by a connection and a new hot spot, which is returned.
    VDAOGBHSStd& InsertFunctionBlock(std::unique_ptr<VDAOGBFunctionBlock> block);
};

/// A branch of the measurement setup. It begins with a hot spot.
class VDORefinement
{
public:
    VDAOGBHSStd& GetFirstObject() { return mFirst; }

private:
    VDAOGBHSStd mFirst;
};

struct VDORamification
{
    std::list<VDORefinement> mRefinements;
};

class VGBBox
{
public:
    virtual ~VGBBox() = default;
};

/// A box whose branches lead to the analysis windows.
class VGBAnlyzBox final : public VGBBox
{
public:
    void SetLocalInfoStruct() { mbHasLocalInfo = true; }
    /// Null except between SetLocalInfoStruct() and ReleaseLocalInfoStruct().
    VDORamification* GetRamification() { return mbHasLocalInfo ? &mRamification : nullptr; }
    void ReleaseLocalInfoStruct() { mbHasLocalInfo = false; }

private:
    VDORamification mRamification;
    bool mbHasLocalInfo = false;
};

class VBoxManager
{
public:
    using TBoxArray = std::vector<std::unique_ptr<VGBBox>>;

    static constexpr int32_t kMeasurementSetupId = 1000;

    TBoxArray& GetBoxArrayId(int32_t id) { return mArrays[id]; }

private:
    std::map<int32_t, TBoxArray> mArrays;
};

/// Whoever closes a configuration empties the arrays: the boxes may hold objects of a bus module.
extern VBoxManager gBoxManager;
