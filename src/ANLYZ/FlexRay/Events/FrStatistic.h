#pragma once

#include "ANLYZ/FlexRay/Events/FrEventBase.h"
#include "QzFrameworks/Events/FlexRayRecords.h"

/// Bus statistics from the hardware. Neither shown nor logged.
class VFrStatistic final : public VFrEventBase
{
public:
    /// With a default record of its own.
    VFrStatistic();
    /// Without a record.
    explicit VFrStatistic(int) : VFrEventBase(0) {}
    VFrStatistic(VIGeneralEvent* record, uint32_t index, VAnlyzEventData* anlyzData)
        : VFrEventBase(record, index, anlyzData)
    {
    }
    VFrStatistic(VIGeneralEvent* record, VAnlyzEventData* anlyzData) : VFrEventBase(record, anlyzData) {}

    VIFrStatistic& GetMsg() { return *static_cast<VIFrStatistic*>(GetRecord()); }
    const VIFrStatistic& GetMsg() const { return *static_cast<const VIFrStatistic*>(GetRecord()); }

    VBool IsConfigEvent() const override { return kFalse; }
    VBool IsIgnorableError() const override { return kTrue; }
    void CoerceToString(std::span<char> buffer, PrintMode mode, NumberBase base, int64_t timeNS,
                        bool symbolic) const override;
    size_t GetSizeOfVGeneralEventClass() const override { return sizeof(VFrStatistic); }
    VEventClone DoClone() const override;

private:
    // The host sizes its event buffers for these two.
    [[maybe_unused]] uint32_t mReserved = 0;
    [[maybe_unused]] uint64_t mReserved2 = 0;
};
