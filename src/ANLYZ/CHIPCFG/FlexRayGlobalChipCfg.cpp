#include "ANLYZ/CHIPCFG/FlexRayGlobalChipCfg.h"

#include "ANLYZ/CHIPCFG/FlexRayChipCfgArray.h"
#include "ANLYZ/FlexRay/FlexRayDllInitialized.h"
#include "QzUtils/Ini.h"

#include <utility>

bool VFlexRayGlobalChipCfg::sAllowMultiChanHW = false;

VFlexRayGlobalChipCfg::VFlexRayGlobalChipCfg()
{
    QzAssertInitializedFlexRayDll();
    VFlexRayChipCfgArray::InitFrArray(mFrArray, 0);
    LoadIniSettings();
}

VFlexRayGlobalChipCfg::VFlexRayGlobalChipCfg(const VFlexRayGlobalChipCfg& source)
    : mFrArray(VFlexRayChipCfgArray::CopyFromFrArray(source.mFrArray))
{
}

VFlexRayGlobalChipCfg& VFlexRayGlobalChipCfg::operator=(const VFlexRayGlobalChipCfg& source)
{
    SetFRArray(source.mFrArray);
    return *this;
}

VFlexRayGlobalChipCfg::~VFlexRayGlobalChipCfg()
{
    DeleteFrArray();
}

void VFlexRayGlobalChipCfg::InitFrArray(uint32_t length)
{
    DeleteFrArray();
    VFlexRayChipCfgArray::InitFrArray(mFrArray, length);
    mbOwnsFrArray = true;
}

bool VFlexRayGlobalChipCfg::Import(FLEXRAYCONFIGURATION& configuration, uint16_t)
{
    DeleteFrArray();
    mFrArray = configuration;
    return true;
}

bool VFlexRayGlobalChipCfg::SetFRArray(const FLEXRAYCONFIGURATION& configuration)
{
    // The copy comes first, because the source may be the array that is held.
    const FLEXRAYCONFIGURATION copy = VFlexRayChipCfgArray::CopyFromFrArray(configuration);
    DeleteFrArray();
    mFrArray = copy;
    mbOwnsFrArray = true;
    return true;
}

FLEXRAYHW* VFlexRayGlobalChipCfg::GetFrHwStructPtr(uint16_t appChannel)
{
    return appChannel >= 1 && appChannel <= mFrArray.mArrayLength ? &mFrArray.mArray[appChannel - 1] : nullptr;
}

FLEXRAYCONFIGURATION VFlexRayGlobalChipCfg::CopyFromFrArray()
{
    return VFlexRayChipCfgArray::CopyFromFrArray(mFrArray);
}

void VFlexRayGlobalChipCfg::ClearFrArray()
{
    VFlexRayChipCfgArray::ClearFrArray(mFrArray);
}

void VFlexRayGlobalChipCfg::DeleteFrArray()
{
    if (std::exchange(mbOwnsFrArray, false))
        VFlexRayChipCfgArray::DeleteFrArray(mFrArray);
}

void VFlexRayGlobalChipCfg::LoadIniSettings()
{
    sAllowMultiChanHW = VGetPrivateProfileIntA("FLEXRAY", "AllowMultiChanHW", gRelamoIniPath) != 0;
}
