#pragma once

#include "QzFrameworks/ConfigEvents/VConfigEvent.h"
#include "Windows/Dialog.h"

/// Lets the user refine an entry of a trace filter.
class ITraceConfEvEditor
{
public:
    /// True when the user has confirmed.
    virtual bool Edit(VConfigEvent* event) = 0;
    virtual bool CanEdit(const VConfigEvent* event) const = 0;
    virtual ~ITraceConfEvEditor() = default;
};

/// The editor of one type of configuration event, for as long as it lives.
class VTraceConfEvEditor : public ITraceConfEvEditor
{
public:
    /// Null for a type without an editor.
    static ITraceConfEvEditor* Find(VConfigEvent::VConfEventType type);

    explicit VTraceConfEvEditor(VConfigEvent::VConfEventType type);
    VTraceConfEvEditor(const VTraceConfEvEditor&) = delete;
    VTraceConfEvEditor& operator=(const VTraceConfEvEditor&) = delete;
    ~VTraceConfEvEditor() override;

private:
    VConfigEvent::VConfEventType mType;
};

class VTraceConfEvEditorDialog : public CDialog
{
public:
    enum class Template
    {
        kFlexRayFrame = 6381,
        kFlexRayPDU = 6382,
        kFlexRayStartCycle = 6390,
    };

    enum ControlId
    {
        kNMBox = 6383,
        kChannelMaskBox = 6384,
        kStartupBox = 6386,
        kSyncBox = 6387,
        kNullFrameBox = 6388,
        kUpdateBitBox = 6389,
        kReceiveCheck = 18985,
        kTransmitCheck = 18986,
        kChannelBox = 19064,
    };

    bool OnInitDialog() override;
    void OnOK() override;

protected:
    /// Makes the controls of the template.
    VTraceConfEvEditorDialog(Template dialogTemplate, VConfigEvent& event);

    void DoDataExchange(bool save) override;
    /// From the event, when the dialog opens.
    virtual void InitControls() = 0;
    /// To the event, when the user confirms.
    virtual void ApplyControls() = 0;

    VConfigEvent& mEvent;
    bool mbReceive = false;
    bool mbTransmit = false;
};
