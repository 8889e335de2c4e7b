#include "QzFrameworks/Trace/Highlighting.h"

#include "QzFrameworks/Trace/TraceLineItem.h"

const VTNEventHLInfo* VTNHLSystem::GetItemHilighting(uint32_t kind) const
{
    for (const TEntry& entry : GetEntries())
    {
        if (entry.mKind == kind)
            return &entry.mInfo;
    }
    return nullptr;
}

void VTNHLSystem::SetItemHilighting(uint32_t kind, const VTNEventHLInfo& info)
{
    for (TEntry& entry : GetEntries())
    {
        if (entry.mKind == kind)
            entry.mInfo = info;
    }
}

void VTNHLSystem::ResetToDefault()
{
    for (TEntry& entry : GetEntries())
        GetDefaultHilighting(entry.mKind, entry.mInfo);
}

void VTNHLSystem::CopyData(VTNHLSystem& target) const
{
    target.mbEnabled = mbEnabled;
    target.GetEntries() = GetEntries();
}

void VTNHLSystemRegistry::Register(std::unique_ptr<VTNHLSystem> system)
{
    if (!system)
        return;
    const HighlightingSystemType type = system->GetSysType();
    mSystems[type] = std::move(system);
}

VTNHLSystem* VTNHLSystemRegistry::Find(HighlightingSystemType type) const
{
    const auto found = mSystems.find(type);
    return found == mSystems.end() ? nullptr : found->second.get();
}

VBool VTNHLSystemRegistry::GetDisplayAttributes(HighlightingSystemType type, uint32_t kind,
                                                VTraceDisplayAttributes& attributes) const
{
    const VTNHLSystem* system = Find(type);
    const VTNEventHLInfo* info = system && system->IsEnabled() ? system->GetItemHilighting(kind) : nullptr;
    if (!info)
        return kFalse;

    if (info->mbTextColorOn)
    {
        attributes.mFlags |= VTraceDisplayAttributes::kHasTextColor;
        attributes.mTextColor = info->mTextColor;
    }
    if (info->mbBackgroundColorOn)
    {
        attributes.mFlags |= VTraceDisplayAttributes::kHasBackgroundColor;
        attributes.mBackgroundColor = info->mBackgroundColor;
    }
    return kTrue;
}
