// Event records, as an interface delivers them, through the analysis chain. The first byte holds the options. Each
// record is a byte for its kind, followed by its own bytes without the unused end.

#include "ANLYZ/FlexRay/DbCache/FlexRayDbCacheGeneric.h"
#include "QzFrameworks/Trace/TraceString.h"
#include "support/FuzzHost.h"

#include <algorithm>
#include <cstring>

namespace
{
constexpr uint8_t kOptionOffline = 1;
constexpr uint8_t kOptionHex = 2;
constexpr uint8_t kOptionGenericCache = 4;

/// Online, every timer period up to a record's time is worked through; a real clock makes no leap of years.
constexpr int64_t kLongestOnlineTimeNS = 10'000'000'000;

class VRawRecords final : public IRecordSource
{
public:
    VRawRecords(std::span<const uint8_t> bytes, bool online) : mBytes(bytes), mbOnline(online) {}

    TBusRecord* Next() override
    {
        if (mBytes.empty())
            return nullptr;
        uint8_t kind = 0;
        Take(&kind, sizeof kind);
        switch (kind % std::variant_size_v<TBusRecord>)
        {
        case 0:
        {
            VIFrReceiveMsg& frame = TakeRecord<VIFrReceiveMsg>(sizeof(VIFrReceiveMsgHeader));
            Take(frame.mData, frame.GetHeldData().size());
            break;
        }
        case 1:
            TakeRecord<VIFrStartCycle>();
            break;
        case 2:
            TakeRecord<VIFrStatus>();
            break;
        default:
            TakeRecord<VIFrError>(sizeof(VIFrError) - sizeof(VIFrError::mReservedTail));
        }
        return &mRecord;
    }

private:
    void Take(void* target, size_t count)
    {
        count = std::min(count, mBytes.size());
        std::memcpy(target, mBytes.data(), count);
        mBytes = mBytes.subspan(count);
    }

    template <class TRecord>
    TRecord& TakeRecord(size_t count = sizeof(TRecord))
    {
        TRecord& record = mRecord.emplace<TRecord>();
        const VEventType type = record.mType;
        Take(&record, count);
        // The host chooses the event's class by the type.
        record.mType = type;
        if (mbOnline)
            record.mTimeNS %= kLongestOnlineTimeNS;
        return record;
    }

    std::span<const uint8_t> mBytes;
    bool mbOnline;
    TBusRecord mRecord;
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const bool online = !(data[0] & kOptionOffline);
    gIsHex = data[0] & kOptionHex;
    VFlexRayDbCacheGeneric::RawInstance().SetGeneric(data[0] & kOptionGenericCache);
    VRawRecords records({data + 1, size - 1}, online);
    Measure(online ? VMeasurement::kOnline : VMeasurement::kOffline, records);
    return 0;
}
