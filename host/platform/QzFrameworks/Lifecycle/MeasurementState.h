#pragma once

#include <cstdint>

/// False while logged data is replayed.
extern bool gIsOnlineModeImplementationFlag;
/// The bus is simulated, not reached through interface hardware.
extern bool gIsSimulatedMode;
extern bool gAreTransmitBuffersAvailableOffline;

inline constexpr int32_t kRTStopped = 0;
inline constexpr int32_t kRTRunning = 2;
/// The state of the real-time part.
extern int32_t gIsRTRunning;

/// The configuration is made for a stand-alone logger.
bool IsGlLoggerMode();
void SetGlLoggerMode(bool on);

enum class StopRequest
{
    kNone,
    kOnline,
    kOffline,
};

/// Asks for the end of an online measurement.
void InsertStopEventInQueue();
/// Asks for the end of a replay.
void OfflineBreakRequest();
/// The request that is waiting, which is then forgotten.
StopRequest TakeStopRequest();

/// The configuration has changes that are not saved.
extern bool gIsConfigurationDirty;
void SetGlobalDirtyFlag(bool dirty = true);
