/*
 * Drives the dialogs that edit the FlexRay conditions of a trace configuration, with a scripted
 * user in place of a person. A test gives Edit a function that inspects and changes the controls;
 * the editor fills the dialog from the event, calls that function and writes back according to the
 * button returned. The tests then read the event again. Lists mostly begin with "*" for any value,
 * so list positions and stored values differ by one.
 */
#include "../ConfigEvent/ConfigEventTest.h"
#include "QzFrameworks/Modules/GUICallbacks.h"
#include "QzGUIUtils/TraceConfEvEditor.h"
#include "support/ScriptedUser.h"

namespace
{
using enum VConfigEventMetaType;

// Ids of the dialog controls, as GetDlgItem takes them.
constexpr int kNM = 6383, kMask = 6384, kStartup = 6386, kSync = 6387, kNullFrame = 6388, kUpdateBit = 6389;
constexpr int kRx = 18985, kTx = 18986, kChannel = 19064;

class EditorTest : public ConfigEventTest
{
protected:
    // Finds the editor by the type of the event and returns what it reports. The work is copied
    // into the user's callback, which returns the chosen button as the result of the dialog.
    bool Edit(VConfigEvent& event, std::function<void(CDialog&)> work, int button = IDOK)
    {
        mUser.mOnDialog = [=](CDialog& dialog)
        {
            work(dialog);
            return button;
        };
        return VTraceConfEvEditor::Find(event.GetConfigEventType())->Edit(&event);
    }

    static Texts Selected(CDialog& dialog, std::initializer_list<int> ids)
    {
        Texts texts;
        // The access is checked, so a list without a selection or without entries throws instead
        // of giving a wrong text.
        for (const int id : ids)
            texts.push_back(dialog.GetDlgItem(id).mItems.at(dialog.GetDlgItem(id).mSelection));
        return texts;
    }

    VScriptedUser mUser;
};

TEST_F(EditorTest, OnlyFlexRayFramesPdusAndCycleStartsCanBeEdited)
{
    ITraceConfEvEditor& editor = *VTraceConfEvEditor::Find(VConfigEvent::kFlexRayFrame);
    const auto frame = Frame(5, 0, 2, 1);
    VConfigFlexRayStartCycle cycle;
    VConfigFlexRayStatus status;
    EXPECT_TRUE(editor.CanEdit(frame.get()) && editor.CanEdit(Pdu("Speed").get()) && editor.CanEdit(&cycle));

    // The second number is the bus type, so the same frame is refused once it belongs to another
    // bus.
    frame->SetAppChannel({1, 1});
    EXPECT_FALSE(editor.CanEdit(frame.get()) || editor.CanEdit(&status) || editor.CanEdit(nullptr));
    EXPECT_FALSE(editor.Edit(&status) || editor.Edit(nullptr));
    // The refusal comes before a dialog is opened, also for a null event.
    EXPECT_EQ(mUser.mDialogCount, 0);
}

TEST_F(EditorTest, TheFrameDialogShowsTheConditionsAndWritesThemOnlyOnOk)
{
    // Mask 2 is shown as "B", and direction 1 checks Rx alone.
    const auto frame = Frame(40, 0, 1, 2);
    frame->SetNM(1, false);
    frame->SetStartup(0, false);
    frame->Set(sDirection, 1);
    const auto work = [](CDialog& dialog)
    {
        // These checks run again on the second call, so they also prove that the cancelled dialog
        // left the event as it was.
        EXPECT_EQ(Selected(dialog, {kMask, kNM, kStartup, kSync, kNullFrame}),
                  (Texts{"B", "1", "0", "*", "Data Frame"}));
        EXPECT_TRUE(std::exchange(dialog.GetDlgItem(kRx).mbChecked, false));
        EXPECT_FALSE(std::exchange(dialog.GetDlgItem(kTx).mbChecked, true));
        // Position 0 is "*" and stores -1, position 1 stores 0 and position 2 stores 1. No
        // selection at all, as for kStartup, also ends as -1. In the mask list position 3 stores
        // mask 3.
        for (const auto& [id, item] : {std::pair{kMask, 3}, {kNM, 0}, {kStartup, -1}, {kSync, 1}, {kNullFrame, 2}})
            dialog.GetDlgItem(id).mSelection = item;
    };

    EXPECT_FALSE(Edit(*frame, work, IDCANCEL));
    EXPECT_TRUE(Edit(*frame, work));
    EXPECT_EQ((std::vector{frame->GetChannelMask(), frame->GetNM(), frame->GetStartup(), frame->GetSync(),
                           frame->GetNullFrame(), frame->GetDirFlags()}),
              (std::vector{3, -1, -1, 0, 1, 2}));
}

TEST_F(EditorTest, ThePduDialogSetsUpdateBitAndDirections)
{
    const auto pdu = Pdu("Speed");
    pdu->Set(sFlexRayPduUpdateBit, 0);
    EXPECT_TRUE(Edit(*pdu,
                     [](CDialog& dialog)
                     {
                         EXPECT_EQ(Selected(dialog, {kUpdateBit}), Texts{"0"});
                         // Position 2 is the text "1", so the stored bit changes from 0 to 1. Rx
                         // alone gives direction flags 1.
                         dialog.GetDlgItem(kUpdateBit).mSelection = 2;
                         dialog.GetDlgItem(kRx).mbChecked = true;
                         dialog.GetDlgItem(kTx).mbChecked = false;
                     }));
    EXPECT_EQ(pdu->Get(sFlexRayPduUpdateBit).AsLong(), 1);
    EXPECT_EQ(pdu->GetDirFlags(), 1);
}

TEST_F(EditorTest, WhatAnEventDoesNotOfferIsNeitherShownNorWritten)
{
    // Offers the direction alone and lets nothing be written. It would answer 1 for the update bit
    // if it were asked, so the "*" in the dialog shows that the editor goes by GetMetaTypes.
    struct VBarePdu final : VConfigFlexRaySimpleEvent
    {
        VConfEventType GetConfigEventType() const override { return kFlexRayPDU; }
        VConfigEventMetaTypeSet GetMetaTypes() const override { return {sDirection}; }
        VConfigEventMetaTypeVariant Get(VConfigEventMetaType type) const override
        {
            return type == sDirection ? VConfigEventMetaTypeVariant("Rx") : 1;
        }
        bool IsMetaTypeWriteable(VConfigEventMetaType) const override { return false; }
        // The assignment is intended: it records that something was written and reports success.
        bool Set(VConfigEventMetaType, const VConfigEventMetaTypeVariant&) override { return mbWritten = true; }
        bool IsEventConfigured(const VGeneralEvent&, bool) const override { return false; }
        std::unique_ptr<VConfigEvent> Clone() const override { return nullptr; }
        std::string GetType() const override { return {}; }

        bool mbWritten = false;
    } pdu;
    EXPECT_TRUE(Edit(pdu,
                     [](CDialog& dialog)
                     {
                         EXPECT_EQ(Selected(dialog, {kUpdateBit}), Texts{"*"});
                         // A direction that cannot be written is shown with disabled boxes, and OK
                         // must leave the event untouched.
                         EXPECT_FALSE(dialog.GetDlgItem(kRx).mbEnabled || dialog.GetDlgItem(kTx).mbEnabled);
                     }));
    EXPECT_FALSE(pdu.mbWritten);
}

TEST_F(EditorTest, TheCycleStartDialogChoosesAChannel)
{
    VConfigFlexRayStartCycle cycle;
    // The rounds build on each other: channel 2 chosen in the first is shown as "FlexRay2" in the
    // second, where no selection keeps it. Position 0 in the last sets any channel again.
    for (const auto& [shown, choice, channel] :
         {std::tuple{"*", 2, 2}, {"FlexRay2", -1, 2}, {"FlexRay2", 0, int{kAnyAppChannel}}})
    {
        Edit(cycle,
             [expected = shown, item = choice](CDialog& dialog)
             {
                 EXPECT_EQ(Selected(dialog, {kChannel}), Texts{expected});
                 dialog.GetDlgItem(kChannel).mSelection = item;
             });
        EXPECT_EQ(cycle.GetChannel(), channel);
    }
}

TEST_F(EditorTest, AMissingOrFaultyChannelListIsReportedAndChangesNothing)
{
    VConfigFlexRayStartCycle cycle(VAppChannel{2});
    Edit(cycle,
         [&](CDialog& dialog)
         {
             // The list was filled while the bus type still had one. The type changes before OK is
             // handled, so the chosen entry has no adapter left to apply it.
             dialog.GetDlgItem(kChannel).mSelection = 1;
             cycle.SetAppChannel({2, 1}); // a bus type without a list
         });
    const auto expectEmpty = [](CDialog& dialog) { EXPECT_EQ(dialog.GetDlgItem(kChannel).mItems, Texts{}); };
    Edit(cycle, expectEmpty);

    struct VFaultyList final : IMetaTypeListAdapter
    {
        // Returns position 1 for a list with a single entry, one past its end. The editor must
        // then show no entries at all rather than select outside the list.
        int32_t FillList(const VConfigEvent&, Texts& texts) const override
        {
            texts = {"only"};
            return 1;
        }
        // Must not be reached, since a refused list offers nothing to apply.
        void Apply(VConfigEvent&, VConfigEventMetaType, const std::string&, int32_t) const override { ADD_FAILURE(); }
    };
    struct VFaultyHost final : QzModules::VGUICallbacks
    {
        // Takes the place of the registered host until the end of the test, so the dialog below
        // gets the faulty list.
        VFaultyHost() { Replace(this); }
        ~VFaultyHost() override { Replace(nullptr); }
        std::unique_ptr<IMetaTypeListAdapter> GetChannelListAdapter(VConfigEventMetaType, VBusType) const override
        {
            return std::make_unique<VFaultyList>();
        }
    } host;
    Edit(cycle, expectEmpty);

    // Each of the three dialogs leaves one assertion, and the channel is still 2 after all of
    // them.
    EXPECT_EQ(TakeAssertions(), (Texts{"dlgAdapter", "adapter", "nCrnChannel < static_cast<long> (stringVec.size())"}));
    EXPECT_EQ(cycle.GetChannel(), 2);
}
} // namespace
