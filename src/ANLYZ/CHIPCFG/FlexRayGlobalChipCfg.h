#pragma once

#include "ANLYZ/CHIPCFG/FlexRayHwStruct.h"

/// Holds the driver-level structures of all channels for the host.
class VFlexRayGlobalChipCfg
{
public:
    /// Every default construction reads it again from the ini file.
    static bool sAllowMultiChanHW;

    VFlexRayGlobalChipCfg();
    VFlexRayGlobalChipCfg(const VFlexRayGlobalChipCfg& source);
    VFlexRayGlobalChipCfg& operator=(const VFlexRayGlobalChipCfg& source);
    virtual ~VFlexRayGlobalChipCfg();

    virtual void InitFrArray(uint32_t length);
    /// Borrows the array: the caller stays its owner.
    virtual bool Import(FLEXRAYCONFIGURATION& configuration, uint16_t);
    /// Takes a copy.
    virtual bool SetFRArray(const FLEXRAYCONFIGURATION& configuration);
    /// Null for a channel that the array lacks.
    virtual FLEXRAYHW* GetFrHwStructPtr(uint16_t appChannel);
    virtual uint32_t GetFrHwArrayCount() const { return mFrArray.mArrayLength; }
    /// The caller owns the result.
    [[nodiscard]] virtual FLEXRAYCONFIGURATION CopyFromFrArray();

    static bool GetAllowMultiChanHW() { return sAllowMultiChanHW; }

protected:
    void ClearFrArray();
    void DeleteFrArray();

private:
    static void LoadIniSettings();

    FLEXRAYCONFIGURATION mFrArray;
    bool mbOwnsFrArray = true;
};
