#pragma once

#include <cstdint>

class VFrReceiveMsgBase;
class VTraceString;
struct VIFrReceiveMsg;

// The classes to which the frame-state bits of all controller types are reduced.
inline constexpr uint8_t kFrameStateOtherError = 1;
inline constexpr uint8_t kFrameStateValid = 2;
inline constexpr uint8_t kFrameStateSyntaxError = 4;
inline constexpr uint8_t kFrameStateContentError = 8;
inline constexpr uint8_t kFrameStateBoundaryViolation = 16;

/// 0 for an unknown controller type.
uint8_t getFrameStateClasses(uint32_t ctrlType, uint32_t frameState);
uint8_t getRecordFrameStateClasses(const VIFrReceiveMsg* msg);

/// The way back. It gives one set of bits for each class, which need not be all the bits of that class.
uint32_t getHwFrameState(uint32_t ctrlType, uint8_t classes);

/// Appends the short texts of the frame-state bits. False for an unknown controller type and without a text.
bool GetShortFrameStateString(const VFrReceiveMsgBase& event, VTraceString* text);
