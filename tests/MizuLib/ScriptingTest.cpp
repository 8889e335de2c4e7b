/*
 * Calls the functions that scripts use for FlexRay and checks their return codes, warnings,
 * assertions and sent records. The fixture loads a small FlexRay database and one of another kind,
 * and the structures passed in are filled by hand. Functions that send or colour events work
 * through the current node of the thread; a recording node takes that place and turns what it is
 * sent into text. Output and assertions are collected until a test takes them, so the order of
 * taking them matters.
 */
#include "ANLYZ/CHIPCFG/FlexRayChipCfg.h"
#include "MizuLib/fnFlexRay.h"
#include "QzFrameworks/Database/DBLibManager.h"
#include "QzFrameworks/Database/NetworkDescription.h"
#include "QzFrameworks/Lifecycle/MeasurementState.h"
#include "QzFrameworks/Modules/ControlCallbacks.h"
#include "QzFrameworks/Scripting/ScriptNode.h"
#include "QzFrameworks/Timers/ThreadEnvironment.h"
#include "QzUtils/Format.h"
#include "support/EventBuilders.h"
#include "support/ModuleTest.h"

namespace
{
class ScriptingTest : public ModuleTest
{
public:
    void SetUp() override
    {
        ModuleTest::SetUp();
        // Two channels exist, but the lookups on channel 2 find nothing, as the FlexRay database
        // is not assigned to it.
        App().SetChannelCount(2);
        gDBLibManager.Load(
            {{.mName = "Chassis",
              .mFrames = {{.mName = "Brake",
                           .mSlots = {{5, 1, 4}},
                           .mSignals = {{.mName = "Force", .mStartBit = 8, .mStartValue = 7}}},
                          {.mName = "Body", .mSlots = {{7}}, .mPdus = {{"Doors", 16}}}},
              .mPdus =
                  {{.mName = "Doors", .mId = 2050, .mLength = 2, .mSignals = {{.mName = "Left", .mStartValue = 3}}}}},
             {.mName = "Other", .mChannels = {}, .mbFlexRay = false}});
        mChassis = gDBLibManager.GetDBNetwork("Chassis");
    }

    /// The name of what a lookup found, or else its warning.
    std::string Outcome(const VERudIva::IFrameOrPDU* found)
    {
        std::string text = found ? found->GetName() : "";
        // Takes the collected output along, so an expected plain name also proves that no warning
        // was given.
        for (const TOutputLine& line : TakeOutput())
            text += line.mSeverity == Severity::kWarning ? line.mText : "wrong severity";
        return text;
    }

    const VERudIva::IDBNetwork* mChassis = nullptr;
};

// Registers itself as the thread's current node for as long as it lives. The destructor clears the
// entry and does not restore an earlier one, so use one at a time.
struct VRecordingNode final : VScriptNode
{
    VRecordingNode() { VThreadEnvironment::Current().SetCurrentNode(this); }
    ~VRecordingNode() { VThreadEnvironment::Current().SetCurrentNode(nullptr); }

    bool HasReceiver() const override { return mbHasReceiver; }
    bool AllowsAnlyzDataChange() const override { return mbAllowsChange; }
    void Send(VIGeneralEvent& record) override
    {
        // Colours are added only if they are selected and valid, which makes an uncoloured record
        // visible in the text.
        const TTraceColors* colors = GetSelectedColors();
        mSent.push_back(
            Sprintf("%d at %d", static_cast<int>(record.mType), record.mTimeNS) +
            (colors && colors->mbValid ? Sprintf(" in %x on %x", colors->mForeground, colors->mBackground) : ""));
    }

    bool mbHasReceiver = true;
    bool mbAllowsChange = true;
    Texts mSent;
};
} // namespace

TEST_F(ScriptingTest, AScriptReadsTheConfigurationOfAConfiguredChannel)
{
    VFlexRayChipCfg& config = *App().GetChipConfigs().GetChipConfig(2);
    config.SetValue(config.UseDbSettings(), ParamId::gNumberOfStaticSlots, 60);

    // The 1 is a marker: the refused calls must leave the structure as it was.
    mizuFlexRayConfiguration configuration{.mNumberOfStaticSlots = 1};
    // 65538 is 0x10002 and would become the valid channel 2 if it were cut to 16 bits.
    for (const int channel : {0, -1, 3, 65538})
        EXPECT_EQ(FRGetConfiguration(channel, &configuration), -1);
    EXPECT_EQ(configuration.mNumberOfStaticSlots, 1u);
    EXPECT_EQ(FRGetConfiguration(2, &configuration), 0);

    mizuFlexRayConfiguration copy;
    fnCopyFrConfiguration(&copy, &configuration, false);
    EXPECT_EQ(copy.mNumberOfStaticSlots, 60u);

    // Without a container even the channel that has just worked is refused.
    QzModules::GetControlCallbacks().GetFlexRayControl().SetChipConfigContainer(nullptr);
    EXPECT_EQ(FRGetConfiguration(2, &configuration), -1);
}

TEST_F(ScriptingTest, AScriptReadsAndCopiesEventFields)
{
    // More than 32 bits can hold, and odd in its last digit, so a loss of range or precision would
    // show below.
    mizuFlexRayEvent msg{.mTimeNS = 5'000'000'001};
    // Bytes are rounded up to words of two, so 7 gives 4 and 253 gives 127. More is capped at 127
    // words, and 65535 must not wrap around to 0 while it is rounded.
    for (const auto& [bytes, words] : {std::pair{0, 0}, {7, 4}, {8, 4}, {253, 127}, {65535, 127}})
    {
        EXPECT_EQ(FRSetPayloadLengthInByte(&msg, static_cast<uint16_t>(bytes)), 0);
        EXPECT_EQ(msg.mPayloadWords, words);
    }

    VIFrReceiveMsg record;
    record.mFrameCrcWord = 0x12345678;
    // The checksum comes from the record: it is 0 without one, and also 0 as long as the record
    // lacks the kFrSpy flag.
    EXPECT_EQ(GetFrFrameCRC(&msg), 0u);
    msg.mRecord = &record;
    EXPECT_EQ(GetFrFrameCRC(&msg), 0u);
    record.mFlags = kFrSpy;

    mizuFlexRayEvent copy;
    fnCopyFrFrame(&copy, &msg, false);
    // The upper 24 bits of 0x12345678 are the checksum. The call uses the copy, so the copy must
    // lead to the record as well.
    EXPECT_EQ(GetFrFrameCRC(&copy), 0x123456u);
    EXPECT_EQ(FRFrameMessageTimeNS(&copy), 5'000'000'001.0);

    const mizuFlexRayStartCycle cycle{.mTimeNS = 12};
    mizuFlexRayStartCycle cycleCopy;
    fnCopyFrStartCycle(&cycleCopy, &cycle, false);
    EXPECT_EQ(FRStartCycleMessageTimeNS(&cycleCopy), 12.0);
}

TEST_F(ScriptingTest, AFrameIsLookedUpWithItsTimingCompleted)
{
    // Base cycle and repetition are left out. Brake is sent in cycles 1, 5, 9 and so on, so cycle
    // 9 finds it, and the lookup writes 1 and 4 back into the message.
    mizuFlexRayEvent msg{.mAppChannel = 1, .mSlot = 5, .mCycle = 9, .mChannelMask = 1};
    EXPECT_EQ(Outcome(fnGetDbLookupFrFrame(&msg)), "Brake");
    EXPECT_EQ(msg.mBaseCycle, 1);
    EXPECT_EQ(msg.mCycleRepetition, 4);
    EXPECT_STREQ(fnGetFrFrameName(&msg), "Brake");

    for (const uint16_t channel : {2, 65})
    {
        msg.mAppChannel = channel;
        // The name lookup must stay silent: a warning from it would be collected and appear in the
        // next outcome too.
        EXPECT_STREQ(fnGetFrFrameName(&msg), "");
        EXPECT_EQ(Outcome(fnGetDbLookupFrFrame(&msg)), "DBLookup: FlexRay frame with slot ID 5 not found");
        // With the database given, the channel of the message has no say.
        EXPECT_EQ(Outcome(fnGetDbLookupFrFrameDb(mChassis, &msg)), "Brake");
    }

    msg.mAppChannel = 1;
    // The repetition is still 4 from the first lookup. Base 0 with 4 matches no frame, although
    // cycle 9 alone would: timing that is already filled in is not completed again.
    msg.mBaseCycle = 0;
    EXPECT_EQ(Outcome(fnGetDbLookupFrFrameDb(mChassis, &msg)),
              "DBLookup: FlexRay frame with slot ID 5 not found in database 'Chassis'");
}

TEST_F(ScriptingTest, APduIsLookedUpByTheIdOfItsRecordOrElseOfItsStructure)
{
    // There is no record yet, so the slot field serves as the PDU's id.
    mizuFlexRayEvent msg{.mAppChannel = 1, .mSlot = 2050};
    EXPECT_EQ(Outcome(fnGetDbLookupFrPdu(&msg)), "Doors");
    msg.mSlot = 7;
    EXPECT_EQ(Outcome(fnGetDbLookupFrPduDb(mChassis, &msg)),
              "DBLookup: FlexRay pdu with frame ID 7 not found in database 'Chassis'");

    // Now the record's id 2050 wins over the 7 in the structure. The warning further down
    // nevertheless names the 7.
    VIFrReceiveMsg record = MakePduRecord(2050);
    msg.mRecord = &record;
    msg.mAppChannel = 65;
    EXPECT_EQ(Outcome(fnGetDbLookupFrPduDb(mChassis, &msg)), "Doors");
    EXPECT_EQ(Outcome(fnGetDbLookupFrPdu(&msg)), "DBLookup: FlexRay pdu with frame ID 7 not found");

    mizuFlexPDU pdu{.mPduId = 2050, .mAppChannel = 1};
    EXPECT_EQ(Outcome(fnGetDbLookupFrPduVarFibexPlus(&pdu)), "Doors");
    // Channel 200 has no database; the variant that is given one still finds the PDU.
    pdu.mAppChannel = 200;
    EXPECT_EQ(Outcome(fnGetDbLookupFrPduVarFibexPlus(&pdu)), "DBLookup: FlexRay pdu with frame ID 2050 not found");
    EXPECT_EQ(Outcome(fnGetDbLookupFrPduVarFibexPlusDb(mChassis, &pdu)), "Doors");
}

TEST_F(ScriptingTest, AMissingArgumentIsReportedAndFindsNothing)
{
    mizuFlexRayEvent msg;
    const mizuFlexPDU pdu;
    EXPECT_EQ(Outcome(fnGetDbLookupFrFrameDb(nullptr, &msg)), "");
    EXPECT_EQ(Outcome(fnGetDbLookupFrPduDb(nullptr, &msg)), "");
    EXPECT_EQ(Outcome(fnGetDbLookupFrPduVarFibexPlusDb(gDBLibManager.GetDBNetwork("Other"), &pdu)), "");
    // A null network raises two assertions per call, one for the pointer and one for the cluster.
    // The network that is not FlexRay raises just the second, which makes five.
    EXPECT_EQ(TakeAssertions(), (Texts{"dbNetwork != NULL", "cluster", "dbNetwork != nullptr", "cluster", "cluster"}));

    EXPECT_EQ(Outcome(fnGetDbLookupFrFrame(nullptr)), "");
    EXPECT_EQ(Outcome(fnGetDbLookupFrFrameDb(mChassis, nullptr)), "");
    EXPECT_STREQ(fnGetFrFrameName(nullptr), "");
    EXPECT_EQ(TakeAssertions(), (Texts{"msg", "msg", "msg"}));
}

TEST_F(ScriptingTest, StartValuesComeFromAnyDatabase)
{
    // Channel 9 has no database, but the frame is found by slot and timing. Force starts at bit 8,
    // so its 7 lands in byte 1, and the other bytes are filled with 0xEE up to the last, 253.
    mizuFlexRayEvent msg{.mAppChannel = 9, .mSlot = 5, .mBaseCycle = 1, .mCycleRepetition = 4, .mChannelMask = 1};
    EXPECT_EQ(fnSetSignalStartValuesFrFrameByte(&msg, 0xEE), 0);
    EXPECT_EQ((std::vector<int>{msg.mData[0], msg.mData[1], msg.mData[253]}), (std::vector{0xEE, 7, 0xEE}));
    // Fails because base cycle and repetition are missing; unlike the lookup above, this function
    // does not derive them from the cycle.
    msg = {.mAppChannel = 1, .mSlot = 5, .mCycle = 1, .mChannelMask = 1};
    EXPECT_EQ(fnSetSignalStartValuesFrFrame(&msg), 1);

    mizuFlexPDU pdu{.mPduId = 2050};
    EXPECT_EQ(fnSetSignalStartValuesFrPduByte(&pdu, 0xEE), 0);
    // Doors has 2 bytes, yet the filling reaches the end of the structure's data.
    EXPECT_EQ((std::vector<int>{pdu.mData[0], pdu.mData[253]}), (std::vector{3, 0xEE}));
    pdu.mPduId = 2051;
    EXPECT_EQ(fnSetSignalStartValuesFrPdu(&pdu), 1);
}

TEST_F(ScriptingTest, OutputNeedsARunningMeasurementAReceiverAndARecord)
{
    VIFrStatus record;
    mizuFlexRaySymbol symbol{.mRecord = &record};
    // Refused with the first message, as no measurement is running. The next call gets past that
    // check and fails for want of a node.
    fnOutput_FlexRaySymbol(&symbol);
    gIsRTRunning = kRTRunning;
    fnOutput_FlexRaySymbol(&symbol);

    VRecordingNode node;
    mizuFlexRayEvent madeByScript;
    // The node has a receiver here, but the structure has no record, so nothing is sent and
    // nothing is reported.
    fnOutput_FlexRayMsg(&madeByScript);
    node.mbHasReceiver = false;
    fnOutput_FlexRaySymbol(&symbol);

    EXPECT_EQ(TakeOutputTexts(), (Texts{" Output not allowed before START! ", "No receiver", "No receiver"}));
    EXPECT_EQ(node.mSent, Texts{});
}

TEST_F(ScriptingTest, FramesAndErrorsGoOutInTheirColoursAtTheCurrentTime)
{
    gIsRTRunning = kRTRunning;
    // Records are sent with the current time, so each text below says 500.
    VThreadEnvironment::Current().GetTimeMgr().AdvanceTo(500);
    VRecordingNode node;
    VIFrReceiveMsg frameRecord;
    VIFrError errorRecord;
    VIFrStatus statusRecord;
    VIFrStartCycle cycleRecord;
    mizuFlexRayEvent msg{.mRecord = &frameRecord};
    mizuFlexRayError error{.mRecord = &errorRecord};
    mizuFlexRayPOCState state{.mRecord = &statusRecord};
    mizuFlexRayStartCycle cycle{.mRecord = &cycleRecord};

    fnOutput_FlexRayMsg(&msg);
    VAnlyzEventData handlerData;
    // Inside the handler of the error, that event's colours go into handlerData. Colours for other
    // structures are kept by the node.
    node.EnterHandler(&error, handlerData);
    // 0xFFFFFF is the largest colour accepted. The colour is set with the function for PDUs and
    // shows when the same structure is sent as a message.
    EXPECT_EQ(fnSetTraceEventColors_FlexRayPDU(&msg, 0xFFFFFF, 2), 0);
    EXPECT_EQ(fnSetTraceEventColors_FlexRayError(&error, 3, 4), 0);
    // Accepted with 0, yet the state is sent below without colours.
    EXPECT_EQ(fnSetTraceEventColors_FlexRayPOCState(&state, 5, 6), 0);
    EXPECT_EQ(handlerData.mColors.mForeground, 3u);
    fnOutput_FlexRayMsg(&msg);
    fnOutput_FlexRayError(&error);
    fnOutput_FlexRayPocState(&state);
    fnOutput_FlexRayStartCycle(&cycle);
    node.LeaveHandler();
    // The handler has been left, so the error has lost its colours again.
    fnOutput_FlexRayError(&error);
    EXPECT_EQ(node.mSent, (Texts{"1207 at 500", "1207 at 500 in ffffff on 2", "1211 at 500 in 3 on 4", "1212 at 500",
                                 "1213 at 500", "1211 at 500"}));
}

TEST_F(ScriptingTest, ColoursCanBeRefused)
{
    mizuFlexRayEvent msg;
    // Without a current node there is nobody to keep the colours.
    EXPECT_EQ(fnSetTraceEventColors_FlexRayMsg(&msg, 1, 2), -1);

    VRecordingNode node;
    // One above the 24 bits of a colour. Either of the two colours is enough for a refusal.
    EXPECT_EQ(fnSetTraceEventColors_FlexRayMsg(&msg, 0x1000000, 2), -1);
    EXPECT_EQ(fnSetTraceEventColors_FlexRaySlot(&msg, 1, 0x1000000), -1);

    VAnlyzEventData handlerData;
    node.EnterHandler(&msg, handlerData);
    node.mbAllowsChange = false;
    // A node that forbids changes gives a code of its own, -2, and one line of output. The checks
    // below show that neither the handler's data nor the node has kept anything.
    EXPECT_EQ(fnSetTraceEventColors_FlexRayMsg(&msg, 1, 2), -2);
    EXPECT_EQ(TakeOutput().size(), 1u);
    EXPECT_FALSE(handlerData.mColors.mbValid);
    EXPECT_EQ(node.FindStoredData(&msg), nullptr);
}
