/*
 * Tracks which slots carry sync frames and which node sends them, and forgets what a whole window
 * of cycles did not show. Sync frames add to mSeenSlots and refresh the entries and the node's
 * record; StepWindow counts cycles and, at the end of a window, removes whatever was not
 * refreshed. Cycles are counted from start-of-cycle events, or guessed from the positions of
 * frames until the first such event arrives.
 */
#include "ANLYZ/FlexRay/FlexRay_StatisticsMonitor/KeySlot.h"

#include "QzFrameworks/BusSystem/FlexRayConstants.h"
#include "QzFrameworks/Events/VGeneralEvent.h"
#include "QzFrameworks/Events/VIFrReceiveMsg.h"

#include <algorithm>

using KviNet::FlexRayCallbacks::TStatisticEntries;
using KviNet::FlexRayCallbacks::VFlexRayStatisticValues;

namespace NFLEXRAY::NStatisticsMonitor
{
namespace
{
enum KeySlotDirection
{
    // These numbers are stored in mMaximum, so readers of the entries depend on them.
    kReceived = 0,
    kTransmitted = 1,
    kUnknownDirection = 2,
};

KeySlotDirection DirectionOf(const VIFrReceiveMsg& frame)
{
    if (frame.mDirection == kDirectionRx)
        return kReceived;
    return frame.mDirection == kDirectionTx || frame.mDirection == kDirectionTxRq ? kTransmitted : kUnknownDirection;
}

void Fill(IFlexRayStatisticValues& entry, const VIFrReceiveMsg& frame)
{
    // A received startup frame in slot 5 gives 5, 1, 0; a transmitted frame without the startup
    // flag in slot 12 gives 12, 0, 1.
    entry.mCurrent = frame.mMessageId;
    entry.mMinimum = frame.HasFlag(kFrStartup) ? 1 : 0;
    entry.mMaximum = DirectionOf(frame);
}

IFlexRayStatisticValues& FindOrAppend(TStatisticEntries& entries, int32_t slot)
{
    const auto found = std::ranges::find_if(entries, [slot](const auto& entry) { return entry->mCurrent == slot; });
    // A new entry does not carry its slot yet. The caller must Fill it at once, or the next search
    // will not find it.
    return found != entries.end() ? **found : *entries.emplace_back(std::make_unique<VFlexRayStatisticValues>());
}
} // namespace

VFlexRayStatisticsKeySlot::VFlexRayStatisticsKeySlot()
    : VFlexRayZeroBasedStatistics(StatisticIndex::kKeySlot, KviNet::FlexRayCallbacks::SubRecordMode::kNodes)
{
    // CountFrame clears the list only once it is longer than kMaxSeenSlots, so it can hold one
    // more than that.
    mSeenSlots.reserve(kMaxSeenSlots + 1);
}

void VFlexRayStatisticsKeySlot::Start()
{
    VFlexRayZeroBasedStatistics::Start();
    mLast = {};
    mbCycleStartsSeen = false;
    mCycleCounter = 0;
}

void VFlexRayStatisticsKeySlot::Configure(uint16_t appChannel, const TNodeIndexByName& nodes, size_t nodeCount,
                                          uint32_t statisticsNumber)
{
    VFlexRayZeroBasedStatistics::Configure(appChannel, nodes, nodeCount, statisticsNumber);
    // No node is missed before the first window is over.
    mNodeNotYetSeen.assign(nodeCount, false);
}

void VFlexRayStatisticsKeySlot::Update(const VGeneralEvent& event, int32_t nodeIndex)
{
    if (event.GetEventType() == kFlexRayStartCycleEvent)
    {
        // From here on CountFrame no longer calls TrackCycle; otherwise a cycle would be counted
        // twice.
        mbCycleStartsSeen = true;
        StepWindow();
    }
    else if (event.IsFrFrame())
    {
        CountFrame(RecordOf<VIFrReceiveMsg>(event), event.GetMsgTimeNS(), nodeIndex);
    }
}

void VFlexRayStatisticsKeySlot::TrackCycle(const TBusPosition& position)
{
    const bool isLater = position.mTimeNS == 0 || position.mTimeNS > mLast.mTimeNS;
    // A new cycle number is one step, even from 3 to 7. Within the same number, a later frame
    // whose slot did not increase also means a new round: slot 10 and then slot 12 is no step,
    // slot 10 and then slot 10 again is one.
    if (position.mCycle != mLast.mCycle || (isLater && position.mSlot <= mLast.mSlot))
        StepWindow();
    mLast = position;
}

void VFlexRayStatisticsKeySlot::RecordSyncFrame(const VIFrReceiveMsg& frame)
{
    mSeenSlots.push_back(frame.mMessageId);
    Fill(FindOrAppend(mEntries, frame.mMessageId), frame);
    if (!HasCurrentNodeRecord())
        return;

    // The marks are sized by Configure and the records by CreateSubRecords, so a record does not
    // guarantee a mark.
    if (const auto position = static_cast<size_t>(mCurrentNodeIndex); position < mNodeNotYetSeen.size())
        mNodeNotYetSeen[position] = false;
    // A real node has one key slot; "Unknown" may stand for many.
    VFlexRayNodeStatistics& node = *FindNodeRecord(mCurrentNodeIndex);
    // A second sync slot of a named node overwrites the first.
    Fill(mCurrentNodeIndex == kUnknownNode ? FindOrAppend(node.mEntries, frame.mMessageId) : node, frame);
}

void VFlexRayStatisticsKeySlot::StepWindow()
{
    if (++mCycleCounter < kCycleCount)
        return;
    mCycleCounter = 0;

    // The entries must be filtered before mSeenSlots is cleared below, as an empty list would drop
    // them all.
    DropUnseenEntries(mEntries);
    if (VFlexRayNodeStatistics* unknown = FindNodeRecord(kUnknownNode))
        DropUnseenEntries(unknown->mEntries);
    for (size_t position = 0; position < std::min(mNodeNotYetSeen.size(), mNodeRecords.size()); ++position)
    {
        if (mNodeNotYetSeen[position])
            mNodeRecords[position]->Reset();
        // A sync frame in the next window has to clear this mark again. A node that falls silent
        // thus survives the window it was last seen in and is reset at the end of the following
        // one.
        mNodeNotYetSeen[position] = true;
    }
    mSeenSlots.clear();
}

void VFlexRayStatisticsKeySlot::DropUnseenEntries(TStatisticEntries& entries) const
{
    std::erase_if(entries, [this](const auto& entry)
                  { return std::find(mSeenSlots.begin(), mSeenSlots.end(), entry->mCurrent) == mSeenSlots.end(); });
}
} // namespace NFLEXRAY::NStatisticsMonitor
