/*
 * Picks the dialog that fits the type of a config event and runs it modally. CanEdit tells
 * beforehand whether an event qualifies, and one static editor exists for each of the three types.
 */
#include "ANLYZ/FlexRay/TraceFilter/TraceFlexRayConfEvEditor.h"

#include "ANLYZ/FlexRay/TraceFilter/TraceFlexRayConfEvDialogs.h"

// True only when the user confirms with OK; a null event or another type opens no dialog.
bool VTraceFlexRayConfEvEditor::Edit(VConfigEvent* event)
{
    if (!event)
        return false;
    switch (event->GetConfigEventType())
    {
    case VConfigEvent::kFlexRayFrame:
        return VTraceFlexRayConfFrameEditorDialog(*event).DoModal() == IDOK;
    case VConfigEvent::kFlexRayPDU:
        return VTraceFlexRayConfPDUEditorDialog(*event).DoModal() == IDOK;
    case VConfigEvent::kFlexRayStartCycle:
        return VTraceFlexRayConfStartCycleEditorDialog(*event).DoModal() == IDOK;
    default:
        return false;
    }
}

bool VTraceFlexRayConfEvEditor::CanEdit(const VConfigEvent* event) const
{
    if (!event || event->GetBusType() != kFlexRayBusType)
        return false;
    const VConfigEvent::VConfEventType type = event->GetConfigEventType();
    return type == VConfigEvent::kFlexRayFrame || type == VConfigEvent::kFlexRayPDU ||
           type == VConfigEvent::kFlexRayStartCycle;
}

void QzInitTraceFlexRayEventEditor()
{
    // Function-local statics are built once and live until the program ends.
    static VTraceFlexRayConfEvEditor sFrameEditor(VConfigEvent::kFlexRayFrame);
    static VTraceFlexRayConfEvEditor sPDUEditor(VConfigEvent::kFlexRayPDU);
    static VTraceFlexRayConfEvEditor sStartCycleEditor(VConfigEvent::kFlexRayStartCycle);
}
