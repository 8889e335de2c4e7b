#include "QzFrameworks/Trace/TraceString.h"

#include "QzUtils/Format.h"
#include "QzUtils/Units.h"

#include <algorithm>
#include <cmath>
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
    // The exact decimal conversion is slow. A product that is not close to half a microsecond rounds to the same
    // microsecond as the exact value: below a million seconds it is off by at most 2^-13 of a microsecond.
    constexpr double kFastLimit = 1e6;
    constexpr double kMicrosecondsPerSecond = 1e6;
    constexpr uint64_t kMicrosecondsPerSecondInteger = 1000000;
    constexpr double kMargin = 1e-3;
    const std::optional<uint64_t> rounded = !std::signbit(seconds) && seconds < kFastLimit
                                                ? RoundUnlessNearHalf(seconds * kMicrosecondsPerSecond, kMargin)
                                                : std::nullopt;
    if (rounded)
    {
        std::string text;
        AppendDecimal(text, *rounded / kMicrosecondsPerSecondInteger);
        // The six decimals, with their zeros in front, are what follows the 1 of a million more.
        const size_t start = text.size();
        AppendDecimal(text, *rounded % kMicrosecondsPerSecondInteger + kMicrosecondsPerSecondInteger);
        text[start] = '.';
        return text;
    }
    return fmt::format(FMT_COMPILE("{:.6f}"), seconds);
}
