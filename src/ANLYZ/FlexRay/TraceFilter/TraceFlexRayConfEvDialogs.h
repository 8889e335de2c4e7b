/*
 * Declares the dialogs that edit FlexRay entries of a trace filter. The frame and PDU dialogs
 * differ only in their template and their table of boxes, which they hand to a common base that
 * loads and applies the values. The cycle-start dialog stands apart, because its choices are known
 * only at run time.
 */
#pragma once

#include "QzGUIUtils/TraceConfEvEditor.h"

#include <optional>
#include <span>

/// What the frame and PDU dialogs share: the two directions and a combo box for each condition.
class VTraceFlexRayConditionDialog : public VTraceConfEvEditorDialog
{
public:
    struct TItem
    {
        const char* mText;
        // Written to the event when the item is chosen, and compared with the event's value to
        // preselect it.
        int32_t mValue;
    };

    struct TBox
    {
        ControlId mId;
        VConfigEventMetaType mType;
        /// The first one is the wildcard.
        std::span<const TItem> mItems;
    };

protected:
    VTraceFlexRayConditionDialog(Template dialogTemplate, VConfigEvent& event, std::span<const TBox> boxes)
        : VTraceConfEvEditorDialog(dialogTemplate, event), mBoxes(boxes)
    {
    }

private:
    void InitControls() override;
    void ApplyControls() override;
    std::optional<int32_t> GetInteger(VConfigEventMetaType type) const;

    // Only a view, so the table must outlive the dialog.
    std::span<const TBox> mBoxes;
};

class VTraceFlexRayConfFrameEditorDialog final : public VTraceFlexRayConditionDialog
{
public:
    explicit VTraceFlexRayConfFrameEditorDialog(VConfigEvent& event);
};

class VTraceFlexRayConfPDUEditorDialog final : public VTraceFlexRayConditionDialog
{
public:
    explicit VTraceFlexRayConfPDUEditorDialog(VConfigEvent& event);
};

class VTraceFlexRayConfStartCycleEditorDialog final : public VTraceConfEvEditorDialog
{
public:
    explicit VTraceFlexRayConfStartCycleEditorDialog(VConfigEvent& event)
        : VTraceConfEvEditorDialog(Template::kFlexRayStartCycle, event)
    {
    }

private:
    void InitControls() override;
    void ApplyControls() override;
};
