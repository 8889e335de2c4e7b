#pragma once

#include "QzGUIUtils/TraceConfEvEditor.h"

/// Opens the dialog of a frame, PDU or cycle-start entry of a trace filter.
class VTraceFlexRayConfEvEditor final : public VTraceConfEvEditor
{
public:
    using VTraceConfEvEditor::VTraceConfEvEditor;

    bool Edit(VConfigEvent* event) override;
    bool CanEdit(const VConfigEvent* event) const override;
};

/// Offers the three editors to the host. Only the first call does anything.
void QzInitTraceFlexRayEventEditor();
