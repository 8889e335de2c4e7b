/*
 * Defines the highlighting defaults of the FlexRay event kinds and builds the entries from them.
 * The table kKinds is indexed by the kind's number, so its rows must keep the order of the enum. A
 * row without a text colour is a group, and both the entries and the default colours depend on
 * that test.
 */
#include "ANLYZ/FlexRay/TraceEventHLFlexray.h"

#include "ANLYZ/FlexRay/FlexRayDllInitialized.h"
#include "QzUtils/Assert.h"
#include "Windows/SysColor.h"

#include <optional>

namespace
{
// Colours are in the Windows order 0x00BBGGRR, so red is 0x0000FF and a half-bright blue 0x800000.
constexpr uint32_t kBlack = 0x000000;
constexpr uint32_t kGrey = 0x808080;
constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kDarkBlue = 0x800000;

struct TKind
{
    const char* mName;
    std::optional<uint32_t> mTextColor; ///< a group has none
};

constexpr TKind kKinds[VTNHLSystemFr::kKindCount] = {
    {"Frames", {}},          {"Data Frame", kBlack}, {"Null Frame", kGrey}, {"Errors", {}},
    {"Frame Error", kRed},   {"Error Event", kRed},  {"Status Events", {}}, {"Start Cycle Event", kDarkBlue},
    {"Status Event", kGrey},
};
} // namespace

VTNHLSystemFr::VTNHLSystemFr()
{
    Enable(true);
    // Added in ascending order, so that an entry's position equals its kind.
    for (uint32_t kind = 0; kind < kKindCount; ++kind)
        mEntries.push_back({kind, {.mbGroup = IsGroup(kind)}});
    ResetToDefault();
}

std::unique_ptr<VTNHLSystem> VTNHLSystemFr::Clone() const
{
    auto clone = std::make_unique<VTNHLSystemFr>();
    CopyData(*clone);
    return clone;
}

bool VTNHLSystemFr::GetDefaultHilighting(uint32_t kind, VTNEventHLInfo& info) const
{
    info.mbTextColorOn = true;
    info.mbBackgroundColorOn = true;
    // A group returns before the colours are written, so the caller's values in info remain.
    if (IsGroup(kind))
        return true;

    info.mBackgroundColor = GetSysColor(COLOR_WINDOW);
    // IsGroup is also false for 9 and above, so this check has to come before the table is read.
    if (kind >= kKindCount)
        return false;
    info.mTextColor = *kKinds[kind].mTextColor;
    return true;
}

std::string VTNHLSystemFr::GetKindName(uint32_t kind) const
{
    QZ_ASSERT(kind < kKindCount, "0");
    return kind < kKindCount ? kKinds[kind].mName : "Unknown";
}

bool VTNHLSystemFr::IsGroup(uint32_t kind) const
{
    return kind < kKindCount && !kKinds[kind].mTextColor;
}

std::unique_ptr<VTNHLSystem> CreateVTNHLSystemFlexRay()
{
    QzAssertInitializedFlexRayDll();
    return std::unique_ptr<VTNHLSystem>(new (std::nothrow) VTNHLSystemFr);
}
