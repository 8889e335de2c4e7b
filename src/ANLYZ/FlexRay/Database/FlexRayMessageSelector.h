#pragma once

#include <cstdint>
#include <set>
#include <string>

struct VSymbolListItem;

namespace VERudIva
{
class IDBNetwork;
class IFlexRayFrame;
} // namespace VERudIva

/// The frame or PDU that the user picked from the databases, and the texts that describe the choice. A returned
/// text is valid until its getter is called again or the selection changes.
class VFlexRayMessageSelector
{
public:
    VFlexRayMessageSelector();

    /// The last frame or PDU among the items decides. Its numbers are taken only when the databases have it.
    void ApplyEventSelection(const VSymbolListItem* const* items, uint32_t count);
    /// The form that the host calls back, with the selector as its context. Always 0.
    static int32_t ApplyEventSelection(void* selector, const VSymbolListItem* const* items, uint32_t count);

    /// Finds the frame of a stored selection text again, and splits the text in place. The forms are
    /// "0;channel;slot;base cycle;repetition;mask" with wildcards, the same after "2" without them, and
    /// "1;channel;slot;unused;cycle;repetition".
    void UpdateDbData(char* selection);

    bool HasData() const { return mId != kNotSet; }
    bool IsPDU() const { return mbIsPDU; }

    const char* GetDbString() const { return mDbString.c_str(); }
    const char* GetMsgString() const { return mMsgString.c_str(); }
    const char* GetChannelMaskString();
    const char* GetOffsetString();
    const char* GetRepetitionString();
    /// For a PDU the slots of its frames. Shares its buffer with GetItemString.
    const char* GetIdString();
    const char* GetItemString();

private:
    static constexpr int32_t kNotSet = -1;

    void SelectFrame(const VERudIva::IDBNetwork& network);
    void SelectPdu(const VERudIva::IDBNetwork& network);
    void TakeSchedule(const VERudIva::IFlexRayFrame& frame);

    std::string mDbString;
    std::string mMsgString;
    std::string mChannelMaskString;
    std::string mOffsetString;
    std::string mRepetitionString;
    int32_t mOffset = kNotSet; ///< the base cycle
    int32_t mRepetition = kNotSet;
    int32_t mId = kNotSet;
    int32_t mFixedItemValue = kNotSet;
    int32_t mAppChannel = kNotSet;
    int32_t mChannelMask = 1;
    std::string mIdString;
    bool mbIsPDU = false;
    std::set<uint32_t> mPduFrameSlots;
};
