#include "ANLYZ/FlexRay/TP2/FlexRayTP2EventFilter.h"
#include "QzFrameworks/Modules/FlexRayCallbacks.h"
#include "QzFrameworks/Modules/WindowsCallbacks.h"
#include "QzFrameworks/Trace/TraceRuntime.h"
#include "ScriptedTP2.h"
#include "support/ModuleTest.h"

namespace
{
std::unique_ptr<VEventFilter> CreateFilter(TraceFilterId id = TraceFilterId::kFlexRayTP2)
{
    return QzModules::GetWindowsCallbacks().GetFilterFactories().CreateFilter(id);
}

struct VForeignFilter final : VEventFilter
{
    VForeignFilter() : VEventFilter({}, DelayedDllLocation::kFlexRay) {}

    std::unique_ptr<VEventFilter> Clone() const override { return nullptr; }
    bool IsAvailable() const override { return true; }
};

/// A trace window with both filters.
class TP2FilterTest : public ModuleTest, public ITraceRuntime
{
public:
    void SetUp() override
    {
        ModuleTest::SetUp();
        App().SetChannelCount(1);
        mTP2Filter = CreateFilter();
        mFrameFilter = CreateFilter(TraceFilterId::kFlexRay);
    }

    HRESULT GetEventFilter(TraceFilterId id, VEventFilter*& filter) override
    {
        filter = (id == TraceFilterId::kFlexRayTP2 ? mTP2Filter : mFrameFilter).get();
        return filter ? S_OK : E_FAIL;
    }
    void AddEvent(VGeneralEvent& event) override { mLines.push_back(event.DoClone()); }

    /// "hidden", or the kind under which the event is shown.
    std::string Decide(VGeneralEvent& event)
    {
        return event.ShallBeShown(*this) ? Cell(event, TraceColumn::kEventKind) : "hidden";
    }

    static TTPFields Kind(uint32_t kind) { return {.mKind = EventKind{kind}, .mTexts = {{TextItem::kKind, "TP"}}}; }

    VScriptedTP2 mLibrary;
    std::unique_ptr<VEventFilter> mTP2Filter;
    std::unique_ptr<VEventFilter> mFrameFilter;
    std::vector<VEventClone> mLines;
};

TEST_F(TP2FilterTest, TheFilterIsOfferedOnlyWithAnObserverLibrary)
{
    EXPECT_NE(mTP2Filter, nullptr);
    EXPECT_EQ(QzModules::GetFlexRayCallbacks()->GetFlexRayTP2ObsAccess(), &mLibrary);

    SetFlexRayTP2ObsAccess(nullptr);
    EXPECT_EQ(CreateFilter(), nullptr);
    EXPECT_EQ(QzModules::GetFlexRayCallbacks()->GetFlexRayTP2ObsAccess(), nullptr);
}

TEST_F(TP2FilterTest, ItListsItsSwitchesOnlyWithAFlexRayChannel)
{
    std::vector<VTraceFilterControlElement> elements;
    mTP2Filter->GetFilterControlElements(elements);
    std::vector<uint32_t> ids;
    for (const VTraceFilterControlElement& element : elements)
    {
        ids.push_back(static_cast<uint32_t>(element.mId));
        EXPECT_EQ(element.mType, 4u);
    }
    EXPECT_EQ(ids, (std::vector<uint32_t>{6354, 6355, 6357, 6358}));
    EXPECT_TRUE(mTP2Filter->NeedsDelayedDll(DelayedDllLocation::kFlexRay));

    App().SetChannelCount(0);
    elements.resize(1);
    mTP2Filter->GetFilterControlElements(elements);
    EXPECT_EQ(elements.size(), 1u);
    EXPECT_FALSE(CreateFilter()->NeedsDelayedDll(DelayedDllLocation::kFlexRay));
}

TEST_F(TP2FilterTest, ACloneHasTheSwitchesAndTheAvailabilityOfItsSource)
{
    mTP2Filter->SetFilterControlElement(2, false);
    App().SetChannelCount(0);
    const auto clone = mTP2Filter->Clone();
    EXPECT_FALSE(clone->IsElementEnabled(2));
    EXPECT_TRUE(dynamic_cast<FlexRayTP2EventFilter&>(*clone).WasAvailable());
}

TEST_F(TP2FilterTest, EachSwitchHidesItsKindAndTheMasterAllThree)
{
    const std::string frame = "Data Frame";
    const Texts expected[] = {
        {frame, frame, frame, "TP"}, {frame, "TP", "TP", "TP"}, {"TP", frame, "TP", "TP"}, {"TP", "TP", frame, "TP"}};
    for (size_t element = 0; element < std::size(expected); ++element)
    {
        TAtom atom(Kind(0));
        TMessage message(Kind(1)), other(Kind(2)), unknown(Kind(3));
        mTP2Filter->SetFilterControlElement(element, false);
        EXPECT_EQ((Texts{Decide(atom.mEvent), Decide(message.mEvent), Decide(other.mEvent), Decide(unknown.mEvent)}),
                  expected[element]);
        mTP2Filter->SetFilterControlElement(element, true);
    }
}

TEST_F(TP2FilterTest, AHiddenEventIsShownAsItsFrameUntilAFilterDecidesOtherwise)
{
    TTPFields fields = Kind(2);
    fields.mSublines.assign(50, "name: value");
    TMessage other(fields);

    mTP2Filter->SetFilterControlElement(3, false);
    EXPECT_EQ(Decide(other.mEvent), "Data Frame");
    EXPECT_EQ(Cell(other.mEvent, TraceColumn::kId), " 5");
    EXPECT_LT(other.mEvent.GetSublineCount(0), 50u);

    auto hiding = std::move(mTP2Filter);
    EXPECT_EQ(Decide(other.mEvent), "Data Frame") << "no filter";
    mTP2Filter = std::make_unique<VForeignFilter>();
    EXPECT_EQ(Decide(other.mEvent), "TP") << "a filter of another class";

    mTP2Filter = std::move(hiding);
    EXPECT_EQ(Decide(other.mEvent), "Data Frame");
    mTP2Filter->SetFilterControlElement(3, true);
    EXPECT_EQ(Decide(other.mEvent), "TP");
}

TEST_F(TP2FilterTest, AnEventIsHiddenOnlyByBothFilters)
{
    TMessage message(Kind(1));
    mFrameFilter->SetFilterControlElement(0, false);
    EXPECT_EQ(Decide(message.mEvent), "TP");
    mTP2Filter->SetFilterControlElement(0, false);
    EXPECT_EQ(Decide(message.mEvent), "hidden");
}

TEST_F(TP2FilterTest, TheTraceGetsACopyWhichOnlyForAMessageKeepsTheDecision)
{
    mTP2Filter->SetFilterControlElement(0, false);
    TAtom atom(Kind(0));
    TMessage message(Kind(1));
    atom.mEvent.TraceBoxAction(*this);
    message.mEvent.TraceBoxAction(*this);

    ASSERT_EQ(mLines.size(), 2u);
    EXPECT_EQ(Cell(*mLines[0], TraceColumn::kEventKind), "TP");
    EXPECT_EQ(Cell(*mLines[1], TraceColumn::kEventKind), "Data Frame");
    EXPECT_EQ(Cell(atom.mEvent, TraceColumn::kEventKind), "Data Frame");
    EXPECT_EQ(Cell(atom.mEvent, TraceColumn::kName), "<FlexRay TP>");
}
} // namespace
