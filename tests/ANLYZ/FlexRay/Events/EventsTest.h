#pragma once

#include "ANLYZ/FlexRay/Events/FrError.h"
#include "ANLYZ/FlexRay/Events/FrReceiveMsg.h"
#include "ANLYZ/FlexRay/Events/FrStartCycle.h"
#include "ANLYZ/FlexRay/Events/FrStatus.h"
#include "QzFrameworks/Database/NetworkDescription.h"
#include "QzFrameworks/Trace/TraceLineItem.h"
#include "support/EventBuilders.h"
#include "support/ModuleTest.h"

/// The module with one channel and a small network on it.
class EventsTest : public ModuleTest
{
public:
    static constexpr uint16_t kBrakeSlot = 5; ///< in the cycles 1, 5, 9, ...
    static constexpr uint16_t kBodySlot = 7;  ///< carries the PDUs Doors and Lights
    static constexpr uint16_t kTwinSlot = 10; ///< and slot 12
    static constexpr uint16_t kMuxSlot = 20;
    static constexpr uint16_t kXcpSlot = 30;
    static constexpr uint16_t kDoorsId = 2050;
    static constexpr uint16_t kLightsId = 2051;

    void SetUp() override;

    static TNetworkDescription MakeNetwork();
    static VIFrReceiveMsg MakeBrakeRecord();
    static VIFrReceiveMsg MakeBodyRecord(size_t validBytes = 8);

    void SetStaticSlotCount(int count);
};

inline constexpr const char* kNoItem = "<no item>";

/// The cell as the trace prints it, or kNoItem.
std::string Cell(const VGeneralEvent& event, TraceColumn column);
/// Each subline as "name|value|unit".
Texts Sublines(const VGeneralEvent& event, SignalSortCriterion criterion = SignalSortCriterion::kDatabaseOrder);
/// The one-line text at time 0, without the time.
std::string Line(const VGeneralEvent& event, NumberBase base = NumberBase::kDecimal);
/// The detail view: "[title]" for a group, "label=value" for a row.
Texts Details(const VGeneralEvent& event);
VTraceDisplayAttributes Attributes(const VGeneralEvent& event);

template <class TEvent>
std::string TextBlock(const TEvent& event, NumberBase base = NumberBase::kDecimal)
{
    std::vector<char> buffer(10000, '#');
    if constexpr (std::is_same_v<TEvent, VFrReceiveMsg>)
        event.AppendFrame(buffer, PrintMode::kDefault, base, true);
    else
        event.AppendEventText(buffer, PrintMode::kDefault, base);
    return buffer.data();
}
