/*
 * Loads networks into the global gDBLibManager and checks what VFibexCCParams takes from them. A
 * record is filled in two steps, cluster values by network name and controller values by ECU and
 * controller name, and the cluster number set beforehand decides whose network the second step
 * searches. The tests cover the way of each value to its getter, values filled in or converted,
 * messages, name matching, gathering over several nodes and node lists. Each Load() replaces the
 * networks of the previous one. A separate test splits version texts.
 */
#include "ANLYZ/FlexRay/ChipConfig/FibexCCParams.h"

#include "QzFrameworks/Database/DBLibManager.h"
#include "QzFrameworks/Modules/FlexRayCallbacks.h"
#include "app/Setup/Setup.h"
#include "support/ModuleTest.h"

using namespace VERudIva;
using Name = VFibexCCParams::VFlexRayCCName;
using Numbers = std::vector<double>;

namespace
{

class FibexParamsTest : public ModuleTest
{
public:
    // Cluster numbers start at 0 while the channels of a network start at 1, so the default 0
    // finds a network on channel 1.
    static VFibexCCParams Record(int32_t clusterNo = 0)
    {
        VFibexCCParams record;
        record.SetClusterNo(clusterNo);
        record.GetReportWriter().SetThreshold(VWriteLevelFilter::kLevelValue);
        return record;
    }

    // Returns the record by value, so a test can load another network and read on into the same
    // record.
    static VFibexCCParams ReadCluster(const TClusterAttributes& cluster)
    {
        gDBLibManager.Load({{.mName = "Net", .mCluster = cluster}});
        VFibexCCParams record = Record();
        EXPECT_TRUE(record.readFibexClusterParams("Net"));
        return record;
    }

    static void LoadNodes(const std::vector<TNodeDescription>& nodes)
    {
        gDBLibManager.Load({{.mName = "Net", .mNodes = nodes}});
    }

    // Turns integers, enums, flags and doubles into one list, so a single comparison checks many
    // getters and a mismatch shows its position.
    template <class... Values>
    static Numbers NumbersOf(Values... values)
    {
        return {static_cast<double>(values)...};
    }

    // CountTo(3) gives 1, 2, 3.
    static Numbers CountTo(int last)
    {
        Numbers numbers;
        for (int number = 1; number <= last; ++number)
            numbers.push_back(number);
        return numbers;
    }
};

} // namespace

TEST_F(FibexParamsTest, EveryValueOfASetupFileReachesItsOwnGetter)
{
    // The values of the cluster and of the controller are numbered in the order of the getters
    // below, so two mixed-up fields show as two wrong positions. Wake-up channel "B" supplies the
    // 2 that is missing between pKeySlotId and pdMicrotick, and gMacroPerCycle stands outside the
    // series with 99.
    const TSetup setup = ParseSetup(R"({"channels": [{}], "networks": [{"name": "Net", "channels": [1],
        "cluster": {"gdMacrotick": 1, "gNumberOfStaticSlots": 2, "gdStaticSlot": 3, "gPayloadLengthStatic": 4,
            "gNumberOfMinislots": 5, "gdMinislot": 6, "gdSymbolWindow": 7, "gdNIT": 8, "gdBit": 9,
            "gdSampleClockPeriod": 10, "gdMaxInitializationError": 11, "gOffsetCorrectionMax": 12,
            "gOffsetCorrectionStart": 13, "gdActionPointOffset": 14, "gdMinislotActionPointOffset": 15,
            "gdDynamicSlotIdlePhase": 16, "gdTSSTransmitter": 17, "gdCASRxLowMax": 18, "gdCASRxLowMin": 19,
            "gColdStartAttempts": 20, "gListenNoise": 21, "gMaxWithoutClockCorrectionPassive": 22,
            "gMaxWithoutClockCorrectionFatal": 23, "gNetworkManagementVectorLength": 24, "gSyncNodeMax": 25,
            "gClusterDriftDamping": 26,
            "wakeupSymbol": {"rxIdle": 27, "rxLow": 28, "rxWindow": 29, "txIdle": 30, "txLow": 31},
            "gdCycle": 32, "gMacroPerCycle": 99, "baudRate": 5000000, "protocolVersion": "2.1", "medium": "optical"},
        "nodes": [{"name": "Ecu", "pWakeupChannel": "B", "controller": {"pKeySlotId": 1, "pdMicrotick": 3,
            "pMicroPerMacroNom": 4, "pSamplesPerMicrotick": 5, "pMicroPerCycle": 6, "pClusterDriftDamping": 7,
            "pdListenTimeout": 8, "pdMaxDrift": 9, "pdAcceptedStartupRange": 10, "pOffsetCorrectionOut": 11,
            "pRateCorrectionOut": 12, "pExternOffsetCorrection": 13, "pExternRateCorrection": 14,
            "pDecodingCorrection": 15, "pDelayCompensationA": 16, "pDelayCompensationB": 17,
            "pMacroInitialOffsetA": 18, "pMacroInitialOffsetB": 19, "pMicroInitialOffsetA": 20,
            "pMicroInitialOffsetB": 21, "pLatestTx": 22, "pPayloadLengthDynMax": 23, "pWakeupPattern": 24,
            "pAllowPassiveToActive": 25, "terminationImpedance": 26, "keySlotUsage": "startup",
            "pSingleSlotEnabled": true, "vendor": "V", "chip": "C", "transceiver": "T"}}]}]})",
                                    "setup");
    gDBLibManager.Load(setup.mNetworks);
    VFibexCCParams p = Record();
    Name name{"Ecu"};
    ASSERT_TRUE(p.readFibexClusterParams("Net"));
    // The flags say, in this order, whether the ECU and the controller name have to match, and
    // whether case counts for each. The controller name is left open here and filled in by the
    // call.
    ASSERT_TRUE(p.readFibexControllerParams(name, true, false, true, true));
    // The getters are read after unloading, so the record must hold its own copies.
    gDBLibManager.Unload();

    EXPECT_EQ(NumbersOf(p.GetMacrotick(), p.GetNumberOfStaticSlots(), p.GetStaticSlot(), p.GetPayloadLengthStatic(),
                        p.GetNumberOfMinislots(), p.GetMinislot(), p.GetSymbolWindow(), p.GetNIT(), p.GetBit(),
                        p.GetSampleClockPeriod(), p.GetMaxInitializationError(), p.GetOffsetCorrectionMax(),
                        p.GetOffsetCorrectionStart(), p.GetActionPointOffset(), p.GetMinislotActionPointOffset(),
                        p.GetDynamicSlotIdlePhase(), p.GetTSS(), p.GetCASRxLowMax(), p.GetCASRxLowMin(),
                        p.GetColdStartAttempts(), p.GetListenNoise(), p.GetMaxWithoutClockCorrectionPassive(),
                        p.GetMaxWithoutClockCorrectionFatal(), p.GetNetworkManagementVectorLength(), p.GetSyncNodeMax(),
                        p.GetClusterDriftDampingFactor(), p.GetWakeupSymbolRxIdle(), p.GetWakeupSymbolRxLow(),
                        p.GetWakeupSymbolRxWindow(), p.GetWakeupSymbolTxIdle(), p.GetWakeupSymbolTxLow(), p.GetCycle()),
              CountTo(32));
    EXPECT_EQ(NumbersOf(p.GetSyncSlot(), p.GetWakeUpChannel(), p.GetMicrotick(), p.GetMicroPerMacroNom(),
                        p.GetSamplesPerMicrotick(), p.GetMicroPerCycle(), p.GetClusterDriftDamping(),
                        p.GetListenTimeout(), p.GetMaxDrift(), p.GetAcceptedStartupRange(), p.GetOffsetCorrectionOut(),
                        p.GetRateCorrectionOut(), p.GetExternOffsetCorrection(), p.GetExternRateCorrection(),
                        p.GetDecodingCorrection(), p.GetDelayCompensationA(), p.GetDelayCompensationB(),
                        p.GetMacroInitialOffsetA(), p.GetMacroInitialOffsetB(), p.GetMicroInitialOffsetA(),
                        p.GetMicroInitialOffsetB(), p.GetLatestTx(), p.GetDynamicPayloadLength(), p.GetWakeUpPattern(),
                        p.GetAllowPassiveToActive(), p.GetTerminationImpedance()),
              CountTo(26));
    // These do not fit the series: "optical" gives media type 0, and "startup" gives key slot
    // usage 1 and also makes it a startup node.
    EXPECT_EQ(NumbersOf(p.GetMacroPerCycle(), p.GetNoChannels(), p.GetVotingDelay(), p.GetMediaType(),
                        p.GetKeySlotUsage(), p.GetStartupNode(), p.GetSingleSlotEnable(),
                        p.GetAllowRedLevelDueToClock()),
              (Numbers{99, 2, -1, 0, 1, true, true, false}));
    // The set-up names no controller, so its name is made from the node's: "Ecu_CC".
    EXPECT_EQ((Texts{p.GetProtocol(), p.GetProtocolVersion(), p.GetControllerName(), p.GetVendorName(), p.GetChipName(),
                     p.GetTransceiver()}),
              (Texts{"FlexRay", "2.1", "Ecu_CC", "V", "C", "T"}));

    p.Init();
    // The smallest latest transmit slot starts at 0xFFFF, so that the first real value is lower;
    // cluster number -1 belongs to no channel.
    EXPECT_EQ(NumbersOf(p.GetCycle(), p.GetLatestTx(), p.GetClusterNo(), p.GetMinLatestTx(), p.IsControllerLoaded()),
              (Numbers{0, 0, -1, 0xFFFF, false}));
}

TEST_F(FibexParamsTest, FillsInWhatTheClusterLeavesOpen)
{
    // The bit time wins over the given rate: 1 / 0.1 = 10, not 5.
    EXPECT_EQ(ReadCluster({.mBaudRate = 5, .mBit = 0.1}).GetBaudRate(), 10);
    // Large rates are taken as bit/s and divided by a million, while the 10 in the next check is
    // already in Mbit/s and stays.
    EXPECT_EQ(ReadCluster({.mBaudRate = 2'500'000}).GetBaudRate(), 2.5);
    EXPECT_EQ(ReadCluster({.mBaudRate = 10}).GetBaudRate(), 10);
    EXPECT_EQ(ReadCluster({}).GetMacrotick(), 1.0);
    EXPECT_EQ(ReadCluster({}).GetMediaType(), 1);
    // A media type outside the known ones becomes 2, whereas one left open becomes 1.
    EXPECT_EQ(ReadCluster({.mMediaType = 7}).GetMediaType(), 2);
    // Mask 2 has one bit set, hence one channel.
    EXPECT_EQ(ReadCluster({.mChannelMask = 2}).GetNoChannels(), 1U);

    VFibexCCParams record = ReadCluster({.mWakeupSymbol = {{.mRxIdle = 59}}, .mCasRxLowMax = 89, .mCasRxLowMin = 29});
    // The second network is read into the filled record without Init(). The idle time 59 and the
    // maximum 89, which it leaves open, stay, but the minimum is overwritten with 0.
    gDBLibManager.Load({{.mName = "Bare"}});
    record.readFibexClusterParams("Bare");
    EXPECT_EQ(NumbersOf(record.GetWakeupSymbolRxIdle(), record.GetCASRxLowMax(), record.GetCASRxLowMin()),
              (Numbers{59, 89, 0}));
}

TEST_F(FibexParamsTest, ReportsAMissingNetworkOrNodeUnderOneHeader)
{
    VFibexCCParams record = ReadCluster({.mCycle = 5000});
    // For cluster number 0 there is nothing to find: one network is not FlexRay and the other is
    // on channel 2.
    gDBLibManager.Load({{.mName = "Foreign", .mbFlexRay = false}, {.mName = "Net", .mChannels = {2}}});
    Name name;

    EXPECT_FALSE(record.readFibexClusterParams("Foreign"));
    // A failed read leaves the earlier values alone.
    EXPECT_EQ(record.GetCycle(), 5000);
    EXPECT_FALSE(record.readFibexControllerParams(name, false, false, true, true));
    EXPECT_EQ(TakeOutputTexts(), (Texts{"Fibex Database:", "No valid FlexRay database found!"}));

    // Now the network on channel 2 is found, but it has no nodes.
    record.SetClusterNo(1);
    EXPECT_FALSE(record.readFibexControllerParams(name, true, false, true, true));
    // Asking for a particular ECU fails silently; the message comes when no name has to match.
    EXPECT_EQ(TakeOutputTexts(), Texts{});
    EXPECT_FALSE(record.readFibexControllerParams(name, false, false, true, true));
    // The header came with the first message and is not repeated for the same record.
    EXPECT_EQ(TakeOutputTexts(), Texts{"Could not find any ECU in any FlexRay database!"});
}

TEST_F(FibexParamsTest, MatchesTheNamesThatItIsAskedTo)
{
    // "Sensor" has no controller and so can never be the result, even when its name matches.
    LoadNodes({{"Sensor"}, {"Brake", {{.mName = "CC"}}}, {"Engine", {{.mName = "CC", .mKeySlotUsage = kKeySlotSync}}}});
    const struct
    {
        Name mAsked;
        bool mbEcu, mbController, mbEcuCase, mbControllerCase;
        // Empty when no match is expected. In the second case the ECU name is not compared, so
        // "Brake" is found for "Engine": it is the first node whose controller matches "cc"
        // regardless of case.
        std::optional<Name> mFound;
    } cases[] = {
        {{"Engine", "CC"}, true, true, true, true, Name{"Engine", "CC"}},
        {{"Engine", "cc"}, false, true, true, false, Name{"Brake", "CC"}},
        {{"ENGINE", "x"}, true, false, false, true, Name{"Engine", "CC"}},
        {{"ENGINE", "CC"}, true, true, true, false, std::nullopt},
        {{"Engine", "cc"}, true, true, false, true, std::nullopt},
        {{"Sensor", ""}, true, false, true, true, std::nullopt},
    };
    for (const auto& [asked, ecu, controller, ecuCase, controllerCase, found] : cases)
    {
        SCOPED_TRACE(asked.mEcuName + '/' + asked.mControllerName);
        VFibexCCParams record = Record();
        // The call writes the found names into its argument, hence the copy.
        Name name = asked;
        EXPECT_EQ(record.readFibexControllerParams(name, ecu, controller, ecuCase, controllerCase), found.has_value());
        EXPECT_EQ(record.IsControllerLoaded(), found.has_value());
        // After a miss the argument still holds the names asked for.
        EXPECT_EQ(name, found.value_or(asked));
        if (found && name.mEcuName == "Engine")
        {
            // Two controllers were read, that of "Brake" on the way and that of "Engine"; a sync
            // slot gives usage 2 and no startup node.
            EXPECT_EQ(NumbersOf(record.GetReadControllers(), record.GetKeySlotUsage(), record.GetStartupNode(),
                                record.GetWakeUpChannel()),
                      (Numbers{2, 2, false, 1}));
            EXPECT_EQ(record.GetVendorName(), "");
        }
    }
}

TEST_F(FibexParamsTest, GathersOverAllNodesWhenNoNameIsToBeMatched)
{
    LoadNodes(
        {{"A", {{.mClusterDriftDamping = 2, .mLatestTx = 80, .mDynamicPayloadLength = 32, .mMacroInitialOffsetB = 5}}},
         {"NoController"},
         {"B",
          {{.mClusterDriftDamping = 3,
            .mLatestTx = 90,
            .mDynamicPayloadLength = 8,
            .mMacroInitialOffsetA = 13,
            .mMacroInitialOffsetB = 6}}},
         {"NotGiven", {{.mClusterDriftDamping = 0xFFFF, .mLatestTx = 0xFFFF, .mDynamicPayloadLength = 0xFFFF}}}});
    // The node list above mixes normal nodes with one that has no controller and one whose 0xFFFF
    // values mean that nothing was given.
    VFibexCCParams record = Record();
    Name name{"A"};

    // With neither name to be matched no controller is chosen, so the result is false although the
    // values have been gathered.
    EXPECT_FALSE(record.readFibexControllerParams(name, false, false, true, true));

    // Three controllers count, as "NoController" has none. The maximum drift damping is 3 and the
    // maximum payload 32, so 0xFFFF is passed over; the minimum of 80 and 90 is 80.
    EXPECT_EQ(NumbersOf(record.GetReadControllers(), record.GetMaxClusterDriftDamping(), record.GetMinLatestTx(),
                        record.GetMaxDynamicPayloadLength(), record.GetMacroInitialOffsetA(),
                        record.GetMacroInitialOffsetB()),
              (Numbers{3, 3, 80, 32, 13, 0}));
}

TEST_F(FibexParamsTest, ListsTheNodesAndTellsWhetherTheirTimingAgrees)
{
    std::vector<Name> nodes;
    // Starts false, so that the first expected true has to come from the call.
    bool equal = false;
    LoadNodes(
        {{"A", {{.mName = "a"}}}, {"NoController"}, {"B", {{.mName = "b", .mLatestTx = 7, .mWakeupPattern = 9}}}});
    // The node without a controller is not listed. Differing mLatestTx and mWakeupPattern do not
    // make the timing unequal.
    EXPECT_EQ(Record().getNodeList(nodes, equal), 2U);
    EXPECT_EQ(nodes, (std::vector<Name>{{"A", "a"}, {"B", "b"}}));
    EXPECT_TRUE(equal);

    EXPECT_EQ(Record(1).getNodeList(nodes, equal), 0U);
    // An empty list counts as equal.
    EXPECT_TRUE(equal);

    // The delay compensation of "B" is 1 and differs from that of the others, which is enough to
    // make the timing unequal.
    LoadNodes({{"A", {{.mName = "a"}}}, {"B", {{.mDelayCompensationA = 1}}}, {"C", {{.mName = "c"}}}});
    EXPECT_EQ(Record().getNodeList(nodes, equal), 3U);
    EXPECT_FALSE(equal);

    Texts names{"kept"};
    // Names are appended behind what the list holds, and channel numbers without a network, such
    // as 100, add nothing.
    for (const uint32_t channel : {0, 1, 2, 100})
        QzModules::GetFlexRayCallbacks()->GetNodeList(channel, names);
    EXPECT_EQ(names, (Texts{"kept", "A", "B", "C"}));
}

TEST(FibexVersion, TakesAVersionTextApart)
{
    using Parts = std::tuple<int, int, int, std::string>;
    const std::pair<const char*, Parts> cases[] = {{"2.0.1d", {2, 0, 1, "d"}},
                                                   {"1.12.3.4 beta", {1, 12, 3, " beta"}},
                                                   {"3.1", {3, 1, 0, ""}},
                                                   {"", {0, 0, 0, ""}}};
    for (const auto& [text, parts] : cases)
    {
        const TFibexVersion version = TFibexVersion::Parse(text);
        EXPECT_EQ(Parts(version.mMain, version.mLower, version.mMinor, version.mPatch), parts);
    }
}
