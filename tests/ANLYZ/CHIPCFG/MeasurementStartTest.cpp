/*
 * Checks what starting a measurement does to a FlexRay channel that lacks cluster parameters: the
 * returned verdict, the output line, the offer to the user and the settings replaced for the run.
 * Tests call Check() directly or go through App().PrepareMeasurement(), and
 * App().FinishMeasurement() then shows which replacements are taken back. State() puts the five
 * settings concerned into one tuple, so a single comparison covers them. The fixture is itself a
 * change sink and counts the notifications.
 */
#include "ChannelTest.h"
#include "QzFrameworks/BusSystem/BusSystemMgr.h"
#include "QzFrameworks/Lifecycle/MeasurementState.h"
#include "QzFrameworks/Modules/ControlCallbacks.h"

namespace
{
using namespace VNsFlexRay;
using enum ParamId;

constexpr VFrHwType kQv = kFlexRay_HW_Qv;
const Texts kNoDatabaseLine = {"Database settings: FlexRay channel 1 'FlexRay1' has no cluster parameters."};

class MeasurementStartTest : public ChannelTest, public VChipFlexRayCfgChangesSink
{
public:
    /// Database settings, hardware type, operation mode, and the manual baud rate and physical layer.
    using TState = std::tuple<bool, int, int, double, uint32_t>;

    // The control gets a pointer to this fixture, so the destructor has to take it back before the
    // next test builds its own.
    MeasurementStartTest() { QzModules::GetControlCallbacks().GetFlexRayControl().RegisterChipCfgSink(this); }
    ~MeasurementStartTest() override
    {
        QzModules::GetControlCallbacks().GetFlexRayControl().UnregisterChipCfgSink(this);
    }
    void OnChipFlexRayCfgChange() override { ++mChanges; }

    void SetUp() override
    {
        ChannelTest::SetUp();
        Config().SetValue(kManualSet, Baudrate, 5);
        Config().SetValue(kManualSet, PhysicalLayer, 1);
        // Reset last, so that notifications caused by the values set above do not count.
        mChanges = 0;
    }

    bool Check() { return Config().CheckForClusterParamsLoaded(1); }
    TState State()
    {
        return {Config().UseDbSettings(), Config().GetHwType(), Config().GetOpMode(kQv),
                Config().Get<Baudrate>(kManualSet), Config().Get<PhysicalLayer>(kManualSet)};
    }

    int mChanges = 0;
};

TEST_F(MeasurementStartTest, TheDatabaseIsMissedUnlessTheChannelIsOffOrOnlyListens)
{
    Options().mbWarnOnMissingParams = false;
    Answer(IDYES);
    VMBBusSystemMgr::Instance().SetInactiveFlexRayChannels(1);
    EXPECT_TRUE(Check());
    VMBBusSystemMgr::Instance().SetInactiveFlexRayChannels(0);
    // This mode is the 2 in the state expected at the end of the test.
    Config().SetOpMode(kQv, kFlexRay_OpMode_Asynchronous);
    EXPECT_TRUE(Check());
    EXPECT_EQ(TakeOutputTexts(), Texts{});

    // With cold start enabled the channel does more than listen, so the mode that passed a moment
    // ago now fails the check.
    Config().SetColdstartSetup(kQv, {.mbEnabled = true});
    EXPECT_FALSE(Check());
    EXPECT_EQ(TakeOutputTexts(), kNoDatabaseLine);
    // With mbWarnOnMissingParams off, the prepared IDYES is never asked for: the line is written
    // but nothing is replaced.
    EXPECT_EQ(mUser->mDialogCount, 0);
    App().FinishMeasurement();
    EXPECT_EQ(State(), TState(true, 5, 2, 5, 1));
    EXPECT_EQ(mChanges, 0);
}

TEST_F(MeasurementStartTest, AnAcceptedReplacementLastsForOneMeasurement)
{
    // 0x30 has bits 4 and 5 set, which lets the run change from type 4 to type 5. The test without
    // the interface sets just bit 4.
    VFlexRayChipCfg::mFrAllowedHw = 0x30;
    Config().SetHwType(VFrHwType{4});
    Config().SetOpMode(kQv, kFlexRay_OpMode_Monitoring);
    SetGlobalDirtyFlag(false);

    // The first offer starts from the manual baud rate, a later one from the last choice.
    for (const auto& [preselected, choice, baudrate] : {std::tuple(1, 2, 2.5), {2, -1, 2.5}, {2, 0, 10.0}})
    {
        // Choices 0, 1 and 2 mean 10, 5 and 2.5. The manual rate 5 preselects 1 at first; -1 keeps
        // the preselection, here 2, and so gives 2.5 again.
        Answer(IDYES, true, choice);
        mChanges = 0;
        App().PrepareMeasurement();
        EXPECT_EQ(TakeOutputTexts(), kNoDatabaseLine);
        EXPECT_EQ(mShownOption, "FlexRay/WarnOnMissingParams");
        EXPECT_EQ(mShownBaudrateIndex, preselected);
        EXPECT_EQ(State(), TState(false, 5, 2, baudrate, 2));
        // Type, mode, rate and layer change together, yet the sink hears of it once, and once more
        // when they are put back.
        EXPECT_EQ(mChanges, 1);

        // The set-up is the original's to put back.
        VFlexRayChipCfg copy = Config();
        copy.UndoFlexRayConfigChangesAtMeasurementStop();
        EXPECT_EQ(copy.GetHwType(), 5);

        // The flag was false before the replacement, and finishing brings that back although it
        // has turned true during the run.
        SetGlobalDirtyFlag(true);
        App().FinishMeasurement();
        EXPECT_EQ(State(), TState(true, 4, 1, 5, 1));
        EXPECT_FALSE(gIsConfigurationDirty);
        EXPECT_EQ(mChanges, 2);
    }
}

TEST_F(MeasurementStartTest, MissingManualValuesAreListedInTheOffer)
{
    Load();
    Config().IinitializeManualFromDBParameters();
    Config().SetUseDbSettings(false);
    // These three may be missing without an offer, so the check passes silently.
    for (const ParamId exempt : {gClusterDriftDamping, gdMaxInitializationError, gOffsetCorrectionMax})
        Config().Parameter(exempt).Status(kManualSet) = 0;
    Answer(IDNO);
    EXPECT_TRUE(Check());
    EXPECT_EQ(TakeOutputTexts(), Texts{});

    for (const ParamId id : {pLatestTx, gListenNoise, gdStaticSlot})
        Config().Parameter(id).Status(kManualSet) = 0;
    EXPECT_TRUE(Check());
    EXPECT_EQ(TakeOutputTexts(), Texts{"Manual settings: FlexRay channel 1 'FlexRay1' lacks parameter values"});
    // The names appear in an order of their own, not in the order in which they were cleared
    // above.
    EXPECT_EQ(mShownText, "FlexRay channel 1 'FlexRay1' lacks parameter values:\n\ngdStaticSlot\ngListenNoise\n"
                          "pLatestTx\n\nWithout them the channel can only listen to the bus.\n");

    // The second argument ends up in mbWarnOnMissingParams, which turns later offers off.
    Answer(IDOK, false);
    EXPECT_FALSE(Check());
    EXPECT_FALSE(Options().mbWarnOnMissingParams);
    App().FinishMeasurement();
    EXPECT_EQ(State(), TState(false, 5, 0, 5, 1));
}

TEST_F(MeasurementStartTest, DecliningStopsTheMeasurementIfTheIniFileSaidSoAtTheFirstTime)
{
    Answer(IDNO);
    for (const bool online : {true, false})
    {
        // The second pass writes false and still expects a stop, because the value read in the
        // first pass stays in force.
        SetIni("FlexRay", "DoStopOnMissingCCParameter", online);
        gIsOnlineModeImplementationFlag = online;
        EXPECT_FALSE(Check());
        EXPECT_EQ(TakeStopRequest(), online ? StopRequest::kOnline : StopRequest::kOffline);
        EXPECT_EQ(State(), TState(true, 5, 0, 5, 1));
    }
}

TEST_F(MeasurementStartTest, WithoutTheInterfaceThereIsOnlyAWarning)
{
    VFlexRayChipCfg::mFrAllowedHw = 0x10;
    Answer(IDYES);
    EXPECT_FALSE(Check());
    ASSERT_EQ(mUser->mBoxes.size(), 1u);
    EXPECT_EQ(mUser->mBoxes[0].mCaption, "Database settings");
    EXPECT_EQ(mUser->mBoxes[0].mStyle, 0x30u);
    EXPECT_EQ(State(), TState(true, 5, 0, 5, 1));
}

TEST_F(MeasurementStartTest, WithoutAUserTheChannelListensAndStaysOnItsManualSettings)
{
    EXPECT_FALSE(Check());
    EXPECT_EQ(State(), TState(false, 5, 2, 5, 2));
    // Mode and layer return to 0 and 1, but the database settings stay off, unlike after an
    // accepted offer.
    App().FinishMeasurement();
    EXPECT_EQ(State(), TState(false, 5, 0, 5, 1));
}

TEST_F(MeasurementStartTest, ARealLoggerAlwaysListensAndThatStays)
{
    Load();
    SetGlLoggerMode(true);
    gIsSimulatedMode = true;
    EXPECT_TRUE(Check());
    EXPECT_EQ(State(), TState(true, 5, 0, 5, 1));

    // Outside simulated mode the check still passes, but it moves the channel to its manual
    // settings with rate 10, and finishing does not undo that.
    gIsSimulatedMode = false;
    EXPECT_TRUE(Check());
    App().FinishMeasurement();
    EXPECT_EQ(State(), TState(false, 5, 2, 10, 2));
    EXPECT_EQ(TakeOutputTexts(), Texts{});
}

} // namespace
