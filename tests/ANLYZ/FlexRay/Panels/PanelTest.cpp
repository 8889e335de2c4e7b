/*
 * Exercises frame and PDU panel blocks through their public calls: creation by the callback
 * object, node mode, hardware changes, menu commands, properties and insertion. Effects are read
 * from the recorded component calls, window titles and return codes; mComponents.Take() hands out
 * the calls since the last Take, so each such check also sets the start for the next. Command
 * objects act on the block whose GetCommands ran last, which makes the order of Flags and
 * CommandsOf calls matter.
 */
#include "PanelTest.h"

#include "QzFrameworks/Lifecycle/MeasurementState.h"
#include "QzFrameworks/Modules/FlexRayCallbacks.h"
#include "QzGUIFrameworks/Setup/Command.h"
#include "QzGUIFrameworks/Setup/SetupQueries.h"

namespace
{
// Positions in the list that GetCommands fills. Number 5 is left out because a second separator
// sits there, as the flags 010001000 show.
enum CommandIndex
{
    kConfigure = 0,
    kSeparator = 1,
    kComment = 2,
    kRename = 3,
    kActivate = 4,
    kCut = 6,
    kCopy = 7,
    kRemove = 8,
};

std::vector<ICMCommand*> CommandsOf(ISSItem& item)
{
    // The empty entry has to vanish in GetCommands; if it were kept, Flags would call through a
    // null pointer.
    std::vector<ICMCommand*> commands(1);
    item.GetCommands(commands);
    return commands;
}

/// One digit for each command.
std::string Flags(ISSItem& item, HRESULT (ICMCommand::*get)(bool&) const)
{
    std::string digits;
    // Digit n belongs to command n: 000010000 means that only kActivate has the flag.
    for (const ICMCommand* command : CommandsOf(item))
    {
        bool flag = false;
        (command->*get)(flag);
        digits += flag ? '1' : '0';
    }
    return digits;
}

TEST_F(PanelTest, TheCallbackObjectMakesAndAdjustsBlocks)
{
    auto& callbacks = *QzModules::GetFlexRayCallbacks();
    std::unique_ptr<VConfigurationRoot> frame(callbacks.GetFlexRayIGConfig(nullptr, true, true));
    EXPECT_EQ(Title(), "Frame Panel");
    EXPECT_TRUE(mComponents.Last()->IsStarted());
    const std::unique_ptr<VConfigurationRoot> pdu(callbacks.GetFlexRayPduPanelConfig(nullptr, false, false));
    EXPECT_EQ(Title(), "PDU Panel");
    EXPECT_EQ(mComponents.Last()->GetFileName(), "Norvex.Sentaro.FlexRay.PDUPanel.dll");

    const auto box = [](const VConfigurationRoot& block)
    {
        return Sprintf("%s %dx%d %d mode %d", block.GetGeneralBoxText1(), block.GetGeneralBoxSizeX(),
                       block.GetGeneralBoxSizeY(), block.GetGeneralBoxLine1Active(), int(block.GetNodeMode()));
    };
    // A block of the other kind is answered with null and left as it was.
    EXPECT_FALSE(callbacks.GetFlexRayIGConfig(pdu.get(), true, true));
    EXPECT_EQ(box(*frame), "FlexRay Frame Panel 50x50 0 mode 3");
    EXPECT_EQ(box(*pdu), "PP 15x13 1 mode 5");

    EXPECT_EQ(callbacks.GetFlexRayIGConfig(frame.get(), true, true), frame.get());
    EXPECT_EQ(VFlexRayIGConfig::GetCollection().size(), 1u);
    EXPECT_TRUE(VFlexRayPduPanelConfig::GetCollection().empty());
    // The last argument decides whether the block is listed in its collection; destroying the
    // block takes it off as well.
    callbacks.GetFlexRayIGConfig(frame.get(), true, false);
    EXPECT_TRUE(VFlexRayIGConfig::GetCollection().empty());
    callbacks.GetFlexRayIGConfig(frame.get(), true, true);
    frame.reset();
    EXPECT_TRUE(VFlexRayIGConfig::GetCollection().empty());
}

TEST_F(PanelTest, TheNodeModeDrivesComponentAndTitle)
{
    VFlexRayPduPanelConfig panel;
    EXPECT_EQ(panel.GetRuntimeMode(), 0u);
    EXPECT_EQ(mComponents.Take(), Texts{});
    panel.SetName("P");
    // The titles below still begin with P, so an empty name must not replace the old one.
    panel.SetName("");
    panel.Attach(mBus);

    // The row number is the node mode; the columns are the component call on setting it, the
    // title, and the call on registering. Mode 2 sets pdu 0 but registers pdu 1, while mode 4
    // gives pdu 0 both times.
    const std::tuple<const char*, const char*, const char*> byMode[] = {
        {"pdu 0", "P --- inactive", "pdu 1"}, {"pdu 0", "P", "pdu 1"},
        {"pdu 0", "P --- inactive", "pdu 1"}, {"pdu 1", "P", "pdu 1"},
        {"pdu 0", "P --- inactive", "pdu 0"}, {"pdu 1", "P", "pdu 1"},
        {"pdu 0", "P --- inactive", "pdu 0"},
    };
    uint32_t mode = 0;
    for (const auto& [onSet, title, onRegister] : byMode)
    {
        panel.SetNodeMode(static_cast<VConfigurationRoot::VNodeMode>(mode++));
        EXPECT_TRUE(panel.RegisterRT(false));
        EXPECT_EQ(mComponents.Take(), (Texts{onSet, onRegister})) << mode - 1;
        EXPECT_EQ(Title(), title);
    }
    panel.UpdateWindowTitle(true);
    EXPECT_EQ(Title(), "P");

    // Asserts and leaves node mode 6, the last one set in the loop.
    panel.SetRuntimeMode(static_cast<VFlexRayPduPanelRuntimeMode>(2));
    EXPECT_EQ(TakeAssertions(), Texts{"false"});
    EXPECT_EQ(panel.GetNodeMode(), 6u);
}

TEST_F(PanelTest, APanelAnnouncesItselfOnlyOnABus)
{
    const auto& announced = QzModules::GetControlCallbacks().GetPanelRuntimeRegistry().mPanels;
    VFlexRayPduPanelConfig panel;
    panel.RegisterRT(true);
    EXPECT_EQ(mComponents.Take(), Texts{"pdu 0"});
    EXPECT_FALSE(panel.RegisterAnlyzNodeToRT(false));

    panel.Attach(mBus);
    panel.RegisterRT(true);
    // On a bus the component is not called; the panel enters the registry instead.
    EXPECT_EQ(mComponents.Take(), Texts{});
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].first, "FlexRay PDU Panel");
}

TEST_F(PanelTest, TheFramePanelFollowsTheHardwareWhileItLives)
{
    Chip(1).VFlexRayDriverConfig::SetHwType(VNsFlexRay::kFlexRay_HW_Qv);
    auto panel = std::make_unique<VFlexRayIGConfig>();
    EXPECT_EQ(mComponents.Take(), (Texts{"Qv 1", "FCC2 0"}));

    Chip(1).VFlexRayDriverConfig::SetHwType(VNsFlexRay::kFlexRay_HW_FlexCardBosch_OBSOLETE);
    panel->Attach(mBus);
    App().SetChannelCount(1);
    // The hardware pair has flipped against the first check and precedes both the channels and the
    // chip entry.
    EXPECT_EQ(mComponents.Take(), (Texts{"Qv 0", "FCC2 1", "channels", "Qv 0", "FCC2 1", "chip"}));

    std::vector<uint32_t> help;
    SetHelpViewer([&](uint32_t context) { help.push_back(context); });
    panel->ShowHelpForBlock();
    panel->ShowHelpForBlock(9900);
    panel->ShowHelpForBlock(17);
    EXPECT_EQ(help, (std::vector<uint32_t>{6501, 6502, 17}));

    panel.reset();
    // A destroyed panel must no longer listen, or this change would reach it.
    App().SetChannelCount(2);
    EXPECT_EQ(mComponents.Take(), Texts{});
    EXPECT_TRUE(mBus->GetItems().empty());
}

TEST_F(PanelTest, CommandsServeTheBlockThatAskedLast)
{
    VFlexRayPduPanelConfig first;
    VFlexRayPduPanelConfig panel;
    panel.Attach(mBus);
    EXPECT_EQ(Flags(first, &ICMCommand::GetEnabled), "111101111");
    EXPECT_EQ(Flags(first, &ICMCommand::GetSeparator), "010001000");
    EXPECT_EQ(Flags(first, &ICMCommand::GetDefault), "100000000");
    // These objects serve first only until Flags asks panel for its commands; from then on they
    // act on panel.
    const auto commands = CommandsOf(first);
    EXPECT_EQ(commands[kActivate]->Execute(), E_UNEXPECTED);
    EXPECT_EQ(commands[kSeparator]->Execute(), E_UNEXPECTED);
    EXPECT_EQ(Flags(panel, &ICMCommand::GetChecked), "000010000");

    EXPECT_EQ(commands[kRename]->Execute(), S_OK); // Nobody confirms.
    EXPECT_EQ(NameOf(panel), "PDU Panel");
    VScriptedUser user;
    user.mOnDialog = [](CDialog& dialog)
    {
        dialog.GetDlgItem(VSSRename::kTextField).mText += "!";
        return IDOK;
    };
    // Cut comes after copy because the context is checked for kCut below. Rename and comment each
    // open a dialog, where the exclamation mark is added.
    for (const CommandIndex index : {kRename, kComment, kActivate, kConfigure, kCopy, kCut})
        commands[index]->Execute();

    std::string comment = "stale";
    panel.GetComment(comment);
    EXPECT_EQ(comment, "!");
    EXPECT_EQ(Title(), "PDU Panel! --- inactive");
    EXPECT_EQ(panel.GetNodeMode(), 4u);
    EXPECT_TRUE(mComponents.Last()->IsWindowOpen());
    EXPECT_EQ(panel.GetContext(), IBusItemImpl::Context::kCut);
    EXPECT_EQ(NameOf(first), "PDU Panel");

    gIsRTRunning = kRTRunning;
    EXPECT_EQ(Flags(panel, &ICMCommand::GetEnabled), "111101000");
}

TEST_F(PanelTest, TheCommandsOfARemovedBlockDoNothing)
{
    ISSBusItem& panel = SSGetConfiguration().AddItem(std::make_unique<VFlexRayIGConfig>());
    VProgrammedNode& node = SSAddSimulatedNode(*mBus, "N");
    panel.Attach(mBus);
    const auto commands = CommandsOf(panel);
    // A block that comes and goes without asking for commands must not redirect them.
    VFlexRayIGConfig{};

    // The configuration owned the block, so the panel reference must not be used after this.
    EXPECT_EQ(commands[kRemove]->Execute(), S_OK);
    EXPECT_EQ(SSGetConfiguration().GetItems(), std::vector<ISSBusItem*>{&node});
    EXPECT_EQ(commands[kRemove]->Execute(), E_UNEXPECTED);
    EXPECT_EQ(commands[kConfigure]->Execute(), E_UNEXPECTED);
    EXPECT_EQ(node.SetActive(mBus, false), S_OK); // The block listened to the node.
}

TEST_F(PanelTest, MenuPropertiesAndInsertion)
{
    VFlexRayIGConfig panel;
    VConfigurationRoot::VMenuItem item{1, ""};
    EXPECT_TRUE(panel.GetNextMenuItem(item));
    EXPECT_EQ(item.mFlags, 0u);
    // One entry, then the end; the next call starts over.
    EXPECT_FALSE(panel.GetNextMenuItem(item));
    SetGlLoggerMode(true);
    EXPECT_TRUE(panel.GetNextMenuItem(item));
    EXPECT_EQ(item.mFlags, 0x200u);

    panel.Attach(mBus);
    const auto insertable = [&](const ISSBus* bus)
    {
        // Starts as true so that an answer left unset would show up as insertable.
        bool answer = true;
        return panel.GetInsertable(bus, answer) == S_OK && answer;
    };
    EXPECT_TRUE(insertable(mOtherBus));
    EXPECT_FALSE(insertable(mBus));
    EXPECT_FALSE(insertable(nullptr));
    EXPECT_FALSE(insertable(&SSGetConfiguration().AddBus("Other", {1, 1})));

    panel.Attach(mOtherBus);
    panel.SetActive(mOtherBus, false);
    SSGetConfiguration().SetCurrentBus(mOtherBus);
    std::vector<const VCMProperty*> rows;
    panel.GetProperties(rows);
    // The second call must replace the rows; appending would give eight instead of four.
    panel.GetProperties(rows);
    const std::pair<VCMProperty, int32_t> expected[] = {{{26, "Name", std::string("Frame Panel")}, -2},
                                                        {{27, "Active", false}, -6},
                                                        {{28, "Front", true}, 3},
                                                        {{28, "Rear", false}, 3}};
    ASSERT_EQ(rows.size(), std::size(expected));
    for (size_t i = 0; i < rows.size(); ++i)
    {
        int32_t category = 0;
        panel.MapPropertyToCategory(rows[i]->mId, category);
        EXPECT_EQ(std::pair(*rows[i], category), expected[i]);
        std::string categoryName;
        EXPECT_EQ(panel.GetCategoryName(category, categoryName), S_OK);
    }
}

TEST_F(PanelTest, ASetupThatDoesNotAnswerHasNoCurrentBusAndNoPlaceForABlock)
{
    VFlexRayIGConfig panel;
    panel.Attach(mBus);
    SSRefuseQueriesAfter(0);

    bool insertable = true;
    EXPECT_EQ(panel.GetInsertable(mOtherBus, insertable), E_UNEXPECTED);
    EXPECT_EQ(panel.GetInsertable(mBus, insertable), S_OK); // It is there already, so the bus is not asked.
    EXPECT_FALSE(insertable);
    // Without an answer there is no current bus, so even kActivate is unchecked.
    EXPECT_EQ(Flags(panel, &ICMCommand::GetChecked), "000000000");
}
} // namespace
