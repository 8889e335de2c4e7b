/*
 * Tests how configurations from older file versions are brought up to date: FlexRay channels are
 * merged into one, one-sided channel filters become message filters, and key slots are filled from
 * the coldstart setup. The fixture builds old filters, places them in the measurement setup or in
 * a node's chains, and runs the conversion under a chosen file version. Short texts such as "stop
 * A" then describe the blocks that result, and "old" stands for a block that is still no message
 * filter.
 */
#include "../ConfigEvent/ConfigEventTest.h"
#include "ANLYZ/CHIPCFG/FlexRayChipCfg.h"
#include "ANLYZ/FlexRay/Conversion/ConvertFlexRayCFG.h"
#include "QzFrameworks/BusSystem/BusSystemMgr.h"
#include "QzFrameworks/Modules/BlocksCallbacks.h"
#include "QzFrameworks/Modules/FlexRayCallbacks.h"
#include "QzFrameworks/Persistence/PersistencyReader.h"
#include "QzGUIFrameworks/Setup/BGTasks.h"
#include "QzGUIFrameworks/Setup/FilterBlocks.h"
#include "QzGUIFrameworks/Setup/MeasurementSetup.h"
#include "QzGUIFrameworks/Setup/ProgrammedNode.h"
#include "QzGUIFrameworks/Setup/ReplayBlock.h"
#include "QzGUIFrameworks/Setup/SetupQueries.h"

namespace
{
// The newest version whose channels and filters are still converted; 3.2.8 is already left alone.
constexpr TFileVersion kOld = CreateVersion(3, 2, 7);
constexpr VBusType kOtherBus = 1;

using TBus = TChannelFilterData::TBus;
// The number of channels, followed by one entry per channel, where 0 marks a channel that the
// filter selects. {0, 1} therefore stands for the first channel only, and {0, 0} for both.
const TBus kFirstOfTwo{2, {0, 1}}, kSecondOfTwo{2, {1, 0}}, kBothOfTwo{2, {0, 0}};

class ConversionTest : public ConfigEventTest
{
protected:
    // The conversion takes no version argument. The reader sets it for as long as it lives, so it
    // needs a name and must stay in scope during the call.
    static bool Convert(TFileVersion version)
    {
        const VPersistencyReader reader("", version);
        return VConvertFlexRayCFG::ConvertOldFlexRayCFG();
    }

    static uint16_t Channels() { return VMBBusSystemMgr::Instance().GetConfiguredChannels(kFlexRayBusType); }

    static std::unique_ptr<VConfigurationRoot> ChannelFilter(const TBus& flexRay, const TBus& other = {},
                                                             TChannelFilterData::Mode mode = TChannelFilterData::kStop)
    {
        return std::make_unique<VChannelFilterConfiguration>(
            TChannelFilterData{mode, {{kFlexRayBusType, flexRay}, {kOtherBus, other}}});
    }

    // The refinement is added between setting and releasing the local info. Moving the pointer
    // into the box list does not move the box, so the returned reference stays valid.
    static VDORefinement& AddBranch()
    {
        auto box = std::make_unique<VGBAnlyzBox>();
        box->SetLocalInfoStruct();
        VDORefinement& branch = box->GetRamification()->mRefinements.emplace_back();
        box->ReleaseLocalInfoStruct();
        gBoxManager.GetBoxArrayId(1000).push_back(std::move(box));
        return branch;
    }

    // Returns the hot spot behind the new block, so feeding each result into the next call builds
    // the blocks in order.
    static VDAOGBHSStd& Insert(VDAOGBHSStd& hotSpot, std::unique_ptr<VConfigurationRoot> root)
    {
        return hotSpot.InsertFunctionBlock(std::make_unique<VDAOGBFunctionBlock>(std::move(root)));
    }

    static std::string Describe(const VSSChainItem* item)
    {
        const auto* filter = dynamic_cast<const VMessageFilterConfiguration*>(item);
        if (!filter)
            return "old";
        const VConfigEvent& event = *filter->GetEvents().at(0);
        EXPECT_EQ(event.GetOwner(), filter);
        std::string text = filter->IsPassMode() ? "pass " : "stop ";
        // A side counts only if the event selects both extremes, slot 1 in cycle 0 and slot 2047
        // in cycle 63 with other frame flags. A filter that covers just part of the traffic gets
        // no letter.
        for (const uint8_t side : {1, 2})
        {
            if (Selects(event, TFrameFields{1, 0, side, 1, 0}) &&
                Selects(event, TFrameFields{2047, 63, side, 1, kFrNullFrame | kFrSync}))
                text += side == 1 ? "A" : "B";
        }
        return text;
    }

    static Texts Blocks(VDORefinement& branch)
    {
        Texts blocks;
        // Hot spots and other objects lie between the function blocks and are passed over.
        for (VDisplayableObject* object = &branch.GetFirstObject(); object; object = object->GetSuccessor())
        {
            if (auto* block = dynamic_cast<VDAOGBFunctionBlock*>(object))
                blocks.push_back(Describe(block->GetConfigurationRoot()));
        }
        return blocks;
    }

    static Texts Blocks(const TSSChain& chain)
    {
        Texts blocks;
        for (const auto& item : chain)
            blocks.push_back(Describe(item.get()));
        return blocks;
    }
};

TEST_F(ConversionTest, TwoOldChannelsBecomeOneClusterWithAReport)
{
    // Drops output left from the setup, so that the report can be counted line by line.
    TakeOutput();
    EXPECT_FALSE(Convert(CreateVersion(3, 2, 8)));
    EXPECT_EQ(Channels(), 2);
    EXPECT_EQ(TakeOutputTexts(), Texts{});

    EXPECT_TRUE(Convert(kOld));
    EXPECT_EQ(Channels(), 1);
    const Texts report = TakeOutputTexts();
    ASSERT_EQ(report.size(), 10u);
    EXPECT_EQ(report[0], std::string(208, '#'));
    EXPECT_EQ(report[1], "### Attention: Conversion of the Current Configuration");
    EXPECT_EQ(report[6], "### - The second FlexRay channel (of the old ones) has been removed.");
    EXPECT_EQ(report[9], report[0]);

    // With one channel left, a second run must change nothing and print nothing.
    EXPECT_FALSE(Convert(kOld)) << "nothing left to convert";
    EXPECT_EQ(TakeOutputTexts(), Texts{});
}

TEST_F(ConversionTest, OneSidedFiltersOfTheMeasurementSetupAreReplacedOrExtended)
{
    // With a single channel there is nothing to merge, so the true result below comes from the
    // filters alone.
    App().SetChannelCount(1);
    // A box of another kind ahead of the real one; the search must get past it.
    gBoxManager.GetBoxArrayId(1000).push_back(std::make_unique<VGBBox>());
    VDORefinement& branch = AddBranch();
    VDAOGBHSStd* end = &Insert(branch.GetFirstObject(), ChannelFilter(kFirstOfTwo));
    end = &Insert(*end, ChannelFilter(kSecondOfTwo, {}, TChannelFilterData::kPass));
    end = &Insert(*end, ChannelFilter(kBothOfTwo));
    // This filter also selects a channel of the other bus, so it cannot be replaced. It stays, and
    // a message filter for side A is put behind it, which makes eight blocks out of seven.
    end = &Insert(*end, ChannelFilter(kFirstOfTwo, kSecondOfTwo));
    // Entries beyond the channel count, and channels beyond the entries, do not count.
    end = &Insert(*end, ChannelFilter({1, {0, 0}}, {1, {1, 0}}));
    // The second channel has no entry, and the first is not selected, so this filter stays as it
    // is.
    end = &Insert(*end, ChannelFilter({2, {1}}));
    // No hot spot follows this one.
    end->InsertBehind(std::make_unique<VDAOGBFunctionBlock>(ChannelFilter(kFirstOfTwo)));

    EXPECT_TRUE(Convert(kOld));
    EXPECT_EQ(Blocks(branch), (Texts{"stop A", "pass B", "old", "old", "stop A", "stop A", "old", "old"}));
}

TEST_F(ConversionTest, TheHostCanConvertASingleBranchOfAnOldFile)
{
    const auto convert = [](VDORefinement* branch, TFileVersion version)
    {
        const VPersistencyReader reader("", version);
        return QzModules::GetFlexRayCallbacks()->ConvertRefinementFlexRayChannelFilters(branch);
    };
    VDORefinement branch;
    Insert(branch.GetFirstObject(), ChannelFilter(kSecondOfTwo));

    // A null branch is refused without harm, and version 3.2.8 leaves the filter in place for the
    // call that follows.
    EXPECT_FALSE(convert(nullptr, kOld));
    EXPECT_FALSE(convert(&branch, CreateVersion(3, 2, 8)));
    EXPECT_TRUE(convert(&branch, kOld));
    EXPECT_EQ(Blocks(branch), Texts{"stop B"});
    // The old filter is gone, so there is nothing left to convert.
    EXPECT_FALSE(convert(&branch, kOld));
}

TEST_F(ConversionTest, TheSecondBusHandsItsNodesReplayBlocksAndDatabasesToTheFirst)
{
    TNetworkDescription chassis = Chassis();
    chassis.mChannels = {2};
    Load(chassis);
    ISSConfiguration& setup = SSGetConfiguration();
    ISSBus& other = setup.AddBus("Other", {1, kOtherBus});
    ISSBus& first = setup.AddBus("A", {1});
    ISSBus& second = setup.AddBus("B", {2});
    // The same database hangs on two of the buses that go away but may reach the first bus only
    // once. "Unknown" is not carried over.
    second.AttachDatabase({"Chassis"});
    setup.AddBus("C", {3}).AttachDatabase({"Chassis"});
    second.AttachDatabase({"Unknown"});
    VProgrammedNode& gateway = SSAddSimulatedNode(first, "Gateway");
    // The gateway sits on both buses and must not be listed twice on the first one after the
    // merge.
    gateway.Attach(&second);
    ISSBusItem& replay = setup.AddItem(std::make_unique<VReplayConfigurationRT>());
    replay.Attach(&second);
    VProgrammedNode& esp = SSAddSimulatedNode(second, "Esp");
    esp.GetInputChain().push_back(ChannelFilter(kFirstOfTwo));
    esp.GetInputChain().push_back(ChannelFilter(kBothOfTwo));
    esp.GetInputChain().push_back(ChannelFilter(kSecondOfTwo, {}, TChannelFilterData::kPass));
    esp.GetOutputChain().push_back(ChannelFilter(kFirstOfTwo, kFirstOfTwo));
    esp.GetOutputChain().push_back(ChannelFilter(kSecondOfTwo));

    EXPECT_TRUE(Convert(kOld));
    // Buses B and C both disappear, while the bus of the other type keeps its place.
    EXPECT_EQ(SSGetBuses(), (std::vector{&other, &first}));
    EXPECT_EQ(first.GetItems(), (std::vector<ISSBusItem*>{&gateway, &esp, &replay}));
    ASSERT_EQ(first.GetDatabases().size(), 1u);
    EXPECT_EQ(first.GetDatabases()[0].mName, "Chassis");
    // The database was loaded for channel 2 and has to follow its bus to channel 1.
    EXPECT_EQ(gDBLibManager.GetAppChannelMapping("Chassis").GetAppChannel(), (VAppChannel{1, kFlexRayBusType}));
    // In a node's chain, replaced filters are removed and their successors added at the end. The
    // filter that selects both channels stood second and therefore now comes first.
    EXPECT_EQ(Blocks(esp.GetInputChain()), (Texts{"old", "stop A", "pass B"}));
    // The filter that also selects a channel of the other bus stays, and unlike in the measurement
    // setup no message filter is added for it.
    EXPECT_EQ(Blocks(esp.GetOutputChain()), (Texts{"old", "stop B"}));
    EXPECT_TRUE(BGTasks::MayRun());
    EXPECT_TRUE(VDatabaseBusMessageId::sCheckErrors);
}

TEST_F(ConversionTest, AFilterStaysWhenTheHostGivesNoBlockToReplaceIt)
{
    // Installs itself as the host's callbacks on construction and takes itself out again on
    // destruction, so later tests do not see it.
    struct VNoBlocks final : QzModules::VBlocksCallbacks
    {
        VNoBlocks() { Replace(this); }
        ~VNoBlocks() override { Replace(nullptr); }
        std::unique_ptr<VMessageFilterConfiguration> CreateMessageFilter() const override { return nullptr; }
    } noBlocks;
    App().SetChannelCount(1);
    VDORefinement& branch = AddBranch();
    Insert(branch.GetFirstObject(), ChannelFilter(kFirstOfTwo));
    TSSChain& chain = SSAddSimulatedNode(SSGetConfiguration().AddBus("A", {1}), "Esp").GetInputChain();
    chain.push_back(ChannelFilter(kFirstOfTwo));

    // Without a replacement the old filter must not be removed, since its effect would be lost;
    // the conversion then reports no change.
    EXPECT_FALSE(Convert(kOld));
    EXPECT_EQ(Blocks(branch), Texts{"old"});
    EXPECT_EQ(Blocks(chain), Texts{"old"});
}

TEST_F(ConversionTest, ASetupThatCannotBeListedIsConvertedOnlyAsFarAsItAnswers)
{
    App().SetChannelCount(1);
    TSSChain& chain = SSAddSimulatedNode(SSGetConfiguration().AddBus("A", {1}), "Esp").GetInputChain();
    chain.push_back(ChannelFilter(kFirstOfTwo));
    SSGetConfiguration().AddBus("B", {2});

    // The setup itself, its buses and the kept bus's nodes are refused in turn.
    for (const auto& [answers, merged] : {std::pair{0, false}, {1, false}, {2, true}})
    {
        SSRefuseQueriesAfter(answers);
        EXPECT_EQ(Convert(kOld), merged);
        EXPECT_EQ(SSGetBuses().size(), merged ? 1u : 2u);
        EXPECT_EQ(Blocks(chain), Texts{"old"});
    }
}

TEST_F(ConversionTest, EveryChannelWithAnOldLayoutGetsItsManualValuesWhateverTheFileVersion)
{
    VFlexRayChipCfg& config = *App().GetChipConfigs().GetChipConfig(2);
    config.SetPersitenceVersionRead(49);
    config.SetValue(kDatabaseSet, ParamId::gListenNoise, 7);
    // Makes the manual value absent while the database value is 7, which the conversion has to
    // copy over.
    config.Parameter(ParamId::gListenNoise).Status(kManualSet) = 0;

    // The result is false although the manual value is filled in: this step is not reported as a
    // change.
    EXPECT_FALSE(Convert(kCurrentFileVersion));
    EXPECT_EQ(config.Get<ParamId::gListenNoise>(kManualSet), 7);
}

TEST_F(ConversionTest, BackgroundTasksRestWhileTheDatabasesChangeAndResumeAfterAnError)
{
    struct VFailingSink final : VLorvoChangedEvent
    {
        // Called while the databases change. Throwing here shows that background tasks are
        // released again when the conversion is left by an exception.
        void OnLorvoClosing() override
        {
            EXPECT_FALSE(BGTasks::MayRun());
            throw std::runtime_error("unreadable");
        }
    } sink;
    const VLorvoRegistratorHelper registration(&sink, 0);
    // Two FlexRay buses are needed, so that there is a merge that touches the databases.
    SSGetConfiguration().AddBus("A", {1});
    SSGetConfiguration().AddBus("B", {2});

    EXPECT_THROW(Convert(kOld), std::runtime_error);
    EXPECT_TRUE(BGTasks::MayRun());
}

TEST_F(ConversionTest, TheMiddleVersionsGetTheirKeySlotsFromTheColdstartSetup)
{
    using namespace VNsFlexRay;
    // kUntouched uses numbers that no expected result contains, so a key slot that was not written
    // is recognisable.
    constexpr VIFlexRayKeySlotConfig kUntouched{9, 9, 9, 9, 9}, kOff{2, 0, 1, 0, 1};
    // The conversion applies from 3.2.30 to 4.1.23, and the cases stand on both sides of each
    // limit. The 7 or 8 of the coldstart setup arrives as the third number of the second key slot.
    // Operation mode 2, or a coldstart setup that is off, gives kOff. With hardware type 3 the
    // result is still true, although these key slots stay untouched.
    const struct
    {
        TFileVersion mVersion;
        int32_t mHwType, mOpMode;
        VIFlexRayColdstartSetup mColdstart;
        bool mbChanged;
        VIFlexRayKeySlotConfig mSecond;
    } cases[] = {
        {CreateVersion(3, 2, 29), 5, 0, {true}, false, kUntouched},
        {CreateVersion(3, 2, 30), 5, 0, {true, {7, 0, 1, 3}, 0, 0}, true, {1, 0, 7, 2, 1}},
        {CreateVersion(4, 1, 23), 5, 1, {true, {8, 0, 1, 1}, 0, 4}, true, {1, 0, 8, 0, 0}},
        {CreateVersion(4, 1, 24), 5, 0, {true}, false, kUntouched},
        {CreateVersion(4, 0), 5, 2, {true}, true, kOff},
        {CreateVersion(4, 0), 5, 0, {false}, true, kOff},
        {CreateVersion(4, 0), 3, 0, {true}, true, kUntouched},
    };
    VFlexRayChipCfg& config = *App().GetChipConfigs().GetChipConfig(2);
    for (const auto& test : cases)
    {
        // Names the index of the failing case.
        SCOPED_TRACE(&test - cases);
        config.VFlexRayDriverConfig::SetHwType(VFrHwType{test.mHwType});
        config.SetOpMode(kFlexRay_HW_Qv, test.mOpMode);
        config.SetColdstartSetup(kFlexRay_HW_Qv, test.mColdstart);
        // Put back in every round, since the configuration is shared and would otherwise keep the
        // result of the case before.
        config.SetKeySlotConfig(kFlexRay_HW_Qv, 0, kUntouched);
        config.SetKeySlotConfig(kFlexRay_HW_Qv, 1, kUntouched);

        EXPECT_EQ(Convert(test.mVersion), test.mbChanged);
        VIFlexRayKeySlotConfig first, second;
        config.GetKeySlotConfig(kFlexRay_HW_Qv, 0, first);
        config.GetKeySlotConfig(kFlexRay_HW_Qv, 1, second);
        // Whenever the second key slot is written, the first one gets the same fixed setting,
        // whatever the coldstart setup says.
        EXPECT_EQ(first, test.mSecond == kUntouched ? kUntouched : (VIFlexRayKeySlotConfig{0, 0, 1, 0, 1}));
        EXPECT_EQ(second, test.mSecond);
    }
}

TEST(AppChannelMappingTest, AddingChannels)
{
    AppChannelMapping mapping;
    // Adding 0 does not count as a channel, and adding 3 twice still leaves a single one. With 64
    // there are two channels, so no single number can be given and 65535 is returned.
    for (const auto& [channel, single] : {std::pair{0, 0}, {3, 3}, {3, 3}, {64, 65535}})
    {
        mapping.AddChannel(channel);
        EXPECT_EQ(mapping.GetAppChannel().mChannel, single);
    }
    // 64 is the highest channel accepted. The number that stands for "no single channel" is
    // refused with an error of its own.
    EXPECT_THROW(mapping.AddChannel(65), std::out_of_range);
    EXPECT_THROW(mapping.AddChannel(65535), std::invalid_argument);
}
} // namespace
