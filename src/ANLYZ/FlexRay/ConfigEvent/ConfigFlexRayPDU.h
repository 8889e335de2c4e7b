#pragma once

#include "ANLYZ/FlexRay/ConfigEvent/ConfigFlexRayBusObject.h"
#include "ANLYZ/FlexRay/ConfigEvent/FlexRayConfigDBPDU.h"
#include "ANLYZ/FlexRay/ConfigEvent/FrameConditions.h"
#include "QzFrameworks/Persistence/Persistency.h"

/// Selects the events of one database PDU by direction and update bit. While it is unresolved it selects nothing.
class VConfigFlexRayPDU final : public VConfigFlexRayBusObject
{
public:
    static constexpr int sCurrentSerializationVersion = 3;

    VConfigFlexRayPDU();
    VConfigFlexRayPDU(VPersistency::VPersistentConstructor, int version);

    // Each returns whether the database has the PDU.
    bool Init(const std::string& pduName, const std::string& nodeName, const std::string& dbNetworkName,
              const std::string& networkName);
    bool Init(uint32_t id, const std::string& dbNetworkName, const std::string& networkName);
    /// `direction` is that of a record.
    bool Init(uint32_t id, uint16_t channel, VDirMask direction);
    /// `directions` may be a combination.
    bool InitOldSerializedObject(uint32_t id, uint16_t channel, VDirMask directions);

    int GetSerializationVersion() const override { return sCurrentSerializationVersion; }
    VBool WriteObject() const override;
    void WriteTextRecord(std::ostream& stream, TextRecordVersion version) const override;

    bool IsEventConfigured(const VGeneralEvent& event, bool forFilter) const override;
    VIdRelation GetIdRelation(const VGeneralEvent* event) const override;
    std::unique_ptr<VConfigEvent> Clone() const override;
    std::unique_ptr<VGeneralEvent> CreateVGeneralEvent() const override;

    std::string GetName() const override { return mBinding.GetName(); }
    bool SetName(const std::string& name) override { return mBinding.SetName(name, {}); }
    bool GetNodeName(std::string& name) const override;
    std::string GetType() const override { return "FlexRay PDU"; }

    VConfigEventMetaTypeSet GetMetaTypes() const override;
    bool IsMetaTypeWriteable(VConfigEventMetaType type) const override;
    VConfigEventMetaTypeVariant Get(VConfigEventMetaType type) const override;
    bool Set(VConfigEventMetaType type, const VConfigEventMetaTypeVariant& value) override;

    VConfEventType GetConfigEventType() const override { return kFlexRayPDU; }
    bool Compare(const VConfigEvent& other) const override;
    /// An unresolved event equals only itself.
    bool operator==(const VConfigFlexRayPDU& other) const;
    bool SetChannel(uint16_t channel) override { return mBinding.SetChannel(channel); }
    const VFlexRayConfigDBPDU& GetDbMessage() const override { return mBinding; }
    void OnNOChanged(VNotifiableObject& object, VNotifiableObject::VReason reason) override;

    uint32_t GetPDUID() const { return mBinding.GetId(); }
    const std::string& GetNetworkName() const { return mBinding.GetNetworkName(); }
    int32_t GetUpdateBit() const { return mUpdateBit; }
    /// Tells nobody.
    void SetUpdateBit(int32_t condition) { mUpdateBit = condition; }

private:
    VConfigFlexRayPDU(const VConfigFlexRayPDU& other);

    bool IsResolved() const { return mBinding.GetDbObject() != nullptr; }
    /// Id and resolution are read from the binding; only the channel is a copy.
    void RetrievePDUData() { SetAppChannel(mBinding.GetAppChannel()); }

    VFlexRayConfigDBPDU mBinding;
    int32_t mUpdateBit = VNsFlexRay::kDontCare;
};
