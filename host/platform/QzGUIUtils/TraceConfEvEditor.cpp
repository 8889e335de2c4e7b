/*
 * Looks up editors by type of configuration event and provides the common part of their dialogs.
 * An editor enters itself in a shared map when constructed and leaves it when destroyed. A dialog
 * holds its check box states in members, between the event and the controls; derived classes do
 * the copying to and from the event.
 */
#include "QzGUIUtils/TraceConfEvEditor.h"

#include "QzUtils/Immortal.h"

namespace
{
using TEditors = std::map<VConfigEvent::VConfEventType, ITraceConfEvEditor*>;

std::vector<int> ControlsOf(VTraceConfEvEditorDialog::Template dialogTemplate)
{
    using enum VTraceConfEvEditorDialog::Template;
    using enum VTraceConfEvEditorDialog::ControlId;
    switch (dialogTemplate)
    {
    case kFlexRayFrame:
        return {kReceiveCheck, kTransmitCheck, kChannelMaskBox, kNMBox, kStartupBox, kSyncBox, kNullFrameBox};
    case kFlexRayPDU:
        return {kReceiveCheck, kTransmitCheck, kUpdateBitBox};
    case kFlexRayStartCycle:
        return {kChannelBox};
    }
    return {};
}
} // namespace

ITraceConfEvEditor* VTraceConfEvEditor::Find(VConfigEvent::VConfEventType type)
{
    const TEditors& editors = Immortal<TEditors>();
    const auto found = editors.find(type);
    return found == editors.end() ? nullptr : found->second;
}

VTraceConfEvEditor::VTraceConfEvEditor(VConfigEvent::VConfEventType type) : mType(type)
{
    Immortal<TEditors>()[type] = this;
}

VTraceConfEvEditor::~VTraceConfEvEditor()
{
    // The map holds plain pointers, so an entry that stayed behind would make Find() return a
    // dangling one.
    Immortal<TEditors>().erase(mType);
}

VTraceConfEvEditorDialog::VTraceConfEvEditorDialog(Template dialogTemplate, VConfigEvent& event) : mEvent(event)
{
    // Called for its side effect of making the control; the result is not needed.
    for (const int id : ControlsOf(dialogTemplate))
        GetDlgItem(id);
}

bool VTraceConfEvEditorDialog::OnInitDialog()
{
    // Fills the members before the base class takes over, so that the controls can start from the
    // event's values.
    InitControls();
    return CDialog::OnInitDialog();
}

void VTraceConfEvEditorDialog::OnOK()
{
    CDialog::OnOK();
    ApplyControls();
}

void VTraceConfEvEditorDialog::DoDataExchange(bool save)
{
    for (const auto& [id, value] : {std::pair{kReceiveCheck, &mbReceive}, {kTransmitCheck, &mbTransmit}})
    {
        // The start cycle template has neither check box. The lookup then gives null and the
        // member keeps its value.
        TControl* check = FindDlgItem(id);
        if (check && save)
            *value = check->mbChecked;
        else if (check)
            check->mbChecked = *value;
    }
}
