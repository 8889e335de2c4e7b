/*
 * Checks how the FlexRay module comes up: its callback object is registered first, and a separate
 * start then registers highlighting and the event editor. The fixture's constructor does the first
 * part only, so each test chooses when, or whether, to call QzInitFlexRayDll. The module, its
 * caches and the registries are reached through global accessors, so a test sees the effect of a
 * call by asking them again. Assertions are gathered on the way and collected with TakeAssertions
 * after the calls they belong to.
 */
#include "ANLYZ/FlexRay/Database/MeasurementChannels.h"
#include "ANLYZ/FlexRay/DbCache/FlexRayDbCacheEx.h"
#include "ANLYZ/FlexRay/DbCache/FlexRayDbCacheGeneric.h"
#include "ANLYZ/FlexRay/FlexRayDll.h"
#include "ANLYZ/FlexRay/HostCallbacks/MonitorCallbacks.h"
#include "ANLYZ/FlexRay/TraceFilter/TraceFlexRayConfEvEditor.h"
#include "QzFrameworks/Events/VGeneralEvent.h"
#include "QzFrameworks/Modules/FlexRayCallbacks.h"
#include "QzFrameworks/Modules/MainCallbacks.h"
#include "QzFrameworks/Modules/WindowsCallbacks.h"
#include "support/HostTest.h"

namespace
{
class StartUpTest : public HostTest
{
public:
    StartUpTest() { QzInitFlexRayCallbacks(); }

    static QzModules::IFlexRayCallbacks& Callbacks() { return *QzModules::GetFlexRayCallbacks(); }

    static VTNHLSystem* FindHighlighting()
    {
        return QzModules::GetWindowsCallbacks().GetHighlightingSystems().Find(HighlightingSystemType::kFlexRay);
    }

    /// Told by a setting that the extended cache reads when it is built.
    static bool StartBuildsExtendedCache()
    {
        // Works as a time stamp: the mode is 1 only while the start runs. A cache built by the
        // start has read 1, whereas one first built by the Instance() call below reads 2, so the
        // two cases can be told apart.
        SetIni("FlexRay", "MIZUEventCompatibilityMode", 1);
        QzInitFlexRayDll();
        SetIni("FlexRay", "MIZUEventCompatibilityMode", 2);
        return VFlexRayDbCacheEx::Instance().GetMizuEventCompatibilityMode() == 1;
    }
};
} // namespace

TEST_F(StartUpTest, AUseBeforeTheStartIsReportedEachTimeAndGoesOn)
{
    VIFrReceiveMsg record;
    const auto use = [this, &record](bool started)
    {
        const auto reports = [](size_t count) { return Texts(count, "FlexRay module used before QzInitFlexRayDll"); };
        // Before the start each check leaves one report, so the two checks on the way to an event
        // leave two; after it both counts are zero.
        const size_t once = started ? 0 : 1;
        QzAssertInitializedFlexRayDll();
        EXPECT_EQ(TakeAssertions(), reports(once));
        EXPECT_TRUE(VNsFlexRay::IsChannelActive(1, 1));
        EXPECT_EQ(TakeAssertions(), reports(once));
        // The callback object checks the start, and so does the event that it builds.
        const std::unique_ptr<VGeneralEvent> event(Callbacks().CreateFrameEvent(&record, nullptr));
        EXPECT_EQ(event->GetRecord(), &record);
        EXPECT_EQ(TakeAssertions(), reports(2 * once));
    };

    use(false);
    EXPECT_FALSE(Callbacks().GetFlexRayDbCache().IsGeneric());
    EXPECT_NE(TakeAssertions(), Texts{});

    QzInitFlexRayDll();
    use(true);
    Callbacks().GetFlexRayDbCache();
    EXPECT_EQ(TakeAssertions(), Texts{});
}

TEST_F(StartUpTest, EachUseOfTheCacheBeforeTheStartIsReportedByEveryCheckOnItsWay)
{
    const auto reportsOfUse = [this]
    {
        GetFlexRayDbCacheInstance();
        return TakeAssertions().size();
    };
    // The first use builds the extended cache, which checks once more.
    reportsOfUse();
    // The choice of cache checks, and so does the extended cache when it is the one chosen.
    const std::vector<size_t> extended = {reportsOfUse(), reportsOfUse()};
    // The flag belongs to a shared instance, so it is put back before the expectations run.
    VFlexRayDbCacheGeneric::RawInstance().SetGeneric(true);
    const std::vector<size_t> generic = {reportsOfUse(), reportsOfUse()};
    VFlexRayDbCacheGeneric::RawInstance().SetGeneric(false);

    EXPECT_EQ(extended, (std::vector<size_t>{2, 2}));
    EXPECT_EQ(generic, (std::vector<size_t>{1, 1}));
}

TEST_F(StartUpTest, OnlyTheFirstStartDoesAnything)
{
    EXPECT_EQ(FindHighlighting(), nullptr);
    EXPECT_EQ(VTraceConfEvEditor::Find(VConfigEvent::kFlexRayFrame), nullptr);

    EXPECT_TRUE(StartBuildsExtendedCache());
    EXPECT_NE(FindHighlighting(), nullptr);
    EXPECT_NE(VTraceConfEvEditor::Find(VConfigEvent::kFlexRayFrame), nullptr);

    // Taking the registration away makes a second start visible: had it registered again, the
    // lookup would find an entry.
    QzModules::GetWindowsCallbacks().GetHighlightingSystems().Unregister(HighlightingSystemType::kFlexRay);
    QzInitFlexRayDll();
    EXPECT_EQ(FindHighlighting(), nullptr);
}

TEST_F(StartUpTest, WithTheGenericCacheInUseItBuildsNoExtendedOne)
{
    VFlexRayDbCacheGeneric::RawInstance().SetGeneric(true);
    EXPECT_FALSE(StartBuildsExtendedCache());
}

TEST_F(StartUpTest, EveryRegistrationHandsInTheSameCallbackObject)
{
    const QzModules::IFlexRayCallbacks* first = &Callbacks();
    // With the pointer cleared, the next registration has to hand in an object again, and its
    // address must be the old one.
    QzModules::SetFlexRayCallbacks(nullptr);
    QzInitFlexRayCallbacks();
    EXPECT_EQ(QzModules::GetFlexRayCallbacks(), first);
}

TEST_F(StartUpTest, TheCallbacksAnswerAHostThatHasNoConfigurationYet)
{
    QzInitFlexRayDll();
    EXPECT_EQ(&Callbacks().GetFlexRayStatisticsMonitor(), &KviNet::FlexRayCallbacks::GetFlexRayStatisticsMonitor());

    // Three distinct values show that a refused request leaves every output as it was.
    std::array<uint32_t, 3> layout{1, 2, 3};
    EXPECT_FALSE(Callbacks().GetSegmentLayout(1, layout[0], layout[1], layout[2]));
    EXPECT_EQ(layout, (std::array<uint32_t, 3>{1, 2, 3}));

    EXPECT_EQ(Callbacks().GetConfigurationName(), "");
    QzModules::GetMainCallbacks().GetCurrentConfiguration().mName = "Vehicle";
    EXPECT_EQ(Callbacks().GetConfigurationName(), "Vehicle");
}
