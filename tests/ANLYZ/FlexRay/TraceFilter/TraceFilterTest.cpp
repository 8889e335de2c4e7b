/*
 * Tests the trace filter for FlexRay events: its switches, its settings text and the controls it
 * lists. The fixture is itself the trace runtime that events ask for their filter, so Shown sends
 * one event of each sort through ShallBeShown and gathers the initials of those that pass. PDU
 * streaming is global and shapes a filter when it is created, so MakeFilter sets it first. Channel
 * count and loaded database also decide what the filter reads and lists.
 */
#include "ANLYZ/FlexRay/Events/FrError.h"
#include "ANLYZ/FlexRay/Events/FrReceiveMsg.h"
#include "ANLYZ/FlexRay/Events/FrStartCycle.h"
#include "ANLYZ/FlexRay/Events/FrStatus.h"
#include "QzFrameworks/Database/DBLibManager.h"
#include "QzFrameworks/Database/NetworkDescription.h"
#include "QzFrameworks/Modules/WindowsCallbacks.h"
#include "QzFrameworks/PDU/PDULayer.h"
#include "QzFrameworks/Trace/TraceRuntime.h"
#include "support/EventBuilders.h"
#include "support/ModuleTest.h"

#include <sstream>

namespace
{
class TraceFilterTest : public ModuleTest, public ITraceRuntime
{
public:
    HRESULT GetEventFilter(TraceFilterId id, VEventFilter*& filter) override
    {
        filter = mFilter.get();
        // Asking for another id, or asking before a filter was made, fails. The events treat that
        // as no filter and are shown.
        return filter && id == TraceFilterId{10} ? S_OK : E_FAIL;
    }
    void AddEvent(VGeneralEvent&) override {}

    // The order matters: the filter takes the streaming mode at creation and keeps it when the
    // global flag changes later.
    void MakeFilter(bool pduStreaming)
    {
        PDUUtils::SetFlexRayPDUStreamingAvailable(pduStreaming);
        mFilter = QzModules::GetWindowsCallbacks().GetFilterFactories().CreateFilter(TraceFilterId{10});
    }

    /// The initials of what is shown: frame, PDU, error, status, cycle start.
    std::string Shown()
    {
        // The records must outlive the events, which are built on pointers to them.
        VIFrReceiveMsg frameRecord = MakeFrameRecord(), pduRecord = MakePduRecord(2050);
        VFrReceiveMsg frame(&frameRecord, nullptr), pdu(&pduRecord, nullptr);
        VFrError error;
        VFrStatus status;
        VFrStartCycle cycle;
        const std::pair<VGeneralEvent*, char> events[] = {
            {&frame, 'F'}, {&pdu, 'P'}, {&error, 'E'}, {&status, 'S'}, {&cycle, 'C'}};
        std::string shown;
        for (const auto& [event, initial] : events)
        {
            if (event->ShallBeShown(*this))
                shown += initial;
        }
        return shown;
    }

    std::string Written() const
    {
        std::ostringstream text;
        EXPECT_TRUE(mFilter->WriteSettings(text));
        return text.str();
    }

    static std::string Block(const std::string& number)
    {
        // This is the form in which settings are written, while ReadSettings is given the bare
        // number.
        return "VTNFlexRayConf Begin_Of_Object\n" + number + "\nEnd_Of_Object VTNFlexRayConf\n";
    }

    std::unique_ptr<VEventFilter> mFilter;
};

TEST_F(TraceFilterTest, EachSwitchHidesItsEventsButNeverAStreamedPdu)
{
    EXPECT_EQ(Shown(), "FPESC") << "no filter";
    // Switch 0 is the master, 1 the frames and 2 the PDUs. With streaming the master leaves "P"
    // and switch 2 has no effect, since streamed PDUs stay visible.
    const std::tuple<bool, size_t, const char*> cases[] = {{false, 0, ""}, {false, 1, "PESC"}, {false, 2, "FESC"},
                                                           {true, 0, "P"}, {true, 1, "PESC"},  {true, 2, "FPESC"}};
    for (const auto& [streaming, element, shown] : cases)
    {
        MakeFilter(streaming);
        mFilter->SetFilterControlElement(element, false);
        EXPECT_EQ(Shown(), shown) << streaming << element;

        // The flag is turned round before cloning, so the clone can match only if it copies the
        // mode from its original instead of asking again.
        PDUUtils::SetFlexRayPDUStreamingAvailable(!streaming);
        mFilter = mFilter->Clone();
        EXPECT_EQ(Shown(), shown) << "clone " << streaming << element;
    }
}

TEST_F(TraceFilterTest, SettingsAreReadAndWritten)
{
    // The number is a set of bits, 1 for frames and 2 for PDUs. 0 selects the default, here frames
    // alone, and is written back as 1. Numbers above 3 and unreadable text show everything,
    // written as 3. With streaming the PDU bit is added, so 1 becomes 3 and 0 becomes 2.
    const std::tuple<bool, const char*, const char*, const char*> cases[] = {
        {false, "0", "FESC", "1"},  {false, "1\n", "FESC", "1"}, {false, " 2", "PESC", "2"}, {false, "3", "FPESC", "3"},
        {false, "4", "FPESC", "3"}, {false, "", "FPESC", "3"},   {false, "x", "FPESC", "3"}, {true, "0", "PESC", "2"},
        {true, "1", "FPESC", "3"},  {true, "2", "PESC", "2"},    {true, "6", "FPESC", "3"},  {true, " ", "FPESC", "3"},
    };
    for (const auto& [streaming, text, shown, written] : cases)
    {
        SCOPED_TRACE(testing::Message() << streaming << " '" << text << "'");
        MakeFilter(streaming);
        // Both switches go off first, so whatever is shown afterwards comes from the text. With
        // streaming the PDU bit survives even this, hence the "2".
        mFilter->SetFilterControlElement(1, false);
        mFilter->SetFilterControlElement(2, false);
        EXPECT_EQ(Written(), Block(streaming ? "2" : "0"));
        EXPECT_TRUE(mFilter->ReadSettings(text));
        EXPECT_EQ(Shown(), shown);
        EXPECT_EQ(Written(), Block(written));
    }
}

TEST_F(TraceFilterTest, ReadingSwitchesTheMasterOnOnlyWithStreaming)
{
    for (const bool streaming : {false, true})
    {
        MakeFilter(streaming);
        // The master is not part of the number. Without streaming it stays off after reading and
        // hides everything; with streaming, reading turns it on again.
        mFilter->SetFilterControlElement(0, false);
        mFilter->ReadSettings("3");
        EXPECT_EQ(Shown(), streaming ? "FPESC" : "");
    }
}

TEST_F(TraceFilterTest, ADatabaseWithPdusMakesThemTheDefault)
{
    App().SetChannelCount(1);
    MakeFilter(false);
    for (const bool fibexPlus : {false, true})
    {
        TNetworkDescription network{.mName = "Chassis"};
        network.mbFibexPlus = fibexPlus;
        gDBLibManager.Load({network});
        // The same filter gives another result after the database changes, so the default behind
        // "0" is worked out at each reading and not at creation.
        mFilter->ReadSettings("0");
        EXPECT_EQ(Shown(), fibexPlus ? "PESC" : "FESC");
    }
}

TEST_F(TraceFilterTest, ItListsItsSwitchesOnlyWithAFlexRayChannel)
{
    const auto list = [this](bool streaming)
    {
        MakeFilter(streaming);
        // The foreign element shows whether the filter touches the list: it survives without a
        // channel and is replaced by the filter's own elements with one.
        std::vector<VTraceFilterControlElement> elements{{.mId = ResourceId{1}, .mLabel = "foreign"}};
        mFilter->GetFilterControlElements(elements);
        std::string text;
        for (const VTraceFilterControlElement& element : elements)
            text += std::to_string(static_cast<uint32_t>(element.mId)) + ":" + std::to_string(element.mType) + " ";
        return text;
    };
    App().SetChannelCount(0);
    EXPECT_EQ(list(false), "1:1 ");
    EXPECT_FALSE(mFilter->NeedsDelayedDll(DelayedDllLocation::kFlexRay));

    App().SetChannelCount(1);
    EXPECT_EQ(list(false), "6375:0 6376:0 6377:0 ");
    // With streaming the third switch is not listed, as it could not hide a PDU anyway.
    EXPECT_EQ(list(true), "6375:0 6376:0 ");
    EXPECT_TRUE(mFilter->NeedsDelayedDll(DelayedDllLocation::kFlexRay));
}
} // namespace
