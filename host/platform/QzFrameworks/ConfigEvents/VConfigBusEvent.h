#pragma once

#include "QzFrameworks/BusSystem/VAppChannel.h"
#include "QzFrameworks/ConfigEvents/VConfigEvent.h"

class VReadArchive;
class VWriteArchive;
struct VIFrReceiveMsg;

/// Selects events of an application channel. It starts with all three directions.
///
/// Its text record is the tag, the channel, the bus type and the direction flags, in every file version.
class VConfigBusEvent : public VConfigEvent
{
public:
    static constexpr int sCurrentSerializationVersion = 1;

    void Serialize(VWriteArchive& archive, int version) const;
    void Serialize(VReadArchive& archive, int version);
    bool ReadObject(std::istream& stream) override;
    void WriteTextRecord(std::ostream& stream, TextRecordVersion version) const override;

    /// Equal when the event is selected; else it differs, unless it fails the test of channel and direction.
    VIdRelation GetIdRelation(const VGeneralEvent* event) const override;
    /// The test of channel and direction. The wildcard and channel 0 admit every channel.
    bool TestEventConfigured(const VGeneralEvent& event) const;
    VBusType GetBusType() const override { return mAppChannel.mBusType; }

    VConfigEventMetaTypeValues GetMetaTypeValues(VConfigEventMetaType type) const override;
    bool IsMetaTypeWriteable(VConfigEventMetaType type) const override;
    VConfigEventMetaTypeVariant Get(VConfigEventMetaType type) const override;
    bool Set(VConfigEventMetaType type, const VConfigEventMetaTypeVariant& value) override;
    /// Same kind, channel, directions and name.
    bool Compare(const VConfigEvent& other) const override;

    uint16_t GetChannel() const { return mAppChannel.mChannel; }
    virtual bool SetChannel(uint16_t channel);
    const VAppChannel& GetAppChannel() const { return mAppChannel; }
    /// Tells nobody.
    void SetAppChannel(const VAppChannel& channel) { mAppChannel = channel; }

    virtual bool SupportsDirFlag() const { return true; }
    virtual VDirFlags GetDirFlags() const { return mDirFlags; }
    virtual bool SetDir(VDirFlags flags);

protected:
    explicit VConfigBusEvent(const VAppChannel& channel = {kAnyAppChannel, kFlexRayBusType}) : mAppChannel(channel) {}

    /// The record of a FlexRay frame or PDU event that takes part in filtering; null for any other event.
    static const VIFrReceiveMsg* GetFrameRecord(const VGeneralEvent& event);

    /// The own flags with their three directions replaced.
    VDirFlags WithDirections(VDirFlags directions) const { return (GetDirFlags() & ~kAllDirections) | directions; }
    /// The text record without its tag.
    void WriteBusTokens(std::ostream& stream) const;

private:
    VAppChannel mAppChannel;
    VDirFlags mDirFlags = kAllDirections;
};
