/*
 * Checks how diagnostic FlexRay frames and PDUs are listed, written as semicolon-separated text,
 * read back, and looked up by name. The fixture loads two channels before each test: channel 1
 * holds plain frames, channel 2 frames that carry PDUs. The tests call the module through its
 * callback object or its free functions and mostly compare entries in coded form, so one string
 * covers name, kind and schedule together. Messages the module prints are captured and compared
 * too.
 */
#include "ANLYZ/FlexRay/Diagnostics/DiagOnFlexRay.h"

#include "QzFrameworks/Database/DBLibManager.h"
#include "QzFrameworks/Database/NetworkDescription.h"
#include "QzFrameworks/Modules/FlexRayCallbacks.h"
#include "QzFrameworks/Trace/TraceString.h"
#include "support/ModuleTest.h"

using namespace DiagOnFlexRay;
using namespace VERudIva;

namespace
{

class DiagnosticsTest : public ModuleTest
{
public:
    // A slot is given as slot, base cycle and repetition; a lone number means base 0 and
    // repetition 1, as the coded "18;0;1" of Resp shows. Several tests depend on the overlaps in
    // slot 5 of the second channel, so changing a cycle there changes their results.
    void SetUp() override
    {
        ModuleTest::SetUp();
        gDBLibManager.Load(
            {{.mName = "Plain",
              .mFrames = {{.mName = "Req",
                           .mSlots = {{17, 1, 4}},
                           .mChannelMask = 2,
                           .mSenders = {"N2", "N1"},
                           .mServiceType = kServiceDiagRequest},
                          {.mName = "Resp",
                           .mSlots = {{18}},
                           .mSenders = {"N2", "N3"},
                           .mServiceType = kServiceTransportLayer},
                          {.mName = "State", .mSlots = {{19}}, .mServiceType = kServiceDiagState},
                          {.mName = "Nm", .mSlots = {{20}}, .mSenders = {"N4"}, .mServiceType = kServiceNm},
                          {.mName = "Other", .mSlots = {{21}}, .mServiceType = kServiceOther}}},
             {.mName = "Plus",
              .mChannels = {2},
              .mFrames = {{.mName = "Merged", .mSlots = {{5, 1, 4}}, .mPdus = {{"Merged"}, {"Split"}}},
                          {.mName = "B", .mSlots = {{5, 3, 4}}, .mPdus = {{"Merged"}}},
                          {.mName = "C", .mSlots = {{5, 0, 4}}, .mPdus = {{"Split"}}},
                          {.mName = "Twice", .mSlots = {{8}, {9}}, .mServiceType = kServiceDiagRequest}},
              .mPdus = {{.mName = "Merged", .mId = 2048, .mLength = 4, .mServiceType = kServiceDiagRequest},
                        {.mName = "Split", .mId = 2049, .mLength = 4, .mServiceType = kServiceDiagResponse},
                        {.mName = "Loose", .mId = 2050, .mLength = 4, .mServiceType = kServiceDiagResponse}}}});
    }

    // The host reaches these functions through the callback object, and so do the tests.
    static QzModules::IFlexRayCallbacks& Module() { return *QzModules::GetFlexRayCallbacks(); }

    static std::string Code(const TDiagFrameListEntry& entry)
    {
        std::string text;
        Module().CodeFrameName(entry, text);
        return text;
    }

    // The list starts with one stale entry, so a call that appends instead of replacing is noticed
    // even where nothing is found.
    static Texts List(uint16_t channel, const std::string& node, bool sentByNode)
    {
        std::vector<TDiagFrameListEntry> list(1);
        EXPECT_TRUE(Module().GetDiagFrameList(channel, node, sentByNode, list));
        Texts texts;
        for (const TDiagFrameListEntry& entry : list)
            texts.push_back(Code(entry));
        return texts;
    }

    static TOutputLine Error(const std::string& text) { return {Severity::kError, "DiagOnFlexRay::" + text}; }
};

} // namespace

// An empty node name turns the sender filter off. State has no sender and therefore counts as not
// sent by N1. Channel 65 yields an empty list, not a failure.
TEST_F(DiagnosticsTest, ListsTheDiagnosticFramesThatANodeSendsOrDoesNotSend)
{
    const std::string req = "2;Frame;Req;17;1;4;2;8";
    const std::string resp = "2;Frame;Resp;18;0;1;1;8";
    const std::string state = "2;Frame;State;19;0;1;1;8";

    EXPECT_EQ(List(1, "", false), (Texts{req, resp, state}));
    EXPECT_EQ(List(1, "Plain::N1", true), Texts{req});
    EXPECT_EQ(List(1, "N1", false), (Texts{resp, state}));
    EXPECT_EQ(List(65, "", true), Texts{});
    EXPECT_EQ(TakeOutputTexts(), Texts{});
}

// Merged runs in cycles 1, 5, 9 and 3, 7, 11, which combine to base 1, repetition 2. Split runs in
// 1, 5 and 0, 4, which no single pair describes, so the first frame's 1 and 4 stay and an error is
// printed.
TEST_F(DiagnosticsTest, ReportsWhatIsScheduledMoreThanOnce)
{
    EXPECT_EQ(List(2, "", true),
              (Texts{"2;PDU;Merged;2048;4;5;1;2;1;", "2;PDU;Split;2049;4;5;1;4;1;", "2;PDU;Loose;2050;4;0;0;0;0;"}));
    EXPECT_EQ(TakeOutput(),
              (std::vector{Error("readSlotInfo: ERROR: Frame Twice is scheduled more than once!"),
                           Error("readSlotInfo: ERROR: PDU Split is scheduled in more than one frame!")}));
}

// In the second text, lower-case pdu counts as a frame, the empty part is skipped, 65553 wraps to
// 17 and 257 to 1, y reads as 0 and -1 as 65535. Version 1 stops after the PDU length, so slot 99
// of the earlier entry stays.
TEST_F(DiagnosticsTest, DecodesAsFarAsTheTextGoes)
{
    // Each text is decoded over the same earlier entry; an invalid result codes as its bare name.
    const std::pair<const char*, const char*> cases[] = {
        {"2;Frame;F;17;1;4;2;16", "2;Frame;F;17;1;4;2;16"},
        {"1;pdu;;F;65553;257; 4x;y;-1;extra", "2;Frame;F;17;1;4;0;65535"},
        {"2;PDU;P;2048;4;5;1;2;1;", "2;PDU;P;2048;4;5;1;2;1;"},
        {"2;PDU;P;2048;4;5", "2;PDU;P;2048;4;5;8;16;3;"},
        {"1;PDU;P;2048;4;5;1;2;1", "2;PDU;P;2048;4;99;8;16;3;"},
        {"2;Frame;F;17;1;4;2", "F"},
        {"2;PDU;P;2048", "P"},
        {"0;Frame;F;17;1;4;2;16", "Old"},
        {"", "Old"},
    };
    for (const auto& [text, recoded] : cases)
    {
        TDiagFrameListEntry entry;
        ASSERT_TRUE(decodeFrameName("2;Frame;Old;99;8;16;3;32", entry));
        // In this table only valid entries code with a leading 2, so that character doubles as the
        // expected return value.
        EXPECT_EQ(Module().DecodeFrameName(text, entry), recoded[0] == '2') << text;
        EXPECT_EQ(Code(entry), recoded);
    }

    std::string name = "unchanged";
    EXPECT_FALSE(getSlotName(1, "2;PDU;P;2048", name));
    EXPECT_EQ(name, "unchanged");
    EXPECT_TRUE(getSlotName(1, "1;PDU;P;2048;4", name));
    EXPECT_EQ(name, "P");
}

TEST_F(DiagnosticsTest, CutsEachPartOfACodedText)
{
    TDiagFrameListEntry entry;
    decodeFrameName("2;PDU;" + std::string(600, 'x') + ";2048;4;5;1;2;1", entry);
    // The first part of the text ends at 511 characters, 6 of prefix and 505 of name, which pushes
    // out id and length. The schedule is a separate part and stays whole.
    EXPECT_EQ(Code(entry), "2;PDU;" + std::string(505, 'x') + ";5;1;2;1;");
}

TEST_F(DiagnosticsTest, ShowsAFrameWithItsScheduleInTheHostsNumberBase)
{
    const auto display = [](const char* coded)
    {
        TDiagFrameListEntry entry;
        decodeFrameName(coded, entry);
        std::string text = "old";
        Module().CreateDisplayName(entry, text);
        return text;
    };
    gIsHex = false;
    EXPECT_EQ(display("2;Frame;F;17;1;4;2;8"), "F (17,1,4)[B]");
    EXPECT_EQ(display("2;Frame;F;17;1;4;4;8"), "F (17,1,4)[?]");
    EXPECT_EQ(display("2;PDU;P;2048;4;5;1;2;1;"), "P");
    gIsHex = true;
    EXPECT_EQ(display("2;Frame;F;17;16;32;3;8"), "F (11,10,20)[AB]");
}

// A coded PDU supplies only its name: slot 60 gives way to 5, and id 9 to 2050. The bare name
// Merged fits both a frame and a PDU, and the frame wins.
TEST_F(DiagnosticsTest, TrustsAFramesTextButLooksAPduOrANameUp)
{
    const std::pair<const char*, const char*> cases[] = {
        {"2;Frame;Unknown;7;0;1;1;8", "2;Frame;;7;0;1;1;8"},
        {"2;PDU;Merged;2048;4;60;0;1;2;", "2;PDU;;2048;4;5;1;2;1;"},
        {"1;PDU;Loose;9;9", "2;PDU;;2050;4;0;0;0;0;"},
        {"Merged", "2;Frame;;5;1;4;1;8"},
    };
    for (const auto& [text, expected] : cases)
    {
        TSlotInfo info;
        EXPECT_TRUE(Module().GetSlotInfo(2, text, info)) << text;
        EXPECT_EQ(Code({"", info}), expected);
        EXPECT_EQ(info.mPduId == 0xFFFFFFFF, !info.mbIsPdu);
    }
}

// Empty text fails silently and channel 100 with an error, and both leave info untouched; a failed
// search on a loaded channel clears mbValid. The last text does not decode, so all of it is
// searched as a name, and its %s must be printed literally.
TEST_F(DiagnosticsTest, ReportsANameThatTheChannelLacks)
{
    TSlotInfo info;
    info.mbValid = true;
    EXPECT_FALSE(getSlotInfo(1, "", info));
    EXPECT_FALSE(getSlotInfo(100, "Req", info));
    EXPECT_TRUE(info.mbValid);
    EXPECT_FALSE(getSlotInfo(1, "1;PDU;Merged;2048;4", info));
    EXPECT_FALSE(info.mbValid);
    EXPECT_FALSE(getSlotInfo(2, "2;Frame;%s", info));

    EXPECT_EQ(TakeOutput(), (std::vector{Error("getSlotInfo: ERROR: Frame 'Req' not found!"),
                                         Error("getSlotInfo: ERROR: Frame 'Merged' not found!"),
                                         Error("getSlotInfo: ERROR: PDU '2;Frame;%s' not found!")}));
}

// Entries without senders, like State, and unknown ones do not narrow the result, so Req and Resp
// leave N2. Nm has only N4 as its sender, which leaves no common node.
TEST_F(DiagnosticsTest, NamesANodeThatSendsEveryEntry)
{
    EXPECT_EQ(Module().GetSenderNodeOfPDUs(1, {{"Req"}}), "N1");
    EXPECT_EQ(Module().GetSenderNodeOfPDUs(1, {{"State"}, {"Req"}, {"Unknown"}, {"Resp"}}), "N2");
    EXPECT_EQ(Module().GetSenderNodeOfPDUs(1, {{"Req"}, {"Nm"}, {"Resp"}}), "");
    EXPECT_EQ(Module().GetSenderNodeOfPDUs(65, {{"Req"}}), "");
}
