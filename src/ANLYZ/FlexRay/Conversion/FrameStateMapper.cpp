#include "ANLYZ/FlexRay/Conversion/FrameStateMapper.h"

#include "ANLYZ/FlexRay/ConfigEvent/ConfigFlexRayFrame.h"
#include "ANLYZ/FlexRay/Events/FrameState.h"
#include "ANLYZ/FlexRay/FlexRayDllInitialized.h"
#include "QzFrameworks/BusSystem/BusSystemMgr.h"
#include "QzFrameworks/Events/VIFrReceiveMsg.h"
#include "QzFrameworks/Hardware/FlexRayHardware.h"
#include "QzFrameworks/Modules/ControlCallbacks.h"
#include "QzUtils/Output.h"

#include <algorithm>

namespace
{
constexpr int32_t kAllBits = -1;

uint32_t ControllerTypeOf(int32_t hwType)
{
    switch (hwType)
    {
    case VNsFlexRay::kFlexRay_HW_Analyzer_OBSOLETE:
        return kFrCtrlAnalyser;
    case VNsFlexRay::kFlexRay_HW_FlexCardBosch_OBSOLETE:
        return kFrCtrlFlexCard;
    case VNsFlexRay::kFlexRay_HW_Qv:
        return kFrCtrlQv;
    default:
        return kFrCtrlGeneric;
    }
}
} // namespace

VFrameStateMapper& VFrameStateMapper::Instance()
{
    static VFrameStateMapper sInstance;
    return sInstance;
}

VFrameStateMapper::VFrameStateMapper()
{
    Register(this);
    QzAssertInitializedFlexRayDll();
}

VFrameStateMapper::~VFrameStateMapper()
{
    Unregister(this);
}

void VFrameStateMapper::Attach(VConfigFlexRayFrame* frame)
{
    // A second conversion would read the classes as controller bits.
    if (frame && std::find(mFrames.begin(), mFrames.end(), frame) == mFrames.end())
        mFrames.push_back(frame);
}

uint16_t VFrameStateMapper::GetHardwareFrameState(const VConfigFlexRayFrame* frame) const
{
    const uint32_t ctrlType =
        ControllerTypeOf(frame ? GetHardwareType(frame->GetChannel()) : VNsFlexRay::kFlexRay_HW_Undefined);
    if (ctrlType == kFrCtrlGeneric)
        return static_cast<uint16_t>(kAllBits);
    return static_cast<uint16_t>(getHwFrameState(ctrlType, static_cast<uint8_t>(frame->GetFrameState())));
}

void VFrameStateMapper::OnConfigurationOpened(bool)
{
    if (mFrames.empty())
        return;
    for (VConfigFlexRayFrame* frame : mFrames)
    {
        const uint32_t ctrlType = ControllerTypeOf(GetHardwareType(frame->GetChannel()));
        const auto bits = static_cast<uint32_t>(frame->GetFrameState());
        frame->SetFrameState(ctrlType == kFrCtrlGeneric ? kAllBits : getFrameStateClasses(ctrlType, bits), false);
    }
    PrintPersistencyNotification();
    mFrames.clear();
}

int32_t VFrameStateMapper::GetHardwareType(int32_t appChannel)
{
    if (GetFlexRayChannelCount() == 1)
        appChannel = 1;
    const IFlexRayChipConfigContainer* container = QzModules::GetChipConfigContainer();
    if (!container || appChannel == kAnyAppChannel)
        return VNsFlexRay::kFlexRay_HW_Undefined;
    return container->GetHwType(static_cast<uint16_t>(appChannel));
}

void VFrameStateMapper::PrintPersistencyNotification()
{
    WriteOutput(Severity::kWarning, "The frame states of a trigger block had to be converted. Please check trigger "
                                    "conditions for possible changes.");
}
