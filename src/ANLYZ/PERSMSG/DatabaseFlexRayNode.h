#pragma once

#include "ANLYZ/FlexRay/ConfigEvent/FrameConditions.h"
#include "QzFrameworks/ConfigEvents/VNotifiableObject.h"

#include <array>
#include <optional>
#include <set>

namespace VERudIva
{
class IDBNode;
class IFrameOrPDU;
} // namespace VERudIva

/// A node of the databases, found by its name, with the frames, PDUs and static slots that belong to it. These are
/// collected on the first question after a change.
class VDatabaseFlexRayNode final : public VNotifiableObject
{
public:
    // The bits of the direction.
    static constexpr int32_t kReceived = 1;
    static constexpr int32_t kSent = 2;

    VDatabaseFlexRayNode() = default;
    VDatabaseFlexRayNode(const std::string& nodeName, const std::string& databaseName, uint16_t channel,
                         int32_t direction);
    /// Takes the first FlexRay network that has the node, and that network's channel.
    VDatabaseFlexRayNode(const std::string& qualifiedName, int32_t direction);

    void NotifyDBChange() override;

    /// Denotes another node. The database name is kept only if the node is found there.
    void SetNode(const std::string& nodeName, const std::string& databaseName, uint16_t channel);
    void SetChannel(uint16_t channel);
    void SetDirection(int32_t direction);
    void SetServiceType(int32_t serviceType);

    bool ContainsObject(const VERudIva::IFrameOrPDU* object) const;
    /// The mask must name one side.
    bool ContainsSlot(int32_t slot, int32_t channelMask) const;

    /// Null while unresolved.
    const VERudIva::IDBNode* GetNode() const { return mNode; }
    const std::string& GetNodeName() const { return mNodeName; }
    std::string GetDatabaseName() const { return mDatabaseName; }
    int32_t GetDirection() const { return mDirection; }

private:
    struct TSets
    {
        std::set<uint32_t> mObjectKeys;
        std::array<std::set<int32_t>, 2> mSlotsBySide;
    };

    bool Resolve(const std::string& databaseName);
    bool ResolveQualifiedName();
    void TakeDatabaseName();
    const TSets& GetSets() const;
    TSets BuildSets() const;

    const VERudIva::IDBNode* mNode = nullptr;
    std::string mNodeName;
    std::string mDatabaseName;
    int32_t mDirection = 0;
    uint16_t mChannel = 1;
    int32_t mServiceType = VNsFlexRay::kAnyServiceType;
    mutable std::optional<TSets> mSets;
};
