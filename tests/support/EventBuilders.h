/*
 * Builds FlexRay records with usable defaults, so that a test names just the fields it cares
 * about. Frames start from a set of fields, and a PDU is a frame record that is then relabelled;
 * start cycles, states and errors share a template that fills in time, channel and channel mask.
 * The functions return records by value, and an event takes a pointer to one, so the caller keeps
 * the record in a variable for as long as the event is used.
 */
#pragma once

#include "QzFrameworks/BusSystem/FlexRayConstants.h"
#include "QzFrameworks/Events/FlexRayRecords.h"

#include <algorithm>
#include <vector>

// Records as the current interface hardware delivers them. An event is built over one:
//     VIFrReceiveMsg record = MakeFrameRecord({.mSlot = 5, .mData = {1, 2}});
//     VFrReceiveMsg frame(&record, nullptr);

struct TFrameFields
{
    // The defaults describe a valid frame without data in slot 1, cycle 0, on channel A of
    // application channel 1.
    uint16_t mSlot = 1;
    uint8_t mCycle = 0;
    uint8_t mChannelMask = kChannelMaskA;
    uint16_t mAppChannel = 1;
    uint32_t mFlags = kFrDataValid;
    std::vector<uint8_t> mData = {};
    int64_t mTimeNS = 0;
};

inline VIFrReceiveMsg MakeFrameRecord(const TFrameFields& fields = {})
{
    constexpr uint16_t kQvValidFrame = 0x20;

    VIFrReceiveMsg record;
    record.mTimeNS = fields.mTimeNS;
    record.mAppChannel = fields.mAppChannel;
    record.mChannelMask = fields.mChannelMask;
    record.mCycle = fields.mCycle;
    record.mMessageId = fields.mSlot;
    record.mFlags = fields.mFlags;
    record.mCtrlData = {kFrCtrlQv, kQvValidFrame};
    // The counts are 8 bits wide and the copy below does not look at the room in the record, so
    // the data must fit both.
    record.mDataCount = record.mByteCount = static_cast<uint8_t>(fields.mData.size());
    std::copy(fields.mData.begin(), fields.mData.end(), record.mData);
    return record;
}

/// An updated PDU; the slot of `fields` is that of the carrying frame.
inline VIFrReceiveMsg MakePduRecord(uint16_t pduId, const TFrameFields& fields = {})
{
    VIFrReceiveMsg record = MakeFrameRecord(fields);
    // In a frame record the message id is the slot; here the slot moves aside and the PDU id takes
    // its place. MakePduRecord(2050, {.mSlot = 5}) gives carrier slot 5 and message id 2050.
    record.mCarrierSlot = fields.mSlot;
    record.mMessageId = pduId;
    // Added to the flags of the caller, so that kFrDataValid or its absence is kept.
    record.mFlags |= kFrPDU | kFrPduUpdateBit;
    return record;
}

// Sets what these records have in common, for both channels A and B; the caller fills in the
// control data.
template <class TRecord>
TRecord MakeChannelRecord(uint16_t appChannel, int64_t timeNS)
{
    TRecord record;
    record.mTimeNS = timeNS;
    record.mAppChannel = appChannel;
    record.mChannelMask = kChannelMaskAB;
    return record;
}

inline VIFrStartCycle MakeStartCycleRecord(uint8_t cycle, uint16_t appChannel = 1, int64_t timeNS = 0)
{
    auto record = MakeChannelRecord<VIFrStartCycle>(appChannel, timeNS);
    record.mCycle = cycle;
    record.mCtrlData.mCtrlType = kFrCtrlQv;
    return record;
}

inline VIFrStatus MakePocStateRecord(int32_t pocState, uint16_t appChannel = 1, int64_t timeNS = 0)
{
    auto record = MakeChannelRecord<VIFrStatus>(appChannel, timeNS);
    record.mCtrlData.mKind = VIFrStatus::kKindQv;
    record.mCtrlData.mValue = pocState;
    return record;
}

inline VIFrError MakeErrorRecord(const VIFrError::VCtrlData& ctrlData, uint16_t appChannel = 1, int64_t timeNS = 0)
{
    auto record = MakeChannelRecord<VIFrError>(appChannel, timeNS);
    record.mCtrlData = ctrlData;
    return record;
}
