#pragma once

#include <cstdint>

/// The error codes of a FlexCard.
namespace FlexCardError
{
enum Code : uint32_t
{
    kNone = 0,
    kOverflow = 1,
    kStateChange = 2,
    kSyncFramesBelowMinimum = 3,
    kSyncFramesOverflow = 4,
    kClockCorrectionFailure = 5,
    kParity = 6,
    kReceiveFifoOverrun = 7,
    kEmptyFifoAccess = 8,
    kIllegalInputBufferAccess = 9,
    kIllegalOutputBufferAccess = 10,
    // These come with a channel and a slot.
    kSyntax = 11,
    kContent = 12,
    kSlotBoundaryViolation = 13,
    kTransmissionAcrossBoundary = 14,
    kLatestTransmitViolation = 15,
    kCodeCount,
};
} // namespace FlexCardError

/// The flags of a clock-correction failure.
namespace CorrectionFlag
{
constexpr uint32_t kMissingRate = 1;
constexpr uint32_t kRateLimit = 2;
constexpr uint32_t kOffsetLimit = 4;
constexpr uint32_t kMissingOffset = 8;
constexpr uint32_t kAll = 0xF;
} // namespace CorrectionFlag

/// The flags of a failure in the network idle time.
namespace NitFlag
{
constexpr uint32_t kSyntaxA = 1;
constexpr uint32_t kBoundaryA = 2;
constexpr uint32_t kSyntaxB = 4;
constexpr uint32_t kBoundaryB = 8;
} // namespace NitFlag

/// The flags of the E-Ray error interrupt register.
namespace ErrorInterrupt
{
constexpr uint32_t kPERR = 0x40;
constexpr uint32_t kIIBA = 0x200;
constexpr uint32_t kIOBA = 0x400;
constexpr uint32_t kMHF = 0x800;
constexpr uint32_t kEDA = 0x10000;
constexpr uint32_t kLTVA = 0x20000;
constexpr uint32_t kTABA = 0x40000;
constexpr uint32_t kEDB = 0x1000000;
constexpr uint32_t kLTVB = 0x2000000;
constexpr uint32_t kTABB = 0x4000000;
} // namespace ErrorInterrupt
