/*
 * Opens the FlexRay page of a node's configuration dialog and compares the texts it shows with the
 * state of the send buffers. Open creates the page through the module callbacks and initialises
 * it, and Shown reads its controls. Changes to nodes or buffers between two readings show which of
 * them the counts depend on, and mComponents records the calls that should open the buffer window.
 */
#include "ANLYZ/FlexRay/SendBuffersConfiguration/FlexRayNodeConfDlg.h"
#include "ANLYZ/FlexRay/SendBuffersConfiguration/TransmitBuffer.h"
#include "QzFrameworks/Modules/FlexRayCallbacks.h"
#include "support/RecordedComponents.h"
#include "support/TransmitTest.h"

using namespace FlexRay::TransmitBuffer;

namespace
{
struct NodeConfDlgTest : TransmitTest
{
    static std::unique_ptr<VNodeConfDlg> Open(VProgrammedNode& node, ISSBus* bus)
    {
        auto page = QzModules::GetFlexRayCallbacks()->CreateNodeConfDlg(node, bus);
        EXPECT_TRUE(page->OnInitDialog());
        return page;
    }

    /// The title, the key slot and the counts of enabled and disabled buffers.
    static Texts Shown(CDialog& page)
    {
        return {page.GetWindowText(), page.GetDlgItem(6378).mText, page.GetDlgItem(6379).mText,
                page.GetDlgItem(6380).mText};
    }

    // Take() hands over the calls recorded so far and empties the list, so a later Take() shows
    // what came after it.
    VRecordedComponents mComponents;
};

TEST_F(NodeConfDlgTest, ThePageShowsTheNodesBuffers)
{
    VProgrammedNode& node = SSAddSimulatedNode(*mBus, "N");
    EXPECT_EQ(Shown(*Open(node, mBus)), (Texts{"Front", "3 (Startup, Allow Leading Coldstart)", "2", "1"}));
    // An inactive node sends nothing: its two enabled buffers join the disabled one, and the key
    // slot disappears.
    node.SetActive(mBus, false);
    EXPECT_EQ(Shown(*Open(node, mBus)), (Texts{"Front", "-", "0", "3"}));

    Buffer(12)->SetLeadingColdStart(0);
    EXPECT_EQ(Shown(*Open(SSAddSimulatedNode(*mBus, "S"), mBus)), (Texts{"Front", "12 (Sync)", "1", "0"}));
}

TEST_F(NodeConfDlgTest, TheButtonOpensTheWindowAndCountsAgain)
{
    const auto page = Open(SSAddSimulatedNode(*mBus, "S"), mBus);
    // The buffer is disabled while the window is being shown, so the page can show the new counts
    // only by counting again after the call.
    mComponents.mOnCall = [&]
    {
        EXPECT_EQ(mComponents.Last()->GetFileName(), "Norvex.Relamo.FlexRay.TransmitBufferWindow.dll");
        Buffer(12)->SetEnable(0);
    };
    EXPECT_STREQ(page->GetRuntimeClass()->mClassName, "VFlexRayNodeConfDlg");
    // 6378 is the key slot text and opens nothing; 6319 is the button. The recorded list therefore
    // holds one call for this page.
    page->OnCommand(6378);
    page->OnCommand(6319);
    EXPECT_EQ(Shown(*page), (Texts{"Front", "-", "0", "1"}));
    ShowFlexRayTransmitBufferDialog(9);
    EXPECT_EQ(mComponents.Take(), (Texts{"show 1 S 1", "show 9"}));
    EXPECT_FALSE(mComponents.Last());

    // With no component installed, both ways to open the window do nothing.
    GetInstalledComponents().clear();
    ShowFlexRayTransmitBufferDialog(1);
    QzModules::GetFlexRayCallbacks()->ShowFlexRayTransmitBufferDialog(1, "S", true);
    EXPECT_EQ(mComponents.Take(), Texts{});
}

TEST_F(NodeConfDlgTest, WithoutAFlexRayChannelThePageIsEmpty)
{
    VProgrammedNode node("N");
    mOtherBus->DetachChannel({2});
    // The cases are no bus, a bus whose channel was detached, and a bus on a channel of another
    // kind.
    for (ISSBus* bus : {static_cast<ISSBus*>(nullptr), mOtherBus, &SSGetConfiguration().AddBus("Other", {1, 1})})
    {
        const auto page = Open(node, bus);
        page->OnCommand(6319);
        EXPECT_EQ(Shown(*page), (Texts{bus ? bus->GetName() : "", "-", "-", "-"}));
    }
    EXPECT_EQ(mComponents.Take(), Texts{});
}

TEST_F(NodeConfDlgTest, AChannelCountsOnlyWhatMayBeSent)
{
    const auto count = [](int channel)
    {
        // Starting at -1 shows that a zero was really written, as it must be for the unknown
        // channel 9.
        std::pair counts{-1, -1};
        GetChannelBuffersCount(channel, counts.first, counts.second);
        return counts;
    };
    EXPECT_EQ(count(1), std::pair(0, 6));
    Buffer(70)->SetEnable(1);
    SSAddSimulatedNode(*mBus, "N");
    // The three are N's two buffers in slot 3 and slot 70, which needs no sender. Slot 12 is
    // enabled too, but its sender S is not simulated.
    EXPECT_EQ(count(1), std::pair(3, 3));
    EXPECT_EQ(count(9), std::pair(0, 0));

    int enabled = 1, disabled = 1, keySlot = 1;
    bool startup = true, leading = true;
    GetNodeBuffersCount(1, nullptr, enabled, disabled, keySlot, startup, leading);
    EXPECT_FALSE(enabled || disabled || keySlot || startup || leading);
}
} // namespace
