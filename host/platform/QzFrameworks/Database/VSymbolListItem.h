#pragma once

#include "QzFrameworks/BusSystem/BusType.h"

#include <cstddef>
#include <cstdint>

/// One entry of the host's symbol selection.
struct VSymbolListItem
{
    enum Kind : uint32_t
    {
        kFrame = 0,
        kSignal = 1, ///< stands for its frame or PDU where a message is wanted
        kNamedSymbol = 5,
        kPdu = 10,
        kNamedPdu = 11,
    };
    static constexpr size_t kTextSize = 256;

    uint32_t mKind = kFrame;
    VBusType mBusType = 0;
    uint32_t mId = 0; ///< a packed symbol id or a PDU id
    char mDbNetworkName[kTextSize] = {};
    char mSymbolName[kTextSize] = {};
    char mSignalName[kTextSize] = {};
    char mNodeName[kTextSize] = {};
    char mNetworkName[kTextSize] = {};
};
static_assert(offsetof(VSymbolListItem, mDbNetworkName) == 12);
static_assert(offsetof(VSymbolListItem, mSymbolName) == 268);

/// The id of a frame symbol, taken apart.
struct TFlexRaySymbolId
{
    static constexpr TFlexRaySymbolId Unpack(uint32_t id)
    {
        return {id & 0xFFFF, (id >> 16) & 0x3F, id >> 24, (id >> 22) & 3};
    }

    constexpr uint32_t Pack() const
    {
        return (mSlotId & 0xFFFF) | (mBaseCycle & 0x3F) << 16 | (mChannelMask & 3) << 22 | mCycleRepetition << 24;
    }

    uint32_t mSlotId;
    uint32_t mBaseCycle;
    uint32_t mCycleRepetition;
    uint32_t mChannelMask;
};
