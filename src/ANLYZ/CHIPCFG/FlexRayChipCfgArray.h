#pragma once

#include "ANLYZ/CHIPCFG/FlexRayHwStruct.h"

/// Initialises, empties, copies and frees the driver-level structures.
class VFlexRayChipCfgArray
{
public:
    VFlexRayChipCfgArray();

    /// Neither frees what the structure held before.
    static void InitFrArray(FLEXRAYCONFIGURATION& configuration, uint32_t length);
    static void InitFrStruct(FLEXRAYHW& frstruct);

    /// Empties the parameters, register strings and lists for a refill. The options and names stay.
    static void ClearFrArray(FLEXRAYCONFIGURATION& configuration);
    static void ClearFrStruct(FLEXRAYHW& frstruct);

    static void DeleteFrArray(FLEXRAYCONFIGURATION& configuration);
    static void DeleteFrStruct(FLEXRAYHW& frstruct);

    /// A deep copy for the caller to delete. In it, the partner of a channel in a gateway mode has that channel's
    /// configuration.
    [[nodiscard]] static FLEXRAYCONFIGURATION CopyFromFrArray(const FLEXRAYCONFIGURATION& source);
    [[nodiscard]] static FLEXRAYHW CopyFromFrStruct(const FLEXRAYHW& source);
};
