/*
 * Checks how configured FlexRay events find their database object and keep or lose it when
 * databases are reloaded, unloaded or looked up on another channel. The tests build an event with
 * the helpers of ConfigEventTest, change the database or the bus, and then look at names, selected
 * records and observer counts. A scripted user answers each dialog with IDOK and stores its texts,
 * and TakeDialogs hands them over and empties the store. A step that is to be judged on its own
 * needs the store emptied before it, or earlier texts mix into the comparison.
 */
#include "ConfigEventTest.h"
#include "QzGUIFrameworks/Setup/SimulationSetup.h"
#include "QzGUIUtils/VConsistentDialog2.h"
#include "support/ScriptedUser.h"

#include <utility>

namespace
{

class BindingTest : public ConfigEventTest
{
protected:
    BindingTest()
    {
        mUser.mOnDialog = [this](CDialog& dialog)
        {
            using D = VConsistentDialog2;
            mMessage = dialog.GetDlgItem(D::kMessage).mText;
            // The cast to a reference throws std::bad_cast for another dialog class, so an
            // unexpected dialog cannot pass as a binding message. An entry reads reason, old text,
            // new text, as in "2 Chassis::Brake > Chassis::Halt".
            mDialogs.push_back(std::to_string(dynamic_cast<D&>(dialog).GetReason()) + " " +
                               dialog.GetDlgItem(D::kOldText).mText + " > " + dialog.GetDlgItem(D::kNewText).mText);
            return IDOK;
        };
    }

    Texts TakeDialogs() { return std::exchange(mDialogs, {}); }

    VScriptedUser mUser;
    Texts mDialogs;
    std::string mMessage;
};

} // namespace

TEST_F(BindingTest, NumbersAreLookedUpForOneSideOnly)
{
    EXPECT_EQ(Frame(5, 0, 2, 1)->GetName(), "Brake");
    // Near misses stay unbound: repetition 1 instead of 2, then channel 2, where Chassis is not
    // loaded. Slot 30 is sent on both sides, and asking for mask 3 does not find it either.
    EXPECT_EQ(Frame(5, 0, 1, 1)->GetName(), "5");
    EXPECT_EQ(Frame(5, 0, 2, 1, 2)->GetName(), "5");
    EXPECT_EQ(Frame(30, 0, 2, 3)->GetName(), "30");
    // A mask of -1 leaves the side open, so the lookup can fill in 3 from the frame Both, while
    // the unknown slot 31 keeps its -1.
    EXPECT_EQ(Frame(30, 0, 2, -1)->GetChannelMask(), 3);
    EXPECT_EQ(Frame(31, 0, 2, -1)->GetChannelMask(), -1);

    TNetworkDescription network = Chassis();
    // With format version 0 the same numbers no longer lead to Brake, and the name is made of
    // slot, base cycle and repetition.
    network.mFibexPlusLayout = {.mFormatVersion = 0};
    Load(network);
    EXPECT_EQ(Frame(5, 0, 2, 1)->GetName(), "5 (0, 2)");
}

TEST_F(BindingTest, NewNameBringsTheNumbersOfItsFrame)
{
    const auto frame = Frame(5, 0, 2, 1);
    // The name replaces the numbers together: slot 5, base cycle 0, repetition 2, side A become
    // 10, 1, 4, side B.
    EXPECT_TRUE(frame->SetName("Steer"));
    EXPECT_EQ(Traffic(*frame), Traffic(*Frame(10, 1, 4, 2)));
    EXPECT_EQ(FromArchive(Archive(*frame))->GetName(), "Steer");

    // A name the database lacks is refused, yet the numbers taken over from Steer stay and now
    // form the name.
    EXPECT_FALSE(frame->SetName("Nothing"));
    EXPECT_EQ(frame->GetDbMessage().GetName(), "10 (1, 4)");
}

TEST_F(BindingTest, FrameBindingTellsWhatHasChanged)
{
    struct VClient final : VNOClient
    {
        std::string GetClientName() const override { return {}; }
        void OnNOChanged(VNotifiableObject&, uint32_t reason) override { mReasons.push_back(reason); }
        std::vector<uint32_t> mReasons;
    } client;
    VFlexRayConfigDBFrame binding;
    binding.SetClient(&client);
    binding.InitByNumbers({5, 0, 2, kChannelMaskA}, 1);

    binding.SetName("Chassis::Brake", "Esp");
    binding.SetName("Chassis::Alive", "Esp");
    binding.SetBaseCycle(0);
    // Alive shares base cycle 0 and repetition 2 with Brake, so putting the id back to 5 is enough
    // to bind Brake again.
    binding.SetId(5);
    binding.SetChannel(2);
    // The values line up with the five setter calls: 0 where the frame stays the same, 1 | 2 where
    // another frame is bound, 8 | 128 where channel 2 offers no database.
    EXPECT_EQ(client.mReasons, (std::vector<uint32_t>{0, 1 | 2, 0, 1 | 2, 8 | 128}));
}

TEST_F(BindingTest, FrameFollowsItsNumbersThroughReloads)
{
    // Declared before the frame that is given its address, so it is destroyed after it.
    VNamedOwner owner;
    const auto frame = Frame(5, 0, 2, 1);
    frame->SetOwner(&owner);
    VCountingObserver observer(*frame);

    // Loading equal content again creates new database objects. The frame has to point to the new
    // Brake, which counts as a database update but not as a change, and the user is not asked.
    Load(Chassis());
    EXPECT_EQ(frame->GetDbMessage().GetDbObject(), gDBLibManager.GetDBNetwork("Chassis")->FindFrame("Brake"));
    EXPECT_EQ(std::pair(observer.mChanges, observer.mDbUpdates), std::pair(0, 1));
    EXPECT_EQ(TakeDialogs(), Texts{});

    TNetworkDescription network = Chassis();
    // Slot, cycle and side still fit, so the frame takes over the new name, and the dialog message
    // ends with the owner's name.
    network.mFrames[0].mName = "Halt";
    Load(network);
    EXPECT_EQ(frame->GetName(), "Halt");
    EXPECT_EQ(TakeDialogs(), Texts{"2 Chassis::Brake > Chassis::Halt"});
    EXPECT_TRUE(mMessage.ends_with("Trigger 1"));
    EXPECT_EQ(observer.mChanges, 1);
    EXPECT_EQ(observer.mObjectExists, true);

    // Without a database the frame lives on by its numbers and still selects slot 5. The second
    // unload finds nothing left to lose and stays silent.
    gDBLibManager.Unload();
    EXPECT_EQ(TakeDialogs(), Texts{"128 Chassis::Halt > 5 (0, 2)"});
    EXPECT_EQ(observer.mObjectExists, false);
    EXPECT_TRUE(Selects(*frame, {5}));
    gDBLibManager.Unload();
    EXPECT_EQ(TakeDialogs(), Texts{});
}

TEST_F(BindingTest, DialogsCanBeSwitchedOff)
{
    const auto frame = Frame(5, 0, 2, 1);
    frame->EnableDbResolutionWarnings(false);
    gDBLibManager.Unload();
    TNetworkDescription shared = Chassis();
    shared.mChannels = {1, 2};
    Load(shared);
    // The store was not emptied after Unload, so the single entry shows that the loss was silent
    // while the new binding was reported. The bus name leads the text now that Chassis is on two
    // channels, and without an owner the message ends with the event type.
    EXPECT_EQ(TakeDialogs(), Texts{"2 5 (0, 2) > FlexRay1::Chassis::Brake"});
    EXPECT_TRUE(mMessage.ends_with("FlexRay Frame"));

    gCheckIncons = false;
    shared.mName = "Body";
    Load(shared);
    EXPECT_EQ(frame->GetDbMessage().GetDatabaseName(), "Body");
    EXPECT_EQ(TakeDialogs(), Texts{});
}

TEST_F(BindingTest, PduFollowsItsNameThroughReloads)
{
    // A PDU is held by name, so a new id in the database moves the selection from 2050 to 3000.
    // The message built from the number alone follows as well.
    const auto pdu = Pdu("Speed");
    const VConfigFlexRayMessageEx message(kSpeed, 1);
    TNetworkDescription renumbered = Chassis();
    renumbered.mPdus[0].mId = 3000;
    Load(renumbered);
    EXPECT_TRUE(Selects(*pdu, MakePduRecord(3000)));
    EXPECT_TRUE(Selects(message, MakePduRecord(3000)));
    EXPECT_FALSE(Selects(*pdu, MakePduRecord(kSpeed)));
    EXPECT_EQ(TakeDialogs(), Texts{});

    const std::string saved = Archive(*pdu);
    gDBLibManager.Unload();
    // The new text is empty because, unlike a frame, the PDU has no numbers to fall back on.
    EXPECT_EQ(TakeDialogs(), Texts{"128 Chassis::Speed > "});
    EXPECT_TRUE(Traffic(*pdu).empty());

    // Both copies are made while no database is loaded, so they have to carry the name and bind
    // once Chassis returns.
    const auto clone = pdu->Clone();
    const auto readEarly = FromArchive(saved);
    Load(Chassis());
    for (const VConfigEvent* event :
         std::initializer_list<const VConfigEvent*>{pdu.get(), clone.get(), readEarly.get()})
        EXPECT_TRUE(Selects(*event, MakePduRecord(kSpeed)));
}

TEST_F(BindingTest, PduWithoutSenderDoesNotInheritOne)
{
    TNetworkDescription network = Chassis();
    // Index 4 is Alive. Speed is sent by Esp, and if that sender survived the renaming, the later
    // lookups would ask for an Alive sent by Esp, which does not exist here.
    network.mFrames[4].mSenders = {};
    Load(network);
    const auto pdu = Pdu("Speed");
    EXPECT_TRUE(pdu->SetName("Alive"));
    EXPECT_TRUE(Selects(*FromArchive(Archive(*pdu)), MakePduRecord(kAlive)));
    Load(network);
    EXPECT_TRUE(Selects(*pdu, MakePduRecord(kAlive)));
}

TEST_F(BindingTest, PduIsBoundOnlyWhereTheDatabaseHasIt)
{
    VConfigFlexRayPDU pdu;
    EXPECT_FALSE(pdu.Init(2999, "Chassis", ""));
    EXPECT_FALSE(pdu.Init("Speed", "Gateway", "Chassis", ""));
    EXPECT_FALSE(pdu.Init("Speed", "", "Chassis", "FlexRay2"));
    // The database name is unknown, but the bus name FlexRay1 is enough to find Speed.
    EXPECT_TRUE(pdu.Init("Speed", "Esp", "Unknown", "FlexRay1"));
    for (const uint16_t channel : {0, 2, 100})
    {
        // Each round binds again because the refused SetChannel leaves the PDU without its object
        // and with id 0.
        ASSERT_TRUE(pdu.Init(kAlive, "Chassis", ""));
        EXPECT_EQ(pdu.GetDbMessage().GetQualifiedName(), "Chassis::Alive");
        EXPECT_FALSE(pdu.SetChannel(channel));
        EXPECT_EQ(pdu.GetPDUID(), 0u);
    }
}

TEST_F(BindingTest, EcuFindsItsNodeAgain)
{
    const VConfigFlexRayNode ecu("Esp", "Chassis", {1});
    EXPECT_TRUE(Selects(ecu, {5}));
    TNetworkDescription network = Chassis();
    // Database name and slot change together, so the node has to be found again by its own name.
    network.mName = "Body";
    network.mFrames[0].mSlots = {{6, 0, 2}};
    Load(network);
    EXPECT_FALSE(Selects(ecu, {5}));
    EXPECT_TRUE(Selects(ecu, {6}));
    EXPECT_EQ(ecu.Get(VConfigEventMetaType::sDatabaseName).AsText(), "Body");
}

TEST_F(BindingTest, FollowsNameAndChannelOfItsBus)
{
    TNetworkDescription shared = Chassis();
    shared.mChannels = {1, 2};
    Load(shared);
    const auto pdu = Pdu("Speed");
    VCountingObserver observer(*pdu);
    ISSBus& bus = SSGetConfiguration().AddBus("Front", {1});
    SSGetConfiguration().Open();
    EXPECT_EQ(pdu->GetNetworkName(), "Front");

    bus.SetName("Rear");
    EXPECT_EQ(pdu->GetNetworkName(), "Rear");
    bus.DetachChannel({1});
    // The database serves channels 1 and 2, so the PDU stays bound when its bus moves from one to
    // the other.
    bus.AttachChannel({2});
    EXPECT_TRUE(Selects(*pdu, MakePduRecord(kSpeed, {.mAppChannel = 2})));
    EXPECT_EQ(observer.mChanges, 3);

    // The event outlives the bus.
    SSGetConfiguration().RemoveBus(&bus);
}

TEST_F(BindingTest, ObserverMayLeaveWhileItIsTold)
{
    struct VLeaver final : IConfigEventObserver
    {
        // The leaver is registered first and removes itself during the notification, which must
        // not keep the stayer behind it from being told.
        void OnConfigEventChanged() override { mEvent->RemoveObserver(this); }
        VConfigEvent* mEvent = nullptr;
    } leaver;
    const auto frame = Frame(5, 0, 2, 1);
    leaver.mEvent = frame.get();
    frame->AddObserver(&leaver);
    VCountingObserver stayer(*frame);
    frame->SetNM(1, true);
    // Passing false changes the condition without telling observers, and a clone takes neither the
    // observers along nor writes back to its source, so the count stays at 1.
    frame->SetNM(0, false);
    frame->Clone()->Set(VConfigEventMetaType::sId, 10);
    EXPECT_EQ(stayer.mChanges, 1);
    EXPECT_EQ(frame->GetSlotID(), 5);
}
