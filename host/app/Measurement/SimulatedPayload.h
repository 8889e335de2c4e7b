#pragma once

#include "QzFrameworks/Database/VERudIva.h"

/// Writes into zeroed bytes what the frame carries when it is sent for the `sendCount`th time. Signals drift around
/// their start values, and a PDU with an update bit is left unchanged every fourth time.
void FillSimulatedPayload(const VERudIva::IFlexRayFrame& frame, uint64_t sendCount, std::span<uint8_t> payload);
