#pragma once

#include "QzFrameworks/Persistence/Persistency.h"
#include "QzUtils/Path.h"

#include <set>

class VComponentInitializer;

/// The frame of a window.
class VBoxRoot
{
public:
    const std::string& GetTitle() const { return mTitle; }
    void SetTitle(const std::string& title) { mTitle = title; }

private:
    std::string mTitle;
};

/// A managed component with a window of its own. This host has neither; it keeps the state that it would pass on.
class VNETStandaloneComponent final : public VPersistentBase
{
public:
    explicit VNETStandaloneComponent(std::string fileName);
    VNETStandaloneComponent(VPersistency::VPersistentConstructor, int version);
    ~VNETStandaloneComponent() override;

    /// Null when no living component has the handle.
    static VNETStandaloneComponent* FromHandle(uint64_t handle);

    int GetSerializationVersion() const override { return 1; }
    VBool WriteObject() const override;
    VBool WriteObject60() const override { return WriteObject(); }
    VBool WriteObject61() const override { return WriteObject(); }
    VBool WriteObject70() const override { return WriteObject(); }
    VBool WriteObject71() const override { return WriteObject(); }

    void Start() { mbStarted = true; }
    bool IsStarted() const { return mbStarted; }
    void OpenWindow() { mbWindowOpen = true; }
    bool IsWindowOpen() const { return mbWindowOpen; }
    VBoxRoot& GetBox() { return mBox; }
    uint64_t GetHandle() const { return mHandle; }
    const std::string& GetFileName() const { return mFileName; }

private:
    uint64_t mHandle;
    std::string mFileName;
    VBoxRoot mBox;
    bool mbStarted = false;
    bool mbWindowOpen = false;
};

/// The names of the component files that count as installed in the application's folder.
std::set<std::string>& GetInstalledComponents();

/// The caller owns the new component. For a file that is not installed: E_FAIL, and `component` is left alone.
HRESULT NETLoadStandaloneComponent(const NPathUtils::VPath& file, VNETStandaloneComponent*& component,
                                   VComponentInitializer* initializer, const std::string& arguments);
