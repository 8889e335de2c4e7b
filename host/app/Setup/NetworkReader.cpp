/*
 * Reads one network description from JSON and checks that its parts agree. A VNetworkReader is
 * made for each network and reads the cluster first, then nodes, PDUs and frames, because later
 * steps check against what earlier ones stored. Two frames of one network that meet in a slot,
 * side and cycle are an error. VSlotOwners collects the places of several networks and answers the
 * same clash between networks with a warning, the place going to the frame read last.
 */
#include "app/Setup/NetworkReader.h"

#include "QzFrameworks/BusSystem/FlexRayConstants.h"
#include "QzUtils/Units.h"
#include "app/Setup/AttributeReader.h"
#include "app/Setup/SignalReader.h"

#include <algorithm>
#include <bit>
#include <bitset>

using namespace VERudIva;

namespace
{

constexpr int32_t kMaxSendType = 9;

/// The bits of a payload that are spoken for, counted as update bits are.
using TPayloadBits = std::bitset<kMaxPayloadBytes * kBitsPerByte>;

// Marks bits while it looks, so after a false the earlier bits stay marked; ReadPlacement then
// fails the whole frame. The range must lie within the bitset, whose [] does not check.
bool Claim(TPayloadBits& used, uint32_t firstBit, uint32_t count)
{
    for (uint32_t bit = firstBit; bit < firstBit + count; ++bit)
    {
        if (used[bit])
            return false;
        used[bit] = true;
    }
    return true;
}

std::string SidesText(uint32_t channelMask)
{
    return channelMask == kChannelMaskAB ? "sides A and B" : channelMask == kChannelMaskB ? "side B" : "side A";
}

class VNetworkReader
{
public:
    explicit VNetworkReader(VSlotOwners& slotOwners) : mSlotOwners(slotOwners) {}

    TNetworkDescription Read(VJsonObject& object, uint16_t channelCount, VUniqueNames& networkNames)
    {
        mNetwork.mName = networkNames.Add(object.Get("name"));
        mNetwork.mChannels.clear();
        for (const VJsonValue& channel : object.Get("channels").Elements())
            mNetwork.mChannels.push_back(channel.AsInteger(1, channelCount));
        // Frames are filed under the network begun last, so this has to come before the first
        // AddFrame.
        mSlotOwners.BeginNetwork(mNetwork.mName, mNetwork.mChannels);
        mNetwork.mCluster = ReadCluster(object.Get("cluster"));
        if (const auto defaults = object.Find("controllerDefaults"))
            ReadController(*defaults, mControllerDefaults);

        // The order is fixed, whatever the order in the file: PDUs refer to nodes, and frames
        // refer to both.
        for (const VJsonValue& node : object.Elements("nodes"))
            mNetwork.mNodes.push_back(ReadNode(node));
        for (const VJsonValue& pdu : object.Elements("pdus"))
            mNetwork.mPdus.push_back(ReadPdu(pdu));
        for (const VJsonValue& frame : object.Elements("frames"))
            mNetwork.mFrames.push_back(ReadFrame(frame));
        object.RejectUnknownKeys();
        // A plain return would copy the member. Afterwards mNetwork is spent, so a reader serves
        // for one Read.
        return std::move(mNetwork);
    }

private:
    TNodeDescription ReadNode(const VJsonValue& value)
    {
        VJsonObject object(value);
        TNodeDescription node{.mName = mNodeNames.Add(object.Get("name"))};
        // first(2) leaves out "AB": only a single side can be chosen here.
        object.Read("pWakeupChannel", node.mWakeupChannel, std::span(kSideChoices).first(2));
        if (const auto controller = object.Find("controller"))
        {
            // The node starts from a copy of the network's defaults and overwrites what its own
            // object gives. A node without "controller" gets none, even when there are defaults.
            node.mController = mControllerDefaults;
            ReadController(*controller, *node.mController);
            if (node.mController->mName.empty())
                node.mController->mName = node.mName + "_CC";
            if (node.mController->mKeySlotId > mNetwork.mCluster.mNumberOfStaticSlots)
                controller->Fail("the key slot is no static slot");
        }
        object.RejectUnknownKeys();
        return node;
    }

    /// What frames and PDUs have in common. The length must be read already.
    template <class Description>
    void ReadContent(VJsonObject& object, Description& description) const
    {
        for (const VJsonValue& node : object.Elements("senders"))
            description.mSenders.push_back(mNodeNames.Refer(node));
        for (const VJsonValue& node : object.Elements("receivers"))
            description.mReceivers.push_back(mNodeNames.Refer(node));
        object.Read("service", description.mServiceType, kServiceChoices);
        object.Read("sendType", description.mSendType, 0, kMaxSendType);
        object.Read("longName", description.mLongName);
        object.Read("comment", description.mComment);
        description.mSignals = ReadSignals(object.Elements("signals"), description.mLength);
    }

    TPduDescription ReadPdu(const VJsonValue& value)
    {
        VJsonObject object(value);
        TPduDescription pdu{.mName = mPduNames.Add(object.Get("name"))};
        const VJsonValue id = object.Get("id");
        pdu.mId = id.AsInteger(kFirstPduId, UINT16_MAX);
        if (!mPduIds.insert(pdu.mId).second)
            id.Fail("another PDU has this id");
        pdu.mLength = object.Get("length").AsInteger(1, kMaxPayloadBytes);
        mPduLengths[pdu.mName] = pdu.mLength;
        ReadContent(object, pdu);
        // ReadContent has to run first, as it reads the service that is compared here.
        if (const auto xcp = object.Find("xcp"))
        {
            if (pdu.mServiceType != kServiceOther)
                xcp->Fail("an XCP PDU must have the service \"other\"");
            pdu.mXcp = ReadXcpSettings(*xcp);
        }
        object.RejectUnknownKeys();
        return pdu;
    }

    TFrameDescription ReadFrame(const VJsonValue& value)
    {
        VJsonObject object(value);
        TFrameDescription frame{.mName = mFrameNames.Add(object.Get("name"))};
        const uint32_t owner = mSlotOwners.AddFrame(frame.mName);
        frame.mLength = object.Get("length").AsInteger(0, kMaxPayloadBytes);
        const VJsonValue sides = object.Get("sides");
        frame.mChannelMask = sides.AsChoice(kSideChoices);
        // On a cluster with side A alone (1), a frame for "AB" (3) leaves 2 and fails.
        if (frame.mChannelMask & ~mNetwork.mCluster.mChannelMask)
            sides.Fail("the cluster does not have this side");
        object.Read("payloadPreamble", frame.mbPayloadPreamble);
        ReadSlots(object, frame, owner);
        ReadContent(object, frame);

        TPayloadBits used;
        for (const VJsonValue& placement : object.Elements("pdus"))
            frame.mPdus.push_back(ReadPlacement(placement, frame.mLength, used));
        object.RejectUnknownKeys();
        return frame;
    }

    void ReadSlots(VJsonObject& object, TFrameDescription& frame, uint32_t owner)
    {
        TSlotAssignment assignment;
        if (const auto repetition = object.Find("repetition"))
        {
            assignment.mCycleRepetition = repetition->AsInteger(1, kCycleCount);
            if (!std::has_single_bit(assignment.mCycleRepetition))
                repetition->Fail("must be a power of two");
        }
        object.Read("baseCycle", assignment.mBaseCycle, 0, assignment.mCycleRepetition - 1);

        const TClusterAttributes& cluster = mNetwork.mCluster;
        // Each minislot can add one slot to the static ones: 60 static slots and 40 minislots
        // allow slots 1 to 100, unless kMaxSlotId is lower.
        const int lastSlot = std::min(cluster.mNumberOfStaticSlots + cluster.mNumberOfMinislots, kMaxSlotId);
        const VJsonValue slots = object.Get("slots");
        for (const VJsonValue& slot : slots.Elements())
        {
            assignment.mSlotId = slot.AsInteger(1, lastSlot);
            // The static payload length counts words of two bytes, so a setting of 8 allows frames
            // of up to 16 bytes. Slots behind the static ones are not held to it.
            if (assignment.mSlotId <= cluster.mNumberOfStaticSlots && frame.mLength > 2U * cluster.mPayloadLengthStatic)
                slot.Fail("the frame is too long for a static slot");
            frame.mSlots.push_back(assignment);
            // OccupySlot comes first and throws on a clash within this network, so Take finds only
            // frames of earlier networks in its way. A slot that one frame lists twice is refused
            // here as well.
            OccupySlot(slot, assignment, frame);
            mSlotOwners.Take(slot, owner, assignment, frame.mChannelMask);
        }
        if (frame.mSlots.empty())
            slots.Fail("a frame needs a slot");
    }

    void OccupySlot(const VJsonValue& place, const TSlotAssignment& assignment, const TFrameDescription& frame)
    {
        std::vector<TSlotUse>& uses = mSlotUses[assignment.mSlotId];
        for (const TSlotUse& use : uses)
        {
            // Repetitions are powers of two, so two frames meet exactly when they do within the shorter period.
            const uint32_t period = std::min(use.mAssignment.mCycleRepetition, assignment.mCycleRepetition);
            // Repetition 2 with base cycle 1 and repetition 4 with base cycle 3 have period 2 and
            // both leave remainder 1, so they meet in cycle 3. With base cycle 2 the second leaves
            // 0, and the two can share the slot.
            if ((use.mChannelMask & frame.mChannelMask) &&
                use.mAssignment.mBaseCycle % period == assignment.mBaseCycle % period)
                place.Fail("the frame \"" + use.mFrame + "\" has this slot in the same cycle");
        }
        uses.push_back({frame.mName, assignment, frame.mChannelMask});
    }

    TPlacementDescription ReadPlacement(const VJsonValue& value, uint32_t frameLength, TPayloadBits& used) const
    {
        VJsonObject object(value);
        TPlacementDescription placement{.mPdu = mPduNames.Refer(object.Get("name"))};
        uint32_t offset = 0;
        object.Read("offset", offset, 0, kMaxPayloadBytes - 1);
        placement.mStartBit = offset * kBitsPerByte;

        const uint32_t length = mPduLengths.at(placement.mPdu);
        if (offset + length > frameLength)
            object.Fail("the PDU does not fit into the frame");
        // The PDU has at least one byte and fits, so frameLength is not 0 here and the upper limit
        // does not wrap.
        object.Read("updateBit", placement.mUpdateBit, 0, frameLength * kBitsPerByte - 1);
        object.RejectUnknownKeys();

        // The PDU's own bits are claimed first, so its update bit cannot lie inside it. An offset
        // of 2 and a length of 4 claim bits 16 to 47.
        if (!Claim(used, placement.mStartBit, length * kBitsPerByte) ||
            (placement.mUpdateBit != kNoUpdateBit && !Claim(used, placement.mUpdateBit, 1)))
            object.Fail("overlaps a PDU or an update bit");
        return placement;
    }

    struct TSlotUse
    {
        std::string mFrame;
        TSlotAssignment mAssignment;
        uint32_t mChannelMask;
    };

    VSlotOwners& mSlotOwners;
    TNetworkDescription mNetwork;
    TControllerAttributes mControllerDefaults;
    VUniqueNames mNodeNames{"node"};
    VUniqueNames mPduNames{"PDU"};
    VUniqueNames mFrameNames{"frame"};
    std::set<uint32_t> mPduIds;
    std::map<std::string, uint32_t> mPduLengths;
    std::map<int32_t, std::vector<TSlotUse>> mSlotUses;
};

} // namespace

void VSlotOwners::BeginNetwork(const std::string& name, std::vector<uint16_t> channels)
{
    mNetworks.push_back(name);
    // unique drops only neighbours, hence the sort: {2, 1, 2} becomes {1, 2}. A repeated channel
    // would make Take report a frame as displaced by itself.
    std::ranges::sort(channels);
    channels.erase(std::ranges::unique(channels).begin(), channels.end());
    mChannels = std::move(channels);
}

// The result is the frame's index in mFrames, which Take stores as the owner. A network must have
// begun, or size() - 1 would wrap.
uint32_t VSlotOwners::AddFrame(const std::string& name)
{
    mFrames.push_back({name, static_cast<uint32_t>(mNetworks.size() - 1)});
    return static_cast<uint32_t>(mFrames.size() - 1);
}

void VSlotOwners::Take(const VJsonValue& place, uint32_t frame, const TSlotAssignment& assignment, uint32_t channelMask)
{
    for (const uint16_t channel : mChannels)
    {
        // Each channel and slot has one entry, with a place for every side and cycle. A new one is
        // filled with kNoFrame because 0 is the index of a real frame.
        const auto [entry, isNew] = mPlaces.try_emplace({channel, assignment.mSlotId});
        if (isNew)
            entry->second.fill(kNoFrame);

        // Each frame that loses places, with the sides on which it does.
        std::map<uint32_t, uint32_t> losers;
        for (const uint32_t side : {0u, 1u})
        {
            if ((channelMask >> side & 1) == 0)
                continue;
            // Base cycle 1 with repetition 4 takes cycles 1, 5, 9 and so on; side B lies
            // kCycleCount places behind side A.
            for (uint32_t cycle = assignment.mBaseCycle; cycle < kCycleCount; cycle += assignment.mCycleRepetition)
            {
                uint32_t& owner = entry->second[side * kCycleCount + cycle];
                if (owner != kNoFrame)
                    losers[owner] |= 1u << side;
                owner = frame;
            }
        }
        // Gives one warning for each displaced frame and channel, however many cycles are lost.
        for (const auto& [loser, sides] : losers)
        {
            mWarnings.push_back(place.MakeWarning(
                "the frame \"" + mFrames[loser].mName + "\" of the network \"" + mNetworks[mFrames[loser].mNetwork] +
                "\" has slot " + std::to_string(assignment.mSlotId) + " of channel " + std::to_string(channel) +
                " on " + SidesText(sides) + " in the same cycle; only \"" + mFrames[frame].mName + "\" is sent there"));
        }
    }
}

// The caller has to pass the same networkNames and slotOwners for all networks, or repeated names
// and clashes between networks go unseen.
TNetworkDescription ReadNetwork(const VJsonValue& value, uint16_t channelCount, VUniqueNames& networkNames,
                                VSlotOwners& slotOwners)
{
    VJsonObject object(value);
    return VNetworkReader(slotOwners).Read(object, channelCount, networkNames);
}
