#pragma once

#include "QzFrameworks/Trace/ITraceLine.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

struct VTNEventHLInfo
{
    bool mbGroup = false;
    bool mbTextColorOn = false;
    bool mbBackgroundColorOn = false;
    uint32_t mTextColor = 0;
    uint32_t mBackgroundColor = 0;

    bool operator==(const VTNEventHLInfo&) const = default;
};

enum class HighlightingSystemType : uint32_t
{
    kFlexRay = 3,
};

/// The colours in which the trace shows each kind of event of one bus system. The user can change them.
class VTNHLSystem
{
public:
    struct TEntry
    {
        uint32_t mKind;
        VTNEventHLInfo mInfo;
    };
    using TEntries = std::vector<TEntry>;

    virtual ~VTNHLSystem() = default;
    virtual std::unique_ptr<VTNHLSystem> Clone() const = 0;
    virtual TEntries& GetEntries() = 0;
    virtual const TEntries& GetEntries() const = 0;
    virtual HighlightingSystemType GetSysType() const = 0;
    virtual std::string GetSysName() const = 0;
    virtual bool GetDefaultHilighting(uint32_t kind, VTNEventHLInfo& info) const = 0;
    virtual std::string GetKindName(uint32_t kind) const = 0;
    virtual bool IsGroup(uint32_t kind) const = 0;

    bool IsEnabled() const { return mbEnabled; }
    void Enable(bool enabled) { mbEnabled = enabled; }
    /// Null for an unknown kind.
    const VTNEventHLInfo* GetItemHilighting(uint32_t kind) const;
    void SetItemHilighting(uint32_t kind, const VTNEventHLInfo& info);
    void ResetToDefault();

protected:
    void CopyData(VTNHLSystem& target) const;

private:
    bool mbEnabled = false;
};

class VTNHLSystemRegistry
{
public:
    void Register(std::unique_ptr<VTNHLSystem> system);
    void Unregister(HighlightingSystemType type) { mSystems.erase(type); }
    /// Null when there is none.
    VTNHLSystem* Find(HighlightingSystemType type) const;

    /// Applies the colours of a kind; false when its system is missing or switched off.
    VBool GetDisplayAttributes(HighlightingSystemType type, uint32_t kind, VTraceDisplayAttributes& attributes) const;

private:
    std::map<HighlightingSystemType, std::unique_ptr<VTNHLSystem>> mSystems;
};
