#pragma once

#include "QzFrameworks/ConfigEvents/VConfigBusObject.h"
#include "QzFrameworks/ConfigEvents/VNotifiableObject.h"

class VFrReceiveMsg;

/// What the frame event and the PDU event share: their own direction flags, and being the client of a binding.
class VConfigFlexRayBusObject : public VConfigBusObject, public VFlexRayPersistentBase, public VNOClient
{
public:
    /// These events are read by the factory, through the older message event.
    bool ReadObject(std::istream&) override { return false; }

    VConfigEventMetaTypeValues GetMetaTypeValues(VConfigEventMetaType type) const override;

    bool SupportsDirFlag() const override { return (mDirections & kAllDirections) != 0; }
    VDirFlags GetDirFlags() const override { return mDirections; }
    bool SetDir(VDirFlags flags) override { return SetDirFlags(flags, true); }
    /// Whether the flags have changed; observers are told in either case.
    bool SetDirFlags(VDirFlags flags, bool notify);
    int32_t GetRemoteFlags() const { return mDirections >> kRemoteFlagsShift; }

    std::string GetClientName() const override { return GetOwnerNameOr(GetType()); }

protected:
    VConfigFlexRayBusObject() : VConfigBusObject({0, kFlexRayBusType}) {}

    bool HasDirectionOf(const VIFrReceiveMsg& record) const;
    /// Tx for the direction of a sent record, else Rx.
    void SetDirectionOfRecord(VDirMask direction);
    /// With the event's channel and direction; null when there is no event memory.
    std::unique_ptr<VFrReceiveMsg> CreatePlaceholder(int32_t channelMask) const;

    VDirFlags mDirections = kRX | kTX;
};
