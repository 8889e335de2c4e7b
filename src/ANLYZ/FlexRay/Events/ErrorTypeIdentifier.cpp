/*
 * Maps an error record to the common enumeration in two stages: the controller type picks a
 * translator, which then looks at the code and, for some codes, at the flags in the detail word.
 * Whatever has no counterpart ends as kUnknownError, so callers get a value for every record and
 * also for null. The FlexCard path relies on equal numbers in two enumerations, while the other
 * paths map by name.
 */
#include "ANLYZ/FlexRay/Events/ErrorTypeIdentifier.h"

#include "ANLYZ/FlexRay/Events/ErrorCodes.h"
#include "ANLYZ/FlexRay/FlexRayDllInitialized.h"
#include "QzFrameworks/BusSystem/FlexRayConstants.h"
#include "QzFrameworks/Events/FlexRayRecords.h"

namespace
{
using TErrorType = VFlexRayErrorTypeIdentifier::VFRErrorEventType;
using enum VFlexRayErrorTypeIdentifier::VFRErrorEventType;

struct TFlagType
{
    uint32_t mFlag;
    TErrorType mType;
};

// The first flag that is set decides.
constexpr TFlagType kNitTypes[] = {
    {NitFlag::kSyntaxA, kNitSyntaxErrorA},
    {NitFlag::kSyntaxB, kNitSyntaxErrorB},
    {NitFlag::kBoundaryA, kNitBoundaryViolationA},
    {NitFlag::kBoundaryB, kNitBoundaryViolationB},
};
// The order is a priority, not the numeric order of the flags: 0x10040 has both kEDA and kPERR set
// and yields kErrorDetectedA, because that entry comes first.
constexpr TFlagType kInterruptTypes[] = {
    {ErrorInterrupt::kEDA, kErrorDetectedA},
    {ErrorInterrupt::kEDB, kErrorDetectedB},
    {ErrorInterrupt::kIIBA, kIllegalInputBufferAccess},
    {ErrorInterrupt::kIOBA, kIllegalOutputBufferAccess},
    {ErrorInterrupt::kLTVA, kLatestTransmitViolationA},
    {ErrorInterrupt::kLTVB, kLatestTransmitViolationB},
    {ErrorInterrupt::kMHF, kMessageHandlerConstraint},
    {ErrorInterrupt::kPERR, kParityError},
    {ErrorInterrupt::kTABA, kTransmissionAcrossBoundaryA},
    {ErrorInterrupt::kTABB, kTransmissionAcrossBoundaryB},
};

TErrorType TypeOfFlags(uint32_t flags, std::span<const TFlagType> types)
{
    for (const TFlagType& type : types)
    {
        if (flags & type.mFlag)
            return type.mType;
    }
    return kUnknownError;
}

// Codes 14 and 15 must be handled before the cast, since the common enumeration splits them by
// channel: a plain cast of 15, the latest transmit violation, would give
// kTransmissionAcrossBoundaryB. A channel mask other than exactly B counts as A. Codes 0 to 13
// have the same number on both sides.
TErrorType TypeOfFlexCardError(const VIFrError::VCtrlData& error)
{
    const bool onB = error.GetChannel() == kChannelMaskB;
    if (error.mCode == FlexCardError::kTransmissionAcrossBoundary)
        return onB ? kTransmissionAcrossBoundaryB : kTransmissionAcrossBoundaryA;
    if (error.mCode == FlexCardError::kLatestTransmitViolation)
        return onB ? kLatestTransmitViolationB : kLatestTransmitViolationA;
    // The common enumeration begins with the FlexCard's codes.
    return error.mCode < FlexCardError::kCodeCount ? static_cast<TErrorType>(error.mCode) : kUnknownError;
}

TErrorType TypeOfQvError(const VIFrError::VCtrlData& error)
{
    switch (error.mCode)
    {
    case VIFrError::kPocErrorMode:
        return kControllerStateChange;
    case VIFrError::kSyncFramesBelowMinimum:
        return kSyncFramesBelowMinimum;
    case VIFrError::kSyncFramesOverflow:
        return kSyncFramesOverflow;
    case VIFrError::kClockCorrectionFailure:
        return kClockCorrectionFailure;
    case VIFrError::kNitFailure:
        // For this code and for kControllerError the detail word holds flags, so the type depends
        // on the table and not on the code alone.
        return TypeOfFlags(error.mDetail, kNitTypes);
    case VIFrError::kControllerError:
        return TypeOfFlags(error.mDetail, kInterruptTypes);
    case VIFrError::kReceiveQueueOverflow:
        return kReceiveQueueOverflow;
    default:
        return kUnknownError;
    }
}
} // namespace

TErrorType VFlexRayErrorTypeIdentifier::getErrorCode(const VIFrError* error)
{
    QzAssertInitializedFlexRayDll();
    if (!error)
        return kUnknownError;

    switch (error->mCtrlData.mCtrlType)
    {
    case kFrCtrlAnalyser:
        return kAnalyserError;
    case kFrCtrlFlexCard:
        return TypeOfFlexCardError(error->mCtrlData);
    case kFrCtrlQv:
        return TypeOfQvError(error->mCtrlData);
    default:
        return kUnknownError;
    }
}
