/*
 * Ties an identifier on a channel to a frame or PDU of the loaded databases. Lookups go by numbers
 * through FindByNumbers or by name through SetName, and both search only the networks that
 * GetNetworksOf yields for the channel. Bind then stores the object with its name. The object
 * belongs to its network, so the pointer must be found afresh whenever the databases are replaced,
 * which NotifyDBChange does before it tells the client.
 */
#include "QzFrameworks/ConfigEvents/VDatabaseBusMessageId.h"

#include "QzFrameworks/Database/DBLibManager.h"
#include "QzFrameworks/Database/NetworkNames.h"
#include "QzFrameworks/Database/QualifiedName.h"
#include "QzFrameworks/Events/VIFrReceiveMsg.h"

#include <algorithm>

using namespace VERudIva;

namespace
{

// The wildcard channel takes in every network of the right kind, even one mapped to no channel.
// The order of the manager is kept, and it decides which of several matches comes first.
std::vector<const IDBNetwork*> GetNetworksOf(uint16_t channel)
{
    std::vector<const IDBNetwork*> networks;
    for (const IDBNetwork* network : gDBLibManager.GetNetworks())
    {
        const bool isMapped = gDBLibManager.GetAppChannelMapping(network).Contains(channel);
        if (network->IsKindOf(kKindNetwork) && (isMapped || channel == kAnyAppChannel))
            networks.push_back(network);
    }
    return networks;
}

bool HasSender(const IFrameOrPDU& object, const std::string& nodeName)
{
    return std::ranges::any_of(object.GetSenders(), [&](const IDBNode* node) { return node->GetName() == nodeName; });
}

} // namespace

// A given cycle is paired with the repetition kCycleCount, so it stands for that one cycle of the
// whole count.
VDatabaseBusMessageId::VDatabaseBusMessageId(const VAppChannel& channel, uint32_t id, std::optional<uint32_t> cycle)
    : mChannel(channel), mId(id), mBaseCycle(cycle ? static_cast<int32_t>(*cycle) : kAnyCycle), mRepetition(kCycleCount)
{
    Bind(FindByNumbers());
}

const IDBNetwork* VDatabaseBusMessageId::GetDbNetwork() const
{
    return mObject ? mObject->GetNetwork() : nullptr;
}

const std::string& VDatabaseBusMessageId::GetDatabaseName() const
{
    return gDBLibManager.GetDBNetworkName(GetDbNetwork());
}

// A PDU is sought by its old name and so may get a new identifier; a frame is sought by its
// numbers and may get a new name. If the PDU is gone, SetName changes nothing and mName stays, so
// a later database change can find it again.
void VDatabaseBusMessageId::NotifyDBChange()
{
    const uint32_t oldId = mId;
    const std::string oldName = mName;
    mObject = nullptr;
    if (DenotesPdu() && !oldName.empty())
        SetName(oldName);
    else
        Bind(FindByNumbers());

    if (mObject)
        NotifyClient((mId != oldId ? kIdChanged : 0) | (mName != oldName ? kNameChanged : 0));
    else if (sCheckErrors)
        NotifyClient(kNotFound);
}

// Any cycle, repetition 1 and either side make OccursIn accept the whole slot.
void VDatabaseBusMessageId::SetId(uint32_t id)
{
    SetFrIdFromCache(id, kAnyCycle, 1, kEitherSide);
}

void VDatabaseBusMessageId::SetChannel(uint16_t channel)
{
    // Returning early also keeps an object that was chosen by name, where a search by numbers
    // might pick another.
    if (channel == mChannel.mChannel)
        return;
    mChannel.mChannel = channel;
    Bind(FindByNumbers());
}

bool VDatabaseBusMessageId::SetName(const std::string& qualifiedName)
{
    // The kind outweighs the sender. While a frame is denoted, a frame from another node scores 2
    // and beats a PDU from this node with 1. On a tie the first one found stays.
    const auto rank = [this](const IFrameOrPDU& object)
    { return (object.IsKindOf(kKindPdu) == DenotesPdu() ? 2 : 0) + (HasSender(object, mNodeName) ? 1 : 0); };

    const std::string database = DataBaseOf(qualifiedName);
    const IFrameOrPDU* best = nullptr;
    for (const IDBNetwork* network : GetNetworksOf(mChannel.mChannel))
    {
        if (!database.empty() && database != gDBLibManager.GetDBNetworkName(network))
            continue;
        for (const IFrameOrPDU* object : network->FindFramesAndPdus(SymbolPartOf(qualifiedName)))
            if (!best || rank(*object) > rank(*best))
                best = object;
    }
    if (!best)
        return false;

    mId = best->GetId();
    if (best->IsKindOf(kKindFrame))
    {
        const auto& frame = static_cast<const IFlexRayFrame&>(*best);
        mId = frame.GetSlotId();
        mBaseCycle = static_cast<int32_t>(frame.GetBaseCycle());
        mRepetition = static_cast<int32_t>(frame.GetCycleRepetition());
        mChannelMask = static_cast<int32_t>(frame.GetChannelMask());
    }
    Bind(best);
    return true;
}

void VDatabaseBusMessageId::SetFrIdData(uint32_t id, int32_t baseCycle, int32_t repetition, int32_t channelMask)
{
    mId = id;
    mBaseCycle = baseCycle;
    mRepetition = repetition;
    mChannelMask = channelMask;
    // An object that still fits is kept, so a choice made by name is not replaced by the first
    // match. If nothing fits, the previous binding stays beside the new numbers.
    if (mObject && Fits(*mObject))
        return;
    if (const IFrameOrPDU* object = FindByNumbers())
        Bind(object);
}

void VDatabaseBusMessageId::SetFrIdFromCache(uint32_t id, int32_t baseCycle, int32_t repetition, int32_t channelMask)
{
    Bind(nullptr);
    SetFrIdData(id, baseCycle, repetition, channelMask);
}

// With base cycle 1 and repetition 4, cycles 1, 5 and 9 pass and cycle 2 does not. The lower bound
// of 1 avoids a division by zero.
bool VDatabaseBusMessageId::OccursIn(const VIFrReceiveMsg& record) const
{
    return DenotesPdu() || ((mBaseCycle == kAnyCycle || record.mCycle % std::max(mRepetition, 1) == mBaseCycle) &&
                            (mChannelMask == kEitherSide || (mChannelMask & record.GetSides()) != 0));
}

bool VDatabaseBusMessageId::DenotesPdu() const
{
    return mId >= kFirstPduId;
}

bool VDatabaseBusMessageId::Fits(const IFrameOrPDU& object) const
{
    if (object.IsKindOf(kKindPdu))
        return DenotesPdu() && object.GetId() == mId;

    const auto coversBaseCycle = [this](const TSlotAssignment& slot)
    {
        // A base cycle of 5 fits an assignment with repetition 4 and base 1, since 5 % 4 is 1.
        // kAnyCycle must be tested first, because the modulo is unsigned and would turn -1 into a
        // large number.
        return static_cast<uint32_t>(slot.mSlotId) == mId &&
               (mBaseCycle == kAnyCycle || mBaseCycle % std::max(slot.mCycleRepetition, 1u) == slot.mBaseCycle);
    };
    return (object.GetChannelMask() & mChannelMask) != 0 &&
           std::ranges::any_of(static_cast<const IFlexRayFrame&>(object).GetSlotAssignments(), coversBaseCycle);
}

const IFrameOrPDU* VDatabaseBusMessageId::FindByNumbers() const
{
    if (mId == 0)
        return nullptr;
    for (const IDBNetwork* network : GetNetworksOf(mChannel.mChannel))
        for (const IFrameOrPDU* object : network->GetFramesAndPdus())
            if (Fits(*object))
                return object;
    return nullptr;
}

void VDatabaseBusMessageId::Bind(const IFrameOrPDU* object)
{
    mObject = object;
    mName = object ? object->GetName() : std::string();
    mNetworkName = NetworkNames::GetNetworkName(mChannel);
}
