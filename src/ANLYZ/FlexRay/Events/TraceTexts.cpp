/*
 * Small text builders that events share for trace cells and output lines. GetCodeText looks up
 * consecutive codes and GetFlagsText joins the texts of set bits; the channel, service kind and
 * direction texts rest on the former. AppendLineStart opens a line with time and record data, and
 * AppendFields then adds numbers to it.
 */
#include "ANLYZ/FlexRay/Events/TraceTexts.h"

#include "QzUtils/Format.h"
#include "VERudIvaUtils/DbLibUtils.h"

#include <algorithm>

std::string GetChannelText(uint8_t channelMask, uint16_t appChannel)
{
    // The mask itself is the index: 1 is A, 2 is B and 3 is both. Any other mask adds no side.
    constexpr const char* kSides[] = {"", " A", " B", " AB"};
    std::string text = gFlexRayShortName;
    text += ' ';
    AppendDecimal(text, appChannel);
    return text += GetCodeText(channelMask, kSides, "");
}

std::string_view GetServiceKindText(const VERudIva::IDBObject* dbObject)
{
    constexpr const char* kTexts[] = {
        "APPLICATION", "NM",    "DIAG-STATE",         "DIAG-REQUEST",           "DIAG-RESPONSE",
        "TPL",         "OTHER", "XCP_PRE_CONFIGURED", "XCP_RUNTIME_CONFIGURED", "SERVICE",
        "BAP",
    };
    return GetCodeText(static_cast<uint32_t>(GetFrameOrPduServiceType(dbObject)), kTexts, "");
}

void GetServiceKindText(std::span<char> buffer, const VERudIva::IDBObject* dbObject)
{
    // The temporary writes into the caller's buffer, where the text remains.
    VTraceString{buffer} << GetServiceKindText(dbObject);
}

std::string GetSlotListText(const VERudIva::IFlexRayFrame& frame)
{
    std::string text;
    // The text is empty only before the first slot, so slots 5 and 9 give "5,9".
    for (const VERudIva::TSlotAssignment& assignment : frame.GetSlotAssignments())
        AppendFormatted(text, FMT_COMPILE("{}{}"), text.empty() ? "" : ",", static_cast<uint32_t>(assignment.mSlotId));
    return text;
}

const char* GetDirectionText(uint32_t direction)
{
    constexpr const char* kTexts[] = {"Rx", "Tx"};
    // Every code from 2 up reads "TxRq".
    return GetCodeText(direction, kTexts, "TxRq");
}

std::string GetFlagsText(uint32_t flags, std::span<const TFlagText> texts, std::string_view separator)
{
    std::string result;
    for (const TFlagText& text : texts)
    {
        // A flag of several bits would match if any one of them is set.
        if (flags & text.mFlag)
            result.append(result.empty() ? "" : separator).append(text.mText);
    }
    return result;
}

const char* GetCodeText(uint32_t code, std::span<const char* const> texts, const char* fallback)
{
    // The code is unsigned, so one comparison covers the whole range.
    return code < texts.size() ? texts[code] : fallback;
}

std::span<char> GetTextBlockBuffer(std::span<char> buffer)
{
    constexpr size_t kTextBlockCapacity = 8001;
    return buffer.first(std::min(buffer.size(), kTextBlockCapacity));
}

void AppendLineStart(VTraceString& text, int64_t timeNS, std::string_view tag, const VIGeneralEvent& record)
{
    printTimeNew(text, timeNS);
    // The application channel is written twice, first less one: channel 1 gives 0, the index, 1
    // and the sides.
    text << "Fr " << tag
         << Sprintf(" %u %u %u %u", record.mAppChannel - 1u, record.mIndex, record.mAppChannel, record.GetSides());
}

std::string GetNumberText(uint32_t number, NumberBase base)
{
    return Sprintf(IsHex(base) ? "%x" : "%u", number);
}

void AppendFields(VTraceString& text, NumberBase base, std::initializer_list<uint32_t> numbers)
{
    // Each number has a space on both sides, so two spaces separate neighbouring fields.
    for (const uint32_t number : numbers)
        text << " " << GetNumberText(number, base) << " ";
}
