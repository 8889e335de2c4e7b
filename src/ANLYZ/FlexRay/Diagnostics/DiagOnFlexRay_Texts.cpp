/*
 * Turns a diagnostic entry into the semicolon-separated text that the host stores, reads such a
 * text back, and builds a readable name. A coded text starts with a format version and a kind, and
 * the kind decides the order of the numbers after the name. codeFrameName writes the order that
 * decodeFrameName reads, so the two have to change together.
 */
#include "ANLYZ/FlexRay/Diagnostics/DiagOnFlexRay.h"
#include "ANLYZ/FlexRay/FlexRayDllInitialized.h"
#include "QzFrameworks/Trace/TraceString.h"
#include "QzUtils/Format.h"
#include "QzUtils/Tokens.h"

namespace DiagOnFlexRay
{
namespace
{

constexpr int kFormatVersion = 2;
constexpr int kFirstVersionWithPduSchedule = 2;
constexpr size_t kMaxPartLength = 511;

const char* ChannelText(uint8_t channelMask)
{
    // The mask is the index: 1 gives A, 2 gives B, 3 gives AB; 0 and values above 3 give the
    // question mark.
    constexpr const char* kTexts[] = {"?", "A", "B", "AB"};
    return kTexts[channelMask < std::size(kTexts) ? channelMask : 0];
}

/// Hands out the tokens of a coded text one by one. A read past the last one is false and leaves its field alone.
class VTokenReader
{
public:
    explicit VTokenReader(std::string_view text) : mTokens(SplitIntoTokens(text, ';')) {}

    bool Read(std::string& field)
    {
        if (mNext == mTokens.size())
            return false;
        field = mTokens[mNext++];
        return true;
    }

    template <std::integral Number>
    bool Read(Number& field)
    {
        if (mNext == mTokens.size())
            return false;
        // Parsing in 64 bits keeps the whole uint32_t range of a PDU id, up to kNoPduId, until the
        // value is narrowed to the field.
        field = static_cast<Number>(LeadingInteger<int64_t>(mTokens[mNext++]));
        return true;
    }

    bool ReadSchedule(TSlotInfo& info)
    {
        return Read(info.mSlotId) && Read(info.mBaseCycle) && Read(info.mCycleRepetition) && Read(info.mChannelMask);
    }

private:
    // The tokens are views into the text given to the constructor, so that text must outlive the
    // reader.
    std::vector<std::string_view> mTokens;
    size_t mNext = 0;
};

} // namespace

void codeFrameName(const TDiagFrameListEntry& entry, std::string& text)
{
    QzAssertInitializedFlexRayDll();

    const TSlotInfo& info = entry.mSlotInfo;
    if (!info.mbValid)
        text = entry.mName;
    else if (!info.mbIsPdu)
        text = Sprintf("%ld;Frame;%s;%lu;%lu;%lu;%lu;%lu", kFormatVersion, entry.mName, info.mSlotId, info.mBaseCycle,
                       info.mCycleRepetition, info.mChannelMask, info.mByteLength)
                   .substr(0, kMaxPartLength);
    else
        text = Sprintf("%ld;PDU;%s;%lu;%lu", kFormatVersion, entry.mName, info.mPduId, info.mByteLength)
                   .substr(0, kMaxPartLength) +
               Sprintf(";%lu;%lu;%lu;%lu;", info.mSlotId, info.mBaseCycle, info.mCycleRepetition, info.mChannelMask);
}

bool decodeFrameName(const std::string& text, TDiagFrameListEntry& entry)
{
    QzAssertInitializedFlexRayDll();

    TSlotInfo& info = entry.mSlotInfo;
    info.mbValid = false;

    VTokenReader tokens(text);
    int64_t version = 0;
    std::string kind;
    if (!tokens.Read(version) || version < 1 || !tokens.Read(kind))
        return false;

    info.mbIsPdu = kind == "PDU";
    // The chain stops at the first missing token, and the entry is valid only if name, id or
    // schedule, and length were all there.
    info.mbValid = tokens.Read(entry.mName) && (info.mbIsPdu ? tokens.Read(info.mPduId) : tokens.ReadSchedule(info)) &&
                   tokens.Read(info.mByteLength);
    // The result is ignored on purpose of validity: a PDU stays valid without a schedule.
    // "2;PDU;Abc;17;8;5;1;4;3;" gives id 17, length 8, slot 5, base cycle 1, repetition 4 and mask
    // 3; with version 1 reading ends after the 8.
    if (info.mbIsPdu && version >= kFirstVersionWithPduSchedule)
        tokens.ReadSchedule(info);
    return info.mbValid;
}

bool getSlotName(uint16_t, const std::string& text, std::string& name)
{
    TDiagFrameListEntry entry;
    if (!decodeFrameName(text, entry))
        return false;
    name = entry.mName;
    return true;
}

void createDisplayName(const TDiagFrameListEntry& entry, std::string& text)
{
    QzAssertInitializedFlexRayDll();

    const TSlotInfo& info = entry.mSlotInfo;
    text = entry.mName;
    // Only a valid frame shows its schedule, for example "Abc (5,1,4)[A]" for mask 1; a PDU or an
    // invalid entry shows the bare name.
    if (info.mbValid && !info.mbIsPdu)
        text += Sprintf(gIsHex ? " (%x,%x,%x)[%s]" : " (%u,%u,%u)[%s]", info.mSlotId, info.mBaseCycle,
                        info.mCycleRepetition, ChannelText(info.mChannelMask));
}

} // namespace DiagOnFlexRay
