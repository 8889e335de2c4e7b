/*
 * Tests the generic FlexRay cache, which finds database frames by channel, slot, cycle and side,
 * and PDUs by their id. The fixture switches that cache into use before a test loads a database,
 * because loading fills the generic cache just while it is in use. The tests then query the
 * singleton directly, notify it of configuration changes, or send records through a chain of
 * dispatch nodes. Which cache is in use is state of the whole process, so the order of switch and
 * load matters.
 */
#include "ANLYZ/FlexRay/DbCache/FlexRayDbCacheEx.h"
#include "ANLYZ/FlexRay/DbCache/FlexRayDbCacheGeneric.h"
#include "ANLYZ/FlexRay/DbCache/IFlexRayCurrentTime.h"
#include "ANLYZ/FlexRay/FlexRayDispatchNodes.h"
#include "ANLYZ/FlexRay/FlexRayDll.h"
#include "QzFrameworks/BusSystem/BusSystemMgr.h"
#include "QzFrameworks/Modules/ChipConfigContainer.h"
#include "QzFrameworks/Modules/ControlCallbacks.h"
#include "QzFrameworks/Modules/FlexRayCallbacks.h"
#include "support/ChainTest.h"

#include <fstream>
#include <functional>
#include <utility>

namespace
{
class DbCacheGenericTest : public ChainTest
{
public:
    void SetUp() override
    {
        ChainTest::SetUp();
        mCache.SetGeneric(true);
    }

    // Gives the name of the object found, or "-" where the cache has none. An id above the slot
    // range, such as 2100, is looked up as a PDU; `byIdOnly` finds PDUs alone and ignores the
    // cycle.
    std::string Find(uint16_t channel, int32_t id, uint32_t cycle, int32_t side = 1, bool byIdOnly = false) const
    {
        return NameOf(mCache.GetFrame(channel, id, cycle, side, byIdOnly));
    }

    uint32_t PackedId(int32_t slot, uint32_t cycle, uint16_t channel, uint8_t side) const
    {
        uint32_t packedId = 0;
        mCache.GetPackedId(packedId, slot, cycle, channel, side);
        return packedId;
    }

    static void LoadFrameWithPdu(std::vector<uint16_t> channels = {1})
    {
        Load({{.mName = "F", .mSlots = {{5}}, .mSenders = {"Brake"}, .mPdus = {{"P"}}}}, {{.mName = "P", .mId = 2100}},
             channels);
    }

    // Reached without asking which cache is in use, so a test can look into it even while it is
    // switched off.
    VFlexRayDbCacheGeneric& mCache = VFlexRayDbCacheGeneric::RawInstance();
};

// Reads the second field of statm, the resident pages of this process; the first is read just to
// get past it. Pages reserved but never touched do not count. Gives 0 if the file cannot be read.
size_t GetResidentPages()
{
    size_t total = 0;
    size_t resident = 0;
    std::ifstream("/proc/self/statm") >> total >> resident;
    return resident;
}
} // namespace

TEST_F(DbCacheGenericTest, IsFilledOnlyWhileItIsInUse)
{
    mCache.SetGeneric(false);
    LoadFrameWithPdu();
    EXPECT_EQ(&QzModules::GetFlexRayCallbacks()->GetFlexRayDbCache(), &GetFlexRayDbCacheInstance());
    EXPECT_FALSE(GetFlexRayDbCacheInstance().IsGeneric());
    EXPECT_EQ(Find(1, 5, 0), "-");

    mCache.SetGeneric(true);
    EXPECT_EQ(&GetFlexRayDbCacheInstance(), &mCache);
    // Switching on does not fill the table from a database that is already loaded; the notice of
    // the opened configuration does.
    EXPECT_EQ(Find(1, 5, 0), "-");
    NotifyConfigurationOpened(false);
    EXPECT_EQ(Find(1, 5, 0), "F");

    mCache.SetGeneric(false);
    EXPECT_FALSE(GetFlexRayDbCacheInstance().IsGeneric());
}

TEST_F(DbCacheGenericTest, TheFirstTriggeringKeepsItsPlaces)
{
    // First holds both sides in cycles 3, 7, 11 and so on. Second wants side 2 in every odd cycle
    // and gets what is left: 1, 5, 9. A repetition of 0 means a single cycle, and base cycle 64
    // lies past the last one, 63, so Never is found nowhere.
    Load({{.mName = "First", .mSlots = {{5, 3, 4}}, .mChannelMask = 3, .mLength = 12},
          {.mName = "Second", .mSlots = {{5, 1, 2}}, .mChannelMask = 2},
          {.mName = "Once", .mSlots = {{6, 9, 0}}},
          {.mName = "Never", .mSlots = {{7, 64, 1}}}});

    for (uint32_t cycle = 0; cycle < 64; ++cycle)
    {
        EXPECT_EQ(Find(1, 5, cycle, 3), cycle % 4 == 3 ? "First" : "-") << cycle;
        EXPECT_EQ(Find(1, 5, cycle, 2), cycle % 4 == 3 ? "First" : cycle % 4 == 1 ? "Second" : "-") << cycle;
        EXPECT_EQ(Find(1, 6, cycle), cycle == 9 ? "Once" : "-") << cycle;
        EXPECT_EQ(Find(1, 7, cycle), "-") << cycle;
    }
    EXPECT_EQ(mCache.GetFrameValue(1, 2, 5, 7), 12u);
    // Cycle 7 belongs to the triggering that starts in cycle 3, so these ids carry 3, not 7, and
    // the side changes bit 22 alone. Cycle 10 is empty but still gets an id, with the cycle asked
    // for.
    EXPECT_EQ(PackedId(5, 7, 1, 1), 0x42030005u);
    EXPECT_EQ(PackedId(5, 7, 1, 2), 0x42430005u);
    EXPECT_EQ(PackedId(5, 10, 1, 2), 0x604A0005u);
}

TEST_F(DbCacheGenericTest, PlacesOutOfRangeAreNeitherFilledNorFound)
{
    LoadFrameWithPdu();
    const auto* frame = mCache.GetFrame(1, 5, 0, 1, false);
    // Slot -1 of channel 2 would be slot 2047 of channel 1, and slot 2053 of channel 2 slot 5 of channel 3.
    for (const int32_t slot : {-1, 0, 2053})
        mCache.AddTriggering(slot, 0, 1, 3, 2, frame);
    // Channels end at 32; an entry for channel 33 must not run over into side 2 of channel 1.
    mCache.AddTriggering(9, 0, 1, 1, 33, frame);
    EXPECT_EQ(Find(1, 2047, 0), "-");
    EXPECT_EQ(Find(3, 5, 0), "-");
    EXPECT_EQ(Find(1, 9, 0, 2), "-");

    // Each row has one value out of range. The cycles are tried beside the filled slot 5: if
    // cycles ran on from slot to slot, cycle 64 of slot 4 would be cycle 0 of slot 5. The -1
    // becomes 0xFFFFFFFF in the unsigned cycle parameter.
    const std::tuple<uint16_t, int32_t, int32_t> places[] = {{0, 5, 0},  {33, 5, 0}, {1, 0, 0},   {1, -1, 0},
                                                             {1, 4, 64}, {1, 6, -1}, {1, 2048, 0}};
    for (const auto& [channel, slot, cycle] : places)
    {
        EXPECT_EQ(Find(channel, slot, cycle), "-");
        EXPECT_EQ(mCache.GetFrameValue(channel, 1, slot, cycle), 0u);
        EXPECT_EQ(PackedId(slot, cycle, channel, 1), 0x40800000u);
    }
}

TEST_F(DbCacheGenericTest, FindsPdusAndTheObjectsOfEvents)
{
    LoadFrameWithPdu({2, 40});
    EXPECT_EQ(Find(2, 2100, 0), "P");
    EXPECT_EQ(Find(2, 2100, 64), "-");
    EXPECT_EQ(Find(2, 2100, 64, 1, true), "P");
    EXPECT_EQ(Find(2, 5, 0, 1, true), "-");
    EXPECT_EQ(Find(1, 2100, 0), "-");

    const VIFrReceiveMsg frame = MakeFrameRecord({.mSlot = 5, .mChannelMask = 0x83, .mAppChannel = 2});
    EXPECT_EQ(NameOf(mCache.GetFrameOfEvent(frame)), "F");
    ASSERT_EQ(mCache.GetFrameNodes(frame).size(), 1u);
    EXPECT_EQ(NameOf(mCache.GetFrameNodes(frame)[0]), "Brake");
    EXPECT_TRUE(mCache.GetFrameNodes(MakeFrameRecord({.mSlot = 5})).empty());

    EXPECT_EQ(NameOf(mCache.GetFrameOfEvent(MakePduRecord(2100, {.mAppChannel = 2}))), "P");
    for (const uint16_t channel : {0, 1, 40, 65, 65535})
        EXPECT_EQ(mCache.GetFrameOfEvent(MakePduRecord(2100, {.mAppChannel = channel})), nullptr) << channel;
}

TEST_F(DbCacheGenericTest, FollowsTheConfiguration)
{
    SetChannelTiming(1, {{ParamId::gNumberOfStaticSlots, 60}});
    LoadFrameWithPdu();
    EXPECT_EQ(mCache.GetStaticSlotCount(1), 60u);
    EXPECT_NE(mCache.IsFibexPlusChannel(1), 0u);
    EXPECT_EQ(mCache.IsFibexPlusChannel(2), 0u);

    NotifyConfigurationClosed();
    EXPECT_EQ(Find(1, 5, 0), "-");
    EXPECT_EQ(Find(1, 2100, 0), "-");
    EXPECT_EQ(mCache.GetStaticSlotCount(1), 0u);
    EXPECT_NE(mCache.IsFibexPlusChannel(1), 0u);

    NotifyGlobalOptionChanged();
    EXPECT_EQ(Find(1, 5, 0), "-");
    // The option change alone brings nothing back; the frame returns once the channel count is 1
    // and goes again with a count of 0.
    App().SetChannelCount(1);
    EXPECT_EQ(Find(1, 5, 0), "F");
    App().SetChannelCount(0);
    EXPECT_EQ(Find(1, 5, 0), "-");
}

TEST_F(DbCacheGenericTest, OnlyTheFilledPartOfTheTableCostsMemory)
{
    const size_t before = GetResidentPages();
    LoadFrameWithPdu();
    // Fills the table a second time, so that whatever a reopening touches counts as well.
    gDBLibManager.ReOpenDatabases();
    // The table has 32768 pages.
    EXPECT_LT(GetResidentPages(), before + 8192);
}

TEST_F(DbCacheGenericTest, ItsDispatcherNotesTheCycleAndPassesEverythingOn)
{
    LoadFrameWithPdu();
    StartChain<VFlexRayOnlineDispatchNode>();
    const IFlexRayCurrentTime& time = QzModules::GetFlexRayCallbacks()->GetFlexRayCurrentTime();

    // Channels 1 and 32 are the ends of the range; 32 has no database, yet its cycle is noted. F
    // carries a PDU, but the sink gets just the frame, since this dispatcher cuts none.
    for (const uint16_t channel : {0, 1, 32, 33})
    {
        EXPECT_EQ(time.GetCurrentCycle(channel), 0xFFFFFFFFu);
        const auto frame = MakeFrameRecord({.mSlot = 5, .mCycle = 9, .mAppChannel = channel, .mData = {1, 2, 3}});
        EXPECT_EQ(Send(frame), Texts{"frame"});
        EXPECT_EQ(time.GetCurrentCycle(channel), channel == 1 || channel == 32 ? 9 : 0xFFFFFFFFu);
    }
}

TEST_F(DbCacheGenericTest, TheOfflineNodeKeepsItsDispatcherAndTheOnlineNodeDoesNot)
{
    SetIni("FlexRay", "NoRTPDUDispatching", 1);
    LoadFrameWithPdu();
    const IFlexRayCurrentTime& genericTime = GetFlexRayCurrentTimeInstance();
    StartChain<VFlexRayOfflineDispatchNode, VFlexRayOnlineDispatchNode>();

    mCache.SetGeneric(false);
    // The online node follows the switch and cuts the PDU through the extended cache. The offline
    // node still uses the generic dispatcher it started with, so cycle 4 shows up in the time
    // object fetched before the switch.
    EXPECT_EQ(Send(MakeFrameRecord({.mSlot = 5, .mCycle = 4, .mData = {7}})), (Texts{"2100: 7", "frame"}));
    EXPECT_EQ(genericTime.GetCurrentCycle(1), 4u);
}

namespace
{
/// A host whose chip configurations have a channel and no parameters, and whose answer to the question for them may do
/// something else first.
class AnsweringContainer final : public IFlexRayChipConfigContainer
{
public:
    uint16_t GetChipConfigCount() const override { return 1; }
    VFlexRayChipCfg* GetChipConfig(uint16_t) override { return nullptr; }
    VFlexRayProtocolParameterSet* GetProtocolParameterSet(uint16_t) override
    {
        // Empties the member before running the function, so a further question from inside it
        // does nothing, and an empty member tells the test that the host was asked.
        if (mWhileAsked)
            std::exchange(mWhileAsked, {})();
        return nullptr;
    }
    bool UseDbSettings(uint16_t) const override { return false; }
    VNsFlexRay::VFrHwType GetHwType(uint16_t) const override { return VNsFlexRay::VFrHwType{-1}; }
    int32_t GetStaticSlotCount(uint16_t) const override { return -1; }
    bool GetDispatchPDU(uint16_t) const override { return false; }
    void GetScriptConfiguration(uint16_t, mizuFlexRayConfiguration&) const override {}
    void GetControllerConfig(uint16_t, ControllerConfigRecord&) const override {}
    void ReinitializeChannel(uint16_t) override {}

    std::function<void()> mWhileAsked;
};

using CacheInUseTest = HostTest;
} // namespace

// The extended cache, built when it is first chosen, asks the host for the parameters of the channels. A host that
// switches to the generic cache in its answer gets the generic cache from then on, not the one chosen before the
// switch.
TEST_F(CacheInUseTest, ASwitchWhileTheCacheIsChosenIsNotUndoneByTheChoice)
{
    VFlexRayDbCacheGeneric& generic = VFlexRayDbCacheGeneric::RawInstance();
    // With the generic cache in use, the start-up builds no extended one.
    generic.SetGeneric(true);
    QzInitFlexRayDll();
    VMBBusSystemMgr::Instance().SetConfiguredChannels(kFlexRayBusType, 1);
    AnsweringContainer container;
    QzModules::GetControlCallbacks().GetFlexRayControl().SetChipConfigContainer(&container);
    // The function is set after this switch, so that nothing ahead of the first lookup can use it
    // up.
    generic.SetGeneric(false);
    container.mWhileAsked = [&generic] { generic.SetGeneric(true); };

    const IFlexRayDbCache& chosen = GetFlexRayDbCacheInstance();
    const bool switchedWhileChosen = !container.mWhileAsked;
    const IFlexRayDbCache& after = GetFlexRayDbCacheInstance();
    // The container lives on the stack and a failing ASSERT leaves the test at once, so the host
    // must forget it before the checks.
    QzModules::GetControlCallbacks().GetFlexRayControl().SetChipConfigContainer(nullptr);

    ASSERT_TRUE(switchedWhileChosen);
    EXPECT_EQ(&chosen, &VFlexRayDbCacheEx::Instance());
    EXPECT_EQ(&after, &generic);
    EXPECT_EQ(&GetFlexRayDbCacheInstance(), &generic);
}
