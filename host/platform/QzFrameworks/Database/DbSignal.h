#pragma once

#include "QzFrameworks/Database/NetworkDescription.h"
#include "QzUtils/Units.h"

class VDbSignal final : public VERudIva::IDBSignal
{
public:
    /// The description must outlive the signal.
    explicit VDbSignal(const TSignalDescription& description);

    void SetMultiplexor(const VERudIva::IDBSignal* multiplexor) { mMultiplexor = multiplexor; }

    const std::string& GetName() const override { return mDescription.mName; }
    const std::string& GetUnit() const override { return mDescription.mUnit; }
    const std::string& GetComment() const override { return mDescription.mComment; }
    uint32_t GetStartBit() const override { return mDescription.mStartBit; }
    size_t GetFirstByte() const override { return mDescription.mStartBit / kBitsPerByte; }
    size_t GetLastByte() const override;
    bool IsSigned() const override { return mDescription.mbSigned; }
    bool IsMultiplexor() const override { return mDescription.mbMultiplexor; }
    int64_t GetStartValue() const override { return mDescription.mStartValue; }

    bool IsActive(std::span<const uint8_t> data) const override;
    std::optional<int64_t> GetRawValue(std::span<const uint8_t> data) const override;
    bool SetRawValue(std::span<uint8_t> data, int64_t raw) const override;
    double ToPhysical(int64_t raw) const override;
    const std::string* FindValueName(int64_t raw) const override;

private:
    /// Where bit `significance` of the value lies in the data.
    size_t PositionOfBit(uint32_t significance) const;

    const TSignalDescription& mDescription;
    const VERudIva::IDBSignal* mMultiplexor = nullptr;
};

/// The signals of one frame or PDU, in each of their orders.
class VDbSignalList
{
public:
    explicit VDbSignalList(const std::vector<TSignalDescription>& descriptions);
    VDbSignalList(const VDbSignalList&) = delete;
    VDbSignalList& operator=(const VDbSignalList&) = delete;

    VERudIva::TCollection<VERudIva::IDBSignal> Get(int32_t order) const;
    const VERudIva::IDBSignal* GetMultiplexor() const { return mMultiplexor; }

private:
    std::vector<VDbSignal> mSignals;
    std::vector<const VERudIva::IDBSignal*> mAsListed;
    std::vector<const VERudIva::IDBSignal*> mByName;
    std::vector<const VERudIva::IDBSignal*> mByPosition;
    const VERudIva::IDBSignal* mMultiplexor = nullptr;
};
