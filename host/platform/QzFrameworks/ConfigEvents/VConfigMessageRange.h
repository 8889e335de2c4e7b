#pragma once

#include "QzFrameworks/ConfigEvents/VConfigBusEvent.h"
#include "QzFrameworks/Persistence/Persistency.h"

/// Selects the frames and PDUs whose identifier lies in an inclusive range.
///
/// Its text record is the tag, the tokens of VConfigBusEvent and the two identifiers.
class VConfigMessageRange : public VConfigBusEvent
{
public:
    VConfigMessageRange() = default;
    VConfigMessageRange(uint32_t lowId, uint32_t highId, const VAppChannel& channel);
    VConfigMessageRange(VPersistency::VPersistentConstructor, int version);

    int GetSerializationVersion() const override { return sCurrentSerializationVersion; }
    VBool WriteObject() const override;
    void Serialize(VWriteArchive& archive, int version) const;
    void Serialize(VReadArchive& archive, int version);
    bool ReadObject(std::istream& stream) override;
    void WriteTextRecord(std::ostream& stream, TextRecordVersion version) const override;

    bool IsEventConfigured(const VGeneralEvent& event, bool forFilter) const override;
    VIdRelation GetIdRelation(const VGeneralEvent* event) const override;
    std::unique_ptr<VConfigEvent> Clone() const override { return std::make_unique<VConfigMessageRange>(*this); }

    /// The name that was set, else the range.
    std::string GetName() const override { return mName.empty() ? GetIdString() : mName; }
    bool SetName(const std::string& name) override;
    std::string GetType() const override { return "Id Range"; }
    std::string GetIdString() const override { return FormatId(mLowId) + " - " + FormatId(mHighId); }
    VConfigEventMetaTypeSet GetMetaTypes() const override;
    VConfigEventMetaTypeVariant Get(VConfigEventMetaType type) const override;
    VConfEventType GetConfigEventType() const override { return kMessageRange; }

    uint32_t GetLowId() const { return mLowId; }
    uint32_t GetHighId() const { return mHighId; }
    /// Refuses a range that ends before it begins.
    bool SetIds(uint32_t lowId, uint32_t highId);

    bool operator==(const VConfigMessageRange& other) const;

private:
    uint32_t mLowId = 0;
    uint32_t mHighId = 0;
    std::string mName;
};
