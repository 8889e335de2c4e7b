/*
 * Turns the schedule of a frame or PDU into flat entries and joins those that together make up a
 * shorter period. Reading appends one entry per slot assignment, for a PDU through each frame that
 * carries it. Normalizing then works in place on such a list, and leaves it alone unless all
 * entries share slot and channel mask.
 */
#include "ANLYZ/FlexRay/Database/SlotInfo.h"

#include "VERudIvaUtils/DbLibUtils.h"

#include <algorithm>
#include <functional>

using namespace VERudIva;

namespace VNsFlexRay
{
namespace
{

/// Orders by repetition, then by base cycle.
struct TCycleKey
{
    // The defaulted comparison follows the order of declaration, so the repetition must stay
    // first.
    uint8_t mCycleRepetition;
    uint8_t mBaseCycle;

    auto operator<=>(const TCycleKey&) const = default;
};

TCycleKey MakeCycleKey(const TSlotInfo& info)
{
    return {info.mCycleRepetition, info.mBaseCycle};
}

bool MatchesCycleKey(const TSlotInfo& info, TCycleKey key)
{
    return MakeCycleKey(info) == key;
}

/// The entries describe the PDU when there is one, else the frame itself.
void AppendSlotAssignments(const IFlexRayFrame& frame, const IFlexRayPDU* pdu, std::vector<TSlotInfo>& list)
{
    const auto assignments = frame.GetSlotAssignments();
    for (const TSlotAssignment& assignment : assignments)
        list.push_back({.mbValid = true,
                        .mbIsPdu = pdu != nullptr,
                        .mByteLength = static_cast<uint16_t>(pdu ? pdu->GetByteLength() : frame.GetByteLength()),
                        .mSlotId = static_cast<uint16_t>(assignment.mSlotId),
                        .mBaseCycle = static_cast<uint8_t>(assignment.mBaseCycle),
                        .mCycleRepetition = static_cast<uint8_t>(assignment.mCycleRepetition),
                        .mChannelMask = static_cast<uint8_t>(frame.GetChannelMask()),
                        .mSlotCount = static_cast<uint8_t>(assignments.size()),
                        .mPduId = pdu ? pdu->GetId() : TSlotInfo::kNoPduId});
}

} // namespace

bool ReadSlotInfoList(const IFrameOrPDU* object, std::vector<TSlotInfo>& list)
{
    if (const IFlexRayFrame* frame = AsDbFrame(object))
    {
        AppendSlotAssignments(*frame, nullptr, list);
        return true;
    }
    if (const IFlexRayPDU* pdu = AsDbPdu(object))
    {
        for (const TPduPlacement& placement : pdu->GetPlacements())
            AppendSlotAssignments(*placement.mFrame, pdu, list);
        return true;
    }
    // Neither a frame nor a PDU: the list is left as it was.
    return false;
}

void NormalizeFrameListOfPDU(std::vector<TSlotInfo>& list)
{
    const auto liesElsewhere = [&](const TSlotInfo& info)
    { return info.mSlotId != list.front().mSlotId || info.mChannelMask != list.front().mChannelMask; };
    // The empty test must come first, since the lambda reads the front entry.
    if (list.empty() || std::ranges::any_of(list, liesElsewhere))
        return;

    while (true)
    {
        // Sorted anew in each pass, because a merged entry has a shorter repetition and may now
        // pair with another. Cycles 0 to 3 at repetition 4 become (0, 2) and (1, 2), then (0, 1).
        std::ranges::sort(list, std::greater{}, MakeCycleKey);
        const auto [repetition, baseCycle] = MakeCycleKey(list.front());
        const auto half = static_cast<uint8_t>(repetition / 2);
        // Repetition 1 cannot be halved. The front has the highest base cycle of its repetition,
        // so when it lies in the first half, no entry lies in the second.
        if (half == 0 || baseCycle < half)
            return;

        const TCycleKey partnerKey{repetition, static_cast<uint8_t>(baseCycle - half)};
        const auto partner =
            std::ranges::find_if(list, [&](const TSlotInfo& info) { return MatchesCycleKey(info, partnerKey); });
        // One entry without a partner ends the merging, and the entries behind it stay as they
        // are.
        if (partner == list.end())
            return;
        // Written before the erase, which invalidates the iterator.
        partner->mCycleRepetition = half;
        list.erase(list.begin());
    }
}

} // namespace VNsFlexRay
