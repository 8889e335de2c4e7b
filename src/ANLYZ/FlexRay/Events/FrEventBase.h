#pragma once

#include "ANLYZ/FlexRay/FlexRayDllInitialized.h"
#include "QzFrameworks/Events/VGeneralEvent.h"

class ITraceDetailViewGroup;

/// The base of all FlexRay events.
class VFrEventBase : public VGeneralMessageEventExt
{
public:
    /// An event without a record.
    explicit VFrEventBase(int) : VFrEventBase(nullptr, nullptr) {}
    /// Stores the client index in the record.
    VFrEventBase(VIGeneralEvent* record, uint32_t index, VAnlyzEventData* anlyzData) : VFrEventBase(record, anlyzData)
    {
        record->mIndex = static_cast<uint16_t>(index);
    }
    VFrEventBase(VIGeneralEvent* record, VAnlyzEventData* anlyzData) : VGeneralMessageEventExt(record, anlyzData)
    {
        AssertInitializedInline();
    }

    VBool GetItem(TraceColumn column, VTraceControlLineItem& item) const override;
    VBool SublineGetDisplayAttributes(const VTraceSublineInfo& info,
                                      VTraceDisplayAttributes& attributes) const override;

    VBool IsConfigEvent() const override { return kTrue; }
    VBool IsNMFilterable() const override { return kTrue; }
    VBool HasChannel() const override { return kTrue; }
    VAppChannel GetAppChannel() const final { return {GetRecord()->mAppChannel, kFlexRayBusType}; }
    VBool SublineGetPhysicalValue(VTraceSublineInfo& info, double& value) const override;
    VBool SublineGetName(VTraceSublineInfo& info, std::string& name) const override;
    VBool IsPlaceholder() const override { return (GetRecord()->mChannelMask & VIGeneralEvent::kPlaceholderBit) != 0; }
    bool NETControlAction(VRuntimeHookBase& hook) override;

    int64_t GetOriginalMsgTime() const override;
    bool IsSimulated() const override;
    bool IsTimeStampValid() const override;
    bool IsReplayed() const override;

    virtual void SetPlaceholder(bool placeholder);
    /// 1 A, 2 B, 3 both.
    virtual uint8_t GetChannelMask() const final { return GetRecord()->GetSides(); }

protected:
    /// The columns that frames, errors, status events and cycle starts answer alike; clears the item for any other.
    VBool GetCommonItem(TraceColumn column, VTraceControlLineItem& item) const;
    std::string GetOwnChannelText() const;
    /// Adds the first group of the detail view, which begins with the channel.
    ITraceDetailViewGroup& AddEventGroup(ITraceDetailViewContent& content, std::string_view title) const;
};
