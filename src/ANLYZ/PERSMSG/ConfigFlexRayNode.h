#pragma once

#include "ANLYZ/PERSMSG/DatabaseFlexRayNode.h"
#include "QzFrameworks/ConfigEvents/VConfigBusEvent.h"
#include "QzFrameworks/Persistence/Persistency.h"

/// The ECU event: selects the frames and PDUs that one database node sends or receives, and unknown frames in that
/// node's static slots.
class VConfigFlexRayNode final : public VConfigBusEvent, public VFlexRayPersistentBase, public VNOClient
{
public:
    static constexpr int sCurrentSerializationVersion = 2;

    /// To be filled by ReadObject().
    VConfigFlexRayNode();
    VConfigFlexRayNode(const std::string& qualifiedNodeName, VDirFlags flags);
    /// Selects what the node sends.
    VConfigFlexRayNode(const std::string& nodeName, const std::string& databaseName, const VAppChannel& channel);
    VConfigFlexRayNode(VPersistency::VPersistentConstructor, int version);

    int GetSerializationVersion() const override { return sCurrentSerializationVersion; }
    VBool WriteObject() const override;
    bool ReadObject(std::istream& stream) override;
    void WriteTextRecord(std::ostream& stream, TextRecordVersion version) const override;

    bool IsEventConfigured(const VGeneralEvent& event, bool forFilter) const override;
    /// The first match after a change collects the node's objects.
    bool AreRuntimeTestsThreadsafe() const override { return false; }
    std::unique_ptr<VConfigEvent> Clone() const override { return std::make_unique<VConfigFlexRayNode>(*this); }
    std::string GetName() const override { return mDatabaseNode.GetNodeName(); }
    std::string GetType() const override;
    VConfEventType GetConfigEventType() const override { return kFlexRayNode; }

    VConfigEventMetaTypeSet GetMetaTypes() const override;
    VConfigEventMetaTypeValues GetMetaTypeValues(VConfigEventMetaType type) const override;
    bool IsMetaTypeWriteable(VConfigEventMetaType type) const override;
    VConfigEventMetaTypeVariant Get(VConfigEventMetaType type) const override;
    bool Set(VConfigEventMetaType type, const VConfigEventMetaTypeVariant& value) override;
    bool SetChannel(uint16_t channel) override;

    std::string GetClientName() const override { return GetOwnerNameOr("FlexRay ECU"); }
    void OnNOChanged(VNotifiableObject&, VNotifiableObject::VReason reason) override { AnnounceDbChange(reason); }

    /// Null while unresolved.
    const VERudIva::IDBNode* GetDbNode() const { return mDatabaseNode.GetNode(); }
    /// Empty while unresolved.
    std::string GetNodeOwnerName() const;

    /// kRX: what the node receives; kTX: what it sends.
    int32_t GetDirection() const { return mDirection & kAllDirections; }
    void SetDirection(int32_t direction);
    int32_t GetChannelMask() const { return mChannelMask; }
    void SetChannelMask(int32_t mask);
    int32_t GetServiceType() const { return mServiceType; }
    void SetServiceType(int32_t serviceType);

private:
    /// The direction that is in force. Until it is first set, an event made from a qualified name shows all
    /// directions but selects by its creation flags.
    int32_t GetDirectionToStore() const { return mDatabaseNode.GetDirection(); }
    void SetUpDatabaseNode(const std::string& databaseName, const std::string& nodeName);

    int32_t mDirection = 0;
    VDirFlags mCreationFlags = kRX | kTX;
    VDatabaseFlexRayNode mDatabaseNode;
    int32_t mServiceType = VNsFlexRay::kAnyServiceType;
    int32_t mChannelMask = kChannelMaskAB;
};
