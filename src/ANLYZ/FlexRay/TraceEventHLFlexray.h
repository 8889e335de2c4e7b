/*
 * Describes to the trace which FlexRay event kinds can be highlighted and holds one entry for
 * each. The constructor fills the entries, and GetEntries hands out that same list, so changes
 * through it take effect directly.
 */
#pragma once

#include "QzFrameworks/Trace/Highlighting.h"

/// The kinds of FlexRay events that the trace highlights, and their default colours.
class VTNHLSystemFr final : public VTNHLSystem
{
public:
    // The numbers index the table of names and colours. Each of the groups 0, 3 and 6 stands
    // before its members, and kKindCount must stay last to give 9.
    enum Kind : uint32_t
    {
        kFrames = 0,
        kDataFrame = 1,
        kNullFrame = 2,
        kErrors = 3,
        kFrameError = 4,
        kErrorEvent = 5,
        kStatusEvents = 6,
        kStartCycleEvent = 7,
        kStatusEvent = 8,
        kKindCount,
    };

    VTNHLSystemFr();

    std::unique_ptr<VTNHLSystem> Clone() const override;
    TEntries& GetEntries() override { return mEntries; }
    const TEntries& GetEntries() const override { return mEntries; }
    HighlightingSystemType GetSysType() const override { return HighlightingSystemType::kFlexRay; }
    std::string GetSysName() const override { return "FlexRay"; }
    bool GetDefaultHilighting(uint32_t kind, VTNEventHLInfo& info) const override;
    std::string GetKindName(uint32_t kind) const override;
    bool IsGroup(uint32_t kind) const override;

private:
    TEntries mEntries;
};

/// Null when there is no memory.
std::unique_ptr<VTNHLSystem> CreateVTNHLSystemFlexRay();
