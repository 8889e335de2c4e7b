/*
 * Checks that the FlexRay trace settings are limited and read once, and that highlighting choices
 * reach events. The parameterised test writes six ini values, forces the first read and compares
 * what the configuration then holds. The highlighting tests take defaults from a fresh system, and
 * use the registered one to follow a choice into an event's attributes and a clone.
 */
#include "ANLYZ/FlexRay/FlexRayAnlyzConfig.h"
#include "ANLYZ/FlexRay/TraceEventHLFlexray.h"
#include "EventsTest.h"
#include "QzFrameworks/Modules/WindowsCallbacks.h"

namespace
{
using TOptions = std::array<int, 6>;

class TraceOptionsTest : public ModuleTest, public testing::WithParamInterface<std::pair<TOptions, TOptions>>
{
};

using HighlightingTest = ModuleTest;
} // namespace

TEST_P(TraceOptionsTest, AreLimitedAndReadOnce)
{
    const char* keys[] = {"MaxPayloadByteTrace",   "RawDataDumpOption",    "RawDataBytesPerRow",
                          "RawDataPriorSignalOpt", "TraceSignalRenderOpt", "LogFIBEXplusFrameName"};
    for (size_t index = 0; index < std::size(keys); ++index)
        SetIni("FlexRay", keys[index], GetParam().first[index]);
    GetFlexRayAnlyzConfigUnchecked();
    // 17 is in none of the expected sets, so a configuration that read the ini file again after
    // its first use would fail here.
    SetIni("FlexRay", keys[0], 17);

    const IFlexRayAnlyzConfig& c = GetFlexRayAnlyzConfigInstance();
    EXPECT_EQ((TOptions{c.MaxPayloadByteTrace, c.RawDataDumpOption, c.RawDataBytesPerRow, c.RawDataPriorSignalOpt,
                        c.TraceSignalRenderOpt, c.LogFIBEXplusFrameName}),
              GetParam().second);
}

// The limits differ by key: 300 is cut to 254, yet -5 gives 42 and not 0, and a row length of 255
// or 0 gives 16. The fifth value passes unchanged, as 99 and -7 show.
INSTANTIATE_TEST_SUITE_P(Values, TraceOptionsTest,
                         testing::Values(std::pair(TOptions{300, 3, 255, 7, 99, 2}, TOptions{254, 1, 16, 1, 99, 0}),
                                         std::pair(TOptions{-5, -1, 0, -1, -7, -1}, TOptions{42, 1, 16, 1, -7, 0}),
                                         std::pair(TOptions{0, 2, 254, 0, 0, 1}, TOptions{0, 2, 254, 0, 0, 1})));

TEST_F(HighlightingTest, HasThreeGroupsOfKinds)
{
    const std::unique_ptr<VTNHLSystem> system = CreateVTNHLSystemFlexRay();
    Texts names;
    for (const VTNHLSystem::TEntry& entry : system->GetEntries())
        names.push_back((entry.mInfo.mbGroup ? "+" : "") + system->GetKindName(entry.mKind));
    EXPECT_EQ(names, (Texts{"+Frames", "Data Frame", "Null Frame", "+Errors", "Frame Error", "Error Event",
                            "+Status Events", "Start Cycle Event", "Status Event"}));
    // Items are numbered along the list above with the groups included, so 3 is the Errors group
    // and 4 its Frame Error.
    EXPECT_EQ(*system->GetItemHilighting(3), (VTNEventHLInfo{true, true, true, 0, 0}));
    EXPECT_EQ(*system->GetItemHilighting(4), (VTNEventHLInfo{false, true, true, 0x0000FF, 0xFFFFFF}));

    VTNEventHLInfo info;
    EXPECT_FALSE(system->GetDefaultHilighting(9, info));
    EXPECT_EQ(system->GetKindName(9), "Unknown");
    EXPECT_EQ(TakeAssertions(), Texts{"0"});
}

TEST_F(HighlightingTest, TheUsersChoicesReachTheEventsAndAClone)
{
    VTNHLSystem& system = *QzModules::GetWindowsCallbacks().GetHighlightingSystems().Find(HighlightingSystemType{3});
    const VTNEventHLInfo green{false, true, false, 0x00FF00, 0};
    system.SetItemHilighting(VTNHLSystemFr::kErrorEvent, green);
    EXPECT_EQ(Attributes(VFrError()).mTextColor, 0x00FF00u);

    // With the system off, the style flag is the only one left in the event's attributes, while
    // the stored choice stays and is cloned.
    system.Enable(false);
    EXPECT_EQ(Attributes(VFrError()).mFlags, VTraceDisplayAttributes::kHasStyle);

    const std::unique_ptr<VTNHLSystem> clone = system.Clone();
    EXPECT_FALSE(clone->IsEnabled());
    EXPECT_EQ(*clone->GetItemHilighting(VTNHLSystemFr::kErrorEvent), green);
}
