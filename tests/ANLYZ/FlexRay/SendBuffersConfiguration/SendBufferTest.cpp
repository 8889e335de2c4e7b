/*
 * Follows send buffers from the databases to the real-time part. Loading networks builds a buffer
 * for each triggering, and a later load updates the buffers that still have one.
 * UpdateSimNodeUsage then derives two flag bits from the simulated and test nodes on the channel,
 * and these decide whether a buffer may be sent. At measurement start, copies with evaluated flags
 * are handed over. Most tests compare whole settings: channel, slot, base cycle, repetition, mask,
 * payload length, flags and enable state.
 */
#include "ANLYZ/FlexRay/SendBuffersConfiguration/NodeStates.h"
#include "QzFrameworks/Lifecycle/MeasurementState.h"
#include "QzFrameworks/Modules/FlexRayCallbacks.h"
#include "QzGUIFrameworks/Setup/SetupQueries.h"
#include "support/TransmitTest.h"

namespace
{
using SendBufferTest = TransmitTest;

constexpr uint32_t kNodeBits = kSendBufferUsedBySimNode | kSendBufferEnabledBySimNode;

TEST_F(SendBufferTest, NodeFlagsWaitForTheFirstSender)
{
    VFlexRaySendBufferCfg buffer;
    EXPECT_EQ(TSendBufferSettings(buffer), (TSendBufferSettings{1, 0, 0, 1, 1, 0, 0, 1}));
    buffer.SetEnabledBySimNode(4);
    buffer.SetEnabledBySimNode(0);
    buffer.SetUsedBySimNode(1);
    // Before a sender was added, the used bit is not set and the enabled bit 0x100 cannot be
    // cleared.
    EXPECT_EQ(buffer.GetFlags(), 0x100u);

    buffer.AddTxNode("A");
    // The buffer remembers that it had a sender: although the set is empty again, both calls now
    // work, which leaves the used bit 0x80.
    buffer.ClearTxNodeSet();
    buffer.SetEnabledBySimNode(0);
    buffer.SetUsedBySimNode(1);
    EXPECT_EQ(buffer.GetFlags(), 0x80u);
}

TEST_F(SendBufferTest, TheNodeLayerHearsOfTheBufferAndOfTheEnd)
{
    struct TListener final : QovOnFlexRayTxBuffer
    {
        void OnTxBuffer(int slot, int base, int repetition, int mask, int usedMask, int channel, uint16_t payload,
                        uint32_t flags, uint16_t allowed) override
        {
            mCalls.push_back({slot, base, repetition, mask, usedMask, channel, payload, flags, allowed});
        }
        std::vector<std::vector<int64_t>> mCalls;
    } listener;

    VFlexRaySendBufferCfg buffer(2, 10, 1, 4, 3);
    buffer.SetPayloadLength(8);
    buffer.SetQovCallback(nullptr);
    buffer.SetQovCallback(&listener);
    buffer.SetFlags(0x102);
    // The copy reports to the same listener, so the callback travels with it.
    VFlexRaySendBufferCfg::CreateLocalCopy(buffer)->InvokeTxBufferCallbacks();
    buffer.SetFlags(0x2);
    buffer.InvokeTxBufferCallbacks();
    buffer.InvokeTxBufferFinished();
    // The last value tells whether sending is allowed: it is 1 with bit 0x100 in the flags and 0
    // without it. Slot -1 with zeros marks the end.
    EXPECT_EQ(listener.mCalls,
              (decltype(listener.mCalls){
                  {10, 1, 4, 3, 3, 2, 8, 0x102, 1}, {10, 1, 4, 3, 3, 2, 8, 0x2, 0}, {-1, 0, 0, 0, 0, 0, 0, 0, 0}}));
}

TEST_F(SendBufferTest, EveryTriggeringGetsABuffer)
{
    // The order is by mask, then repetition, base cycle and slot. Slot 3 has repetition 2 and
    // therefore follows slot 70 with repetition 1, and slot 60 on mask 3 comes last.
    EXPECT_EQ(SettingsOf(1), (Settings{{1, 12, 0, 1, 1, 4, 0x222A, 1},
                                       {1, 61, 0, 1, 1, 4, 0x2200, 0},
                                       {1, 70, 0, 1, 1, 4, 0x2300, 0},
                                       {1, 3, 0, 2, 1, 3, 0x222E, 1},
                                       {1, 3, 1, 2, 1, 3, 0x222E, 1},
                                       {1, 60, 0, 1, 3, 8, 0x0232, 0}}));
    EXPECT_EQ(Buffer(60, 3)->GetName(), "Shared");
    EXPECT_EQ(Buffer(60, 3)->GetDatabaseName(), "Car");

    auto& callbacks = *QzModules::GetFlexRayCallbacks();
    EXPECT_EQ(callbacks.FindSendBuffer(1, 60, 0, 1, 3, "B"), Manager().Find({60, 0, 1, 1, 3}));
    // Node names are compared with regard to case, and mask 1 does not find a buffer on mask 3.
    EXPECT_FALSE(callbacks.FindSendBuffer(1, 60, 0, 1, 3, "b"));
    EXPECT_FALSE(callbacks.FindSendBuffer(1, 60, 0, 1, 1, "B"));
    EXPECT_FALSE(callbacks.FindSendBuffer(3, 60, 0, 1, 3, "B"));
}

TEST_F(SendBufferTest, TheSendTypeDecidesWhetherANewBufferIsEnabled)
{
    // The send type of the frame counts when no PDU has one, -1 meaning none: frame 0 alone
    // enables, but with the PDUs -1 and 2 the buffer is off. One enabling PDU is enough, as 6
    // beside 2 shows.
    const struct
    {
        int32_t mFrame;
        std::vector<int32_t> mPdus;
        int mEnabled;
    } cases[] = {{6, {}, 1},     {0, {}, 1},      {10, {}, 0},    {-2, {}, 0},      {1, {3, 0}, 1},
                 {1, {0, 3}, 1}, {0, {-1, 2}, 0}, {1, {6, 2}, 1}, {9, {-1, -1}, 1}, {1, {-1, -1}, 0}};
    for (const auto& test : cases)
    {
        TNetworkDescription network{
            .mName = "Car", .mFrames = {{.mName = "F", .mSlots = {{5}}, .mSenders = {"N"}, .mSendType = test.mFrame}}};
        for (uint32_t i = 0; i < test.mPdus.size(); ++i)
        {
            const std::string name = std::to_string(i);
            network.mPdus.push_back({.mName = name, .mId = 2048 + i, .mLength = 1, .mSendType = test.mPdus[i]});
            network.mFrames[0].mPdus.push_back({name, 8 * i});
        }
        // A rebuild keeps the enable state of a known buffer, so the one from the previous case
        // has to go first; otherwise slot 5 would not be new.
        Load({});
        Load({network});
        EXPECT_EQ(Buffer(5)->GetEnable(), test.mEnabled) << &test - cases;
    }
}

TEST_F(SendBufferTest, ARebuildKeepsTheUsersSettingsAndDropsWhatIsGone)
{
    VFlexRaySendBufferCfg* shared = Buffer(60, 3);
    shared->SetEnable(0);
    shared->SetFromRTK(1);
    Manager().Find(1, 3, 0, 2, 1)->SetLeadingColdStart(0);
    Buffer(61)->SetSync(1); // Not N's key slot.

    TNetworkDescription network = Car();
    network.mFrames.pop_back();
    network.mFrames[1].mLength = 20;
    network.mFrames[1].mPdus.clear();
    network.mFrames[3].mSenders.clear();
    Load({network});

    // The object itself survives the rebuild, so pointers to it stay valid while its triggering
    // exists.
    EXPECT_EQ(Buffer(60, 3), shared);
    // Key slot roles come from the database again: slot 61 loses the sync bit set above, and slot
    // 3 regains its cold start bit. Slot 12 has no sender any more, so it loses 0x8 and gains
    // 0x100. The frame length of 20 bytes becomes a payload length of 10 words.
    EXPECT_EQ(SettingsOf(1), (Settings{{1, 12, 0, 1, 1, 4, 0x2322, 0},
                                       {1, 61, 0, 1, 1, 4, 0x2200, 0},
                                       {1, 3, 0, 2, 1, 3, 0x222E, 0},
                                       {1, 3, 1, 2, 1, 3, 0x222E, 0},
                                       {1, 60, 0, 1, 3, 10, 0x2230, 0}}));
}

TEST_F(SendBufferTest, EachNetworkHasItsOwnKeySlots)
{
    // Both networks have a node N. If nodes were looked up by name alone, one key slot would
    // displace the other.
    Load({Car(),
          {.mName = "Trailer",
           .mNodes = {KeySlotNode("N", 9, VERudIva::kKeySlotSync)},
           .mFrames = {{.mName = "F", .mSlots = {{9}}, .mSenders = {"X", "N"}}}}});
    EXPECT_EQ(Buffer(9)->GetFlags(), 0x222Au);
    EXPECT_EQ(Manager().Find(1, 3, 0, 2, 1)->GetFlags(), 0x222Eu);
}

TEST_F(SendBufferTest, TheSetsFollowTheChannels)
{
    // Channel 4 gets a set by request, and the change to three channels removes it again.
    Manager().InitSendBufferList(4);
    App().SetChannelCount(3);
    EXPECT_TRUE(Manager().GetSendBufferList(3));
    EXPECT_FALSE(Manager().GetSendBufferList(4));
    EXPECT_EQ(Manager().Size(), 6u);

    QzModules::GetControlCallbacks().GetFlexRayControl().SetChipConfigContainer(nullptr);
    App().GetChipConfigs().NotifyChange();
    EXPECT_EQ(Manager().Size(), 0u);
    EXPECT_EQ(VFlexRaySendBufferSet(1).GetMaxStaticSlot(), 1u);
}

TEST_F(SendBufferTest, OneActiveSenderEnablesABuffer)
{
    const auto bitsOf = [](int slotId, int mask)
    {
        // The bits are not kept up to date by themselves, so they are derived anew before each
        // look.
        Manager().GetSendBufferList(1)->UpdateSimNodeUsage();
        return Buffer(slotId, mask)->GetFlags() & kNodeBits;
    };
    // A buffer without senders has nobody to wait for and counts as enabled.
    EXPECT_EQ(bitsOf(70, 1), kSendBufferEnabledBySimNode);

    // None of these can send slot 60 on channel 1: A is inactive, and each B is on another bus,
    // channel, kind of channel or database.
    SSAddSimulatedNode(*mBus, "A", false);
    SSAddSimulatedNode(*mOtherBus, "B");
    AddTestNode("Car", "B", {2}, 1);
    AddTestNode("Car", "B", {1, 1}, 1);
    AddTestNode("Trailer", "B", {1}, 1);
    EXPECT_EQ(bitsOf(60, 3), kSendBufferUsedBySimNode);

    VProgrammedNode& node = SSAddSimulatedNode(*mBus, "B");
    EXPECT_EQ(bitsOf(60, 3), kNodeBits);
    mBus->AttachChannel({3}); // A bus of two channels is no channel's bus.
    EXPECT_EQ(bitsOf(60, 3), kSendBufferUsedBySimNode);
    mBus->DetachChannel({3});

    // An inactive simulated node does not override a test node.
    node.SetActive(mBus, false);
    AddTestNode("Car", "B", {1}, 2);
    EXPECT_EQ(bitsOf(60, 3), kNodeBits);
    QzModules::GetControlCallbacks().SetTestSetupActive(false);
    EXPECT_EQ(bitsOf(60, 3), kSendBufferUsedBySimNode);

    TNetworkDescription network = Car();
    network.mFrames[1].mSenders.clear();
    network.mFrames[2].mSenders = {VProgrammedNode::sDefaultLorvoNodeName};
    Load({network});
    SSAddSimulatedNode(*mBus, VProgrammedNode::sDefaultLorvoNodeName);
    // Slot 60 has lost its senders and is enabled like slot 70. The default node name as sender of
    // slot 61 does not enable it, even with a simulated node of that name on the bus.
    EXPECT_EQ(bitsOf(60, 3), kSendBufferEnabledBySimNode);
    EXPECT_EQ(bitsOf(61, 1), kSendBufferUsedBySimNode);
}

TEST_F(SendBufferTest, AFailingSetupLeavesTheNodesThatWereCollected)
{
    mBus->AttachDatabase({"Trailer"});
    SSAddSimulatedNode(*mBus, "S");
    NodeStateMap states;
    EXPECT_EQ(CollectSimulationNodeStates(states, 3), E_FAIL);

    // The queries are the configuration, its buses, and the nodes once for each database.
    const std::pair<HRESULT, size_t> byAnswers[] = {
        {E_UNEXPECTED, 0}, {E_UNEXPECTED, 0}, {E_UNEXPECTED, 0}, {E_UNEXPECTED, 1}, {S_OK, 2}};
    size_t answers = 0;
    for (const auto& [result, entries] : byAnswers)
    {
        SSRefuseQueriesAfter(answers++);
        EXPECT_EQ(CollectSimulationNodeStates(states, 1), result) << answers;
        EXPECT_EQ(states.size(), entries) << answers;
    }

    // The setup fails after the first database, but S was found there, and that is enough to allow
    // slot 12.
    SSRefuseQueriesAfter(3);
    Manager().GetSendBufferList(1)->UpdateSimNodeUsage();
    EXPECT_TRUE(Buffer(12)->IsAllowed());
}

TEST_F(SendBufferTest, TheRealTimePartGetsEvaluatedCopiesInOrder)
{
    Load({{.mName = "Trailer", .mChannels = {2}, .mFrames = {{.mName = "F", .mSlots = {{1}}}}}, Car()});
    SSAddSimulatedNode(*mBus, "S");
    auto& handed = App().GetRealTimePart().mTransmitBuffers;

    gIsOnlineModeImplementationFlag = false;
    NotifyMeasurementInit();
    EXPECT_FALSE(handed);

    gAreTransmitBuffersAvailableOffline = true;
    NotifyMeasurementInit();
    ASSERT_TRUE(handed);
    std::vector<int> slots;
    for (const auto& record : *handed)
        slots.push_back(record.mAppChannel * 100 + record.mSlotId);
    // Channels come in ascending order although the network on channel 2 was loaded first; within
    // a channel the order is that of the set.
    EXPECT_EQ(slots, (std::vector{112, 161, 170, 103, 103, 160, 201}));
    // The database gives 0x222A; the two node bits 0x180 were added on the way, without an
    // explicit update here.
    EXPECT_EQ(handed->front().mFlags, 0x23AAu);
    EXPECT_EQ(handed->front().mTxNodes, std::set<std::string>{"S"});

    // The buffers are appended to the list, so the seven are now there twice.
    Manager().GetTransmitBuffers(*handed);
    EXPECT_EQ(handed->size(), 14u);

    // Emptied first, so that an old list cannot pass for a new one. Without channels there are no
    // buffers, and nothing is handed over.
    handed.reset();
    App().SetChannelCount(0);
    NotifyMeasurementInit();
    EXPECT_FALSE(handed);
}
} // namespace
