/*
 * Builds synthetic FlexRay traffic and the network description that matches it. Load installs the
 * description, and the Make methods give records whose channels, slots, sides and lengths come
 * from the same fields, so both have to be taken from one cluster. The records cover a single
 * cycle or a single slot, and the caller moves them on in time itself.
 */
#include "BenchCluster.h"

#include "ANLYZ/FlexRay/Events/POCStateIdentifier.h"
#include "QzFrameworks/BusSystem/FlexRayConstants.h"
#include "QzFrameworks/Database/DBLibManager.h"
#include "QzFrameworks/Database/NetworkDescription.h"
#include "app/Application.h"

#include <algorithm>
#include <climits>
#include <numeric>

namespace
{
constexpr uint16_t kQvValidFrame = 0x20;

TNetworkDescription DescribeNetwork(const TBenchCluster& cluster)
{
    TNetworkDescription network = {.mName = "Bench", .mChannels = std::vector<uint16_t>(cluster.mChannels)};
    std::iota(network.mChannels.begin(), network.mChannels.end(), 1);
    // Only the segment size is capped. The loop below still describes a frame for each of mSlots,
    // also beyond the cap.
    network.mCluster.mNumberOfStaticSlots = std::min<uint16_t>(cluster.mSlots, kMaxStaticSlots);
    for (int32_t slot = 1; slot <= cluster.mSlots; ++slot)
    {
        TFrameDescription& frame = network.mFrames.emplace_back();
        frame.mName = "Frame" + std::to_string(slot);
        frame.mSlots = {{slot}};
        frame.mChannelMask = cluster.mbBothSides ? kChannelMaskAB : kChannelMaskA;
        frame.mLength = cluster.mPdusPerFrame * TBenchCluster::kPduLength;
        frame.mSenders = {"Ecu" + std::to_string(slot % 10)};
        // Four PDUs make 32 bytes, with PDUs at offsets 0, 8, 16 and 24, stored as bits 0, 64, 128
        // and 192. With no PDUs the length is 0 and the frame stays empty.
        for (uint32_t offset = 0; offset < frame.mLength; offset += TBenchCluster::kPduLength)
        {
            // Taken before the push_back, so the ids run on from kFirstPduId without gaps across
            // all frames.
            const auto id = static_cast<uint32_t>(kFirstPduId + network.mPdus.size());
            const std::string name = "Pdu" + std::to_string(id);
            network.mPdus.push_back({.mName = name, .mId = id, .mLength = TBenchCluster::kPduLength});
            frame.mPdus.push_back({name, offset * CHAR_BIT});
        }
    }
    return network;
}
} // namespace

void TBenchCluster::Load(VApplication& application) const
{
    gDBLibManager.Unload();
    application.SetChannelCount(mChannels);
    gDBLibManager.Load({DescribeNetwork(*this)});
}

std::vector<TBusRecord> TBenchCluster::MakeStartUp() const
{
    VIFrStatus status;
    status.mChannelMask = kChannelMaskAB;
    status.mCtrlData.mKind = VIFrStatus::kKindQv;
    status.mCtrlData.mValue = VFlexRayPOCStateIdentifier::kNormalActive;

    std::vector<TBusRecord> records;
    for (status.mAppChannel = 1; status.mAppChannel <= mChannels; ++status.mAppChannel)
        records.emplace_back(status);
    return records;
}

std::vector<TBusRecord> TBenchCluster::MakeFrames() const
{
    VIFrReceiveMsg frame;
    frame.mFlags = kFrDataValid;
    frame.mCtrlData = {kFrCtrlQv, kQvValidFrame};
    frame.mDataCount = frame.mByteCount = mPdusPerFrame * kPduLength;
    std::iota(frame.mData, frame.mData + frame.mByteCount, 0);

    const int lastSide = mbBothSides ? kChannelMaskB : kChannelMaskA;
    const uint16_t lastSlot = mbSlotBuffer ? 1 : mSlots;
    std::vector<TBusRecord> records;
    // Time moves on with the slot only, so the records of one slot share a time on all channels
    // and sides.
    for (frame.mMessageId = 1; frame.mMessageId <= lastSlot; ++frame.mMessageId, frame.mTimeNS += mSlotNS)
    {
        for (frame.mAppChannel = 1; frame.mAppChannel <= mChannels; ++frame.mAppChannel)
        {
            // Counts the mask up from side A, which relies on the value of B following that of A.
            for (frame.mChannelMask = kChannelMaskA; frame.mChannelMask <= lastSide; ++frame.mChannelMask)
                records.emplace_back(frame);
        }
    }
    return records;
}

std::vector<TBusRecord> TBenchCluster::MakeCycleStarts() const
{
    VIFrStartCycle start;
    start.mChannelMask = kChannelMaskAB;
    start.mCtrlData.mCtrlType = kFrCtrlQv;

    std::vector<TBusRecord> records;
    for (start.mAppChannel = 1; start.mAppChannel <= mChannels; ++start.mAppChannel)
        records.emplace_back(start);
    return records;
}
