/*
 * Builds the English texts of an error: a single line for the trace and a block of several lines.
 * The controller type decides how the code and the detail words are read, since the same word can
 * hold a state number, flags or packed counts. For a FlexCard both forms take a fixed text from
 * one shared table and append details made by separate functions. The line form also covers the Qv
 * controller in detail, for which the block gives the channel only.
 */
#include "ANLYZ/FlexRay/Events/ErrorCodes.h"
#include "ANLYZ/FlexRay/Events/FrError.h"
#include "ANLYZ/FlexRay/Events/TraceTexts.h"
#include "QzUtils/Format.h"

namespace
{
using TError = VIFrError::VCtrlData;

/// What the trace line and the text block say for a code of the FlexCard, before any details.
struct TFlexCardTexts
{
    const char* mLine;
    const char* mBlock;
};

// The code is the index, so the rows must keep the order of FlexCardError; a row left out at the
// end would hold null pointers without a compile error. The state change has an empty line text
// because its details form the whole line, and its block text lacks a line break because the
// details finish that line.
constexpr TFlexCardTexts kFlexCardTexts[FlexCardError::kCodeCount] = {
    {"No Error", "Invalid error number #0\n"},
    {"FlexCard Overflow Error", "FlexCard overflow\n"},
    {"", "POC error mode changed to "},
    {"Sync Frames Below Minimum: ", "CC sync. frames below minimum\n"},
    {"Sync Frames Overflow: ", "CC sync. frame overflow\n"},
    {"", "CC clock correction failure. Details: "},
    {"Parity Error", "CC parity error\n"},
    {"Receive FIFO Overrun", "CC receive FIFO overrun\n"},
    {"Access to empty FIFO", "CC empty FIFO access\n"},
    {"Illegal Input Buffer Access", "CC illegal input buffer access\n"},
    {"Illegal Output Buffer Access", "CC illegal output buffer access\n"},
    {"Syntax", "CC syntax error\n"},
    {"Content", "CC content error\n"},
    {"Slot Boundary Violation", "CC slot boundary violation\n"},
    {"Transmission Across Boundary", "CC transmission across boundary\n"},
    {"Latest Transmit Violation", "CC latest transmit violation\n"},
};

/// A FlexCard puts the sync-frame counts of a clock-correction failure above the flags.
constexpr int kCorrectionCountsShift = 4;

/// The four counts are nibbles: even cycles on A and on B, then odd cycles on A and on B.
std::string FormatSyncFrameCounts(const char* format, uint32_t counts)
{
    // The shift binds tighter than the mask, so each value is one nibble: 0x4321 gives 1, 2, 3 and
    // 4 in that order. Higher bits are dropped. The format must have exactly four integer places.
    return Sprintf(format, counts & 0xF, counts >> 4 & 0xF, counts >> 8 & 0xF, counts >> 12 & 0xF);
}

std::string GetCorrectionFlagsText(uint32_t flags, std::span<const TFlagText> texts)
{
    // The colon separates the flag texts from the counts that the callers append, and is left out
    // if none of the four flags is set. The mask matters because a FlexCard's word also holds the
    // counts: 0x43210 has no flag set although it is not zero.
    return GetFlagsText(flags, texts, ", ") + (flags & CorrectionFlag::kAll ? ": " : "");
}

std::string GetFlexCardLineDetails(const TError& error)
{
    constexpr const char* kCounts =
        "Sync frames in even cycles on channel A/B: %d/%d, Sync frames in odd cycles on channel A/B: %d/%d";
    // Indexed by the state number in the detail word, so the order is fixed.
    constexpr const char* kStates[] = {
        "Unknown CC state change",      "CONFIG state entered", "NORMAL ACTIVE state entered",
        "NORMAL PASSIVE state entered", "HALT state entered",   "READY state entered",
        "STARTUP state entered",        "WAKEUP state entered",
    };
    constexpr TFlagText kCorrections[] = {
        {CorrectionFlag::kMissingOffset, "Missing Offset Correction"},
        {CorrectionFlag::kMissingRate, "Missing Rate Correction"},
        {CorrectionFlag::kOffsetLimit, "Offset Correction Limit Reached"},
        {CorrectionFlag::kRateLimit, "Rate Correction Limit Reached"},
    };
    // Indexed by the channel mask: 1 is A, 2 is B and 3 is both.
    constexpr const char* kChannels[] = {"unknown", "A", "B", "A&B"};

    switch (error.mCode)
    {
    case FlexCardError::kStateChange:
        return GetCodeText(error.mDetail, kStates, "Unknown CC state entered");
    case FlexCardError::kSyncFramesBelowMinimum:
    case FlexCardError::kSyncFramesOverflow:
        return FormatSyncFrameCounts(kCounts, error.mDetail);
    case FlexCardError::kClockCorrectionFailure:
        // With a detail of 0x43218 the low nibble 8 gives the missing offset correction, and the
        // shift leaves 0x4321, shown as 1/2 for even and 3/4 for odd cycles.
        return GetCorrectionFlagsText(error.mDetail, kCorrections) +
               FormatSyncFrameCounts(kCounts, error.mDetail >> kCorrectionCountsShift);
    default:
        // Codes below kSyntax have no channel or slot, so the fixed text stands alone. The codes
        // from 11 up continue it, which is why the format starts with a space: "Syntax" becomes
        // "Syntax Error in slot 5 on channel A".
        if (error.mCode < FlexCardError::kSyntax)
            return "";
        return Sprintf(" Error in slot %d on channel %s", error.GetSlot(),
                       GetCodeText(error.GetChannel(), kChannels, "unknown"));
    }
}

// The counterpart of GetFlexCardLineDetails for the block. It reads the words in the same way, so
// a change in their layout has to be made in both; the texts here carry their own line breaks.
std::string GetFlexCardBlockDetails(const TError& error)
{
    constexpr const char* kCounts = "Sync. frames count:\n"
                                    "   SyncFramesEvenA : %d\n"
                                    "   SyncFramesEvenB : %d\n"
                                    "   SyncFramesOddA  : %d\n"
                                    "   SyncFramesOddB  : %d\n";
    // State 0 gives just a line break, which ends the heading "POC error mode changed to " without
    // naming a state.
    constexpr const char* kStates[] = {
        "\n", "Config\n", "Normal Active\n", "Normal Passive\n", "Halt\n", "Ready\n", "Startup\n", "Wakeup\n",
    };
    constexpr TFlagText kCorrections[] = {
        {CorrectionFlag::kMissingRate, "missing rate correction\n"},
        {CorrectionFlag::kRateLimit, "rate correction limit reached\n"},
        {CorrectionFlag::kOffsetLimit, "offset correction limit reached\n"},
        {CorrectionFlag::kMissingOffset, "missing offset correction\n"},
    };
    constexpr const char* kChannels[] = {"?", "A", "B", "AB"};

    switch (error.mCode)
    {
    case FlexCardError::kStateChange:
        return GetCodeText(error.mDetail, kStates, "?\n");
    case FlexCardError::kSyncFramesBelowMinimum:
    case FlexCardError::kSyncFramesOverflow:
        return FormatSyncFrameCounts(kCounts, error.mDetail);
    case FlexCardError::kClockCorrectionFailure:
        return GetFlagsText(error.mDetail, kCorrections) +
               FormatSyncFrameCounts(kCounts, error.mDetail >> kCorrectionCountsShift);
    default:
        if (error.mCode < FlexCardError::kSyntax)
            return "";
        return Sprintf("   Channel:%s\n   Slot:%d\n", GetCodeText(error.GetChannel(), kChannels, "?"), error.GetSlot());
    }
}

// Returns the complete line rather than details for a table, because the codes of this controller
// are numbered by VIFrError and not by FlexCardError.
std::string GetQvLineText(const TError& error)
{
    constexpr const char* kCounts =
        "Sync. frames in even cycles on channel A/B: %d/%d, sync. frames in odd cycles on channel A/B: %d/%d";
    constexpr const char* kErrorModes[] = {"POC Active", "POC Passive", "POC Comm. Halt"};
    constexpr TFlagText kCorrections[] = {
        {CorrectionFlag::kMissingOffset, "Missing offset correction"},
        {CorrectionFlag::kMissingRate, "Missing rate correction"},
        {CorrectionFlag::kOffsetLimit, "Offset correction limit reached"},
        {CorrectionFlag::kRateLimit, "Rate correction limit reached"},
    };
    constexpr TFlagText kNitFailures[] = {
        {NitFlag::kBoundaryA, " Slot Boundary Violation Channel A"},
        {NitFlag::kBoundaryB, " Slot Boundary Violation Channel B"},
        {NitFlag::kSyntaxA, " Syntax Error Channel A"},
        {NitFlag::kSyntaxB, " Syntax Error Channel B"},
    };
    using namespace ErrorInterrupt;
    // Each name ends with a space, which keeps several of them apart; the NIT texts above start
    // with one for the same reason.
    constexpr TFlagText kInterrupts[] = {
        {kPERR, "PERR "}, {kIIBA, "IIBA "}, {kIOBA, "IOBA "}, {kMHF, "MHF "},   {kEDA, "EDA "},
        {kLTVA, "LTVA "}, {kTABA, "TABA "}, {kEDB, "EDB "},   {kLTVB, "LTVB "}, {kTABB, "TABB "},
    };

    switch (error.mCode)
    {
    case VIFrError::kPocErrorMode:
        return GetCodeText(error.mDetail, kErrorModes, "");
    case VIFrError::kSyncFramesBelowMinimum:
        return "Sync. frames below minimum: " + FormatSyncFrameCounts(kCounts, error.mDetail);
    case VIFrError::kSyncFramesOverflow:
        return "Sync. frames overflow: " + FormatSyncFrameCounts(kCounts, error.mDetail);
    case VIFrError::kClockCorrectionFailure:
        // Here flags and counts come in separate words, so the counts in mDetail3 need no shift,
        // unlike those of a FlexCard. The failed counter is the low 16 bits of mDetail2: 0x10003
        // is shown as 3.
        return GetCorrectionFlagsText(error.mDetail, kCorrections) + FormatSyncFrameCounts(kCounts, error.mDetail3) +
               Sprintf(", Clock Corr. Failed Counter: %d", static_cast<uint16_t>(error.mDetail2));
    case VIFrError::kNitFailure:
        return Sprintf("NIT failure (%s)", GetFlagsText(error.mDetail, kNitFailures));
    case VIFrError::kControllerError:
        return Sprintf("CC error (%s)", GetFlagsText(error.mDetail, kInterrupts));
    case VIFrError::kReceiveQueueOverflow:
        return "Driver receive queue overflow";
    default:
        return "unknown error";
    }
}
} // namespace

std::string VFrError::GetErrorText() const
{
    const TError& error = GetCtrlData();
    switch (error.mCtrlType)
    {
    case kFrCtrlGeneric:
        return Sprintf("Error: 0x%8.8x, CCSV: 0x%8.8x, CCEV: 0x%8.8x", error.mCode, error.mDetail, error.mDetail2);
    case kFrCtrlFlexCard:
        // This check must come before the table access below, since the code comes from the record
        // and may be past the last row.
        if (error.mCode >= FlexCardError::kCodeCount)
            return "unknown error";
        return kFlexCardTexts[error.mCode].mLine + GetFlexCardLineDetails(error);
    case kFrCtrlQv:
        return GetQvLineText(error);
    default:
        return Sprintf("Flags: 0x%8.8x 0x%8.8x", error.mCode, error.mDetail);
    }
}

// Print mode and number base have no influence on the result. A FlexCard code past the table is
// printed as a signed number, so 0xFFFFFFFF appears as #-1. For controller types other than
// generic and FlexCard the block ends after the channel.
void VFrError::AppendEventText(std::span<char> buffer, PrintMode, NumberBase) const
{
    const TError& error = GetCtrlData();
    VTraceString text(GetTextBlockBuffer(buffer));
    text << "\nChannel  : " << GetOwnChannelText();

    if (error.mCtrlType == kFrCtrlGeneric)
        text << Sprintf("\n\nError: 0x%8.8x\n", error.mCode);
    else if (error.mCtrlType == kFrCtrlFlexCard && error.mCode < FlexCardError::kCodeCount)
        text << kFlexCardTexts[error.mCode].mBlock << GetFlexCardBlockDetails(error);
    else if (error.mCtrlType == kFrCtrlFlexCard)
        text << Sprintf("Invalid error number #%d\n", static_cast<int32_t>(error.mCode));
}
