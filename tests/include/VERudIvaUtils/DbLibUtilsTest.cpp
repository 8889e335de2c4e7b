/*
 * These tests check the lookups and filters over the loaded databases against three small
 * networks: by channel and bus type, by name and sender, and by slot or PDU id. The fixture loads
 * the networks anew for each test, and their names, slots and channels overlap on purpose of the
 * checks, so that the load order and the filters decide the answer. Assertions raised on the way
 * are collected by the base fixture and have to be taken by the test that provokes them, or it
 * fails at its end.
 */
#include "VERudIvaUtils/DbLibUtils.h"

#include "QzFrameworks/Database/NetworkDescription.h"
#include "support/HostTest.h"

using namespace VERudIva;

namespace
{

class DbLibUtilsTest : public HostTest
{
public:
    DbLibUtilsTest()
    {
        // Slot 1 exists in all three networks, so a lookup by slot depends on the channel and on
        // the load order. "One" has two frames of the same name that differ in slot and senders,
        // and 64 is the highest channel that a mapping can hold.
        gDBLibManager.Load({
            {.mName = "Foreign", .mFrames = {{.mName = "F", .mSlots = {{1}}}}, .mbFibexPlus = true, .mbFlexRay = false},
            {.mName = "One",
             .mChannels = {1, 64},
             .mFrames = {{.mName = "F", .mSlots = {{1}}, .mSenders = {"N1"}},
                         {.mName = "F", .mSlots = {{2}}, .mSenders = {"N2", "N3"}, .mServiceType = kServiceNm}}},
            {.mName = "Two",
             .mChannels = {1, 2},
             .mFrames = {{.mName = "G", .mSlots = {{1}, {3}}}},
             .mPdus = {{.mName = "P", .mId = 2050, .mSenders = {"N1"}, .mServiceType = kServiceBap}}},
        });
    }

    // Keeps the order of the range, so the comparisons also check that networks come in load
    // order.
    static Texts NamesOf(const VDbObjectRange& range)
    {
        Texts names;
        for (const IDBNetwork* network : range)
            names.push_back(network->GetName());
        return names;
    }
};

} // namespace

TEST_F(DbLibUtilsTest, FiltersByChannelAndBusType)
{
    EXPECT_EQ(NamesOf(MakeFilteredDbObjectRange(1)), (Texts{"One", "Two"}));
    EXPECT_EQ(NamesOf(MakeFilteredDbObjectRange(2)), Texts{"Two"});
    EXPECT_EQ(NamesOf(MakeFilteredDbObjectRange(64)), Texts{"One"});
    EXPECT_EQ(NamesOf(MakeFilteredDbObjectRange(kAnyAppChannel)), (Texts{"One", "Two"}));
    EXPECT_EQ(NamesOf(MakeFilteredDbObjectRange(1, kAnyBusType)), (Texts{"Foreign", "One", "Two"}));
    // Channel 0 matches nothing, but unlike 65 it is not an error for the filter.
    EXPECT_TRUE(MakeFilteredDbObjectRange(0).empty());

    // A mapping of any bus type passes the filter, but does not make a FlexRay network of its object.
    gDBLibManager.SetAppChannelMapping(gDBLibManager.GetDBNetwork("Foreign"), {kAnyBusType, 0b10});
    // Channel n is bit n - 1 of the mapping, so 0b10 puts "Foreign" on channel 2.
    EXPECT_EQ(NamesOf(MakeFilteredDbObjectRange(2)), (Texts{"Foreign", "Two"}));
    EXPECT_EQ(NamesOf(MakeNetworkRange(2)), Texts{"Two"});
    EXPECT_EQ(NamesOf(MakeNetworkRange()), (Texts{"One", "Two"}));
}

TEST_F(DbLibUtilsTest, AChannelAbove64IsARangeErrorExceptForTheNetworkRange)
{
    // Caught by hand because the text of the exception is checked too; the failure after the call
    // covers the case that nothing is thrown.
    try
    {
        MakeFilteredDbObjectRange(65);
        ADD_FAILURE() << "nothing was thrown";
    }
    catch (const std::out_of_range& error)
    {
        EXPECT_STREQ(error.what(), "invalid bitset<N> position");
    }
    EXPECT_TRUE(MakeNetworkRange(65).empty());
}

TEST_F(DbLibUtilsTest, AFilterFallsBackOnItsSecondMapAndReportsHavingNone)
{
    const IDBNetwork* network = gDBLibManager.GetDBNetwork("One");
    const VDBLibManagerBase::TMappings none;

    // The second map is consulted when the first pointer is null. A first map that exists but is
    // empty, as in the next check, counts as an answer, and the network is rejected.
    EXPECT_TRUE(DbObjectPassesAppChannelFilter(network, {1, kFlexRayBusType, nullptr, &gDBLibManager.GetMappings()}));
    EXPECT_FALSE(DbObjectPassesAppChannelFilter(network, {1, kFlexRayBusType, &none, &gDBLibManager.GetMappings()}));
    EXPECT_FALSE(DbObjectPassesAppChannelFilter(network, {1, kFlexRayBusType, nullptr, nullptr}));
    // Comes from the call with two null maps. Taking it here also keeps the fixture from reporting
    // it as unexpected.
    EXPECT_EQ(TakeAssertions(), Texts{"0"});
}

TEST_F(DbLibUtilsTest, WalksTheMappedChannelsUpToTheLast)
{
    const AppChannelMapping& mapping = gDBLibManager.GetAppChannelMapping("One");
    std::vector<uint16_t> channels;
    for (const uint16_t channel : VMappedAppChannels(mapping))
        channels.push_back(channel);
    EXPECT_EQ(channels, (std::vector<uint16_t>{1, 64}));

    // Channels count from 1, so 0 is out of range. The fixture's handler just records the
    // assertion and returns, so the exception still follows it.
    EXPECT_THROW(NextMappedAppChannel(mapping, 0), std::out_of_range);
    EXPECT_EQ(TakeAssertions(), Texts{"nr > 0 && nr <= mMapping.mChannels.size()"});
}

TEST_F(DbLibUtilsTest, FindsObjectsByNameAndSender)
{
    const auto frames = gDBLibManager.GetDBNetwork("One")->GetFrames();
    // A null sender sets no condition, so the first of the two frames named "F" is found.
    EXPECT_EQ(FindDbFrameByName("F", nullptr, "One"), frames[0]);
    // "N3" is the second sender of the second frame: all senders count, not just the first.
    EXPECT_EQ(FindDbFrameByName("F", "N3", "One"), frames[1]);
    EXPECT_EQ(FindDbFrameByName("F", "N4", "One"), nullptr);
    // "Foreign" does have a frame "F", but it is no FlexRay network. The cast gives the list one
    // element type, which a bare nullptr would prevent.
    for (const char* database : {"Two", "Foreign", "Missing", static_cast<const char*>(nullptr)})
        EXPECT_EQ(FindDbFrameByName("F", nullptr, database), nullptr);
    // "P" exists in "Two", but as a PDU, and the frame lookup does not return it.
    EXPECT_EQ(FindDbFrameByName("P", nullptr, "Two"), nullptr);

    const IFlexRayPDU* pdu = gDBLibManager.GetDBNetwork("Two")->GetPdus()[0];
    EXPECT_EQ(FindDbPduByName("P", nullptr, "Two"), pdu);
    EXPECT_EQ(FindDbPduByName("P", "N1", "Two"), pdu);
    EXPECT_EQ(FindDbPduByName("P", "N2", "Two"), nullptr);
}

TEST_F(DbLibUtilsTest, TheFirstNetworkOfTheChannelAnswersALookupByNumbers)
{
    // Slot 1 is in both "One" and "Two". On channel 1 "One" comes first and gives "F"; on channel
    // 2 there is just "Two", which gives "G".
    EXPECT_EQ(FindFrameTriggering(1, 0, 1, 1, MakeNetworkRange(1))->GetName(), "F");
    EXPECT_EQ(FindFrameTriggering(1, 0, 1, 1, MakeNetworkRange(2))->GetName(), "G");
    // "One" has no slot 3, so the search goes on to the next network of the channel.
    EXPECT_EQ(FindFrameTriggering(3, 0, 1, 1, MakeNetworkRange(1))->GetName(), "G");
    // Slot 2 belongs to "One" alone, which is not mapped to channel 2.
    EXPECT_EQ(FindFrameTriggering(2, 0, 1, 1, MakeNetworkRange(2)), nullptr);
    EXPECT_EQ(FindPduById(2050, MakeNetworkRange(1))->GetName(), "P");
    EXPECT_EQ(FindPduById(2050, MakeNetworkRange(64)), nullptr);
}

TEST_F(DbLibUtilsTest, ObjectTestsAnswerNeutrallyForNullAndOtherKinds)
{
    const IDBNetwork* one = gDBLibManager.GetDBNetwork("One");
    const IDBNetwork* two = gDBLibManager.GetDBNetwork("Two");

    EXPECT_EQ(GetFrameOrPduServiceType(one->GetFrames()[1]), 1);
    EXPECT_EQ(GetFrameOrPduServiceType(two->GetPdus()[0]), 10);
    // A network is neither frame nor PDU and gets the same -1 as null.
    EXPECT_EQ(GetFrameOrPduServiceType(one), -1);
    EXPECT_EQ(GetFrameOrPduServiceType(nullptr), -1);
    // The entries of a frame are its senders in the order of the description, here "N2" before
    // "N3"; a frame without senders gives null.
    EXPECT_EQ(GetFirstCollectionEntry(one->GetFrames()[1]), one->FindNode("N2"));
    EXPECT_EQ(GetFirstCollectionEntry(two->GetFrames()[0]), nullptr);
    EXPECT_FALSE(IsFibexPlusNetwork(nullptr));
    EXPECT_TRUE(HasFibexPlusNetwork(gDBLibManager.GetNetworks()));
    EXPECT_FALSE(HasFibexPlusNetwork(gDBLibManager.GetNetworks().first(2)));
}
