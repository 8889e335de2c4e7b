#pragma once

#include "QzFrameworks/Database/DbObjects.h"

#include <deque>
#include <tuple>
#include <unordered_map>

/// A network with all its objects and the indexes for its lookups.
class VDbNetwork final : public VERudIva::IDBNetwork
{
public:
    /// The frames and PDUs take their keys from `firstKey` on.
    VDbNetwork(TNetworkDescription description, uint32_t firstKey);

    const TNetworkDescription& GetDescription() const { return mDescription; }

    bool IsKindOf(VERudIva::ObjectKind kind) const override;
    const std::string& GetName() const override;
    const VERudIva::TClusterAttributes& GetCluster() const override { return mDescription.mCluster; }
    bool IsFibexPlus() const override { return mDescription.mbFibexPlus.value_or(!mPdus.empty()); }
    const VERudIva::TFibexPlusLayout* GetFibexPlusLayout() const override;

    VERudIva::TCollection<VERudIva::IDBNode> GetNodes() const override { return mNodeList; }
    VERudIva::TCollection<VERudIva::IFlexRayFrame> GetFrames() const override { return mFrameList; }
    VERudIva::TCollection<VERudIva::IFlexRayPDU> GetPdus() const override { return mPduList; }
    VERudIva::TCollection<VERudIva::IFrameOrPDU> GetFramesAndPdus() const override { return mObjectList; }

    const VERudIva::IDBNode* FindNode(std::string_view name) const override;
    const VERudIva::IFlexRayFrame* FindFrame(std::string_view name) const override;
    const VERudIva::IFlexRayFrame* FindFrame(int32_t slotId, uint32_t baseCycle, uint32_t cycleRepetition,
                                             uint32_t channelMask) const override;
    const VERudIva::IFlexRayPDU* FindPdu(std::string_view name) const override;
    const VERudIva::IFlexRayPDU* FindPdu(uint32_t id) const override;
    VERudIva::TCollection<VERudIva::IFrameOrPDU> FindFramesAndPdus(std::string_view name) const override;

private:
    using TTiming = std::tuple<int32_t, uint32_t, uint32_t>;

    VDbNode& AddNode(TNodeDescription description);
    VDbNode& FindOrAddNode(const std::string& name);
    void AddPdu(const TPduDescription& description, uint32_t key);
    void AddFrame(const TFrameDescription& description, uint32_t key);
    void PlacePdu(VDbFrame& frame, const TPlacementDescription& description);
    void LinkPduToNodes(VDbPdu& pdu);
    void ListObject(const VERudIva::IFrameOrPDU& object);

    const TNetworkDescription mDescription;

    std::deque<VDbNode> mNodes;
    std::deque<VDbFrame> mFrames;
    std::deque<VDbPdu> mPdus;

    std::vector<const VERudIva::IDBNode*> mNodeList;
    std::vector<const VERudIva::IFlexRayFrame*> mFrameList;
    std::vector<const VERudIva::IFlexRayPDU*> mPduList;
    std::vector<const VERudIva::IFrameOrPDU*> mObjectList;

    std::unordered_map<std::string_view, VDbNode*> mNodesByName;
    std::unordered_map<std::string_view, VDbFrame*> mFramesByName;
    std::unordered_map<std::string_view, VDbPdu*> mPdusByName;
    std::unordered_map<uint32_t, VDbPdu*> mPdusById;
    std::unordered_map<std::string_view, std::vector<const VERudIva::IFrameOrPDU*>> mObjectsByName;
    std::map<TTiming, std::vector<const VERudIva::IFlexRayFrame*>> mFramesByTiming;
};
