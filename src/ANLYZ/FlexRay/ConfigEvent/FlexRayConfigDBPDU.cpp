/*
 * Ties a PDU event to a database PDU that is found by id or by name. The initialisers set the
 * channel, run one of the lookups and end in FinishInit, which registers with the setup and takes
 * the names whether or not a PDU was found. Successful lookups go through BindPdu, which keeps the
 * object and mPduId together. SetChannel and OnObjectLost fall back to Reset when the PDU can no
 * longer be used.
 */
#include "ANLYZ/FlexRay/ConfigEvent/FlexRayConfigDBPDU.h"

#include "ANLYZ/FlexRay/ConfigEvent/FrameConditions.h"
#include "QzFrameworks/Database/QualifiedName.h"
#include "VERudIvaUtils/DbLibUtils.h"

using namespace VERudIva;

namespace
{

bool IsUsedOn(const IDBNetwork* network, uint16_t channel)
{
    // A number beyond the channel count is turned away before the channel set is asked, unless it
    // stands for any channel.
    return (channel <= AppChannelMapping::kChannelCount || channel == kAnyAppChannel) &&
           AppChannelSetContains(gDBLibManager.GetAppChannelMapping(network), channel);
}

} // namespace

VFlexRayConfigDBPDU::VFlexRayConfigDBPDU(const VFlexRayConfigDBPDU& other)
    : VLorvoChangedEvent(), VFlexRayConfigDBObject(other), mPduId(other.mPduId)
{
    RefreshNames();
}

bool VFlexRayConfigDBPDU::InitByNames(const std::string& pduName, const std::string& nodeName,
                                      const std::string& dbNetworkName, const std::string& networkName)
{
    SetChannelFromNames(dbNetworkName, networkName);
    return FinishInit(ResolveByNames(pduName, nodeName, dbNetworkName));
}

bool VFlexRayConfigDBPDU::InitFromArchive(const std::string& pduName, const std::string& nodeName,
                                          const std::string& dbNetworkName, uint16_t channel)
{
    mChannel = {channel, kFlexRayBusType};
    // The stored names are set before the lookup, so a PDU that is not found keeps them.
    // RefreshNames later replaces only those of what was bound.
    mName = pduName;
    mNodeName = nodeName;
    mDatabaseName = dbNetworkName;
    return FinishInit(ResolveByNames(pduName, nodeName, dbNetworkName));
}

bool VFlexRayConfigDBPDU::InitById(uint32_t id, uint16_t channel)
{
    // The lookup takes its networks from this channel, so it has to be set first.
    mChannel.mChannel = channel;
    return FinishInit(ResolveById(id));
}

bool VFlexRayConfigDBPDU::InitByIdAndNames(uint32_t id, const std::string& dbNetworkName,
                                           const std::string& networkName)
{
    SetChannelFromNames(dbNetworkName, networkName);
    return FinishInit(ResolveByIdInNetwork(id, dbNetworkName));
}

bool VFlexRayConfigDBPDU::FinishInit(bool found)
{
    RegisterWithSetup();
    RefreshNames();
    return found;
}

bool VFlexRayConfigDBPDU::SetChannel(uint16_t channel)
{
    // Nothing has changed, so the client is not told; the result still says whether a PDU is
    // bound.
    if (channel == mChannel.mChannel)
        return mObject != nullptr;
    // The PDU is not looked up again; it stays as long as its network is used on the new channel.
    // With a network mapped to channels 1 and 2, going from 1 to 2 keeps the PDU, while 3 resets
    // the binding and leaves mChannel at 1.
    if (channel != kAnyAppChannel && !IsUsedOn(mNetwork, channel))
    {
        Reset();
        NotifyClient(kNotFound);
        return false;
    }
    mChannel.mChannel = channel;
    // UpdateNetworkName reads mChannel, hence the assignment before it.
    NotifyClient(UpdateNetworkName() ? kChannelChanged | kNetworkNameChanged : kChannelChanged);
    return true;
}

bool VFlexRayConfigDBPDU::SetName(const std::string& qualifiedName, const std::string& nodeName)
{
    const std::string symbol = SymbolPartOf(qualifiedName);
    const std::string database = DataBaseOf(qualifiedName);
    // A failed lookup binds nothing, so the earlier PDU and its names stay in place.
    if (!ResolveByNames(symbol, nodeName, database))
    {
        NotifyClient(kNotFound);
        return false;
    }
    RefreshNames();
    NotifyClient((symbol != mName ? kNameChanged : 0) | (database != mDatabaseName ? kDatabaseChanged : 0));
    return true;
}

int32_t VFlexRayConfigDBPDU::GetChannelMask() const
{
    // Without a PDU no side can be ruled out.
    return mObject ? static_cast<int32_t>(mObject->GetChannelMask()) : kEitherSide;
}

void VFlexRayConfigDBPDU::OnObjectLost()
{
    // Read before Reset, which clears the database part of it.
    const std::string oldName = GetQualifiedName();
    Reset();
    ShowNotFoundDialog(oldName, {});
}

std::string VFlexRayConfigDBPDU::GetDisplayText() const
{
    // Needs a bound PDU. RefreshNames asks only if mObject is set, and CheckDatabase only after
    // the object was found again.
    return mObject->GetName();
}

bool VFlexRayConfigDBPDU::ResolveById(uint32_t id)
{
    const IFlexRayPDU* pdu = FindPduById(id, MakeNetworkRange(mChannel.mChannel));
    if (pdu)
        BindPdu(*pdu);
    return pdu != nullptr;
}

bool VFlexRayConfigDBPDU::ResolveByIdInNetwork(uint32_t id, const std::string& dbNetworkName)
{
    if (const IDBNetwork* network = dbNetworkName.empty() ? nullptr : gDBLibManager.GetDBNetwork(dbNetworkName))
    {
        // The result is read from mObject, so an earlier binding has to go first or it would hide
        // a miss in this network.
        DropPointers();
        if (const IFlexRayPDU* pdu = network->FindPdu(id))
            BindPdu(*pdu);
    }
    return mObject != nullptr;
}

bool VFlexRayConfigDBPDU::ResolveByNames(const std::string& pduName, const std::string& nodeName,
                                         const std::string& dbNetworkName)
{
    // A database that is known by name settles the search: if it is not used on the channel or
    // lacks the PDU, no other is tried. Only an empty or unknown name leads to the networks of the
    // channel.
    if (const IDBNetwork* named =
            dbNetworkName.empty() ? nullptr : AsDbNetwork(gDBLibManager.GetDBNetwork(dbNetworkName)))
        return IsUsedOn(named, mChannel.mChannel) && FindPduByName(pduName, nodeName, named);

    for (const IDBNetwork* network : MakeNetworkRange(mChannel.mChannel))
        if (FindPduByName(pduName, nodeName, network))
            return true;
    return false;
}

bool VFlexRayConfigDBPDU::FindPduByName(const std::string& pduName, const std::string& nodeName,
                                        const IDBNetwork* network)
{
    // Runs at most twice. With no node name given and "N1" bound, it tries "N1" first and then the
    // empty name, for which Bind picks the first sender.
    const auto findSentBy = [&](const std::string& sender)
    {
        const IFlexRayPDU* pdu = FindDbPduByName(pduName, sender.empty() ? nullptr : sender.c_str(),
                                                 gDBLibManager.GetDBNetworkName(network).c_str());
        if (pdu)
            BindPdu(*pdu, sender);
        return pdu != nullptr;
    };
    // Without a node name, the node that is bound now is preferred.
    return (nodeName.empty() && mNode && findSentBy(mNode->GetName())) || findSentBy(nodeName);
}

void VFlexRayConfigDBPDU::BindPdu(const IFrameOrPDU& pdu, const std::string& nodeName)
{
    Bind(pdu, nodeName);
    // Survives DropPointers, so the id is still known after the databases have closed; only Reset
    // sets it to zero.
    mPduId = pdu.GetId();
    // The PDU is found again by its node name too, so that of an earlier PDU must not stay.
    if (!mNode)
        mNodeName.clear();
}

// mName and mNodeName stay. As the database name is gone, GetQualifiedName then returns the bare
// PDU name.
void VFlexRayConfigDBPDU::Reset()
{
    DropPointers();
    mDatabaseName.clear();
    mPduId = 0;
}
