#pragma once

#include "QzGUIFrameworks/Setup/NodeConfDlg.h"

#include <optional>

class ISSBus;

/// The FlexRay page of a node's configuration dialog: the node's send buffers and key slot on one bus.
class VFlexRayNodeConfDlg final : public VNodeConfDlg
{
public:
    static constexpr uint32_t kDialogTemplate = 6317;
    static constexpr int kTransmitBufferButton = 6319;
    static constexpr int kKeySlotField = 6378;
    static constexpr int kEnabledCountField = 6379;
    static constexpr int kDisabledCountField = 6380;

    /// The bus may be null.
    VFlexRayNodeConfDlg(VProgrammedNode& node, ISSBus* bus);

    static const CRuntimeClass* GetThisClass();
    const CRuntimeClass* GetRuntimeClass() const override { return GetThisClass(); }

    bool OnInitDialog() override;
    void OnBnClickedButtonFrtxbufferDialog() { InvokeTransmitBufferDialog(); }

protected:
    static const CRuntimeClass* _GetBaseClass() { return VNodeConfDlg::GetThisClass(); }
    static TMessageMap<VNodeConfDlg> GetThisMessageMap();
    TMessageMap<VNodeConfDlg> GetMessageMap() const override { return GetThisMessageMap(); }
    /// The page only shows values; UpdateGUI() does that.
    void DoDataExchange(bool) override {}

private:
    struct VFrBufferInfo
    {
        void Count();

        uint16_t mAppChannel = 0;
        std::string mNodeName;
        bool mbNodeState = false;
        int mEnabledCount = 0;
        int mDisabledCount = 0;
        /// 0 for none.
        int mKeySlot = 0;
        bool mbKeySlotStartup = false;
        bool mbKeySlotLeadingColdStart = false;
    };

    /// Nothing unless the first channel of the page's bus is a FlexRay channel.
    std::optional<VFrBufferInfo> GetNodeBuffer(const VProgrammedNode& node) const;
    void InvokeTransmitBufferDialog();
    void UpdateGUI();
    void ClearBufferInfo() { mBufferInfo.reset(); }

    std::optional<VFrBufferInfo> mBufferInfo;
    ISSBus* mBus;
};
