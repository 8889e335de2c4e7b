#include "VERudIvaUtils/DbLibUtils.h"

#include "QzUtils/Assert.h"

#include <algorithm>

using namespace VERudIva;

namespace
{

template <class T>
const T* AsKind(const IDBObject* object, ObjectKind kind)
{
    return object && object->IsKindOf(kind) ? static_cast<const T*>(object) : nullptr;
}

const IDBNetwork* FindNetwork(const char* dbName, const VDBLibManagerBase::TNetworksByName& networks)
{
    const auto found = dbName ? networks.find(dbName) : networks.end();
    return found == networks.end() ? nullptr : AsDbNetwork(found->second);
}

} // namespace

bool DbObjectPassesAppChannelFilter(const IDBObject* object, const TAppChannelFilter& filter)
{
    const VDBLibManagerBase::TMappings* mappings = filter.mMappings ? filter.mMappings : filter.mFallbackMappings;
    QZ_ASSERT(mappings, "0");
    if (!mappings)
        return false;

    const auto found = mappings->find(object);
    return found != mappings->end() && AppChannelSetContains(found->second, filter.mAppChannel, filter.mBusType);
}

VDbObjectRange::VDbObjectRange(TCollection<IDBNetwork> objects, std::optional<TAppChannelFilter> filter,
                               bool flexRayNetworksOnly)
    : mObjects(objects), mFilter(filter), mbFlexRayNetworksOnly(flexRayNetworksOnly),
      mFirst(AdvanceFilteredDbObjectIterator(0))
{
}

size_t VDbObjectRange::AdvanceFilteredDbObjectIterator(size_t index) const
{
    const auto passes = [this](const IDBNetwork* object)
    {
        return (!mFilter || DbObjectPassesAppChannelFilter(object, *mFilter)) &&
               (!mbFlexRayNetworksOnly || AsDbNetwork(object));
    };
    while (index < mObjects.size() && !passes(mObjects[index]))
        ++index;
    return index;
}

VDbObjectRange MakeFilteredDbObjectRange(TCollection<IDBNetwork> objects, const TAppChannelFilter& filter)
{
    return {objects, filter, false};
}

VDbObjectRange MakeFilteredDbObjectRange(uint32_t appChannel, VBusType busType)
{
    return MakeFilteredDbObjectRange(gDBLibManager.GetNetworks(), {appChannel, busType});
}

VDbObjectRange MakeNetworkRange(TCollection<IDBNetwork> objects)
{
    return {objects, std::nullopt, true};
}

VDbObjectRange MakeNetworkRange(uint32_t appChannel)
{
    if (appChannel > AppChannelMapping::kChannelCount && appChannel != kAnyAppChannel)
        return {};
    return {gDBLibManager.GetNetworks(), TAppChannelFilter{appChannel}, true};
}

const IFlexRayFrame* AsDbFrame(const IDBObject* object)
{
    return AsKind<IFlexRayFrame>(object, kKindFrame);
}

const IFlexRayPDU* AsDbPdu(const IDBObject* object)
{
    return AsKind<IFlexRayPDU>(object, kKindPdu);
}

const IDBNetwork* AsDbNetwork(const IDBObject* object)
{
    return AsKind<IDBNetwork>(object, kKindNetwork);
}

const IDBNetwork* AsDbKind284(const IDBObject* object)
{
    return AsKind<IDBNetwork>(object, kKindPduDirectory);
}

const IFlexRayFrame* FindDbFrameByName(std::string_view frameName, const char* nodeName, const char* dbName,
                                       const VDBLibManagerBase::TNetworksByName& networks)
{
    if (const IDBNetwork* network = FindNetwork(dbName, networks))
        for (const IFrameOrPDU* object : network->FindFramesAndPdus(frameName))
            if (const IFlexRayFrame* frame = AsDbFrame(object); frame && (!nodeName || IsSentBy(*frame, nodeName)))
                return frame;
    return nullptr;
}

const IFlexRayPDU* FindDbPduByName(std::string_view pduName, const char* nodeName, const char* dbName,
                                   const VDBLibManagerBase::TNetworksByName& networks)
{
    const IDBNetwork* network = FindNetwork(dbName, networks);
    const IFlexRayPDU* pdu = network ? network->FindPdu(pduName) : nullptr;
    return pdu && (!nodeName || IsSentBy(*pdu, nodeName)) ? pdu : nullptr;
}

const IFlexRayFrame* FindFrameTriggering(int32_t slotId, uint32_t baseCycle, uint32_t cycleRepetition,
                                         uint32_t channelMask, const VDbObjectRange& networks)
{
    for (const IDBNetwork* network : networks)
        if (const IFlexRayFrame* frame = network->FindFrame(slotId, baseCycle, cycleRepetition, channelMask))
            return frame;
    return nullptr;
}

const IFlexRayPDU* FindPduById(uint32_t pduId, const VDbObjectRange& networks)
{
    for (const IDBNetwork* network : networks)
        if (const IFlexRayPDU* pdu = AsDbKind284(network) ? network->FindPdu(pduId) : nullptr)
            return pdu;
    return nullptr;
}

int32_t GetFrameOrPduServiceType(const IDBObject* object)
{
    if (!AsDbPdu(object) && !AsDbFrame(object))
        return kServiceNone;
    return static_cast<const IFrameOrPDU*>(object)->GetServiceType();
}

const IDBNode* GetFirstCollectionEntry(const IFrameOrPDU* object)
{
    return object && !object->GetSenders().empty() ? object->GetSenders().front() : nullptr;
}

bool IsSentBy(const IFrameOrPDU& object, std::string_view nodeName)
{
    return std::ranges::any_of(object.GetSenders(), [&](const IDBNode* node) { return node->GetName() == nodeName; });
}

bool IsFibexPlusNetwork(const IDBNetwork* network)
{
    return network && network->IsFibexPlus();
}

bool HasFibexPlusNetwork(TCollection<IDBNetwork> objects)
{
    return std::ranges::any_of(objects,
                               [](const IDBNetwork* object) { return IsFibexPlusNetwork(AsDbNetwork(object)); });
}
