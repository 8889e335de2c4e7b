/*
 * Reduces the frame-state bits of four controller types to five common classes, turns classes back
 * into controller bits, and writes the bits as short or long texts. Each controller has one table
 * of bits, which TController folds at compile time into a mask for each class. Both conversions
 * use these masks, while the texts walk the table itself. FindController picks the entry, and an
 * unknown controller type ends in 0 or false.
 */
#include "ANLYZ/FlexRay/Events/FrameState.h"

#include "ANLYZ/FlexRay/Events/FrReceiveMsg.h"
#include "QzFrameworks/Trace/TraceString.h"

#include <array>
#include <bit>

namespace
{
// For a bit that has texts but belongs to no class. It must be skipped when the masks are built:
// countr_zero of an 8-bit 0 is 8, beyond the five masks.
constexpr uint8_t kNoClass = 0;

// The class must be a single class bit, because its position becomes the index of a mask.
struct TStateBit
{
    uint16_t mBit;
    const char* mShortText;
    const char* mLongText;
    uint8_t mClass;
};

// Each table is in the order of its texts.
constexpr TStateBit kMotorolaBits[] = {
    {0x01, "TXCON ", "Tx Conflict ", kFrameStateOtherError},
    {0x02, "BVIOL ", "Boundary Violation ", kFrameStateBoundaryViolation},
    {0x04, "CERR ", "Content Error ", kFrameStateContentError},
    {0x08, "SERR ", "Syntax Error ", kFrameStateSyntaxError},
    {0x10, "SUPF ", "Startup Flag ", kFrameStateSyntaxError},
    {0x20, "NULLF ", "Null Frame ", kFrameStateSyntaxError},
    {0x40, "SYNCF ", "Sync Frame ", kFrameStateSyntaxError},
    {0x80, "VCE ", "Valid Communication Element ", kFrameStateValid},
};

constexpr TStateBit kAnalyserBits[] = {
    {0x0001, "CODERR ", "Decoding Error ", kFrameStateSyntaxError},
    {0x0002, "TSSVIOL ", "TSS Violation Error ", kFrameStateSyntaxError},
    {0x0004, "HCRCERR ", "Header CRC Error ", kFrameStateSyntaxError},
    {0x0008, "FCRCERR ", "Frame CRC Error ", kFrameStateSyntaxError},
    {0x0010, "FESERR ", "Frame End Sequence Error ", kFrameStateSyntaxError},
    {0x0020, "SYMB ", "Symbol ", kFrameStateOtherError},
    {0x0040, "VAL ", "Valid Frame ", kFrameStateValid},
    {0x0080, "MASB ", "Boundary Violation Error ", kFrameStateBoundaryViolation},
    {0x0100, "NITVIOL ", "NIT Violation Error ", kFrameStateBoundaryViolation},
    {0x0200, "SWVIOL ", "Symbol Window Violation Error ", kFrameStateBoundaryViolation},
    {0x0400, "SOVERR ", "Slot Overbooked Error ", kFrameStateBoundaryViolation},
    {0x0800, "INFE ", "Null Frame Error ", kFrameStateContentError},
    {0x1000, "ISFE ", "Syncframe or Start-up Error ", kFrameStateContentError},
    {0x2000, "FIDE ", "Frame ID Error ", kFrameStateContentError},
    {0x4000, "CCE ", "Cycle Counter Error ", kFrameStateContentError},
    {0x8000, "PLSE ", "Static Payload Length Error ", kFrameStateContentError},
};

// This row and the five after it stand in both the FlexCard and the Qv table, so a change to one
// of them affects both controllers.
constexpr TStateBit kContentError{0x0002, "CERR ", "Content Error ", kFrameStateContentError};
constexpr TStateBit kEmptySlot{0x0008, "SLEMPTY ", "Empty Slot ", kFrameStateOtherError};
constexpr TStateBit kMessageLost{0x0010, "MLOST ", "Message Lost ", kFrameStateOtherError};
constexpr TStateBit kBoundaryViolation{0x0004, "BVIOL ", "Slot Boundary Violation ", kFrameStateBoundaryViolation};
constexpr TStateBit kSyntaxError{0x0001, "SERR ", "Syntax Error ", kFrameStateSyntaxError};
constexpr TStateBit kHeaderCrcError{0x0100, "HdrERR ", "Header CRC Error ", kFrameStateSyntaxError};

constexpr TStateBit kFlexCardBits[] = {
    kContentError,      kEmptySlot,   kMessageLost,
    kBoundaryViolation, kSyntaxError, {0x0020, "VAL ", "Valid Frame ", kFrameStateValid},
    kHeaderCrcError,
};

// The valid bit has one place among the short texts and another among the long ones.
constexpr TStateBit kQvBits[] = {
    kContentError,
    kEmptySlot,
    kMessageLost,
    kBoundaryViolation,
    kSyntaxError,
    {0x0040, "TXERR ", "TX Conflict ", kFrameStateOtherError},
    {0x0200, "FrmCRC ", "Frame CRC Error ", kFrameStateSyntaxError},
    {0x0080, "FrmERR ", "Framing Error ", kFrameStateSyntaxError},
    kHeaderCrcError,
    {0x0020, "VAL ", "", kFrameStateValid},
    {0x0400, "RsvBit ", "Reserved Bit Error ", kNoClass},
    {0x0800, "TXCONFLICT ", "Tx Conflict ", kFrameStateOtherError},
    {0x1000, "Redundancy Error ", "Redundancy Error ", kFrameStateOtherError},
    {0x2000, "Bus Error ", "Bus Error (spikes detected) ", kFrameStateOtherError},
    {0x4000, "Unknown Error ", "Unknown Error ", kFrameStateOtherError},
    {0x0020, "", "Valid Frame ", kFrameStateValid},
};

/// For each class, from the lowest class bit up, a set of a controller's bits.
using TBitsByClass = std::array<uint16_t, 5>;

// Couples a table with the masks derived from it, so that a new row reaches texts and classes
// together.
struct TController
{
    constexpr TController(std::span<const TStateBit> bits, uint16_t onlyClassified = 0)
        : mBits(bits), mOnlyClassified(onlyClassified)
    {
        for (const TStateBit& bit : bits)
        {
            // Or-ing lets several bits share a class, and a bit that is listed twice, as 0x0020 is
            // for Qv, counts once. Class 8 has index 3, where the analyser's five content bits add
            // up to 0xF800.
            if (bit.mClass != kNoClass)
                mBitsByClass[std::countr_zero(bit.mClass)] |= bit.mBit;
        }
    }

    std::span<const TStateBit> mBits;
    TBitsByClass mBitsByClass{};
    /// Bits that have a class but do not come back from it.
    uint16_t mOnlyClassified;
};

/// Redundancy error, bus error and unknown error.
constexpr uint16_t kQvOnlyClassified = 0x7000;

/// From kFrCtrlMotorola on.
constexpr TController kControllers[] = {
    {kMotorolaBits}, {kAnalyserBits}, {kFlexCardBits}, {kQvBits, kQvOnlyClassified}};

const TController* FindController(uint32_t ctrlType)
{
    // The type's distance from kFrCtrlMotorola is the index, so the order of kControllers must
    // follow the type numbers. The lower bound is tested before the subtraction, which would
    // otherwise wrap.
    return ctrlType >= kFrCtrlMotorola && ctrlType <= kFrCtrlQv ? &kControllers[ctrlType - kFrCtrlMotorola] : nullptr;
}

// The member pointer chooses the short or the long column. Texts come in table order, not bit
// order. Without a controller the text stays untouched.
bool AppendStateTexts(const VIFrReceiveMsg::VCtrlData& ctrlData, const char* TStateBit::* bitText, VTraceString& text)
{
    const TController* controller = FindController(ctrlData.mCtrlType);
    if (!controller)
        return false;
    for (const TStateBit& bit : controller->mBits)
    {
        // A row with an empty text adds nothing, which is how the Qv valid bit can stand in two
        // rows and still appear once in either form.
        if (ctrlData.mFrameState & bit.mBit)
            text << bit.*bitText;
    }
    return true;
}
} // namespace

uint8_t getFrameStateClasses(uint32_t ctrlType, uint32_t frameState)
{
    const TController* controller = FindController(ctrlType);
    uint8_t classes = 0;
    // The null test in the condition skips the loop for an unknown type.
    for (size_t index = 0; controller && index < controller->mBitsByClass.size(); ++index)
    {
        // One bit of the mask is enough to set the class. The analyser state 0x0041 hits the masks
        // of class 4 through 0x0001 and class 2 through 0x0040, which gives 6.
        if (frameState & controller->mBitsByClass[index])
            classes |= 1u << index;
    }
    return classes;
}

uint8_t getRecordFrameStateClasses(const VIFrReceiveMsg* msg)
{
    // The pointer is read without a test, so it must not be null.
    return getFrameStateClasses(msg->mCtrlData.mCtrlType, msg->mCtrlData.mFrameState);
}

// The round trip is not exact, because a class returns its whole mask: the analyser state 0x0001
// becomes class 4 and comes back as 0x001F.
uint32_t getHwFrameState(uint32_t ctrlType, uint8_t classes)
{
    const TController* controller = FindController(ctrlType);
    uint32_t frameState = 0;
    for (size_t index = 0; controller && index < controller->mBitsByClass.size(); ++index)
    {
        // The shift binds tighter than the &, so this tests one class bit. For Qv, class 1 has the
        // mask 0x7858; without the bits that are only classified, 0x0858 comes back.
        if (classes & 1u << index)
            frameState |= controller->mBitsByClass[index] & ~controller->mOnlyClassified;
    }
    return frameState;
}

bool GetShortFrameStateString(const VFrReceiveMsgBase& event, VTraceString* text)
{
    // The text is tested first, so a null pointer gives false and is never dereferenced.
    return text && AppendStateTexts(event.GetCtrlData(), &TStateBit::mShortText, *text);
}

bool VFrReceiveMsgBase::GetLongFrameStateString(VTraceString& text) const
{
    return AppendStateTexts(GetCtrlData(), &TStateBit::mLongText, text);
}
