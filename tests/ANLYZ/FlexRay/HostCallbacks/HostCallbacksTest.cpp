/*
 * Checks the functions that the host calls for channel data and for output. The first tests fill
 * the chip configuration, the database and the node lists, and read them back through the
 * callbacks, including channels that do not exist. The last one sends frames and PDUs and compares
 * the records that arrive in the application's real-time part.
 */
#include "ANLYZ/FlexRay/HostCallbacks/ChannelCallbacks.h"
#include "ANLYZ/FlexRay/HostCallbacks/OutputCallbacks.h"
#include "support/TransmitTest.h"

#include <numeric>

using namespace KviNet::FlexRayCallbacks;

namespace
{
using HostCallbacksTest = TransmitTest;
using Values = std::array<uint32_t, 8>;

Values ValuesOf(const DeferredFlexRayFrameData& record)
{
    return {record.mValue1, record.mValue2, record.mValue3, record.mLength,
            record.mValue5, record.mValue6, record.mValue7, record.mValue8};
}

TEST_F(HostCallbacksTest, ParametersComeFromTheValueSetInUse)
{
    // Each parameter has a different value in the two sets, so a result shows which set it came
    // from.
    const std::tuple<ParamId, double, double> values[] = {
        {ParamId::gNumberOfStaticSlots, 91, 60},    {ParamId::gPayloadLengthStatic, 8, 16},
        {ParamId::MaxDynamicPayloadLength, 127, 4}, {ParamId::Baudrate, 2.5, 10},
        {ParamId::gdTSSTransmitter, 9, 11},         {ParamId::gMacroPerCycle, 3636, 2499},
        {ParamId::gdMacrotick, 1.375, 1},
    };
    for (const auto& [id, database, manual] : values)
    {
        Chip(2).SetValue(kDatabaseSet, id, database);
        Chip(2).SetValue(kManualSet, id, manual);
    }

    const auto cluster = [](uint32_t channel)
    {
        // The outputs start at 7, so a 7 in the result means that the call left that output
        // untouched.
        int32_t payload = 7, slots = 7;
        double baudrate = 7;
        uint16_t tss = 7;
        const bool found = GetClusterParameter(channel, payload, slots, baudrate, tss);
        return std::tuple(found, payload, slots, baudrate, int{tss}, GetMaxStaticSlot(static_cast<int>(channel)));
    };
    const auto protocol = [](uint32_t channel)
    {
        int useDatabase = 7;
        std::array<uint32_t, 4> out{7, 7, 7, 7};
        GetFlexRayProtocolConfiguration(channel, useDatabase, out[0], out[1], out[2], out[3]);
        return std::vector<int64_t>{useDatabase, out[0], out[1], out[2], out[3]};
    };

    Chip(2).SetUseDbSettings(false);
    EXPECT_EQ(cluster(2), std::tuple(true, 32, 60, 10.0, 11, 60));
    // The cycle is given in whole milliseconds, rounded: 2499 macroticks of 1 µs give 2, and 3636
    // of 1.375 µs give 5. Payloads are configured in words of two bytes, so 16 becomes 32 bytes
    // and 4 becomes 8.
    EXPECT_EQ(protocol(2), (std::vector<int64_t>{0, 2, 32, 8, 60}));
    Chip(2).SetUseDbSettings(true);
    EXPECT_EQ(cluster(2), std::tuple(true, 16, 91, 2.5, 9, 91));
    EXPECT_EQ(protocol(2), (std::vector<int64_t>{1, 5, 16, 254, 91}));

    EXPECT_EQ(cluster(3), std::tuple(false, 7, 7, 7.0, 7, 0));
    // A channel without parameters still gets an answer on the database setting, 0. Without the
    // container, as below, even that output stays as it was.
    EXPECT_EQ(protocol(3), (std::vector<int64_t>{0, 7, 7, 7, 7}));
    QzModules::GetControlCallbacks().GetFlexRayControl().SetChipConfigContainer(nullptr);
    EXPECT_EQ(protocol(2), (std::vector<int64_t>{7, 7, 7, 7, 7}));
}

TEST_F(HostCallbacksTest, AChannelIsFibexPlusIfOneOfItsNetworksIs)
{
    Load({{.mName = "Plain", .mChannels = {1, 2}}, Car()});
    EXPECT_TRUE(IsFibexPlus(1));
    EXPECT_FALSE(IsFibexPlus(2));
    EXPECT_FALSE(IsFibexPlus(65));
}

TEST_F(HostCallbacksTest, TheNodeSetupJoinsDatabaseTestAndSimulation)
{
    // The entry from before must vanish, so the call replaces the contents of the map and does not
    // add to them.
    NodeStateMap nodes{{"stale", {1, 1}}};
    GetNodeSetup(nodes, 1);
    EXPECT_EQ(nodes, (NodeStateMap{{"A", {0, 0}}, {"B", {0, 0}}, {"N", {0, 0}}, {"S", {0, 0}}}));

    // T is listed through its test node although the database does not have it. U names no network
    // and "Unknown" is no node of the database, so both are left out. S stays at zero, as a test
    // module does not count as simulation.
    AddTestNode("Car", "N", {1}, 8);
    AddTestNode("Car", "N", {1}, 2);
    AddTestNode("Car", "T", {1}, 4);
    AddTestNode("", "U", {1}, 4);
    SSAddSimulatedNode(*mBus, "N");
    SSAddSimulatedNode(*mBus, "A", false);
    SSAddSimulatedNode(*mBus, "Unknown");
    VProgrammedNode testModule("S", "S", "Car", ISSNode::Kind::kTestModule);
    testModule.Attach(mBus);
    GetNodeSetup(nodes, 1);
    EXPECT_EQ(nodes, (NodeStateMap{{"A", {0, 1}}, {"B", {0, 0}}, {"N", {3, 1}}, {"S", {0, 0}}, {"T", {4, 1}}}));
}

TEST_F(HostCallbacksTest, BuffersAreListedEvaluatedAndCanBeReset)
{
    SSAddSimulatedNode(*mBus, "S");
    std::vector<KviNet::IFlexRaySendBufferCfg*> buffers;
    GetSendBufferConfigs(buffers, 1);
    ASSERT_EQ(buffers.size(), 6u);
    EXPECT_EQ(buffers[0], Buffer(12));
    EXPECT_TRUE(buffers[0]->GetEnabledBySimNode());

    // The list holds pointers to the configurations themselves, so this changes the live buffer,
    // and the reset has to enable it again.
    buffers[0]->SetEnable(0);
    ResetSendBufferConfigs(1);
    EXPECT_TRUE(Buffer(12)->GetEnable());
    // Channel 3 has no buffers: the reset does nothing, and the query empties the list left over
    // from channel 1.
    ResetSendBufferConfigs(3);
    GetSendBufferConfigs(buffers, 3);
    EXPECT_TRUE(buffers.empty());

    EXPECT_TRUE(HasTTFlag(1, 60, 0, 1, 3, "A"));
    EXPECT_FALSE(HasTTFlag(1, 61, 0, 1, 1, "N"));
    EXPECT_FALSE(HasTTFlag(1, 60, 0, 1, 3, "N"));
    EXPECT_FALSE(HasTTFlag(1, 60, 0, 1, 3, nullptr));
}

TEST_F(HostCallbacksTest, OutputReachesTheRealTimePart)
{
    std::array<uint8_t, 256> data{};
    std::iota(data.begin(), data.end(), uint8_t{0});
    SendFrame(1, 2, 3, 254, 5, 6, 7, data.data());
    OutputPdu(1, 2, -3, 4, nullptr);
    EXPECT_EQ(TakeAssertions(), Texts{});
    // A length of 255 is one too many: it is reported, and the request still goes out with the
    // length cut to 254.
    SendFrame(1, 2, 3, 255, 5, 6, 7, nullptr);
    EXPECT_EQ(TakeAssertions(), Texts{"sizeof(mData)>=len"});

    const VRealTimePart& part = App().GetRealTimePart();
    const auto& requests = part.mOutputRequests;
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[0].mKind, 0);
    EXPECT_EQ(ValuesOf(requests[0].mRecord), (Values{1, 2, 3, 254, 5, 6, 7, 0}));
    // All 256 bytes arrive although the length is 254, so the comparison covers the whole array.
    EXPECT_EQ(std::to_array(requests[0].mRecord.mData), data);
    EXPECT_EQ(requests[1].mKind, 1);
    // A PDU uses the same record with other places: the 4 is in the seventh value, and -3 is in
    // the eighth as an unsigned 32-bit number, 0xFFFFFFFD. Null data gives a record full of zeros.
    EXPECT_EQ(ValuesOf(requests[1].mRecord), (Values{1, 0, 2, 0, 0, 0, 4, 0xFFFFFFFD}));
    EXPECT_EQ(std::to_array(requests[1].mRecord.mData), decltype(data){});
    EXPECT_EQ(requests[2].mRecord.mLength, 254u);

    RegisterFrame(1, 2, 3, 4, 5, 6, 7, 8);
    RegisterPdu(9, 10, 11);
    EXPECT_EQ(part.mRegisteredFrames.at(0), (Values{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(part.mRegisteredPdus.at(0), (std::array<uint32_t, 3>{9, 10, 11}));
}
} // namespace
