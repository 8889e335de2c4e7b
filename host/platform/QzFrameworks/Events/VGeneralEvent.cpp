#include "QzFrameworks/Events/VGeneralEvent.h"

#include "QzFrameworks/Events/SignalGatherer.h"
#include "QzFrameworks/PDU/PDUDescription.h"
#include "QzFrameworks/Trace/TraceLineItem.h"
#include "QzFrameworks/Trace/TraceProtocols.h"
#include "QzFrameworks/Trace/TraceString.h"
#include "QzGUIFrameworks/Chain/VRuntimeHookBase.h"

constinit thread_local uint64_t VAnlyzEventData::sEventCounter = 0;

VBool VGeneralEvent::GetDisplayAttributes(VTraceDisplayAttributes& attributes) const
{
    return VTraceColorsProtocol::GetDisplayAttributes(*this, attributes);
}

VBool VGeneralEvent::GetItem(TraceColumn column, VTraceControlLineItem& item) const
{
    return column == TraceColumn::kTime ? item.SetText(FormatTime(GetFloatMsgTime())) : item.SetNoItem();
}

const VPDUDescription& VGeneralEvent::DoGetPDUDescription() const
{
    return VPDUDescription::Empty();
}

const VPDUDescription& VGeneralEvent::GetContainerDescription() const
{
    return VPDUDescription::Empty();
}

VBool VGeneralEvent::UniqEq(const VGeneralEvent& other) const
{
    return GetEventType() == other.GetEventType();
}

uint32_t VGeneralEvent::Hash() const
{
    return uint32_t{GetEventType()} << 16 | mRecord->mAppChannel;
}

void VGeneralEvent::CoerceToString(std::span<char> buffer, PrintMode, NumberBase, int64_t timeNS, bool) const
{
    VTraceString text = PrepareBuff(buffer);
    printTimeNew(text, timeNS);
}

bool VGeneralEvent::NETControlAction(VRuntimeHookBase& hook)
{
    return hook.ProcessEvent(*this);
}

void VGeneralEvent::UpdateEventCount()
{
    uint64_t count = 0;
    if (mAnlyzData && GetCountOfEvents(count) == S_OK)
        mAnlyzData->SetEventCounter(count);
}
