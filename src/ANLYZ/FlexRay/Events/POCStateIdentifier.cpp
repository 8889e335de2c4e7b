/*
 * Reduces a status record to one POC state. A Qv record brings a state code of its own, which
 * counts as known only if the name table has it; a hardware sync pulse has a fixed state, and the
 * other supported kinds are judged by their sync state. getFRPOCState and resetColdstartTag assert
 * an initialised DLL first, while the name lookup does not.
 */
#include "ANLYZ/FlexRay/Events/POCStateIdentifier.h"

#include "ANLYZ/FlexRay/FlexRayDllInitialized.h"
#include "QzFrameworks/Events/FlexRayRecords.h"

namespace
{
using TPocType = VFlexRayPOCStateIdentifier::VFRPOCType;
using enum VFlexRayPOCStateIdentifier::VFRPOCType;

// Also decides which Qv codes getFRPOCState accepts. The two negative states, the sync pulse and
// the helper tag have no entry and so no name.
constexpr std::pair<TPocType, const char*> kStateNames[] = {
    {kDefaultConfig, "DEFAULT_CONFIG"},
    {kReady, "READY"},
    {kNormalActive, "NORMAL_ACTIVE"},
    {kNormalPassive, "NORMAL_PASSIVE"},
    {kHalt, "HALT"},
    {kMonitorMode, "MONITOR_MODE"},
    {kConfig, "CONFIG"},
    {kWakeupStandby, "WAKEUP_STANDBY"},
    {kWakeupListen, "WAKEUP_LISTEN"},
    {kWakeupSend, "WAKEUP_SEND"},
    {kWakeupDetect, "WAKEUP_DETECT"},
    {kStartupPrepare, "STARTUP_PREPARE"},
    {kColdstartListen, "COLDSTART_LISTEN"},
    {kColdstartCollisionResolution, "COLDSTART_COLLISION_RESOLUTION"},
    {kColdstartConsistencyCheck, "COLDSTART_CONSISTENCY_CHECK"},
    {kColdstartGap, "COLDSTART_GAP"},
    {kColdstartJoin, "COLDSTART_JOIN"},
    {kIntegrationColdstartCheck, "INTEGRATION_COLDSTART_CHECK"},
    {kIntegrationListen, "INTEGRATION_LISTEN"},
    {kIntegrationConsistencyCheck, "INTEGRATION_CONSISTENCY_CHECK"},
    {kInitializeSchedule, "INITIALIZE_SCHEDULE"},
    {kAbortStartup, "ABORT_STARTUP"},
    {kStartupSuccess, "STARTUP_SUCCESS"},
};

/// The older controllers tell only whether they are synchronised.
TPocType StateOfSyncState(uint32_t syncState)
{
    switch (syncState)
    {
    case VIFrStatus::kSyncedPassive:
        return kNormalPassive;
    case VIFrStatus::kSyncedActive:
        return kNormalActive;
    case VIFrStatus::kNotSynced:
        // Kept apart from kHalt, so a caller that looks for a halt has to test both values.
        return kLegacyHalt;
    default:
        return kUnknownState;
    }
}
} // namespace

TPocType VFlexRayPOCStateIdentifier::getFRPOCState(const VIFrStatus* status)
{
    QzAssertInitializedFlexRayDll();
    if (!status)
        return kUnknownState;

    const VIFrStatus::VCtrlData& data = status->mCtrlData;
    switch (data.mKind)
    {
    case VIFrStatus::kKindQv:
        // Checked on the plain code, since a value with the helper tag would not be found in the
        // table.
        if (!getPOCStateName(data.mValue))
            return kUnknownState;
        // COLDSTART_LISTEN, 33 or 0x21, becomes 0x121 for the coldstart helper.
        return static_cast<TPocType>(data.mFlags & VIFrStatus::kFlagColdstartHelper ? data.mValue | kColdstartHelperTag
                                                                                    : data.mValue);
    case VIFrStatus::kKindHwSync:
        return kHwSyncPulse;
    case VIFrStatus::kKindNone:
    case VIFrStatus::kKindMotorola:
    case VIFrStatus::kKindAnalyser:
    case VIFrStatus::kKindFlexCard:
        return StateOfSyncState(data.mSyncState);
    // A trigger record ends here too, as it tells nothing about a POC state.
    default:
        return kUnknownState;
    }
}

TPocType VFlexRayPOCStateIdentifier::resetColdstartTag(TPocType state)
{
    QzAssertInitializedFlexRayDll();
    // Negative states have the tag's bit set in two's complement, so clearing it would turn -1
    // into -257.
    return state < 0 ? state : static_cast<TPocType>(state & ~kColdstartHelperTag);
}

const char* VFlexRayPOCStateIdentifier::getPOCStateName(int32_t code)
{
    for (const auto& [state, name] : kStateNames)
    {
        if (state == code)
            return name;
    }
    return nullptr;
}
