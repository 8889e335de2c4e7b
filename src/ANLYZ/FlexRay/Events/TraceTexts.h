#pragma once

#include "QzFrameworks/Events/VGeneralEvent.h"
#include "QzFrameworks/Trace/TraceString.h"

namespace VERudIva
{
class IDBObject;
class IFlexRayFrame;
} // namespace VERudIva

/// "FR 1 A" and so on.
std::string GetChannelText(uint8_t channelMask, uint16_t appChannel);

/// The service type of a database frame or PDU; empty for anything else.
std::string_view GetServiceKindText(const VERudIva::IDBObject* dbObject);
/// Cut to the buffer and terminated.
void GetServiceKindText(std::span<char> buffer, const VERudIva::IDBObject* dbObject);

/// The slots in which a frame is sent, joined by commas.
std::string GetSlotListText(const VERudIva::IFlexRayFrame& frame);

/// Any value but Rx and Tx reads as a transmit request.
const char* GetDirectionText(uint32_t direction);

struct TFlagText
{
    uint32_t mFlag;
    const char* mText;
};

/// The texts of the flags that are set, in the order of the table.
std::string GetFlagsText(uint32_t flags, std::span<const TFlagText> texts, std::string_view separator = "");

/// The text of a code, or the fallback when the table ends before it.
const char* GetCodeText(uint32_t code, std::span<const char* const> texts, const char* fallback);

/// The part of the caller's buffer that the multi-line text of an event may fill.
std::span<char> GetTextBlockBuffer(std::span<char> buffer);

/// Appends what the one-line texts of all events begin with: the time, the event's tag and where it was seen.
void AppendLineStart(VTraceString& text, int64_t timeNS, std::string_view tag, const VIGeneralEvent& record);

/// The number without prefix or padding; a negative one as its 32 bits.
std::string GetNumberText(uint32_t number, NumberBase base);
/// Appends each number with a blank on either side.
void AppendFields(VTraceString& text, NumberBase base, std::initializer_list<uint32_t> numbers);

constexpr bool IsHex(NumberBase base)
{
    return base != NumberBase::kDecimal;
}
