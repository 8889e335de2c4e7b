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
void AppendBytes(std::string& text, std::span<const uint8_t> bytes, bool asText)
{
    if (asText)
    {
        for (const uint8_t byte : bytes)
            text += byte >= ' ' && byte <= '~' ? static_cast<char>(byte) : '.';
    }
    else if (gIsHex)
    {
        AppendHexBytes(text, bytes);
    }
    else
    {
        for (size_t index = 0; index < bytes.size(); ++index)
            AppendFormatted(text, FMT_COMPILE("{}{:3}"), index == 0 ? "" : " ", bytes[index]);
    }
}
} // namespace

std::string VTraceControlLineItem::ToString() const
{
    std::string text;
    AppendTo(text);
    return text;
}

void VTraceControlLineItem::AppendTo(std::string& text) const
{
    if (mFlags & kHasDisplayText)
    {
        text += mDisplayText;
        return;
    }

    switch (mValue.GetType())
    {
    case VVariant::kEmpty:
        break;
    case VVariant::kLong:
        AppendDecimal(text, mValue.GetLong());
        break;
    case VVariant::kULong:
        if (gIsHex && !(mFlags & kNumeric))
            AppendFormatted(text, FMT_COMPILE("{:X}"), mValue.GetULong());
        else
            AppendDecimal(text, mValue.GetULong());
        break;
    case VVariant::kLongLong:
        AppendDecimal(text, mValue.GetLongLong());
        break;
    case VVariant::kDouble:
        AppendTenDigits(text, mValue.GetDouble());
        break;
    case VVariant::kString:
        text += mValue.GetString();
        break;
    case VVariant::kByteArray:
        AppendBytes(text, mValue.GetByteArray(), (mFlags & kBytesAsText) != 0);
        break;
    }
}
