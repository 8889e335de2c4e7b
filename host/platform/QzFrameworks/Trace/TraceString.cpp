#include "QzFrameworks/Trace/TraceString.h"

#include "QzUtils/Format.h"
#include "QzUtils/Units.h"

#include <algorithm>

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
    return *this << Sprintf(gIsHex ? "%*X" : "%*u", minWidth, number);
}

VTraceString PrepareBuff(std::span<char> buffer)
{
    constexpr size_t kLineCapacity = 64000;
    return VTraceString(buffer.first(std::min(buffer.size(), kLineCapacity)));
}

void printTimeNew(VTraceString& text, int64_t timeNS)
{
    text << Sprintf("%11s ", FormatTime(NanosecondsToSeconds(timeNS)));
}

std::string FormatTime(double seconds)
{
    return Sprintf("%.6f", seconds);
}
