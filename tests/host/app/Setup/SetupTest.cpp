/*
 * Checks how JSON set-ups are parsed, refused and applied. ParseSetup turns text into a set-up or
 * throws a VFileError that names the place, and LoadSetupFile does so from a file. ApplySetup
 * hands the result to the application, where the tests read it back from the shared bus, network
 * name and database managers. The fault and warning tests need text alone: one changes a single
 * spot of a valid sample, the other joins networks to a set-up.
 */
#include "app/Setup/Setup.h"

#include "QzFrameworks/BusSystem/BusSystemMgr.h"
#include "QzFrameworks/Database/DBLibManager.h"
#include "QzFrameworks/Database/NetworkNames.h"
#include "QzGUIFrameworks/Setup/SimulationSetup.h"
#include "app/Error.h"
#include "support/ModuleTest.h"

using namespace VERudIva;
using namespace std::literals;
using SetupFile = ModuleTest;

namespace
{

constexpr std::string_view kSmallSetup = R"({
"channels": [{"name": "Bus"}, {}],
"networks": [{"name": "Net", "channels": [2],
  "cluster": {"baudRate": 10000000, "gdCycle": 5000, "gdMacrotick": 1, "gMacroPerCycle": 5000, "gChannels": "AB",
    "gNumberOfStaticSlots": 10, "gdStaticSlot": 100, "gPayloadLengthStatic": 4, "gNumberOfMinislots": 20, "gdMinislot": 10},
  "controllerDefaults": {"pLatestTx": 15, "pdMaxDrift": 601},
  "nodes": [{"name": "Ecu", "controller": {"pLatestTx": 12, "pKeySlotId": 3}}, {"name": "Sensor"}],
  "pdus": [{"name": "P", "id": 2048, "length": 2, "signals": [
             {"name": "S", "startBit": 0, "bits": 4, "signed": true, "startValue": -8, "unit": "µ€"}]},
           {"name": "Q", "id": 2049, "length": 1}],
  "frames": [{"name": "F", "slots": [3, 7], "baseCycle": 1, "repetition": 4, "sides": "AB", "length": 8,
              "senders": ["Ecu"], "pdus": [{"name": "P", "offset": 6, "updateBit": 0}, {"name": "Q", "offset": 1}]},
             {"name": "G", "slots": [7], "baseCycle": 0, "repetition": 2, "sides": "B", "length": 4}]}]
})";

/// A set-up of two channels with these networks, each given by its channels and frames.
std::string SetupOfNetworks(const std::vector<std::string>& networks)
{
    std::string text = R"({"channels": [{}, {}], "networks": [)";
    for (size_t index = 0; index < networks.size(); ++index)
    {
        // Each entry must be JSON members without outer braces, as it is pasted in after the
        // cluster. The networks are called N1, N2 and so on in the order given, and the expected
        // warnings use these names.
        text += (index == 0 ? R"({"name": "N)" : R"(, {"name": "N)") + std::to_string(index + 1) + R"(",
          "cluster": {"baudRate": 10000000, "gdCycle": 5000, "gdMacrotick": 1, "gMacroPerCycle": 5000,
                      "gNumberOfStaticSlots": 10, "gdStaticSlot": 100, "gPayloadLengthStatic": 4}, )" +
                networks[index] + "}";
    }
    return text + "]}";
}

// Gives the message of the VFileError that parsing ends in, or "accepted", so that both outcomes
// compare as text. An exception of another type passes through and fails the test.
std::string ErrorOf(std::string_view text)
{
    try
    {
        ParseSetup(text, "s.json");
        return "accepted";
    }
    catch (const VFileError& error)
    {
        return error.what();
    }
}

} // namespace

TEST_F(SetupFile, ReplacesTheChannelsTheBusesAndTheDatabases)
{
    // The example goes in first so that the second set-up has something to replace.
    ApplySetup(App(), GetExampleSetup());
    ApplySetup(App(), LoadSetupFile(WriteTempFile("s.json", kSmallSetup)));

    EXPECT_EQ(VMBBusSystemMgr::Instance().GetConfiguredChannels(kFlexRayBusType), 2);
    EXPECT_EQ(NetworkNames::GetNetworkName({1}), "Bus");
    ASSERT_EQ(SSGetBuses().size(), 2U);
    // The second channel is given no name, and its bus is called FlexRay2. Net lists channel 2
    // alone, so the first bus gets no database.
    EXPECT_EQ(SSGetBuses()[1]->GetName(), "FlexRay2");
    EXPECT_EQ(SSGetBuses()[1]->GetDatabases().at(0).mName, "Net");
    EXPECT_TRUE(SSGetBuses()[0]->GetDatabases().empty());
    EXPECT_EQ(gDBLibManager.GetAppChannelMapping("Net").GetAppChannel(), VAppChannel{2});

    const IDBNetwork& network = *gDBLibManager.GetDBNetwork("Net");
    EXPECT_EQ(network.GetCluster().mBit, std::nullopt);
    // The controllerDefaults do not create a controller: Sensor lists none and gets none.
    EXPECT_EQ(network.FindNode("Sensor")->GetController(), nullptr);
    const TControllerAttributes& controller = *network.FindNode("Ecu")->GetController();
    EXPECT_EQ(controller.mName, "Ecu_CC");
    // Ecu's own 12 wins over the default of 15, while 601 comes from the controllerDefaults.
    EXPECT_EQ(controller.mLatestTx, 12);
    EXPECT_EQ(controller.mMaxDrift, 601);

    // Slot 7 is the second slot of F. Base cycle 1, repetition 4 and both sides (3) tell F from G,
    // which uses slot 7 too. P lies at byte 6 of F, which is bit 48.
    const TPduPlacement& placement = network.FindFrame(7, 1, 4, 3)->GetPlacements()[0];
    EXPECT_EQ(placement.mStartBit, 48U);
    EXPECT_EQ(placement.mUpdateBit, 0);
    // The unit is held in Windows-1252, where each of the two characters is one byte.
    EXPECT_EQ(placement.mPdu->GetSignals()[0]->GetUnit(), "\xB5\x80");
}

TEST_F(SetupFile, EachFaultIsOneLineThatNamesItsPlace)
{
    // Many values lie just past a limit. A static slot of 481 gives 10 * 481 + 200 = 5010
    // macroticks against 5000. Four signed bits hold -8 to 7, and 18446744073709551615 must not
    // wrap round to -1. Start bit 13 plus 4 bits ends at 17, past the 16 bits of two bytes; in big
    // byte order a signal from bit 10 takes 10, 9 and 8 and then needs a third byte. With base
    // cycle 1, G is due in cycles 1, 3, 5 and meets F in cycle 1.
    const struct
    {
        // A view keeps its length, so with the sv suffix a bad text can carry a NUL byte and what
        // follows it.
        std::string_view mGood, mBad, mError;
    } cases[] = {
        {R"("id": 2049,)", R"("id": 2049)", "line 10: not valid JSON: unexpected string literal; expected '}'"},
        {R"("id": 2049)", R"("id": 1e999)", "line 10: not valid JSON: a number is too large"},
        {R"("id": 2049)", R"("id": 2049, "id": 2050)", R"(line 10: the key "id" is given twice)"},
        {R"("networks")", R"("net\nworks")", R"(top level: unknown key "net\nworks")"},
        {"4}]}]\n}", "4}]}]\n}\0"sv, "line 14: not valid JSON: a NUL byte"},
        {"4}]}]\n}", "4}]}]\n}\n \0 garbage"sv, "line 15: not valid JSON: a NUL byte"},
        {R"([{"name": "Bus"}, {}])", "[]", "channels: there must be 1 to 32 channels"},
        {"{}]", "7]", "channels[1]: must be an object"},
        {"[2]", "[3]", "networks[0].channels[0]: must be a whole number from 1 to 2"},
        {"[2]", "2", "networks[0].channels: must be a list"},
        {R"("gdCycle": 5000,)", "", R"(networks[0].cluster: the key "gdCycle" is missing)"},
        {R"("gdStaticSlot": 100)", R"("gdStaticSlot": 481)",
         "networks[0].cluster: the segments take 5010 macroticks, more than gMacroPerCycle"},
        {"601", "65536", "networks[0].controllerDefaults.pdMaxDrift: must be a whole number from 0 to 65535"},
        {"601", "601.5", "networks[0].controllerDefaults.pdMaxDrift: must be a whole number from 0 to 65535"},
        {R"("pKeySlotId": 3)", R"("pKeySlotId": 11)",
         "networks[0].nodes[0].controller: the key slot is no static slot"},
        {"Sensor", "Ecu", R"(networks[0].nodes[1].name: there is already a node "Ecu")"},
        {"Sensor", "My Sensor",
         "networks[0].nodes[1].name: must be a name of 1 to 255 letters, digits, '_', '-' and '.'"},
        {"2049", "2048", "networks[0].pdus[1].id: another PDU has this id"},
        {"2049,", R"(2049, "xcp": {},)", R"(networks[0].pdus[1].xcp: an XCP PDU must have the service "other")"},
        {"-8", "-9", "networks[0].pdus[0].signals[0].startValue: must be a whole number from -8 to 7"},
        {"-8", "18446744073709551615",
         "networks[0].pdus[0].signals[0].startValue: must be a whole number from -8 to 7"},
        {"€", "Ω", "networks[0].pdus[0].signals[0].unit: must be one line of characters that Windows-1252 has"},
        {R"("startBit": 0)", R"("startBit": 13)",
         "networks[0].pdus[0].signals[0]: the signal does not fit into 2 bytes"},
        {R"("startBit": 0)", R"("startBit": 10, "byteOrder": "big")",
         "networks[0].pdus[0].signals[0]: the signal does not fit into 2 bytes"},
        {R"("bits": 4)", R"("bits": 4, "multiplexValue": 1)",
         "networks[0].pdus[0].signals[0].multiplexValue: no multiplexor is listed in front of this signal"},
        {R"(["Ecu"])", R"(["ECU"])", R"(networks[0].frames[0].senders[0]: there is no node "ECU")"},
        {R"("repetition": 4)", R"("repetition": 6)", "networks[0].frames[0].repetition: must be a power of two"},
        {R"("baseCycle": 1)", R"("baseCycle": 4)",
         "networks[0].frames[0].baseCycle: must be a whole number from 0 to 3"},
        {"[3, 7]", "[3, 31]", "networks[0].frames[0].slots[1]: must be a whole number from 1 to 30"},
        {"[3, 7]", "[]", "networks[0].frames[0].slots: a frame needs a slot"},
        {R"("length": 8)", R"("length": 9)", "networks[0].frames[0].slots[0]: the frame is too long for a static slot"},
        {R"("gChannels": "AB")", R"("gChannels": "B")",
         "networks[0].frames[0].sides: the cluster does not have this side"},
        {R"("sides": "B")", R"("sides": 2)", R"(networks[0].frames[1].sides: must be one of "A", "B", "AB")"},
        {R"("baseCycle": 0)", R"("baseCycle": 1)",
         R"(networks[0].frames[1].slots[0]: the frame "F" has this slot in the same cycle)"},
        {R"("offset": 6)", R"("offset": 7)", "networks[0].frames[0].pdus[0]: the PDU does not fit into the frame"},
        {R"("updateBit": 0)", R"("updateBit": 64)",
         "networks[0].frames[0].pdus[0].updateBit: must be a whole number from 0 to 63"},
        {R"("offset": 1)", R"("offset": 0)", "networks[0].frames[0].pdus[1]: overlaps a PDU or an update bit"},
    };
    for (const auto& [good, bad, error] : cases)
    {
        std::string text(kSmallSetup);
        // Only the first match is replaced, so mGood must first occur at the place meant. If it
        // does not occur at all, find gives npos and replace throws std::out_of_range.
        text.replace(text.find(good), good.size(), bad);
        EXPECT_EQ(ErrorOf(text), "s.json: " + std::string(error));
    }
}

// Where networks of a channel give a place (side, slot and cycle) to frames of their own, the later network's frame is
// the one sent there.
TEST_F(SetupFile, AFrameThatTakesAPlaceFromAnEarlierNetworksFrameIsWarnedOfOnceForEachChannelAndFrame)
{
    // Without repetition and baseCycle the frame is due in every cycle, so the cycle cannot keep
    // another frame apart from it.
    constexpr char kEveryCycleAB[] = R"("frames": [{"name": "F", "slots": [2], "sides": "AB", "length": 2}])";
    // Builds the expected warning. The place is that of the taking frame, by default the first
    // slot of the first frame in the second network; the losing frame is named in the text.
    const auto taking = [](std::string_view frame, std::string_view network, std::string_view what,
                           std::string_view taker, std::string_view place = "networks[1].frames[0].slots[0]")
    {
        return "s.json: " + std::string(place) + ": the frame \"" + std::string(frame) + "\" of the network \"" +
               std::string(network) + "\" has " + std::string(what) + " in the same cycle; only \"" +
               std::string(taker) + "\" is sent there";
    };
    // Cycles 1, 5, 9 never meet the even ones, whereas 1, 3, 5, 7 and 3, 7, 11 share cycle 3.
    // Warnings come by channel number, 1 before 2, even where the list begins with 2; slots come
    // in the order in which the taking frame lists them. With three networks, G takes side A from
    // F and E, then the last network's F takes side B from D and side A from G: four warnings.
    const struct
    {
        std::vector<std::string> mNetworks;
        Texts mWarnings;
    } cases[] = {
        {{R"("channels": [1], )" + std::string(kEveryCycleAB),
          R"("channels": [1], "frames": [{"name": "G", "slots": [2], "sides": "A", "length": 2}])"},
         {taking("F", "N1", "slot 2 of channel 1 on side A", "G")}},
        // Apart in side, slot, cycle or channel.
        {{R"("channels": [1], "frames": [{"name": "F", "slots": [2], "sides": "B", "length": 2}])",
          R"("channels": [1], "frames": [{"name": "G", "slots": [2], "sides": "A", "length": 2}])"},
         {}},
        {{R"("channels": [1], )" + std::string(kEveryCycleAB),
          R"("channels": [1], "frames": [{"name": "G", "slots": [3], "sides": "AB", "length": 2}])"},
         {}},
        {{R"("channels": [1], "frames": [{"name": "F", "slots": [2], "sides": "AB", "length": 2,
                                          "repetition": 4, "baseCycle": 1}])",
          R"("channels": [1], "frames": [{"name": "G", "slots": [2], "sides": "AB", "length": 2,
                                          "repetition": 2, "baseCycle": 0}])"},
         {}},
        {{R"("channels": [1], )" + std::string(kEveryCycleAB), R"("channels": [2], )" + std::string(kEveryCycleAB)},
         {}},
        // Cycle 3 comes every second and every fourth cycle.
        {{R"("channels": [1], "frames": [{"name": "F", "slots": [2], "sides": "AB", "length": 2,
                                          "repetition": 2, "baseCycle": 1}])",
          R"("channels": [1], "frames": [{"name": "G", "slots": [2], "sides": "AB", "length": 2,
                                          "repetition": 4, "baseCycle": 3}])"},
         {taking("F", "N1", "slot 2 of channel 1 on sides A and B", "G")}},
        // Each channel once, however often it is listed; each slot of a frame on its own.
        {{R"("channels": [2, 1], )" + std::string(kEveryCycleAB),
          R"("channels": [2, 1, 2], "frames": [{"name": "G", "slots": [3, 2], "sides": "B", "length": 2}])"},
         {taking("F", "N1", "slot 2 of channel 1 on side B", "G", "networks[1].frames[0].slots[1]"),
          taking("F", "N1", "slot 2 of channel 2 on side B", "G", "networks[1].frames[0].slots[1]")}},
        {{R"("channels": [1], "frames": [{"name": "F", "slots": [2, 3], "sides": "A", "length": 2}])",
          R"("channels": [1], "frames": [{"name": "G", "slots": [3, 2], "sides": "A", "length": 2}])"},
         {taking("F", "N1", "slot 3 of channel 1 on side A", "G"),
          taking("F", "N1", "slot 2 of channel 1 on side A", "G", "networks[1].frames[0].slots[1]")}},
        // A frame loses to the last network that takes its place; each frame that loses some is named.
        {{R"("channels": [1], "frames": [
                 {"name": "F", "slots": [2], "sides": "A", "length": 2, "repetition": 2, "baseCycle": 0},
                 {"name": "E", "slots": [2], "sides": "A", "length": 2, "repetition": 2, "baseCycle": 1},
                 {"name": "D", "slots": [2], "sides": "B", "length": 2}])",
          R"("channels": [1], "frames": [{"name": "G", "slots": [2], "sides": "A", "length": 2}])",
          R"("channels": [1], )" + std::string(kEveryCycleAB)},
         {taking("F", "N1", "slot 2 of channel 1 on side A", "G"),
          taking("E", "N1", "slot 2 of channel 1 on side A", "G"),
          taking("D", "N1", "slot 2 of channel 1 on side B", "F", "networks[2].frames[0].slots[0]"),
          taking("G", "N2", "slot 2 of channel 1 on side A", "F", "networks[2].frames[0].slots[0]")}},
    };
    // The lists are compared whole, so order and number count and an empty list demands that
    // nothing is warned of.
    for (const auto& [networks, warnings] : cases)
        EXPECT_EQ(ParseSetup(SetupOfNetworks(networks), "s.json").mWarnings, warnings) << networks.back();
    EXPECT_EQ(ParseSetup(kSmallSetup, "s.json").mWarnings, Texts{});
}

TEST_F(SetupFile, AFileCutAnywhereOrNestedWithoutEndIsRefused)
{
    // Each proper prefix is tried, from the empty text to the one that lacks just the closing
    // brace. The error must name a line, so the cut has to be reported as broken JSON, not as a
    // fault of the content.
    for (size_t length = 0; length < kSmallSetup.size(); ++length)
    {
        const std::string error = ErrorOf(kSmallSetup.substr(0, length));
        EXPECT_TRUE(error.starts_with("s.json: line ") && error.find('\n') == std::string::npos) << error;
    }
    // The brackets balance, so this is well-formed JSON 50000 levels deep. It has to be refused
    // for being a list at the top, without the nesting exhausting the stack on the way.
    EXPECT_EQ(ErrorOf(std::string(50'000, '[') + std::string(50'000, ']')), "s.json: top level: must be an object");
    EXPECT_THROW(LoadSetupFile(TempFile("missing.json")), VFileError);
}

TEST_F(SetupFile, TheBuiltInExampleHasAnXcpPduWithItsSettings)
{
    ApplySetup(App(), GetExampleSetup());

    // Nothing here is tested for null, so the example must hold the network, the PDU and each
    // level of the XCP settings read below.
    const TXcpSettings& xcp = *gDBLibManager.GetDBNetwork("Vehicle")->FindPdu("XcpMeasurement")->GetXcpSettings();
    EXPECT_EQ(xcp.mTransport->alignment, 8);
    EXPECT_EQ(xcp.mTransport->mDaq->headerType, "absolute");
    EXPECT_EQ(xcp.mTransport->mDaq->mTimestamp->tsTicks, 10);
    EXPECT_EQ(xcp.mDaqLists->at(0).odtNo, 0);
}

TEST_F(SetupFile, TheSampleInTheManualLoads)
{
    const std::string manual = ReadFile(ProjectFile("docs/setup-file.md"));
    // Cuts out the first json block of the manual, from its opening brace up to the closing fence;
    // later blocks are not tried.
    const size_t begin = manual.find('{', manual.find("```json"));
    EXPECT_EQ(ErrorOf(manual.substr(begin, manual.find("```", begin) - begin)), "accepted");
}
