#include "ANLYZ/FlexRay/Conversion/FlexRayTxFlagConverter.h"

#include "ANLYZ/FlexRay/FlexRayDllInitialized.h"
#include "QzFrameworks/BusSystem/BusSystemMgr.h"
#include "QzUtils/Output.h"

VFlexRayTxFlagConverter& VFlexRayTxFlagConverter::Instance()
{
    static VFlexRayTxFlagConverter sInstance;
    return sInstance;
}

VFlexRayTxFlagConverter::VFlexRayTxFlagConverter()
{
    Register(this);
    QzAssertInitializedFlexRayDll();
}

VFlexRayTxFlagConverter::~VFlexRayTxFlagConverter()
{
    Unregister(this);
}

int32_t VFlexRayTxFlagConverter::ConvertTxFlag(int32_t storedFlag)
{
    mStoredFlag = storedFlag;
    return kOn;
}

void VFlexRayTxFlagConverter::OnConfigurationOpened(bool)
{
    if (mStoredFlag == 0 && GetFlexRayChannelCount() > 0)
        PrintNotification();
}

void VFlexRayTxFlagConverter::PrintNotification()
{
    WriteOutput(Severity::kInformation, "Tx acknowledge is enabled for FlexRay network interfaces.");
}
