#pragma once

#include "ANLYZ/PERSMSG/FlexRayMessageConditions.h"
#include "QzFrameworks/ConfigEvents/VConfigMessageRange.h"

/// Selects the frames and PDUs of a range of identifiers by cycle, side and header flags.
class VConfigFlexRayMessageRange final : public VFlexRayMessageConditions<VConfigMessageRange>
{
public:
    static constexpr int sCurrentSerializationVersion = 1;

    /// From a text record whose tag has been read; null when the record is broken.
    static std::unique_ptr<VConfigFlexRayMessageRange> CreateObject(std::istream& stream,
                                                                    VConfEventOwnerInterface* owner);

    VConfigFlexRayMessageRange(uint32_t lowId, uint32_t highId, const VAppChannel& channel,
                               int8_t channelMask = kChannelMaskA, int32_t cycleOffset = 0, int32_t cycleRep = 1);
    VConfigFlexRayMessageRange(VPersistency::VPersistentConstructor, int version);

    int GetSerializationVersion() const override { return sCurrentSerializationVersion; }
    VBool WriteObject() const override;
    bool ReadObject(std::istream& stream) override;
    void WriteTextRecord(std::ostream& stream, TextRecordVersion version) const override;

    bool IsEventConfigured(const VGeneralEvent& event, bool forFilter) const override;
    std::unique_ptr<VConfigEvent> Clone() const override { return std::make_unique<VConfigFlexRayMessageRange>(*this); }

    VConfigEventMetaTypeSet GetMetaTypes() const override;
    bool Set(VConfigEventMetaType type, const VConfigEventMetaTypeVariant& value) override;
    VConfEventType GetConfigEventType() const override { return kFlexRayMessageRange; }
    bool Compare(const VConfigEvent& other) const override;
    bool operator==(const VConfigFlexRayMessageRange& other) const;

private:
    VConfigFlexRayMessageRange();

    template <class Archive, class Self>
    static void SerializeEntries(Archive& archive, Self& self);
};
