/*
 * Matches the send buffers of one channel with the frame triggerings in its databases.
 * `RebuildFromDatabase` walks the networks and collects the keys it meets in `seen`; for each key
 * `ReadNetworkFrames` refreshes the buffer that is there or creates one, and afterwards the
 * buffers whose key was not met are removed. Sync and startup roles need a second pass over a
 * network's buffers, because the one that holds a node's key slot may come after others of that
 * node.
 */
#include "ANLYZ/FlexRay/SendBuffersConfiguration/SendBufferSet.h"
#include "QzFrameworks/Database/Attributes.h"
#include "VERudIvaUtils/DbLibUtils.h"

using namespace VERudIva;

namespace
{
using TBufferByNode = std::map<std::string, VFlexRaySendBufferCfg*>;
using TBuffersByNode = std::multimap<std::string, VFlexRaySendBufferCfg*>;

struct TKeySlotFlags
{
    bool mbSync;
    bool mbStartup;
};

/// Nothing unless the slot is the node's key slot.
std::optional<TKeySlotFlags> GetKeySlotFlags(const IDBNode& node, uint32_t slotId)
{
    const TControllerAttributes* controller = node.GetController();
    if (!controller || controller->mKeySlotId != slotId)
        return std::nullopt;
    const bool startup = controller->mKeySlotUsage == kKeySlotStartupSync;
    // A startup key slot is also a sync slot: startup usage gives {true, true}, sync usage {true,
    // false}, and another usage {false, false}.
    return TKeySlotFlags{startup || controller->mKeySlotUsage == kKeySlotSync, startup};
}

/// The PDUs decide before their frame does: any that has send type 0, else the first that has one at all.
int32_t GetFrameSendType(const IFlexRayFrame& frame)
{
    int32_t sendType = kNoSendType;
    for (const TPduPlacement& placement : frame.GetPlacements())
    {
        // For PDU send types 6, 0, 9 the result is 0: 6 is taken as the first, 0 replaces it, and
        // 9 can no longer do so.
        if (sendType == kNoSendType || placement.mPdu->GetSendType() == 0)
            sendType = placement.mPdu->GetSendType();
    }
    return sendType == kNoSendType ? frame.GetSendType() : sendType;
}

bool IsEnablingSendType(int32_t sendType)
{
    return sendType == kNoSendType || sendType == 0 || sendType == 6 || sendType == 9;
}

/// Takes over what the database alone decides.
void UpdateFromFrame(VFlexRaySendBufferCfg& buffer, const IFlexRayFrame& frame)
{
    buffer.SetDatabaseName(gDBLibManager.GetDBNetworkName(frame.GetNetwork()));
    buffer.SetName(frame.GetName());
    // The frame's length is in bytes and the buffer's in two-byte words, so 16 bytes become 8.
    buffer.SetPayloadLength(static_cast<int>(frame.GetByteLength()) / 2);
    buffer.SetChannelMask(static_cast<int>(frame.GetChannelMask()));
    buffer.SetFromDB(1);
    buffer.SetFromRTK(0);
    if (frame.GetPlacements().empty())
        buffer.SetUsedForPDU(0);

    buffer.SetEnabledBySimNode(frame.GetSenders().empty());
    // Without this, a node that no longer sends the frame would stay among the senders of a reused
    // buffer.
    buffer.ClearTxNodeSet();
    for (const IDBNode* sender : frame.GetSenders())
        buffer.AddTxNode(sender->GetName());
}

/// Null: the buffer is not in a key slot.
void TakeKeySlotRoles(VFlexRaySendBufferCfg& buffer, const VFlexRaySendBufferCfg* keySlotBuffer)
{
    buffer.SetSync(keySlotBuffer ? keySlotBuffer->GetSync() : 0);
    buffer.SetStartup(keySlotBuffer ? keySlotBuffer->GetStartup() : 0);
    buffer.SetLeadingColdStart(keySlotBuffer ? keySlotBuffer->GetLeadingColdStart() : 0);
}

/// A node has one key slot, and all its buffers in that slot play the same role.
void ApplyKeySlotSettings(const TBufferByNode& keySlotBuffers, const TBuffersByNode& senderBuffers)
{
    for (const auto& [node, buffer] : senderBuffers)
    {
        const auto found = keySlotBuffers.find(node);
        // If a node's entry is in slot 5, its buffers in slot 5 take over the roles of that entry
        // and its buffers in slot 8 get 0. A node without an entry gets 0 for all its buffers.
        const bool inKeySlot = found != keySlotBuffers.end() && found->second->GetSlotId() == buffer->GetSlotId();
        TakeKeySlotRoles(*buffer, inKeySlot ? found->second : nullptr);
    }
}
} // namespace

void VFlexRaySendBufferSet::RebuildFromDatabase()
{
    std::set<FlexRaySlotKey> seen;
    // This has to come first, since new buffers are compared with the last static slot. If it
    // fails, `seen` stays empty and the removal below empties the set.
    if (ReadMaxStaticSlot() == S_OK)
    {
        for (const IDBNetwork* network : MakeNetworkRange(mAppChannel))
            ReadNetworkFrames(*network, seen);
    }
    RemoveStaleBuffers(seen);
}

void VFlexRaySendBufferSet::ReadNetworkFrames(const IDBNetwork& network, std::set<FlexRaySlotKey>& seen)
{
    TBufferByNode keySlotBuffers;
    TBuffersByNode senderBuffers;
    for (const IFlexRayFrame* frame : network.GetFrames())
    {
        const IDBNode* sender = GetFirstCollectionEntry(frame);
        for (const TSlotAssignment& slot : frame->GetSlotAssignments())
        {
            const FlexRaySlotKey key(slot.mSlotId, slot.mBaseCycle, slot.mCycleRepetition, frame->GetChannelMask());
            seen.insert(key);

            // A new key first gets a null entry, which the branch below fills at once. The buffer
            // objects do not move when the map grows, so the raw pointers gathered below stay
            // valid.
            std::unique_ptr<VFlexRaySendBufferCfg>& buffer = mBuffers[key];
            if (buffer)
                UpdateFromFrame(*buffer, *frame);
            else
                buffer = CreateFromFrame(key, *frame);

            if (!sender)
            {
                TakeKeySlotRoles(*buffer, nullptr);
                continue;
            }
            // `emplace` keeps an existing entry, so the first startup or sync buffer met for a
            // name settles its key slot.
            if (buffer->GetStartup() || buffer->GetSync())
                keySlotBuffers.emplace(sender->GetName(), buffer.get());
            senderBuffers.emplace(sender->GetName(), buffer.get());
        }
    }
    ApplyKeySlotSettings(keySlotBuffers, senderBuffers);
}

std::unique_ptr<VFlexRaySendBufferCfg> VFlexRaySendBufferSet::CreateFromFrame(FlexRaySlotKey key,
                                                                              const IFlexRayFrame& frame) const
{
    auto buffer = std::make_unique<VFlexRaySendBufferCfg>(mAppChannel, key.GetSlotId(), key.GetBaseCycle(),
                                                          key.GetCycleRepetition(), key.GetChannelMask());
    UpdateFromFrame(*buffer, frame);
    // This and the next two settings are made on creation only. `UpdateFromFrame` leaves them
    // alone, so a later rebuild does not undo a change to them.
    buffer->SetPP(frame.HasPayloadPreamble());
    buffer->SetTimeTriggered(key.GetSlotId() <= mMaxStaticSlot);
    buffer->SetEnable(!frame.GetSenders().empty() && IsEnablingSendType(GetFrameSendType(frame)));

    for (const IDBNode* sender : frame.GetSenders())
    {
        if (const auto flags = GetKeySlotFlags(*sender, key.GetSlotId()))
        {
            buffer->SetSync(flags->mbSync);
            buffer->SetStartup(flags->mbStartup);
            // The first sender that has its key slot here decides; roles of further senders are
            // not merged in.
            break;
        }
    }
    return buffer;
}

void VFlexRaySendBufferSet::RemoveStaleBuffers(const std::set<FlexRaySlotKey>& seen)
{
    std::erase_if(mBuffers, [&](const auto& entry) { return !seen.contains(entry.first); });
}
