/*
 * Shows how many transmit buffers a node has enabled and disabled and which key slot it uses, and
 * opens the dialog for these buffers. OnInitDialog fills mBufferInfo through GetNodeBuffer, and it
 * stays empty when the bus is missing or not FlexRay. The other methods work on this stored copy,
 * so a change to the buffers shows only after Count and then UpdateGUI have run.
 */
#include "ANLYZ/FlexRay/SendBuffersConfiguration/FlexRayNodeConfDlg.h"

#include "ANLYZ/FlexRay/FlexRayDllInitialized.h"
#include "ANLYZ/FlexRay/SendBuffersConfiguration/TransmitBuffer.h"
#include "QzGUIFrameworks/Setup/ProgrammedNode.h"
#include "QzGUIFrameworks/Setup/SimulationSetup.h"

void VFlexRayNodeConfDlg::VFrBufferInfo::Count()
{
    // The channel and the node name select the node and must be set before the call; the other
    // arguments receive the results.
    FlexRay::TransmitBuffer::GetNodeBuffersCount(mAppChannel, mNodeName.c_str(), mEnabledCount, mDisabledCount,
                                                 mKeySlot, mbKeySlotStartup, mbKeySlotLeadingColdStart);
}

VFlexRayNodeConfDlg::VFlexRayNodeConfDlg(VProgrammedNode& node, ISSBus* bus)
    : VNodeConfDlg(node, kDialogTemplate), mBus(bus)
{
    QzAssertInitializedFlexRayDll();
    mPageFlags |= kUseTitle;
    SetWindowText(bus ? bus->GetName() : std::string());
}

bool VFlexRayNodeConfDlg::OnInitDialog()
{
    if (!VNodeConfDlg::OnInitDialog())
        return false;
    ClearBufferInfo();
    mBufferInfo = GetNodeBuffer(GetNode());
    UpdateGUI();
    return true;
}

const CRuntimeClass* VFlexRayNodeConfDlg::GetThisClass()
{
    // The static object gives callers the same valid address on each call.
    static const CRuntimeClass sClass{"VFlexRayNodeConfDlg", _GetBaseClass()};
    return &sClass;
}

TMessageMap<VNodeConfDlg> VFlexRayNodeConfDlg::GetThisMessageMap()
{
    using THandler = void (VNodeConfDlg::*)();
    // The cast stores a handler of this class as one of the base class, so it may be called only
    // on a VFlexRayNodeConfDlg.
    static constexpr TMessageMapEntry<VNodeConfDlg> kEntries[] = {
        {kTransmitBufferButton, static_cast<THandler>(&VFlexRayNodeConfDlg::OnBnClickedButtonFrtxbufferDialog)},
    };
    return kEntries;
}

std::optional<VFlexRayNodeConfDlg::VFrBufferInfo> VFlexRayNodeConfDlg::GetNodeBuffer(const VProgrammedNode& node) const
{
    // The first channel alone decides whether the bus counts as FlexRay, and the test for an empty
    // list has to come before front().
    if (!mBus || mBus->GetChannels().empty() || mBus->GetChannels().front().mBusType != kFlexRayBusType)
        return std::nullopt;

    VFrBufferInfo info;
    info.mAppChannel = mBus->GetChannels().front().mChannel;
    node.GetName(info.mNodeName);
    info.mbNodeState = node.IsActiveOn(mBus);
    info.Count();
    return info;
}

void VFlexRayNodeConfDlg::InvokeTransmitBufferDialog()
{
    if (!mBufferInfo)
        return;
    FlexRay::TransmitBuffer::ShowFlexRayTransmitBufferDialog(mBufferInfo->mAppChannel, mBufferInfo->mNodeName,
                                                             mBufferInfo->mbNodeState);
    // The buffers may have changed in the dialog, so they are counted again. The node state keeps
    // its value from when the page was initialised.
    mBufferInfo->Count();
    UpdateGUI();
}

void VFlexRayNodeConfDlg::UpdateGUI()
{
    // The dashes come first, so that a field without a value does not keep its earlier text.
    for (const int field : {kKeySlotField, kEnabledCountField, kDisabledCountField})
        GetDlgItem(field).mText = '-';
    if (!mBufferInfo)
        return;

    GetDlgItem(kEnabledCountField).mText = std::to_string(mBufferInfo->mEnabledCount);
    GetDlgItem(kDisabledCountField).mText = std::to_string(mBufferInfo->mDisabledCount);
    // Key slot 0 leaves the dash. Slot 5 reads "5 (Sync)", or "5 (Startup, Allow Leading
    // Coldstart)" with both flags set.
    if (mBufferInfo->mKeySlot != 0)
    {
        GetDlgItem(kKeySlotField).mText = std::to_string(mBufferInfo->mKeySlot) +
                                          (mBufferInfo->mbKeySlotStartup ? " (Startup" : " (Sync") +
                                          (mBufferInfo->mbKeySlotLeadingColdStart ? ", Allow Leading Coldstart)" : ")");
    }
}
