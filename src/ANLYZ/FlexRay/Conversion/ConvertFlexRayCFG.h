#pragma once

class VDORefinement;

/// Before version 3.2.8 the sides A and B of a cluster were the channels 1 and 2, each with a bus of its own.
///
/// The file version is that of the current VPersistencyReader, so both operations are called while it still lives.
class VConvertFlexRayCFG
{
public:
    /// Brings the configuration that was just read up to date, before it is announced as open. It may lower the number
    /// of configured channels. True when anything was converted.
    static bool ConvertOldFlexRayCFG();
    /// Converts the channel filters of one branch of the measurement setup. True when one was converted.
    static bool convertRefinementFlexRayChannelFilters(VDORefinement* refinement);
};
