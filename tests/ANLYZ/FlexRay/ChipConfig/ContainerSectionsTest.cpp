/*
 * Saves two FlexRay channels in each listed file version, loads them again through the container,
 * and checks that damaged text is refused as a whole. Save() drops back to one channel after
 * writing, so a second channel seen later can only come from the text that was read.
 */
#include "QzFrameworks/Modules/MainCallbacks.h"
#include "SectionTest.h"

namespace
{
class ContainerSectionsTest : public SectionTest
{
protected:
    VChipConfigContainer& Configs() { return App().GetChipConfigs(); }

    std::string Save(TFileVersion version)
    {
        GetGlobalParametersData().mConfigurationFile = VBasedFileName(TempFile("Bench.cfg"));
        App().SetChannelCount(2);
        *Configs().GetChipConfig(2) = Edited();
        // The writer is not passed on: it has to exist while WriteSections() runs, and collects
        // its text.
        VPersistencyWriter writer(version);
        EXPECT_TRUE(Configs().WriteSections());
        App().SetChannelCount(1);
        return writer.GetText();
    }
};

TEST_F(ContainerSectionsTest, EveryFileVersionLoadsAgainInChannelOrder)
{
    // The second number is the layout that the channel section carries in that file version.
    const std::pair<TFileVersion, int> layouts[] = {
        {CreateVersion(5, 0), 2},  {CreateVersion(5, 1), 3},  {CreateVersion(5, 2), 7},
        {CreateVersion(6, 0), 16}, {CreateVersion(6, 1), 33}, {CreateVersion(7, 0), 34},
        {CreateVersion(7, 1), 37}, {CreateVersion(7, 2), 51}, {kCurrentFileVersion, 55},
    };
    for (const auto& [version, layout] : layouts)
    {
        SCOPED_TRACE(layout);
        VPersistencyReader reader(Save(version), version);
        ASSERT_TRUE(Configs().ReadSections());
        EXPECT_TRUE(reader.AtEnd());
        EXPECT_TRUE(reader.GetFailures().empty());

        ASSERT_EQ(Configs().GetChipConfigCount(), 2);
        EXPECT_TRUE(Configs().UseDbSettings(1));
        EXPECT_EQ(Configs().GetStaticSlotCount(2), 60);
        EXPECT_EQ(Configs().GetChipConfig(2)->GetChannel(), 2);
        EXPECT_EQ(Configs().GetChipConfig(2)->GetPersitenceVersionRead(), layout);
    }
}

TEST_F(ContainerSectionsTest, ADamagedTextIsReportedAndReplacesNothing)
{
    const std::string sound = Save(kCurrentFileVersion);
    // Cuts out the last occurrence, so the damage comes late in the text. A piece that does not
    // occur makes erase() throw.
    const auto without = [&](const std::string& piece)
    { return std::string(sound).erase(sound.rfind(piece), piece.size()); };

    for (const std::string& text : {std::string(), sound.substr(0, sound.size() * 3 / 4), without("End_Of_Cluster"),
                                    without("VFlexRayChipConfig Begin_Of_Object"), without("VChipMultibusConfig\n")})
    {
        VPersistencyReader reader(text);
        EXPECT_FALSE(Configs().ReadSections());
        EXPECT_FALSE(reader.GetFailures().empty());
        // Even channels read before the damage are not taken over.
        EXPECT_EQ(Configs().GetChipConfigCount(), 1);
    }
}

} // namespace
