/*
 * Declares one numbering for errors that different controllers report in different ways, and the
 * static function that translates a record into it.
 */
#pragma once

#include <cstdint>

struct VIFrError;

/// Reduces the error records of all controller types to one enumeration.
class VFlexRayErrorTypeIdentifier
{
public:
    // The values 0 to 13 must stay equal to the FlexCardError codes, because FlexCard codes are
    // cast straight to this type.
    enum VFRErrorEventType : int32_t
    {
        kUnknownError = -1,
        kNoError = 0,
        kFlexCardOverflow = 1,
        kControllerStateChange = 2,
        kSyncFramesBelowMinimum = 3,
        kSyncFramesOverflow = 4,
        kClockCorrectionFailure = 5,
        kParityError = 6,
        kReceiveFifoOverrun = 7,
        kEmptyFifoAccess = 8,
        kIllegalInputBufferAccess = 9,
        kIllegalOutputBufferAccess = 10,
        kSyntaxError = 11,
        kContentError = 12,
        kSlotBoundaryViolation = 13,
        // From here on the numbers differ from the FlexCard's: its single code 14 becomes 14 or
        // 15, and its code 15 becomes 16 or 17, depending on the channel.
        kTransmissionAcrossBoundaryA = 14,
        kTransmissionAcrossBoundaryB = 15,
        kLatestTransmitViolationA = 16,
        kLatestTransmitViolationB = 17,
        kErrorDetectedA = 18,
        kErrorDetectedB = 19,
        kMessageHandlerConstraint = 20,
        kNitSyntaxErrorA = 21,
        kNitBoundaryViolationA = 22,
        kNitSyntaxErrorB = 23,
        kNitBoundaryViolationB = 24,
        kReceiveQueueOverflow = 25,
        kAnalyserError = 30,
    };

    static VFRErrorEventType getErrorCode(const VIFrError* error);
};
