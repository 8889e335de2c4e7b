#pragma once

#include <cstdint>

struct VIFrStatus;

/// Reduces the status records of all controller types to a POC state.
class VFlexRayPOCStateIdentifier
{
public:
    enum VFRPOCType : int32_t
    {
        kLegacyHalt = -2, ///< halt, as an older controller reports it
        kUnknownState = -1,
        kDefaultConfig = 0,
        kReady = 1,
        kNormalActive = 2,
        kNormalPassive = 3,
        kHalt = 4,
        kMonitorMode = 5,
        kConfig = 15,
        kWakeupStandby = 16,
        kWakeupListen = 17,
        kWakeupSend = 18,
        kWakeupDetect = 19,
        kStartupPrepare = 32,
        kColdstartListen = 33,
        kColdstartCollisionResolution = 34,
        kColdstartConsistencyCheck = 35,
        kColdstartGap = 36,
        kColdstartJoin = 37,
        kIntegrationColdstartCheck = 38,
        kIntegrationListen = 39,
        kIntegrationConsistencyCheck = 40,
        kInitializeSchedule = 41,
        kAbortStartup = 42,
        kStartupSuccess = 43,
        kHwSyncPulse = 100,
        kColdstartHelperTag = 0x100, ///< or-ed into a state of the coldstart helper
    };

    static VFRPOCType getFRPOCState(const VIFrStatus* status);
    static VFRPOCType resetColdstartTag(VFRPOCType state);
    /// The name of a controller's POC state code; null for any other value.
    static const char* getPOCStateName(int32_t code);
};
