#pragma once

#include "QzFrameworks/ConfigEvents/VDatabaseBusMessageId.h"
#include "QzFrameworks/Persistence/Persistency.h"

/// Selects the frames of one slot, or one PDU.
///
/// Its text record is the tag, the tokens of VConfigBusEvent, the identifier and the payload length.
class VConfigMessage : public VConfigBusObject, public VNOClient
{
public:
    VConfigMessage() : VConfigMessage(0, kFlexRayBusType) {}
    /// On any channel.
    VConfigMessage(uint32_t id, VBusType busType) : VConfigMessage({kAnyAppChannel, busType}, id, std::nullopt) {}
    VConfigMessage(const VAppChannel& channel, uint32_t id, std::optional<uint32_t> cycle);
    VConfigMessage(const std::string& qualifiedName, const VAppChannel& channel);
    VConfigMessage(const VConfigMessage& other);
    VConfigMessage(VPersistency::VPersistentConstructor, int version);

    int GetSerializationVersion() const override { return sCurrentSerializationVersion; }
    VBool WriteObject() const override;
    void Serialize(VWriteArchive& archive, int version) const;
    void Serialize(VReadArchive& archive, int version);
    bool ReadObject(std::istream& stream) override;
    void WriteTextRecord(std::ostream& stream, TextRecordVersion version) const override;

    bool SetId(uint32_t id) override;
    bool SetName(const std::string& qualifiedName) override;
    bool IsEventConfigured(const VGeneralEvent& event, bool forFilter) const override;
    VIdRelation GetIdRelation(const VGeneralEvent* event) const override;
    std::unique_ptr<VConfigEvent> Clone() const override { return std::make_unique<VConfigMessage>(*this); }

    std::string GetName() const override { return mMessageId.GetName().empty() ? GetIdString() : mMessageId.GetName(); }
    std::string GetType() const override { return "Message"; }
    std::string GetIdString() const override { return FormatId(GetId()); }
    VConfigEventMetaTypeSet GetMetaTypes() const override;
    VConfigEventMetaTypeVariant Get(VConfigEventMetaType type) const override;
    VConfEventType GetConfigEventType() const override { return kMessage; }

    bool SetChannel(uint16_t channel) override;
    const IConfigDatabaseObject& GetDbMessage() const override { return mMessageId; }

    std::string GetClientName() const override { return GetOwnerNameOr("Message"); }
    void OnNOChanged(VNotifiableObject&, VNotifiableObject::VReason reason) override { AnnounceDbChange(reason); }

    uint32_t GetId() const { return mMessageId.GetId(); }
    /// The mask that stands for the three direction flags.
    VDirMask GetDir() const;
    /// The length that was set, else that of the database object, else nothing.
    std::optional<int32_t> GetDlc() const;
    bool SetDlc(int32_t dlc);

protected:
    VDatabaseBusMessageId& GetMessageId() { return mMessageId; }
    /// The payload length is that of the database object again.
    void ForgetDlc() { mDlc = kNoDlc; }

private:
    static constexpr int32_t kNoDlc = -1;

    void Restore(uint32_t id);

    VDatabaseBusMessageId mMessageId;
    int32_t mDlc = kNoDlc;
};
