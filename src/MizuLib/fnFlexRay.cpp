#include "MizuLib/fnFlexRay.h"

#include "ANLYZ/FlexRay/FlexRayDllInitialized.h"
#include "ANLYZ/FlexRay/HostCallbacks/MonitorCallbacks.h"
#include "QzFrameworks/BusSystem/FlexRayConstants.h"
#include "QzFrameworks/Events/VIFrReceiveMsg.h"
#include "QzFrameworks/Modules/ControlCallbacks.h"

#include <algorithm>

int32_t FRGetConfiguration(int32_t channel, mizuFlexRayConfiguration* configuration)
{
    QzAssertInitializedFlexRayDll();
    const IFlexRayChipConfigContainer* container = QzModules::GetChipConfigContainer();
    if (!container || channel < 1 || channel > container->GetChipConfigCount())
        return -1;
    container->GetScriptConfiguration(static_cast<uint16_t>(channel), *configuration);
    return 0;
}

int32_t FRSetPayloadLengthInByte(mizuFlexRayEvent* msg, uint16_t bytes)
{
    QzAssertInitializedFlexRayDll();
    msg->mPayloadWords = static_cast<uint16_t>((std::min<int>(bytes, kMaxPayloadBytes) + 1) / 2);
    return 0;
}

double FRFrameMessageTimeNS(const mizuFlexRayEvent* msg)
{
    QzAssertInitializedFlexRayDll();
    return static_cast<double>(msg->mTimeNS);
}

double FRStartCycleMessageTimeNS(const mizuFlexRayStartCycle* startCycle)
{
    QzAssertInitializedFlexRayDll();
    return static_cast<double>(startCycle->mTimeNS);
}

uint32_t GetFrFrameCRC(const mizuFlexRayEvent* msg)
{
    QzAssertInitializedFlexRayDll();
    return msg->mRecord ? msg->mRecord->GetFrameCrc() : 0;
}

void fnCopyFrConfiguration(mizuFlexRayConfiguration* destination, const mizuFlexRayConfiguration* source, bool)
{
    QzAssertInitializedFlexRayDll();
    *destination = *source;
}

void fnCopyFrFrame(mizuFlexRayEvent* destination, const mizuFlexRayEvent* source, bool)
{
    QzAssertInitializedFlexRayDll();
    *destination = *source;
}

void fnCopyFrStartCycle(mizuFlexRayStartCycle* destination, const mizuFlexRayStartCycle* source, bool)
{
    QzAssertInitializedFlexRayDll();
    *destination = *source;
}

void fnFlexRayResetStatistics(int32_t channel)
{
    using namespace KviNet::FlexRayCallbacks;

    QzAssertInitializedFlexRayDll();
    if (channel < 1 || channel > kMaxFlexRayChannels)
        return;
    const auto appChannel = static_cast<uint16_t>(channel);
    GetFlexRayStatisticsMonitor().Reset(StatisticsNumberOfSideA(appChannel));
    GetFlexRayStatisticsMonitor().Reset(StatisticsNumberOfSideB(appChannel));
}
