/*
 * Supplies the network that the frame tests run on and flattens what an event shows into strings
 * that can be compared. SetUp loads the network for one channel, and the record makers fill in
 * slots, cycles and bytes that fit it. The free functions then ask an event for its cells,
 * sublines, text or details through the trace interfaces. Network and records belong together:
 * moving a start bit or a slot here changes the values expected in the tests.
 */
#include "EventsTest.h"

#include "ANLYZ/CHIPCFG/FlexRayChipCfg.h"
#include "QzFrameworks/Database/DBLibManager.h"
#include "QzFrameworks/Trace/DetailViewContent.h"

void EventsTest::SetUp()
{
    ModuleTest::SetUp();
    App().SetChannelCount(1);
    gDBLibManager.Load({MakeNetwork()});
}

TNetworkDescription EventsTest::MakeNetwork()
{
    // PDU positions are bit offsets within the frame, and the start bits of PDU signals count from
    // the PDU. Doors at bit 16 fills the bytes 2 and 3, and Beam lies at 32 + 16 = 48, so in the
    // bytes 6 and 7.
    return {
        .mName = "Chassis",
        .mFrames = {{.mName = "Brake",
                     .mSlots = {{kBrakeSlot, 1, 4}},
                     .mLength = 4,
                     .mSenders = {"Esp", "Abs"},
                     .mSignals = {{.mName = "Pressure", .mStartBit = 8, .mFactor = 0.5, .mUnit = "bar"},
                                  {.mName = "Force", .mStartBit = 16, .mBitLength = 16}},
                     .mServiceType = VERudIva::kServiceNm,
                     .mLongName = "Brake state",
                     .mComment = "Front axle"},
                    {.mName = "Body",
                     .mSlots = {{kBodySlot}},
                     .mSenders = {"Bcm"},
                     .mPdus = {{"Doors", 16}, {"Lights", 32}},
                     .mSignals = {{.mName = "Alive"}},
                     .mNamesByCycle = {{3, "BodyInCycle3"}}},
                    {.mName = "Twin", .mSlots = {{kTwinSlot}, {12}}},
                    {.mName = "Mux",
                     .mSlots = {{kMuxSlot}},
                     .mSignals = {{.mName = "Mode", .mbMultiplexor = true},
                                  {.mName = "One", .mStartBit = 8, .mMultiplexValue = 1},
                                  {.mName = "Two", .mStartBit = 8, .mMultiplexValue = 2}}},
                    {.mName = "Xcp", .mSlots = {{kXcpSlot, 1, 2}}, .mPdus = {{"Daq", 0}}}},
        .mPdus = {{.mName = "Doors",
                   .mId = kDoorsId,
                   .mLength = 2,
                   .mSignals = {{.mName = "Right"}, {.mName = "Left", .mStartBit = 8}}},
                  {.mName = "Lights",
                   .mId = kLightsId,
                   .mLength = 4,
                   .mSignals = {{.mName = "Beam", .mStartBit = 16, .mBitLength = 16}}},
                  {.mName = "Daq",
                   .mId = 2052,
                   .mSignals = {{.mName = "Sample"}},
                   .mServiceType = VERudIva::kServiceOther,
                   .mXcp = VERudIva::TXcpSettings{VERudIva::TXcpTransport{}, std::vector<VERudIva::TXcpDto>{}}}},
        .mClusterName = "Cluster1",
    };
}

VIFrReceiveMsg EventsTest::MakeBrakeRecord()
{
    // Cycle 17 is 1 + 4 * 4 and so belongs to Brake. Pressure is byte 1, 21 * 0.5 = 10.5, and
    // Force is the bytes 2 and 3, low byte first, 0x2C + 256 = 300.
    return MakeFrameRecord({.mSlot = kBrakeSlot, .mCycle = 17, .mData = {1, 21, 0x2C, 1}});
}

VIFrReceiveMsg EventsTest::MakeBodyRecord(size_t validBytes)
{
    // By the layout of Body, Alive reads 9, Right 1, Left 2 and Beam 3.
    VIFrReceiveMsg record =
        MakeFrameRecord({.mSlot = kBodySlot, .mFlags = kFrDataValid | kFrRawFrame, .mData = {9, 0, 1, 2, 0, 0, 3, 0}});
    // Just the count of valid bytes changes; the frame still reports its length of 8.
    record.mDataCount = static_cast<uint8_t>(validBytes);
    return record;
}

void EventsTest::SetStaticSlotCount(int count)
{
    // The pointer is used unchecked, so channel 1 must exist, which SetUp sees to.
    VFlexRayChipCfg& config = *App().GetChipConfigs().GetChipConfig(1);
    config.SetValue(config.UseDbSettings(), ParamId::gNumberOfStaticSlots, count);
}

std::string Cell(const VGeneralEvent& event, TraceColumn column)
{
    VTraceControlLineItem item;
    // A refused column gives kNoItem, which keeps it apart from a cell whose text is empty.
    return event.GetItem(column, item) ? item.ToString() : kNoItem;
}

Texts Sublines(const VGeneralEvent& event, SignalSortCriterion criterion)
{
    Texts lines(event.GetSublineCount(0));
    for (uint32_t index = 0; index < lines.size(); ++index)
    {
        for (const SublineColumn column : {SublineColumn::kName, SublineColumn::kValue, SublineColumn::kUnit})
        {
            // A fresh item for each cell keeps text of the previous column from showing up in this
            // one.
            VTraceControlLineItem item;
            event.SublineGetItem({{index}, 0, criterion}, column, item);
            // The bar stands before value and unit even when they are empty, so Force, which has
            // no unit, reads "Force|300|".
            lines[index] += (column == SublineColumn::kName ? "" : "|") + item.ToString();
        }
    }
    return lines;
}

std::string Line(const VGeneralEvent& event, NumberBase base)
{
    constexpr std::string_view kTime = "   0.000000 ";
    // The buffer holds no zero of its own, so the string below ends where the event wrote its
    // terminator.
    std::vector<char> buffer(70000, '#');
    event.CoerceToString(buffer, PrintMode::kDefault, base, 0, true);
    const std::string line = buffer.data();
    // A line with another time is returned whole, so a wrong time shows up in the comparison.
    return line.starts_with(kTime) ? line.substr(kTime.size()) : line;
}

Texts Details(const VGeneralEvent& event)
{
    // One object serves as content and as group, so headings and rows land in a single list in the
    // order of the calls.
    struct VContent final : ITraceDetailViewContent, ITraceDetailViewGroup
    {
        ITraceDetailViewGroup& AddGroup(std::string_view title, std::string_view, bool) override
        {
            mLines.push_back(std::string("[").append(title).append("]"));
            return *this;
        }
        void AddRow(std::string_view label, std::string_view text) override
        {
            mLines.push_back(std::string(label).append("=").append(text));
        }
        void AddDataRow(std::string_view label, std::span<const uint8_t> bytes) override
        {
            // A data row shrinks to its length and first byte, as in "4 from 1"; front() needs at
            // least one byte.
            AddRow(label, std::to_string(bytes.size()) + " from " + std::to_string(bytes.front()));
        }

        Texts mLines;
    } content;
    event.GetDetailViewContent(content);
    return content.mLines;
}

VTraceDisplayAttributes Attributes(const VGeneralEvent& event)
{
    VTraceDisplayAttributes attributes;
    event.GetDisplayAttributes(attributes);
    return attributes;
}
