#pragma once

#include "QzFrameworks/Database/VERudIva.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace VNsFlexRay
{

/// One place of a frame or PDU in the schedule, as the host reads it.
struct TSlotInfo
{
    static constexpr uint32_t kNoPduId = 0xFFFFFFFF;

    bool mbValid = false;
    bool mbIsPdu = false;
    uint16_t mByteLength = 0;
    uint16_t mSlotId = 0;
    uint8_t mBaseCycle = 0;
    uint8_t mCycleRepetition = 0;
    uint8_t mChannelMask = 0;
    uint8_t mSlotCount = 0; ///< slot assignments of the frame
    uint8_t mReserved[2] = {};
    uint32_t mPduId = kNoPduId;
};
static_assert(sizeof(TSlotInfo) == 16);
static_assert(offsetof(TSlotInfo, mSlotCount) == 9);
static_assert(offsetof(TSlotInfo, mPduId) == 12);

/// Appends an entry for each slot assignment of a frame, or of every frame that carries a PDU.
bool ReadSlotInfoList(const VERudIva::IFrameOrPDU* object, std::vector<TSlotInfo>& list);

/// Merges entries of one slot that lie half a period apart: (1, 4) and (3, 4) become (1, 2).
void NormalizeFrameListOfPDU(std::vector<TSlotInfo>& list);

} // namespace VNsFlexRay
