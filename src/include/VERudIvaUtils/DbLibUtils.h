#pragma once

#include "QzFrameworks/Database/DBLibManager.h"
#include "QzFrameworks/Database/VERudIva.h"
#include "VERudIvaUtils/AppChannelMapping.h"

#include <optional>

struct TAppChannelFilter
{
    uint32_t mAppChannel = kAnyAppChannel;
    VBusType mBusType = kFlexRayBusType;
    const VDBLibManagerBase::TMappings* mMappings = &gDBLibManager.GetMappings();
    const VDBLibManagerBase::TMappings* mFallbackMappings = nullptr; ///< used when there are no others
};

bool DbObjectPassesAppChannelFilter(const VERudIva::IDBObject* object, const TAppChannelFilter& filter);

/// The networks of a collection that pass a filter, in the collection's order. It allocates nothing.
class VDbObjectRange
{
public:
    class Iterator
    {
    public:
        Iterator(const VDbObjectRange& range, size_t index) : mRange(&range), mIndex(index) {}

        const VERudIva::IDBNetwork* operator*() const { return mRange->mObjects[mIndex]; }
        bool operator==(const Iterator& other) const { return mIndex == other.mIndex; }
        Iterator& operator++()
        {
            mIndex = mRange->AdvanceFilteredDbObjectIterator(mIndex + 1);
            return *this;
        }

    private:
        const VDbObjectRange* mRange;
        size_t mIndex;
    };

    VDbObjectRange() = default;
    VDbObjectRange(VERudIva::TCollection<VERudIva::IDBNetwork> objects, std::optional<TAppChannelFilter> filter,
                   bool flexRayNetworksOnly);

    Iterator begin() const { return {*this, mFirst}; }
    Iterator end() const { return {*this, mObjects.size()}; }
    bool empty() const { return mFirst == mObjects.size(); }

private:
    /// The first index from this one on whose object passes.
    size_t AdvanceFilteredDbObjectIterator(size_t index) const;

    VERudIva::TCollection<VERudIva::IDBNetwork> mObjects;
    std::optional<TAppChannelFilter> mFilter;
    bool mbFlexRayNetworksOnly = false;
    size_t mFirst = 0;
};

VDbObjectRange MakeFilteredDbObjectRange(VERudIva::TCollection<VERudIva::IDBNetwork> objects,
                                         const TAppChannelFilter& filter);
/// The loaded databases of an application channel. Throws std::out_of_range as AppChannelSetContains does.
VDbObjectRange MakeFilteredDbObjectRange(uint32_t appChannel, VBusType busType = kFlexRayBusType);
/// The FlexRay networks of a collection, whatever their channels.
VDbObjectRange MakeNetworkRange(VERudIva::TCollection<VERudIva::IDBNetwork> objects = gDBLibManager.GetNetworks());
/// The FlexRay networks of an application channel. Never throws: a channel that no mapping can hold has none.
VDbObjectRange MakeNetworkRange(uint32_t appChannel);

// Each gives null for null and for an object of another kind.
const VERudIva::IFlexRayFrame* AsDbFrame(const VERudIva::IDBObject* object);
const VERudIva::IFlexRayPDU* AsDbPdu(const VERudIva::IDBObject* object);
const VERudIva::IDBNetwork* AsDbNetwork(const VERudIva::IDBObject* object);
const VERudIva::IDBNetwork* AsDbKind284(const VERudIva::IDBObject* object);

/// With a node name, only what that node sends is found; null is any node.
const VERudIva::IFlexRayFrame*
FindDbFrameByName(std::string_view frameName, const char* nodeName, const char* dbName,
                  const VDBLibManagerBase::TNetworksByName& networks = gDBLibManager.GetNetworksByName());
const VERudIva::IFlexRayPDU*
FindDbPduByName(std::string_view pduName, const char* nodeName, const char* dbName,
                const VDBLibManagerBase::TNetworksByName& networks = gDBLibManager.GetNetworksByName());

const VERudIva::IFlexRayFrame* FindFrameTriggering(int32_t slotId, uint32_t baseCycle, uint32_t cycleRepetition,
                                                   uint32_t channelMask, const VDbObjectRange& networks);
const VERudIva::IFlexRayPDU* FindPduById(uint32_t pduId, const VDbObjectRange& networks);

/// A VERudIva::ServiceType; -1 for null and for anything but a frame or PDU.
int32_t GetFrameOrPduServiceType(const VERudIva::IDBObject* object);
/// The first sender, or null.
const VERudIva::IDBNode* GetFirstCollectionEntry(const VERudIva::IFrameOrPDU* object);
bool IsSentBy(const VERudIva::IFrameOrPDU& object, std::string_view nodeName);

bool IsFibexPlusNetwork(const VERudIva::IDBNetwork* network);
bool HasFibexPlusNetwork(VERudIva::TCollection<VERudIva::IDBNetwork> objects);
