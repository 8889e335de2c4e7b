/*
 * Loads small network descriptions into the global gDBLibManager and checks what the lookups,
 * sinks and channel helpers then report. Every test begins with its own Load, which replaces the
 * networks of the test before, so the tests share the manager but not its contents. NamesOf turns
 * collections of objects into name lists that can be compared, and TSink writes notifications to a
 * shared log in which their order can be read.
 */
#include "QzFrameworks/Database/DBLibManager.h"
#include "QzFrameworks/Database/DbLibHelper.h"
#include "QzFrameworks/Database/LorvoEvents.h"
#include "QzFrameworks/Database/NetworkDescription.h"
#include "QzFrameworks/Database/NetworkNames.h"
#include "QzFrameworks/Database/QualifiedName.h"
#include "support/HostTest.h"

#include <functional>

using namespace VERudIva;

namespace
{

template <class T>
Texts NamesOf(TCollection<T> objects)
{
    Texts names;
    for (const T* object : objects)
        names.push_back(object->GetName());
    return names;
}

/// Notes each notification with the name of the first network that is loaded at that moment.
struct TSink final : VLorvoChangedEvent
{
    TSink(Texts& log, std::string name, uint32_t changeId) : mLog(log), mName(name), mRegistration(this, changeId) {}

    void OnLorvoClosing() override { Note("closing"); }
    void OnLorvoChanged() override { Note("changed"); }
    void Note(const std::string& what)
    {
        // At least one network must be loaded here, because front() of an empty collection is
        // undefined. The name shows which description is in force: the old one while closing, the
        // new one after the change.
        mLog.push_back(mName + ' ' + what + ' ' + gDBLibManager.GetNetworks().front()->GetName());
        // The action runs inside the notification, which lets a test destroy another sink while
        // the manager is still going through them.
        if (mAction)
            mAction();
    }

    Texts& mLog;
    std::string mName;
    // The sink is notified as long as this member lives, and changeId decides its place in the
    // order.
    VLorvoRegistratorHelper mRegistration;
    std::function<void()> mAction;
};

} // namespace

TEST(Database, LinksPdusToTheirFramesAndNodes)
{
    // P lies in both frames and names no sender of its own, while Q lies in A alone and names N3.
    // The expectations below depend on this difference.
    gDBLibManager.Load(
        {{.mName = "Net",
          .mFrames =
              {{.mName = "A", .mSlots = {{1}}, .mSenders = {"N1"}, .mReceivers = {"N3"}, .mPdus = {{"P"}, {"Q"}}},
               {.mName = "B", .mSlots = {{2}}, .mChannelMask = 2, .mSenders = {"N2", "N1"}, .mPdus = {{"P", 16, 7}}}},
          .mPdus = {{.mName = "P", .mId = 2048}, {.mName = "Q", .mId = 2049, .mSenders = {"N3"}}}}});
    const IDBNetwork& network = *gDBLibManager.GetDBNetwork("Net");

    const IFlexRayPDU& pdu = *network.FindPdu(2048);
    // B contributes mask 2, so bit 0 of the union 3 comes from A, which leaves its mask at the
    // default.
    EXPECT_EQ(pdu.GetChannelMask(), 3U);
    // P takes its senders from its frames. N1 sends both A and B but is listed once.
    EXPECT_EQ(NamesOf(pdu.GetSenders()), (Texts{"N1", "N2"}));
    ASSERT_EQ(pdu.GetPlacements().size(), 2U);
    EXPECT_EQ(pdu.GetPlacements()[1].mFrame, network.FindFrame("B"));
    EXPECT_EQ(pdu.GetPlacements()[1].mUpdateBit, 7);
    // N1 sends frame A, yet Q is missing here because its own sender N3 takes precedence over the
    // senders of the frame.
    EXPECT_EQ(NamesOf(network.FindNode("N1")->GetSentPdus()), Texts{"P"});
    EXPECT_EQ(NamesOf(network.FindNode("N1")->GetSentFrames()), (Texts{"A", "B"}));
    EXPECT_EQ(NamesOf(network.FindNode("N3")->GetSentPdus()), Texts{"Q"});
    EXPECT_EQ(NamesOf(network.FindNode("N3")->GetReceivedPdus()), (Texts{"P", "Q"}));
    EXPECT_EQ(NamesOf(network.GetFramesAndPdus()), (Texts{"A", "B", "P", "Q"}));
}

TEST(Database, FindsAFrameByAnyOfItsSlotsAndPrefersTheExactSides)
{
    gDBLibManager.Load({{.mName = "Net",
                         .mFrames = {{.mName = "Both", .mSlots = {{5, 1, 2}, {9, 1, 2}}, .mChannelMask = 3},
                                     {.mName = "OnlyB", .mSlots = {{5, 1, 2}, {7, 0, 1}}, .mChannelMask = 2}}}});
    const IDBNetwork& network = *gDBLibManager.GetDBNetwork("Net");

    // The first three arguments have the order of an mSlots entry and the last is a channel mask.
    // Slot 9 is the second entry of Both, and mask 1 is contained in its mask 3.
    EXPECT_EQ(network.FindFrame(9, 1, 2, 1), network.FindFrame("Both"));
    // Both frames have the entry 5, 1, 2 and both cover mask 2. OnlyB wins because its mask is
    // equal, although Both comes first in the description.
    EXPECT_EQ(network.FindFrame(5, 1, 2, 2), network.FindFrame("OnlyB"));
    // OnlyB has this slot, but its mask 2 shares no bit with 1.
    EXPECT_EQ(network.FindFrame(7, 0, 1, 1), nullptr);
    // The mask fits Both exactly, but the third value is 4 instead of 2, so the entry does not
    // match.
    EXPECT_EQ(network.FindFrame(5, 1, 4, 3), nullptr);
}

TEST(Database, AReloadClosesAllSinksBeforeItRebuildsThemInTheOrderOfTheirIds)
{
    gDBLibManager.Load({{.mName = "Old"}});
    Texts log;
    // Created before early but with the higher id, so the log tells order by id from order by
    // creation.
    TSink late(log, "late", 36);
    TSink early(log, "early", 15);
    auto leaving = std::make_unique<TSink>(log, "leaving", 15);
    // Early and leaving share id 15, and early is told first. Leaving is thus destroyed before its
    // turn and must not appear in the log. The action runs again on the change, where resetting
    // the empty pointer does nothing.
    early.mAction = [&] { leaving.reset(); };

    gDBLibManager.Load({{.mName = "New"}});

    EXPECT_EQ(log, (Texts{"early closing Old", "late closing Old", "early changed New", "late changed New"}));
}

TEST(Database, ADescriptionThatCannotBeBuiltChangesNothing)
{
    gDBLibManager.Load({{.mName = "Old"}});
    Texts log;
    TSink sink(log, "sink", 15);

    // The frame refers to a PDU that the description does not define. The exception has to come
    // before the sinks are told to close, or the log would not stay empty.
    EXPECT_THROW(gDBLibManager.Load({{.mFrames = {{.mSlots = {{1}}, .mPdus = {{"Unknown"}}}}}}), std::invalid_argument);
    EXPECT_THROW(gDBLibManager.Load({{.mChannels = {kAnyAppChannel}}}), std::invalid_argument);

    EXPECT_EQ(NamesOf(gDBLibManager.GetNetworks()), Texts{"Old"});
    EXPECT_EQ(log, Texts{});
}

TEST(Database, ANewMappingSurvivesReopeningAndMovesThePrimaryDatabase)
{
    using namespace FlexRay::DbLibHelper;
    gDBLibManager.Load({{.mName = "First"}, {.mName = "Second", .mChannels = {1, 2}}});
    EXPECT_EQ(GetPrimaryDatabeseAlias(1), "First");
    // First is not on channel 2, so it cannot become primary there and the call is refused.
    EXPECT_FALSE(SetPrimaryNetwork(2, "First"));
    EXPECT_TRUE(SetPrimaryNetwork(1, "Second"));
    EXPECT_EQ(GetPrimaryDatabeseAlias(1), "Second");
    // Second is on channels 1 and 2, so there is no single channel to return.
    EXPECT_EQ(gDBLibManager.GetAppChannelMapping("Second").GetAppChannel().mChannel, kAnyAppChannel);

    // Bit 0 of the mask stands for channel 1, so 0b100 means channel 3. After reopening, Second
    // has left channels 1 and 2: First is primary on 1 again and nothing is left on 2.
    gDBLibManager.SetAppChannelMapping(gDBLibManager.GetDBNetwork("Second"), {kFlexRayBusType, 0b100});
    gDBLibManager.ReOpenDatabases();

    EXPECT_EQ(gDBLibManager.GetAppChannelMapping("Second").GetAppChannel(), VAppChannel{3});
    EXPECT_EQ(GetPrimaryDatabeseAlias(1), "First");
    EXPECT_EQ(GetPrimaryDatabeseAlias(2), "");
}

TEST(Database, QualifiedNamesLeadToAChannel)
{
    gDBLibManager.Load({{.mName = "Db", .mChannels = {2}, .mNodes = {{"Ecu"}}}});
    NetworkNames::SetNetworkName({5}, "Bus");
    const auto channelOf = [](const char* name)
    { return VBusTypeRetriever::GetInstance().GetAppChannelFromNodeName(name).mChannel; };

    EXPECT_EQ(channelOf("Ecu"), 2);
    EXPECT_EQ(channelOf("Db::Ecu"), 2);
    // The leading network name decides: Bus is channel 5, although Db itself is on channel 2.
    EXPECT_EQ(channelOf("Bus::Db::Ecu"), 5);
    EXPECT_EQ(channelOf("FlexRay7::Db::Ecu"), 7);
    EXPECT_EQ(channelOf("Other::Ecu"), kAnyAppChannel);
}
