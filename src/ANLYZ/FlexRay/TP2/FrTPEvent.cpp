/*
 * Handles a TP event on its way from the chain into the trace: the filter decision, the copy that
 * the trace gets, comparison, logging and the release of the observer's event. ShallBeShown leaves
 * its decision in mbShowAsFrame, on which the trace columns depend.
 */
#include "ANLYZ/FlexRay/TP2/FrTPEvent.h"

#include "ANLYZ/FlexRay/TP2/FlexRayTP2EventFilter.h"
#include "QzFrameworks/Trace/TraceRuntime.h"

namespace
{
template <class TEvent>
void AddCopy(const TEvent& event, ITraceRuntime& runtime)
{
    // A copy that found no memory has no record and is not added.
    if (TEvent copy(event); copy.GetRecord())
        runtime.AddEvent(copy);
}
} // namespace

VFrTPEventBase::VFrTPEventBase(const VFrTPEventBase& other) : VFrReceiveMsgBase(nullptr, nullptr)
{
    if (const VAnlyzEventData* data = other.GetAnlyzData())
    {
        // The analysis data come first; if they cannot be had, the record is not even tried, and
        // its absence marks the failed copy.
        AdoptAnlyzData(NSystemBuffer::MakeInEventMemory<VAnlyzEventData>(*data));
        if (!GetAnlyzData())
            return;
    }
    AdoptRecord(NSystemBuffer::MakeInEventMemory<VIFrTPEvent>(*other.GetTPData()));
}

VFrTPEventBase::~VFrTPEventBase()
{
    // Null after a failed copy, which then has nothing to release.
    if (VIFrTPEvent* record = GetTPData())
        record->ReleaseEvent();
}

VBool VFrTPEventBase::ShallBeShown(ITraceRuntime& runtime)
{
    VEventFilter* filter = nullptr;
    if (runtime.GetEventFilter(TraceFilterId::kFlexRayTP2, filter) != S_OK)
        return kTrue;

    const auto* tp2Filter = dynamic_cast<const FlexRayTP2EventFilter*>(filter);
    // A filter of another type has no switches for these kinds, so the event is shown as itself.
    if (!tp2Filter || tp2Filter->IsKindShown(GetTPEvent().GetKind()))
    {
        mbShowAsFrame = false;
        return kTrue;
    }

    // The TP filter hides the kind, so the FlexRay filter has the last word. If it hides the frame
    // too, the flag keeps its old value.
    const VBool frameShown = VFrReceiveMsgBase::ShallBeShown(runtime);
    if (frameShown)
        mbShowAsFrame = true;
    return frameShown;
}

VBool VFrTPEventBase::UniqEq(const VGeneralEvent& other) const
{
    const auto* otherTP = dynamic_cast<const VFrTPEventBase*>(&other);
    if (!otherTP)
        return kFalse;

    const FlexRayTP2Obs::IEvent& left = GetTPEvent();
    const FlexRayTP2Obs::IEvent& right = otherTP->GetTPEvent();
    // The same pair of addresses with the source swapped is the opposite direction, and so not
    // equal.
    return left.GetAddress() == right.GetAddress() && left.GetKind() == right.GetKind() &&
           left.IsFirstAddressSource() == right.IsFirstAddressSource();
}

void VFrTPEventBase::CoerceToString(std::span<char> buffer, PrintMode mode, NumberBase base, int64_t timeNS,
                                    bool symbolic) const
{
    if (IsAtom())
        VFrReceiveMsgBase::CoerceToString(buffer, mode, base, timeNS, symbolic);
    else if (!buffer.empty())
        buffer.front() = '\0';
}

bool VFrTPEventBase::LogToQRF(IQRLogWriter* log) const
{
    // A message is put together again from its frames when the log is replayed.
    return !IsAtom() || VFrReceiveMsgBase::LogToQRF(log);
}

void VFrTPEventBase::TraceBoxAction(ITraceRuntime& runtime)
{
    // Called for its effect on mbShowAsFrame, which the copy of a message takes along; the answer
    // itself is not used.
    ShallBeShown(runtime);
    if (const auto* message = dynamic_cast<const VFrTPEvent*>(this))
        AddCopy(*message, runtime);
    else if (const auto* atom = dynamic_cast<const VFrTPAtom*>(this))
        AddCopy(*atom, runtime);
}
