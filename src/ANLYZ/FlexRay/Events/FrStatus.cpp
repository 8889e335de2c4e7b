/*
 * Turns one status record into trace cells, a line of numbers and a block of text. The record's
 * kind, symbol and wakeup state decide what the event means; AppendStatus tests them in a fixed
 * order for the data column, and GetItem uses the same values to fill or leave out the other
 * columns. CoerceToString writes the raw codes without interpreting them. AppendEventText has its
 * own text tables, so a new sync state or symbol has to be added in more than one place.
 */
#include "ANLYZ/FlexRay/Events/FrStatus.h"

#include "ANLYZ/FlexRay/Events/FrEventSupport.h"
#include "ANLYZ/FlexRay/Events/POCStateIdentifier.h"
#include "ANLYZ/FlexRay/Events/TraceTexts.h"
#include "QzFrameworks/BusSystem/FlexRayConstants.h"
#include "QzFrameworks/Trace/TraceRuntime.h"
#include "QzUtils/Format.h"
#include "QzUtils/Units.h"

namespace
{
// Only Qv records show these, in the frame-state column. Flags 0x09 give SESA and SESB; bits above
// 0x20 add no text.
constexpr TFlagText kSymbolWindowFlags[] = {
    {0x01, " SESA"}, {0x02, " SBSA"}, {0x04, " TCSA"}, {0x08, " SESB"}, {0x10, " SBSB"}, {0x20, " TCSB"},
};

constexpr TFlagText kTriggerConditions[] = {
    {0x01, "Start of cycle "}, {0x02, "Start of dynamic segment "},
    {0x04, "End of slot "},    {0x08, "Error "},
    {0x10, "POC-state "},      {0x20, "Symbol "},
    {0x40, "Wakeup "},         {0x80, "Trigger Input"},
};

// The top bit alone. GetWakeupText matches it as a whole value, and masks it out of states that
// have no reason text.
constexpr uint32_t kNoWakeupAttempt = 0x80000000;

// Searched by value, since the codes have gaps and cannot serve as an index.
constexpr std::pair<uint32_t, const char*> kWakeupReasons[] = {
    {1, "CC finishes wakeup due to the reception of a frame header without coding violation"},
    {2, "CC finishes wakeup due to the reception of a valid wakeup pattern"},
    {3, "CC stops wakeup due to a detected collision during wakeup pattern transmission by receiving a valid header"},
    {4, "CC stops wakeup due to a detected collision during wakeup pattern transmission by receiving a valid wakeup "
        "pattern"},
    {5, "CC stops wakeup by leaving WAKEUP_DETECT state after expiration of the wakeup timer without receiving a valid "
        "wakeup pattern or a valid frame header"},
    {6, "CC has successfully completed the transmission of the wakeup pattern"},
    {7, "Transceiver reports wakeup"},
    {16, "E-Ray Interrupt WUP: A wakeup pattern was received"},
    {kNoWakeupAttempt, "No wakeup attempt since CONFIG state was left"},
};

// The condition list is left out when no condition bit is set. Conditions 0x05 name the start of
// cycle and the end of slot.
void AppendTrigger(VTraceString& text, const VIFrStatus::VCtrlData& status)
{
    (text << "Trigger on port mask ").AppendNumber(status.GetTriggerPortMask());
    if (status.GetTriggerConditions() != 0)
        text << ": " << GetFlagsText(status.GetTriggerConditions(), kTriggerConditions);
}

/// False for a symbol that is not known.
bool AppendSymbol(VTraceString& text, const VFrStatus& event)
{
    constexpr const char* kSymbols[] = {
        "", "CAS (collision avoidance symbol)", "MTS (media test symbol)", "WUS (wake up symbol)", "unspecified symbol",
    };

    const VIFrStatus::VCtrlData& status = event.GetCtrlData();
    // Stays 0 unless the record carries a length: from an analyser, or from a Qv record with the
    // spy flag, whose kind GetSpyFlag checks itself.
    uint16_t length = 0;
    if (status.mKind == VIFrStatus::kKindAnalyser)
        length = status.GetAnalyserSymbolLength();
    else if (event.GetSpyFlag())
        length = status.mSymbolLength;

    const uint32_t symbol = event.GetMsg().mSymbol;
    // A length replaces the table text only for kSymbolOther; the other symbols keep their names
    // even when a length is there.
    if (symbol == VIFrStatus::kSymbolOther && length != 0)
        (text << "Symbol length = ").AppendNumber(length);
    else
        text << GetCodeText(symbol, kSymbols, "");
    // A code of 5 or more has no table entry, and the false makes GetItem show no item in the data
    // column.
    return symbol < std::size(kSymbols);
}

std::string GetWakeupText(uint32_t wakeupState)
{
    for (const auto& [state, reason] : kWakeupReasons)
    {
        // The whole value is compared, so a state with the top bit set matches only if nothing
        // else is set.
        if (state == wakeupState)
            return Sprintf("Wakeup state = %d (%s)", static_cast<int32_t>(wakeupState), reason);
    }
    // An unlisted state is printed without its top bit: 0x80000008 gives 8.
    return Sprintf("Wakeup state = %d", wakeupState & ~kNoWakeupAttempt);
}

void AppendPocState(VTraceString& text, const VIFrStatus::VCtrlData& status)
{
    // Looked up from the plain code; the coldstart helper flag changes only the prefix and is not
    // part of the value.
    const char* name = VFlexRayPOCStateIdentifier::getPOCStateName(status.mValue);
    text << (status.mFlags & VIFrStatus::kFlagColdstartHelper ? "POC state of coldstart Helper: " : "POC state: ")
         << (name ? name : "Unknown");
}

// The first match wins. Sync pulses and triggers are known by their kind alone, so they come
// before any look at the symbol. A symbol hides a wakeup state, and a wakeup state hides the POC
// state of a Qv record. False comes only from an unknown symbol.
bool AppendStatus(VTraceString& text, const VFrStatus& event)
{
    // Code 3 shows an empty text, while 4 and above show "Unknown state".
    constexpr const char* kSyncStates[] = {
        "Bus is synchronized, state = Passive",
        "Bus is synchronized, state = Active",
        "Bus is not synchronized, state = Halt",
        "",
    };

    const VIFrStatus& msg = event.GetMsg();
    const VIFrStatus::VCtrlData& status = msg.mCtrlData;
    // With a wakeup state of 0, a Qv record goes on to its POC state and a FlexCard record to its
    // sync state.
    const bool reportsWakeup = status.mKind == VIFrStatus::kKindFlexCard || status.mKind == VIFrStatus::kKindQv;

    if (status.mKind == VIFrStatus::kKindHwSync)
        text << Sprintf("Sync. pulse time = %f s, source = %d", NanosecondsToSeconds(status.GetPulseTimeNS()),
                        status.GetPulseSource());
    else if (status.mKind == VIFrStatus::kKindTrigger)
        AppendTrigger(text, status);
    else if (msg.mSymbol != VIFrStatus::kSymbolNone)
        return AppendSymbol(text, event);
    else if (reportsWakeup && msg.mWakeupState != 0)
        text << GetWakeupText(msg.mWakeupState);
    else if (status.mKind == VIFrStatus::kKindQv)
        AppendPocState(text, status);
    else
        text << GetCodeText(status.mSyncState, kSyncStates, "Unknown state");
    return true;
}
} // namespace

VFrStatus::VFrStatus() : VFrEventBase(0)
{
    // GetMsg dereferences the record pointer without a test, so a record has to be adopted before
    // any accessor runs.
    AdoptRecord(NSystemBuffer::MakeInEventMemory<VIFrStatus>());
}

VEventClone VFrStatus::DoClone() const
{
    return CloneIntoOneBlock(*this);
}

VBool VFrStatus::UniqEq(const VGeneralEvent& other) const
{
    // The other record is read only after type and channel have matched. State, symbol and wakeup
    // are not compared, so two events with different contents can be equal.
    return IsSameTypeAndChannel(*this, other) && GetChannelMask() == other.GetRecord()->GetSides();
}

void VFrStatus::TraceBoxAction(ITraceRuntime& runtime)
{
    runtime.AddEvent(*this);
}

void VFrStatus::GatherAction(ISignalGathererNode& node)
{
    GatherEvent(VFrStatusAccessor(*this), node);
}

HRESULT VFrStatus::GetCountOfEvents(uint64_t& count) const
{
    return GetGatheredEventCount(VFrStatusAccessor(*this), count);
}

VBool VFrStatus::GetDisplayAttributes(VTraceDisplayAttributes& attributes) const
{
    return SetDisplayAttributes(*this, TraceStyle::kStatus, VTNHLSystemFr::kStatusEvent, attributes);
}

void VFrStatus::GetDetailViewContent(ITraceDetailViewContent& content) const
{
    AddEventGroup(content, "FlexRay Status");
}

VBool VFrStatus::GetItem(TraceColumn column, VTraceControlLineItem& item) const
{
    const VIFrStatus& msg = GetMsg();
    // Frame state, cycle and spy flag are shown for this kind only.
    const bool isQv = msg.mCtrlData.mKind == VIFrStatus::kKindQv;
    switch (column)
    {
    case TraceColumn::kData:
    {
        VTraceCellString text;
        // AppendStatus runs first and may fill the text; on false that text is dropped.
        return AppendStatus(text, *this) ? item.SetText(text.View()) : item.SetNoItem();
    }
    case TraceColumn::kEventKind:
        // The sync pulse is tested before the symbol, as in AppendStatus. A trigger without a
        // symbol counts as "Status".
        if (msg.mCtrlData.mKind == VIFrStatus::kKindHwSync)
            return item.SetText("HWSync");
        return item.SetText(msg.mSymbol != VIFrStatus::kSymbolNone ? "Symbol" : "Status");
    case TraceColumn::kFrameState:
        return isQv ? item.SetText(GetFlagsText(msg.mCtrlData.mFlags, kSymbolWindowFlags)) : item.SetNoItem();
    case TraceColumn::kCycle:
        // A cycle outside the range below kCycleCount is left out, not clipped.
        return isQv && msg.mCycle < kCycleCount ? item.SetCount(msg.mCycle) : item.SetNoItem();
    case TraceColumn::kSpy:
        return isQv ? item.SetInteger(GetSpyFlag()) : item.SetNoValue();
    default:
        return GetCommonItem(column, item);
    }
}

void VFrStatus::CoerceToString(std::span<char> buffer, PrintMode, NumberBase base, int64_t timeNS, bool) const
{
    const VIFrStatus& msg = GetMsg();
    const VIFrStatus::VCtrlData& status = msg.mCtrlData;
    VTraceString text = PrepareBuff(buffer);
    AppendLineStart(text, timeNS, "SE ", msg);
    // The order of the fields is the line's format. Cycle, value and flags follow the caller's
    // base, the others are always decimal: in hex, cycle 16 is written as 10.
    AppendFields(text, base, {msg.mCycle});
    AppendFields(text, NumberBase::kDecimal, {status.mKind, status.mSyncState});
    AppendFields(text, base, {static_cast<uint32_t>(status.mValue), status.GetFlagsWord()});
    AppendFields(text, NumberBase::kDecimal, {msg.mSymbol, msg.mWakeupState, GetSpyFlag()});
}

void VFrStatus::AppendEventText(std::span<char> buffer, PrintMode, NumberBase base) const
{
    constexpr const char* kSyncStates[] = {"Synced Passive", "Synced Active", "Not Synced"};
    constexpr const char* kSymbols[] = {"none", "Collision Avoidance (CAS)", "Media Test (MTS)", "Wake Up (WUS)"};

    const VIFrStatus::VCtrlData& status = GetCtrlData();
    // Caps the usable part of the buffer, however large the caller's buffer is.
    VTraceString text(GetTextBlockBuffer(buffer));
    text << "\nChannel        : " << gFlexRayShortName << " AB";
    // This table ends at code 2, so code 3 reads "Unknown" here but is empty in the data column.
    text << "\nSynchronization: " << GetCodeText(status.mSyncState, kSyncStates, "Unknown");
    // The null fallback drops the whole line for a code of 4 or more; code 0 still prints "none".
    if (const char* symbol = GetCodeText(GetMsg().mSymbol, kSymbols, nullptr))
        text << "\nSymbol         : " << symbol;
    if (status.mKind == VIFrStatus::kKindAnalyser)
    {
        text << "\nSymbol length  : " << GetNumberText(status.GetAnalyserSymbolLength(), base)
             << (status.IsPossibleCAS() ? ", possible CAS" : "");
    }
}
