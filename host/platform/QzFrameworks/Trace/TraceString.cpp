#include "QzFrameworks/Trace/TraceString.h"

#include "QzUtils/Format.h"
#include "QzUtils/Units.h"

#include <algorithm>
#include <limits>

bool gIsHex = false;

VTraceString::VTraceString(std::span<char> buffer) : mBuffer(buffer)
{
    *this << "";
}

VTraceString& VTraceString::operator<<(std::string_view text)
{
    if (!mBuffer.empty())
        mLength += CopyText(mBuffer.subspan(mLength), text);
    return *this;
}

VTraceString& VTraceString::AppendNumber(uint32_t number, int minWidth)
{
    char digits[std::numeric_limits<uint32_t>::digits10 + 1];
    const char* end = gIsHex ? fmt::format_to(digits, FMT_COMPILE("{:X}"), number)
                             : std::to_chars(std::begin(digits), std::end(digits), number).ptr;
    const std::string_view text(digits, end);
    const TPadding padding = GetPadding(text.size(), minWidth);
    return (AppendBlanks(padding.mBefore) << text).AppendBlanks(padding.mAfter);
}

VTraceString& VTraceString::AppendBlanks(size_t count)
{
    constexpr std::string_view kBlanks = "        ";
    for (; count > 0; count -= std::min(count, kBlanks.size()))
        *this << kBlanks.substr(0, count);
    return *this;
}

VTraceString PrepareBuff(std::span<char> buffer)
{
    constexpr size_t kLineCapacity = 64000;
    return VTraceString(buffer.first(std::min(buffer.size(), kLineCapacity)));
}

void printTimeNew(VTraceString& text, int64_t timeNS)
{
    constexpr int kTimeWidth = 11;
    std::string time;
    AppendPadded(time, FormatTime(NanosecondsToSeconds(timeNS)), kTimeWidth);
    text << time << " ";
}

std::string FormatTime(double seconds)
{
    // With a precision, the fixed form is by definition what `%.6f` prints.
    constexpr int kDecimals = 6;
    // A sign, the 309 digits of the largest double, the point and the decimals.
    constexpr size_t kLongest = 1 + std::numeric_limits<double>::max_exponent10 + 1 + 1 + kDecimals;
    char characters[kLongest];
    const std::to_chars_result written =
        std::to_chars(std::begin(characters), std::end(characters), seconds, std::chars_format::fixed, kDecimals);
    return {characters, written.ptr};
}
