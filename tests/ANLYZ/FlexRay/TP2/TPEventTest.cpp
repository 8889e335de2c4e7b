/*
 * Checks how TP message and TP frame events present themselves: trace columns, sublines, line
 * identity, printing, logging and cloning. TMessage and TAtom build the two kinds from the same
 * observer fields and a frame record, so a test can compare both against one set of inputs. The
 * texts and values of the observer come first, and the frame record or the database fills what the
 * observer lacks. The number base is global state that a test sets before it reads the cells.
 */
#include "Ostrec/LogWriter.h"
#include "QzFrameworks/Trace/TraceString.h"
#include "ScriptedTP2.h"
#include "support/ChainTest.h"

#include <sstream>

namespace
{
using TPEventTest = ChainTest;
using enum TraceColumn;

// Each text differs from what the frame would give, so a cell shows whether the observer or the
// frame filled it.
const std::map<TextItem, std::string> kTexts{
    {TextItem::kKind, "kind"}, {TextItem::kFrameContent, "content"}, {TextItem::kDetail, "detail"}};

Texts Cells(const VGeneralEvent& event, std::initializer_list<TraceColumn> columns)
{
    Texts cells;
    for (const TraceColumn column : columns)
        cells.push_back(Cell(event, column));
    return cells;
}

TEST_F(TPEventTest, MessageAndFrameFillTheirColumns)
{
    // The database names slot 5, which is why the frame event gets the name "Diag" while a
    // message, which belongs to no single slot, stays without one.
    Load({{.mName = "Diag", .mSlots = {{5, 0, 1}}}});
    TTPFields fields{.mAddress = {0, 16, 32}, .mData = {7, 8, 9}, .mTexts = kTexts, .mSegmentValue = 200};
    const TMessage message(fields);
    fields.mKind = EventKind::kFrame;
    // Reversing the roles for the frame event swaps the address columns: 16 and 32 are source and
    // target in the message, but target and source in the frame.
    fields.mbFirstIsSource = false;
    const TAtom atom(fields);

    // Length and data differ by kind. The message counts its own 3 bytes, the frame event the 2
    // bytes of its record, and its data column shows the observer's content text.
    const struct
    {
        TraceColumn mColumn;
        const char* mMessage;
        const char* mAtom;
    } cases[] = {
        {kName, "", "Diag"},          {kData, "  7   8   9", "content"}, {kDataText, "  7   8   9", "content"},
        {kEventKind, "kind", "kind"}, {kCycle, "detail", "detail"},      {kSegment, "", "200"},
        {kSourceAddress, "16", "32"}, {kTargetAddress, "32", "16"},      {kLength, "3", "2"},
        {kId, "none", " 5"},          {kDirection, "Rx", "Rx"},
    };
    for (const auto& [column, inMessage, inAtom] : cases)
        EXPECT_EQ((Texts{Cell(message.mEvent, column), Cell(atom.mEvent, column)}), (Texts{inMessage, inAtom}))
            << static_cast<int>(column);

    const auto frameOnly = {kFrameState, kFrameStateBits, kSync,      kNM,         kHeaderCrc,
                            kFrameCrc,   kStartup,        kUpdateBit, kReservedBit};
    // These columns exist for both kinds but stay empty, unlike the id of a message, which is
    // expected as "none".
    EXPECT_EQ(Cells(message.mEvent, frameOnly), Texts(9, ""));
    EXPECT_EQ(Cells(atom.mEvent, frameOnly), Texts(9, ""));

    // The base is applied when a cell is read, so the same message now gives 32 as "20" and asks
    // the observer for its text in hexadecimal.
    gIsHex = true;
    EXPECT_EQ(Cells(message.mEvent, {kEventKind, kTargetAddress}), (Texts{"kindh", "20"}));
}

TEST_F(TPEventTest, WhatTheObserverLacksComesFromTheFrame)
{
    // Without texts and without a database entry, the name is a fixed one, and data, kind and
    // cycle 9 come from the frame. The segment has no counterpart in the frame and stays empty.
    EXPECT_EQ(Cells(TAtom({.mKind = EventKind::kFrame}).mEvent, {kName, kData, kEventKind, kCycle, kSegment}),
              (Texts{"<FlexRay TP>", "  1   2", "Data Frame", "9", ""}));
}

TEST_F(TPEventTest, ALongMessageIsCutButGivesItsWholeLengthInDecimal)
{
    gIsHex = true;
    const TMessage message({.mData = std::vector<uint8_t>(300)});
    VTraceControlLineItem item;
    ASSERT_TRUE(message.mEvent.GetItem(kData, item));
    // The data cell holds at most 254 bytes, while the length column must still tell the reader
    // that there were 300. It ignores the hexadecimal setting, which would give 12c.
    EXPECT_EQ(item.mValue.GetByteArray().size(), 254u);
    EXPECT_EQ(Cell(message.mEvent, kLength), "300");
}

TEST_F(TPEventTest, SublinesAreSplitAtTheFirstColon)
{
    // The first text has a second colon inside its value, the next has none, and the last has
    // nothing on either side.
    const TMessage message({.mSublines = {"Time out  :  1:30 ", "No colon ", " : "}});
    const VFrTPEvent& event = message.mEvent;
    EXPECT_TRUE(event.HasSublines(0));
    EXPECT_EQ(event.GetSublineCount(0), 3u);
    EXPECT_EQ(event.SublineGetLayout({}), SublineLayout::kText);
    EXPECT_FALSE(TMessage(TTPFields{}).mEvent.HasSublines(0));

    const auto subline = [&](const TSublinePath& path)
    {
        Texts cells;
        for (const SublineColumn column : {SublineColumn::kName, SublineColumn::kValue, SublineColumn::kUnit})
        {
            VTraceControlLineItem item;
            // A refused cell is noted as "none", which keeps it apart from a cell that is present
            // but empty.
            cells.push_back(event.SublineGetItem({path}, column, item) ? item.ToString() : "none");
        }
        return cells;
    };
    // Blanks around the colon are removed, but the one at the end of the value stays. Without a
    // colon the whole text is the name, with its last blank, and the value is empty.
    EXPECT_EQ(subline({0}), (Texts{"Time out", "1:30 ", "none"}));
    EXPECT_EQ(subline({1}), (Texts{"No colon ", "", "none"}));
    EXPECT_EQ(subline({2}), (Texts{"", "", "none"}));
    // An index behind the last subline and an empty path are both refused for each column.
    EXPECT_EQ(subline({3}), Texts(3, "none"));
    EXPECT_EQ(subline({}), Texts(3, "none"));
}

TEST_F(TPEventTest, MessagesShareALineByAddressAndFramesBySlot)
{
    const TMessage message({.mAddress = {1, 2, 3, 4}});
    // Other data and another slot do not matter to a message, so later messages between the same
    // partners replace the line.
    EXPECT_TRUE(message.mEvent.UniqEq(TMessage({.mAddress = {1, 2, 3, 4}, .mData = {9}}, {.mSlot = 6}).mEvent));
    // Each entry changes one thing: one of the four address parts, the roles of the addresses, or
    // the kind. Every one of them must lead to a line of its own.
    for (const TTPFields& other : {TTPFields{.mAddress = {0, 2, 3, 4}},
                                   {.mAddress = {1, 0, 3, 4}},
                                   {.mAddress = {1, 2, 0, 4}},
                                   {.mAddress = {1, 2, 3, 0}},
                                   {.mAddress = {1, 2, 3, 4}, .mbFirstIsSource = false},
                                   {.mKind = EventKind::kOther, .mAddress = {1, 2, 3, 4}}})
        EXPECT_FALSE(message.mEvent.UniqEq(TMessage(other).mEvent));
    EXPECT_FALSE(message.mEvent.UniqEq(VFrReceiveMsg()));

    const TAtom atom({.mKind = EventKind::kFrame});
    // For a frame event it is the other way round: addresses are ignored and the slot decides.
    EXPECT_TRUE(atom.mEvent.UniqEq(TAtom({.mKind = EventKind::kFrame, .mAddress = {1, 2}}).mEvent));
    EXPECT_FALSE(atom.mEvent.UniqEq(TAtom({.mKind = EventKind::kFrame}, {.mSlot = 6}).mEvent));
}

TEST_F(TPEventTest, OnlyATPFrameIsPrintedAndLoggedAndThatAsItsFrame)
{
    const auto output = [](const VGeneralEvent& event)
    {
        // The buffer starts with text in it, so an event that prints nothing must still empty it.
        char text[512] = "stale";
        event.CoerceToString(text, PrintMode::kDefault, NumberBase::kHex, 0, false);
        std::ostringstream stream;
        VQRStreamWriter log(stream);
        // Logging reports success even for a message that writes nothing, so a caller must not
        // take the result as proof of output.
        EXPECT_TRUE(event.LogToQRF(&log));
        return Texts{text, stream.str()};
    };
    const TFrameFields fields{.mSlot = 5, .mData = {1, 2}};
    VIFrReceiveMsg record = MakeFrameRecord(fields);

    EXPECT_EQ(output(TAtom({.mKind = EventKind::kFrame}, fields).mEvent), output(VFrReceiveMsg(&record, nullptr)));
    EXPECT_EQ(output(TMessage({}, fields).mEvent), (Texts{"", ""}));
}

TEST_F(TPEventTest, ACloneKeepsTheObserversEventAndCopiesTheAnalysisDataIfThereIsAny)
{
    std::weak_ptr<const FlexRayTP2Obs::IEvent> observed;
    VEventClone clone;
    {
        VAnlyzEventData data;
        data.SetEventCounter(77);
        const TMessage message({.mTexts = kTexts}, {}, &data);
        // The weak pointer watches the observer's event without keeping it alive.
        observed = message.mRecord.GetEvent().weak_from_this();
        clone = message.mEvent.DoClone();
        // The change comes after the clone was made, so the 77 read below shows that the analysis
        // data was copied and not shared.
        data.SetEventCounter(78);
    }
    EXPECT_EQ(Cells(*clone, {kEventKind, kCounter}), (Texts{"kind", "77"}));
    // Giving up the clone must free the observer's event, which shows that the clone held the last
    // reference.
    clone = {};
    EXPECT_TRUE(observed.expired());

    // The original is gone at the end of this statement, so the clone has to answer from what it
    // owns. It had no analysis data, and the clone must not invent any.
    clone = TAtom({.mKind = EventKind::kFrame}).mEvent.DoClone();
    EXPECT_EQ(Cell(*clone, kName), "<FlexRay TP>");
    EXPECT_EQ(clone->GetAnlyzData(), nullptr);
}
} // namespace
