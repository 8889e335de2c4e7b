#include "QzFrameworks/Trace/TraceLineItem.h"

#include "QzFrameworks/Trace/TraceString.h"
#include "QzUtils/Format.h"

VBool VTraceControlLineItem::SetText(std::string_view text)
{
    mValue.SetStringAndCP(text);
    return kTrue;
}

VBool VTraceControlLineItem::SetInteger(uint32_t value)
{
    mValue.SetULong(value);
    return kTrue;
}

VBool VTraceControlLineItem::SetCount(uint32_t value)
{
    mFlags |= kNumeric;
    return SetInteger(value);
}

VBool VTraceControlLineItem::SetBytes(std::span<const uint8_t> bytes)
{
    mValue.SetByteArray(bytes);
    return kTrue;
}

VBool VTraceControlLineItem::SetNoValue()
{
    mValue.Clear();
    mbNoValue = true;
    return kTrue;
}

VBool VTraceControlLineItem::SetNoItem()
{
    SetNoValue();
    return kFalse;
}

namespace
{
std::string FormatBytes(std::span<const uint8_t> bytes, bool asText)
{
    std::string text;
    for (const uint8_t byte : bytes)
    {
        if (asText)
            text += byte >= ' ' && byte <= '~' ? static_cast<char>(byte) : '.';
        else
            text += Sprintf(gIsHex ? "%s%02X" : "%s%3u", text.empty() ? "" : " ", byte);
    }
    return text;
}
} // namespace

std::string VTraceControlLineItem::ToString() const
{
    if (mFlags & kHasDisplayText)
        return mDisplayText;

    switch (mValue.GetType())
    {
    case VVariant::kEmpty:
        break;
    case VVariant::kLong:
        return std::to_string(mValue.GetLong());
    case VVariant::kULong:
        return Sprintf(gIsHex && !(mFlags & kNumeric) ? "%X" : "%u", mValue.GetULong());
    case VVariant::kLongLong:
        return std::to_string(mValue.GetLongLong());
    case VVariant::kDouble:
        return Sprintf("%.10g", mValue.GetDouble());
    case VVariant::kString:
        return mValue.GetString();
    case VVariant::kByteArray:
        return FormatBytes(mValue.GetByteArray(), (mFlags & kBytesAsText) != 0);
    }
    return {};
}
