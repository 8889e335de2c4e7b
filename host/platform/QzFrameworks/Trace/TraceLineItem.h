#pragma once

#include "QzFrameworks/Trace/ITraceLine.h"
#include "QzUtils/VVariant.h"

/// One cell of the trace. The setters return what `GetItem` answers for such a cell.
struct VTraceControlLineItem
{
    /// A count, shown in decimal whatever the number base.
    static constexpr uint32_t kNumeric = 0x10;
    static constexpr uint32_t kHasDisplayText = 0x20;
    /// The bytes are shown as characters.
    static constexpr uint32_t kBytesAsText = 0x40;
    static constexpr uint32_t kIdentifier = 0x80;

    VBool SetText(std::string_view text);
    VBool SetInteger(uint32_t value);
    /// An integer with the flag `kNumeric`.
    VBool SetCount(uint32_t value);
    VBool SetBytes(std::span<const uint8_t> bytes);
    /// The column applies to the event but has no value.
    VBool SetNoValue();
    /// The column does not apply to the event: clears the cell and returns false.
    VBool SetNoItem();

    /// The cell as the trace prints it, in the host's number base.
    std::string ToString() const;
    /// Appends what `ToString` gives.
    void AppendTo(std::string& text) const;

    VVariant mValue;
    bool mbNoValue = false;
    uint32_t mFlags = 0;
    std::string mDisplayText;
    SignalSortCriterion mSortCriterion = SignalSortCriterion::kDatabaseOrder;
};

/// The host's line styles, which choose the icon and the font.
enum class TraceStyle : int32_t
{
    kNone = 0,
    kStaticFrame = 63,
    kDynamicFrame = 65,
    kStartCycle = 69,
    kStatus = 71,
    kError = 73,
    kFrameError = 75,
    kFrame = 77,
    kSignal = 80,
    kRawData = 81,
    kPdu = 146,
};

struct VTraceDisplayAttributes
{
    static constexpr uint32_t kHasTextColor = 1;
    static constexpr uint32_t kHasBackgroundColor = 2;
    static constexpr uint32_t kHasStyle = 4;
    static constexpr uint32_t kHasHighlight = 8;

    static constexpr int32_t kMultiplexorHighlight = 3;

    void SetStyle(TraceStyle style)
    {
        mFlags |= kHasStyle;
        mStyle = style;
    }

    uint32_t mFlags = 0;
    TraceStyle mStyle = TraceStyle::kNone;
    int32_t mHighlight = 0;
    uint32_t mTextColor = 0;
    uint32_t mBackgroundColor = 0;
};
