#pragma once

#include "QzFrameworks/BusSystem/FlexRayConstants.h"
#include "QzFrameworks/ConfigEvents/VConfigBusObject.h"
#include "QzFrameworks/ConfigEvents/VNotifiableObject.h"

#include <optional>

/// The database binding of a VConfigMessage: a slot with its cycles and sides, or a PDU. It follows a frame by its
/// numbers and a PDU by its name. Only a database change is reported to the client.
class VDatabaseBusMessageId final : public IConfigDatabaseObject, public VNotifiableObject
{
public:
    /// While it is off, the client is not told that its object has gone.
    static inline bool sCheckErrors = true;

    /// Without a cycle, the first frame of the slot is bound.
    explicit VDatabaseBusMessageId(const VAppChannel& channel, uint32_t id = 0, std::optional<uint32_t> cycle = {});

    uint32_t GetId() const override { return mId; }
    const std::string& GetName() const override { return mName; }
    const VERudIva::IFrameOrPDU* GetDbObject() const override { return mObject; }
    const VERudIva::IDBNetwork* GetDbNetwork() const override;
    const std::string& GetNetworkName() const override { return mNetworkName; }
    const std::string& GetDatabaseName() const override;
    VAppChannel GetAppChannel() const override { return mChannel; }

    void NotifyDBChange() override;

    void SetId(uint32_t id);
    void SetChannel(uint16_t channel);
    /// Where a frame and a PDU share the name, the kind that is denoted now is kept. Changes nothing for a name that
    /// the channel's databases lack.
    bool SetName(const std::string& qualifiedName);
    /// Of several objects of one name, the one that this node sends is taken.
    void SetNodeName(const std::string& nodeName) { mNodeName = nodeName; }

    /// Takes the numbers for matching, and the frame that they denote if there is one.
    void SetFrIdData(uint32_t id, int32_t baseCycle, int32_t repetition, int32_t channelMask);
    /// As SetFrIdData, but what was bound is dropped in any case.
    void SetFrIdFromCache(uint32_t id, int32_t baseCycle, int32_t repetition, int32_t channelMask);
    void SetFrIdFromPersistency(uint32_t id, int32_t baseCycle, int32_t repetition, int32_t channelMask)
    {
        SetFrIdFromCache(id, baseCycle, repetition, channelMask);
    }

    /// The test of cycle and side, which a PDU always passes.
    bool OccursIn(const VIFrReceiveMsg& record) const;

private:
    static constexpr int32_t kAnyCycle = -1;

    bool DenotesPdu() const;
    bool Fits(const VERudIva::IFrameOrPDU& object) const;
    const VERudIva::IFrameOrPDU* FindByNumbers() const;
    void Bind(const VERudIva::IFrameOrPDU* object);

    VAppChannel mChannel;
    uint32_t mId;
    int32_t mBaseCycle;
    int32_t mRepetition;
    int32_t mChannelMask = kEitherSide;
    const VERudIva::IFrameOrPDU* mObject = nullptr;
    std::string mName;
    std::string mNodeName;
    std::string mNetworkName;
};
