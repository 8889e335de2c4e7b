/*
 * Checks how a selector turns picked database symbols, or a stored text, into the strings shown
 * for a frame or PDU. The fixture loads one network without PDUs on channel 2 and one with PDUs on
 * channels 1 and 3. Picks go through ApplyEventSelection and texts through UpdateDbData; both end
 * in the same item string. A selector keeps state between picks, so the order of picks within a
 * test matters.
 */
#include "ANLYZ/FlexRay/Database/FlexRayMessageSelector.h"
#include "QzFrameworks/Database/DBLibManager.h"
#include "QzFrameworks/Database/NetworkDescription.h"
#include "QzFrameworks/Database/VSymbolListItem.h"
#include "QzUtils/Text.h"
#include "support/ModuleTest.h"

namespace
{

// The fields are id, a field that is -1 throughout these tests, channel, name, network, base cycle
// and repetition.
constexpr const char* kNothingSelected = "-1;-1;-1;;;...;...";

class MessageSelectorTest : public ModuleTest
{
public:
    void SetUp() override
    {
        ModuleTest::SetUp();
        App().SetChannelCount(3);
        // A slot entry is slot, base cycle and repetition. OddA and RareB share slot 6 and overlap
        // in cycles 3, 7, 11 and so on, so only side or repetition tells them apart there.
        gDBLibManager.Load({{.mName = "Plain",
                             .mChannels = {2},
                             .mFrames = {{.mName = "Every", .mSlots = {{5}}},
                                         {.mName = "OddA", .mSlots = {{6, 1, 2}}},
                                         {.mName = "RareB", .mSlots = {{6, 3, 4}}, .mChannelMask = 2}}},
                            {.mName = "Plus",
                             .mChannels = {1, 3},
                             .mFrames = {{.mName = "F40", .mSlots = {{40}}, .mPdus = {{"P"}}},
                                         {.mName = "F3", .mSlots = {{3, 0, 2}}, .mPdus = {{"P"}}},
                                         {.mName = "G3", .mSlots = {{3, 1, 2}}, .mPdus = {{"P"}}},
                                         {.mName = "F17", .mSlots = {{17}}, .mPdus = {{"P"}}}},
                             .mPdus = {{.mName = "P", .mId = 2100}, {.mName = "Loose", .mId = 2101}}}});
    }

    static VSymbolListItem Item(uint32_t kind, const char* network, const char* name)
    {
        VSymbolListItem item{.mKind = kind};
        CopyText(item.mDbNetworkName, network);
        CopyText(item.mSymbolName, name);
        return item;
    }

    static void Pick(VFlexRayMessageSelector& selector, const std::vector<VSymbolListItem>& items)
    {
        // The selector takes an array of pointers; they point into the caller's items, which
        // outlive the call.
        std::vector<const VSymbolListItem*> pointers;
        for (const VSymbolListItem& item : items)
            pointers.push_back(&item);
        EXPECT_EQ(VFlexRayMessageSelector::ApplyEventSelection(&selector, pointers.data(), pointers.size()), 0);
    }
};

} // namespace

TEST_F(MessageSelectorTest, StartsEmpty)
{
    VFlexRayMessageSelector selector;
    Pick(selector, {});
    selector.UpdateDbData(nullptr);

    EXPECT_FALSE(selector.HasData());
    EXPECT_STREQ(selector.GetIdString(), "-1");
    EXPECT_STREQ(selector.GetChannelMaskString(), "1");
    EXPECT_STREQ(selector.GetOffsetString(), "-1");
    EXPECT_STREQ(selector.GetItemString(), kNothingSelected);
}

TEST_F(MessageSelectorTest, TakesTheNamesOfTheLastItemAndTheNumbersOfTheLastThatIsKnown)
{
    VFlexRayMessageSelector selector;
    // The last item has kind 1 and is passed over, so RareB supplies both the names and the
    // numbers.
    Pick(selector, {Item(0, "Plain", "Every"), Item(0, "Plain", "RareB"), Item(1, "Plain", "OddA")});
    EXPECT_TRUE(selector.HasData());
    EXPECT_STREQ(selector.GetItemString(), "6;-1;2;RareB;Plain;3;4");
    EXPECT_STREQ(selector.GetChannelMaskString(), "2");
    EXPECT_STREQ(selector.GetRepetitionString(), "4");

    // An unknown symbol replaces only the names; slot 6, base cycle 3 and repetition 4 stay from
    // the pick before.
    Pick(selector, {Item(0, "Gone", "Lost")});
    EXPECT_STREQ(selector.GetItemString(), "6;-1;2;Lost;Gone;3;4");
}

TEST_F(MessageSelectorTest, ShowsTheSlotsOfAPdu)
{
    VFlexRayMessageSelector selector;
    Pick(selector, {Item(10, "Plus", "P")});
    EXPECT_TRUE(selector.IsPDU());
    // The slots come out sorted and without duplicates: the frames give 40, 3, 3 and 17.
    EXPECT_STREQ(selector.GetIdString(), "3;17;40");
    EXPECT_STREQ(selector.GetItemString(), "2100;-1;-1;P;Plus;...;...");

    Pick(selector, {Item(0, "Plus", "F17")});
    EXPECT_STREQ(selector.GetIdString(), "17");
    // The network lies on channels 1 and 3, so no single channel applies and 65535 is shown for
    // the frame.
    EXPECT_STREQ(selector.GetItemString(), "17;-1;65535;F17;Plus;0;1");

    Pick(selector, {Item(10, "Plus", "Loose")});
    // No frame carries this PDU, so the list of slots is empty rather than left over from F17.
    EXPECT_STREQ(selector.GetIdString(), "");
}

TEST_F(MessageSelectorTest, FindsTheFrameOfAStoredText)
{
    // The ids are those of the database: slot | base cycle << 16 | sides << 22 | repetition << 24.
    const char* every = "20971525;-1;2;Every;Plain;0;1";
    const char* oddA = "37814278;-1;2;OddA;Plain;1;2";
    const char* rareB = "75694086;-1;2;RareB;Plain;3;4";
    // The first field selects the form. Form 0 holds channel, slot, base cycle, repetition and
    // sides. Form 1 holds channel, slot, an ignored field, a cycle and a repetition: cycle 7 with
    // repetition 4 fits RareB, as 7 mod 4 is 3, while cycle 5 leaves 1 and finds nothing. Empty
    // fields are skipped and surplus ones ignored. Channel 65538 must not be cut to 16 bits, where
    // it would become 2.
    const std::pair<const char*, const char*> cases[] = {
        {"0;2;6;3;4;2", rareB},
        {";0;;2; +6x;1;2;1;more", oddA},
        {"0;2;5;*;...;1", every},
        {"0;2;*;0;1;1", kNothingSelected},
        {"0;2;5;0;1;...", kNothingSelected},
        {"2;2;6;1;2;7", oddA},
        {"2;2;5;0;*;1", kNothingSelected},
        {"0;1;17;0;1;1", kNothingSelected},
        {"2;1;17;0;1;1", kNothingSelected},
        {"1;3;17;x;9;1", "20971537;-1;3;F17;Plus;0;1"},
        {"1;2;6;x;7;...", oddA},
        {"1;2;6;x;7;4", rareB},
        {"1;2;6;x;5;4", kNothingSelected},
        {"0;2;5;0;1", kNothingSelected},
        {"00;2;5;0;1;1", kNothingSelected},
        {"0;65;5;0;1;1", kNothingSelected},
        {"1;65538;5;x;0;1", kNothingSelected},
        {"2;-1;5;0;1;1", kNothingSelected},
    };
    for (const auto& [text, expected] : cases)
    {
        VFlexRayMessageSelector selector;
        // The text is a temporary that dies after this call, so the strings read afterwards must
        // not depend on it.
        selector.UpdateDbData(std::string(text).data());
        EXPECT_STREQ(selector.GetItemString(), expected) << text;
    }
}
