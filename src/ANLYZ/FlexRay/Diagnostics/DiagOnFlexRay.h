#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

/// Tells the host's diagnostics layer which frames and PDUs carry diagnostic traffic, and where they are scheduled.
namespace DiagOnFlexRay
{

struct TSlotInfo
{
    static constexpr uint32_t kNoPduId = 0xFFFFFFFF;

    /// Of an invalid record only the invalidity is taken over.
    TSlotInfo& operator=(const TSlotInfo& other);
    /// Invalid records are all equal. A PDU is known by its id, a frame by its place in the schedule.
    bool operator==(const TSlotInfo& other) const;

    TSlotInfo() = default;
    TSlotInfo(const TSlotInfo&) = default;

    bool mbValid = false;
    bool mbIsPdu = false;
    uint16_t mByteLength = 0;
    uint16_t mSlotId = 0;
    uint8_t mBaseCycle = 0;
    uint8_t mCycleRepetition = 0;
    uint8_t mChannelMask = 0;
    uint8_t mPadding[3] = {};
    uint32_t mPduId = kNoPduId;
};
static_assert(sizeof(TSlotInfo) == 16);
static_assert(offsetof(TSlotInfo, mChannelMask) == 8);
static_assert(offsetof(TSlotInfo, mPduId) == 12);

struct TDiagFrameListEntry
{
    std::string mName{};
    TSlotInfo mSlotInfo{};
};

/// The diagnostic frames and PDUs of a channel; with a node, those that it sends or those that it does not.
/// Always true.
bool getDiagFrameList(uint16_t appChannel, const std::string& nodeText, bool sentByNode,
                      std::vector<TDiagFrameListEntry>& list);

/// `text` is a coded text or a plain name. Among several objects of that name, a valid `info` says which is meant.
bool getSlotInfo(uint16_t appChannel, const std::string& text, TSlotInfo& info);

/// The name inside a coded text.
bool getSlotName(uint16_t appChannel, const std::string& text, std::string& name);

/// The text in which the host stores an entry; an invalid entry gives its bare name.
void codeFrameName(const TDiagFrameListEntry& entry, std::string& text);
/// Fields that the text does not reach keep their values.
bool decodeFrameName(const std::string& text, TDiagFrameListEntry& entry);

void createDisplayName(const TDiagFrameListEntry& entry, std::string& text);

/// A node that sends every entry which has a sender at all; empty when there is none.
std::string GetSenderNodeOfPDUs(uint16_t appChannel, const std::vector<TDiagFrameListEntry>& list);

} // namespace DiagOnFlexRay
