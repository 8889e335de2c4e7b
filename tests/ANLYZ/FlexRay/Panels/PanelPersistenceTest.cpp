/*
 * Stores frame and PDU panel blocks as text in several file versions, reads them back and compares
 * the results. Save builds one fixed block and returns its stored text, Restore turns text into a
 * new block and notes the reader's failures in mFailures, and ExpectRoundTrip chains the two. The
 * other tests alter the saved text or the version given to Restore, then look at the block, the
 * failures and the recorded component. Restore empties the component record before it reads, so
 * what is found there afterwards stems from loading.
 */
#include "PanelTest.h"
#include "QzFrameworks/Persistence/PersistencyReader.h"
#include "QzFrameworks/Persistence/PersistencyWriter.h"

namespace
{
constexpr TFileVersion kVersion71 = CreateVersion(7, 1);

std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    // Only the first match is changed. The text must contain it, because find would otherwise
    // return npos and replace would throw out_of_range.
    return text.replace(text.find(from), from.size(), to);
}

struct PanelPersistenceTest : PanelTest
{
    /// A large, deactivated block "Mine" on both buses, with its window open.
    template <class Block>
    std::string Save(TFileVersion version)
    {
        Block panel;
        panel.SetGrmn(kGrmnSet);
        panel.SetName("Mine");
        panel.Attach(mBus);
        panel.Attach(mOtherBus);
        // Inactive on the second bus only, which is why ExpectRoundTrip finds an inactive title
        // and yet an active block on mBus.
        panel.SetActive(mOtherBus, false);
        panel.Write("view");
        panel.mComments["Simulation"] = "two\nlines";
        panel.Configure();

        // Write() takes no writer and reaches this one through shared state, so the writer must
        // exist before the call.
        VPersistencyWriter writer(version);
        EXPECT_TRUE(panel.Write());
        return writer.GetText();
    }

    template <class Block>
    std::unique_ptr<Block> Restore(const std::string& text, TFileVersion version = kCurrentFileVersion)
    {
        mComponents.Take();
        VPersistencyReader reader(text, version);
        TPersistentPtr object = reader.ReadInitializedObject();
        EXPECT_TRUE(reader.AtEnd());
        mFailures.clear();
        for (const TPersistencyFailure& failure : reader.GetFailures())
            mFailures.push_back(failure.mWhat);
        return TakeAs<Block>(object);
    }

    template <class Block>
    void ExpectRoundTrip(TFileVersion version)
    {
        SCOPED_TRACE(version);
        const std::string text = Save<Block>(version);
        const auto panel = Restore<Block>(text, version);
        ASSERT_TRUE(panel);
        EXPECT_EQ(mFailures, Texts{});
        EXPECT_EQ(Title(), "Mine --- inactive");
        EXPECT_TRUE(mComponents.Last()->IsStarted());
        EXPECT_TRUE(mComponents.Last()->IsWindowOpen());
        EXPECT_EQ(Block::GetCollection().size(), 1u);
        EXPECT_TRUE(panel->IsActiveOn(mBus));
        EXPECT_EQ(panel->GetRuntimeMode(), 0u);

        // Header, version and footer are the host's lines; the block must notice each of the others being refused.
        const auto lines = static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) - 3;
        // Each round lets one more line through. With 20 counted lines, rounds 0 to 19 must report
        // failure and round 20 success.
        for (size_t taken = 0; taken <= lines; ++taken)
        {
            VPersistencyWriter writer(version);
            writer.RefuseAfter(taken);
            EXPECT_EQ(version == kCurrentFileVersion ? panel->WriteObject() : panel->WriteObject71(), taken == lines);
        }
        // After all the refused attempts the block must still store exactly the text it was loaded
        // from.
        VPersistencyWriter writer(version);
        panel->Write();
        EXPECT_EQ(writer.GetText(), text);
    }

    Texts mFailures;
};

TEST_F(PanelPersistenceTest, BlocksComeBackFromEveryFileVersionThatHoldsThem)
{
    for (const TFileVersion version :
         {kCurrentFileVersion, kVersion71, CreateVersion(7, 0), CreateVersion(6, 1), CreateVersion(6, 0)})
        ExpectRoundTrip<VFlexRayIGConfig>(version);
    for (const TFileVersion version : {kCurrentFileVersion, kVersion71})
        ExpectRoundTrip<VFlexRayPduPanelConfig>(version);
    // Too old for the block: Write still succeeds, as Save checks, but leaves no text.
    EXPECT_EQ(Save<VFlexRayIGConfig>(CreateVersion(5, 2)), "");
    EXPECT_EQ(Save<VFlexRayPduPanelConfig>(CreateVersion(7, 0)), "");
}

TEST_F(PanelPersistenceTest, TheStoredFormsKeepTheirOrder)
{
    EXPECT_TRUE(Save<VFlexRayIGConfig>(kCurrentFileVersion)
                    .starts_with("VFlexRayIGConfig Begin_Of_Object\n2\n"
                                 "VMigratedGenericConfiguration<VFlexRayIGData> Begin_Of_Object\n1\n"
                                 "VFlexRayIGData Begin_Of_Object\n1\n1\nEnd_Of_Object VFlexRayIGData\n"
                                 "End_Of_Object VMigratedGenericConfiguration<VFlexRayIGData>\n"
                                 "4\nMine\nBOF_MBSSDATA\n"));
    EXPECT_TRUE(Save<VFlexRayPduPanelConfig>(kVersion71)
                    .starts_with("VFlexRayPduPanelConfig Begin_Of_Object\n1\n"
                                 "VFlexRayPduPanelData V1 1 \nEnd_Of_VFlexRayPduPanelData \n"
                                 "End_Of_Interface_Section\n4\nMine\n"));
}

TEST_F(PanelPersistenceTest, ALoadedFramePanelHearsOfChanges)
{
    const auto panel = Restore<VFlexRayIGConfig>(Save<VFlexRayIGConfig>(kCurrentFileVersion));
    App().GetChipConfigs().NotifyChange();
    // The first three entries come from loading, the last three from the notification.
    EXPECT_EQ(mComponents.Take(), (Texts{"Qv 1", "FCC2 0", "frame 0", "Qv 1", "FCC2 0", "chip"}));
}

TEST_F(PanelPersistenceTest, TheOldestFilesGiveAFreshComponent)
{
    const auto keepsComponent = [&]<class Block>(TFileVersion version)
    {
        // The text is in the 7.1 form throughout, and only the version claimed to the reader
        // varies. Save left the window open, so a closed one reveals a fresh component.
        const auto panel = Restore<Block>(Save<Block>(kVersion71), version);
        return mComponents.Last()->IsWindowOpen();
    };
    EXPECT_FALSE(keepsComponent.operator()<VFlexRayIGConfig>(CreateVersion(3, 2, 20)));
    EXPECT_TRUE(keepsComponent.operator()<VFlexRayIGConfig>(CreateVersion(3, 2, 21)));
    EXPECT_FALSE(keepsComponent.operator()<VFlexRayPduPanelConfig>(CreateVersion(4, 1, 2)));
    EXPECT_TRUE(keepsComponent.operator()<VFlexRayPduPanelConfig>(CreateVersion(4, 1, 3)));
}

TEST_F(PanelPersistenceTest, OddOldTextIsReportedAndReadingGoesOn)
{
    const std::string text = Save<VFlexRayIGConfig>(kVersion71);
    const std::string endAssertion = "endID == gFlexRayIGDataEndIdentifier";
    // The third column holds the Grmn value, node mode and name. In the first case 3abc is read as
    // 3 and the empty line after it as no name, which gives the default name; abc in the second
    // reads as 0. The last column lists the assertions.
    const std::tuple<std::string, std::string, std::string, Texts> cases[] = {
        {"\n4\nMine", "\n3abc\n", "1 3 Frame Panel", {}},
        {"\n4\nMine", "\nabc\nMine", "1 0 Mine", {}},
        {"V1", "V2", "0 4 Mine", {"false"}},
        {"VFlexRayIGData V1", "Other V1", "1 4 Mine", {"identifier == gFlexRayIGDataIdentifier"}},
        {"End_Of_VFlexRayIGData", "Other", "1 4 Mine", {endAssertion}},
        {"V1 1", "V1 x", "0 4 Mine", {endAssertion}},
    };
    VScriptedUser user;
    for (const auto& [from, to, expected, assertions] : cases)
    {
        const auto panel = Restore<VFlexRayIGConfig>(Replace(text, from, to), kVersion71);
        EXPECT_EQ(Sprintf("%d %d %s", int(panel->GetGrmn()), int(panel->GetNodeMode()), NameOf(*panel)), expected);
        EXPECT_EQ(TakeAssertions(), assertions);
        EXPECT_EQ(mFailures, Texts{});
    }
    // The six cases together may raise only one box.
    ASSERT_EQ(user.mBoxes.size(), 1u);
    EXPECT_TRUE(user.mBoxes[0].mText.ends_with("\n\nCause: VFlexRayIGData"));
}

TEST_F(PanelPersistenceTest, WithoutItsBusDataABlockGetsAFreshComponent)
{
    const std::string text = Save<VFlexRayPduPanelConfig>(kCurrentFileVersion);
    // The name line becomes empty and the marker ahead of the bus data is gone.
    const auto panel = Restore<VFlexRayPduPanelConfig>(Replace(text, "Mine\nBOF_MBSSDATA\n", "\n"));
    EXPECT_EQ(mFailures, Texts{"ret"});
    EXPECT_EQ(Title(), " --- inactive");
    EXPECT_FALSE(mComponents.Last()->IsWindowOpen());
    EXPECT_TRUE(panel->GetAttachments().empty());
}

TEST_F(PanelPersistenceTest, ABlockWithoutComponentIsUsableAndIsStoredSo)
{
    // Must come before Save, so that the block has no component and Null_Object is stored in its
    // place.
    GetInstalledComponents().clear();
    const std::string text = Save<VFlexRayIGConfig>(kCurrentFileVersion);
    EXPECT_EQ(mComponents.Take(), Texts{});

    // The placeholder is kept, then dropped, then replaced by an object of the wrong type; the
    // block has to keep its name each time.
    const std::pair<std::string, Texts> cases[] = {
        {"Null_Object\n", {}},
        {"", {"ret"}},
        {Save<VFlexRayPduPanelConfig>(kCurrentFileVersion), {"(genericObject == NULL) || (arg!=NULL)"}},
    };
    for (const auto& [component, failures] : cases)
    {
        const auto panel = Restore<VFlexRayIGConfig>(Replace(text, "Null_Object\n", component));
        EXPECT_EQ(mFailures, failures);
        EXPECT_EQ(NameOf(*panel), "Mine");
        // With no component to pass it on to, a channel change must go by without effect.
        App().SetChannelCount(2);
        panel->RegisterRT(false);
        EXPECT_EQ(mComponents.Take(), Texts{});
    }
}
} // namespace
