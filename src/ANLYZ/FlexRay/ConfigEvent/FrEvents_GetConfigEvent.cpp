#include "ANLYZ/FlexRay/ConfigEvent/ConfigEventBuilder.h"
#include "ANLYZ/FlexRay/Events/FrError.h"
#include "ANLYZ/FlexRay/Events/FrReceiveMsg.h"
#include "ANLYZ/FlexRay/Events/FrStartCycle.h"
#include "ANLYZ/FlexRay/Events/FrStatus.h"
#include "QzFrameworks/ConfigEvents/VConfigEvent.h"

using namespace VNsFlexRay::ConfigEventBuilder;

VConfigEvent* VFrReceiveMsgBase::GetConfigEvent() const
{
    return (GetErrorFlag() ? CreateFlexRayConfigFrameErrorEvent() : CreateFlexRayConfigObject(this)).release();
}

VConfigEvent* VFrError::GetConfigEvent() const
{
    return CreateFlexRayConfigErrorEvent(this).release();
}

VConfigEvent* VFrStatus::GetConfigEvent() const
{
    return CreateFlexRayConfigStatusEvent(this).release();
}

VConfigEvent* VFrStartCycle::GetConfigEvent() const
{
    return CreateFlexRayConfigStartCycleEvent(this).release();
}
