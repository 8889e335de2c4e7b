#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

/// The statistic values of one channel side.
enum class StatisticIndex : uint32_t
{
    kFramesPerSecond,
    kFramesTotalCount,
    kNullFramesPerSecond,
    kNullFramesTotalCount,
    kFrameErrorsPerSecond,
    kFrameErrorsTotalCount,
    kSyntaxErrorsPerSecond,
    kSyntaxErrorsTotalCount,
    kContentErrorsPerSecond,
    kContentErrorsTotalCount,
    kBoundaryViolationsPerSecond,
    kBoundaryViolationsTotalCount,
    kPDUsPerSecond,
    kPDUsTotalCount,
    kOffsetCorrection,
    kRateCorrection,
    kPocState,
    kBusloadStatic,
    kBusloadStaticNF,
    kBusloadDynamic,
    kKeySlot,
    kNone,
};
inline constexpr uint32_t kStatisticValueCount = static_cast<uint32_t>(StatisticIndex::kNone);

constexpr bool IsBusload(StatisticIndex index)
{
    return index >= StatisticIndex::kBusloadStatic && index <= StatisticIndex::kBusloadDynamic;
}

enum class StatisticKind : uint32_t
{
    kCurrent,
    kMinimum,
    kMaximum,
    kAverage,
};

namespace KviNet::FlexRayCallbacks
{
/// One statistic value, as the host reads it.
class IFlexRayStatisticValues
{
public:
    /// No value exists yet.
    static constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

    virtual ~IFlexRayStatisticValues() = default;
    /// The text stays.
    virtual void Reset();

    /// 0 for a kind that does not exist.
    double Get(StatisticKind kind) const;

    double mCurrent = kNoValue;
    double mMinimum = kNoValue;
    double mMaximum = kNoValue;
    double mAverage = kNoValue;
    std::string mText;
    uint64_t mIntervalCount = 0;
    double mTotal = 0;
};

class VFlexRayStatisticValues : public IFlexRayStatisticValues
{
};

class VFlexRayFrameStatistics : public IFlexRayStatisticValues
{
public:
    explicit VFlexRayFrameStatistics(uint32_t triggeringKey) : mTriggeringKey(triggeringKey) {}

    uint32_t mTriggeringKey;
};

using TStatisticEntries = std::vector<std::unique_ptr<VFlexRayStatisticValues>>;

/// The share of one sending node in a value.
class VFlexRayNodeStatistics : public IFlexRayStatisticValues
{
public:
    /// The position of the first frame record with that key, or -1.
    virtual int32_t FindFrameRecord(uint32_t triggeringKey) const;

    std::vector<std::unique_ptr<VFlexRayFrameStatistics>> mFrameRecords;
    TStatisticEntries mEntries;
};

enum class SubRecordMode : uint32_t
{
    kNoNodes,
    kNodes,
    kNodesAndFrames,
    kUnset,
};

class IFlexRayNetworkStatistic : public IFlexRayStatisticValues
{
public:
    SubRecordMode mSubRecordMode = SubRecordMode::kUnset;
    StatisticIndex mIndex = StatisticIndex::kNone;
    /// By node index; the first is the node "Unknown".
    std::vector<std::unique_ptr<VFlexRayNodeStatistics>> mNodeRecords;
    TStatisticEntries mEntries;
};

/// The values of one side of one application channel.
class IFlexRayChannelStatistics
{
public:
    /// Null for an index that does not exist.
    virtual const IFlexRayNetworkStatistic* GetValue(StatisticIndex index) const = 0;
    virtual ~IFlexRayChannelStatistics() = default;
    /// Whether the values are written to their system variables.
    virtual void SetPublishing(bool on) = 0;

    uint64_t mValueCount = 0;
    const IFlexRayNetworkStatistic* const* mValueArray = nullptr;
    const std::vector<std::string>* mNodeNameList = nullptr;
};
} // namespace KviNet::FlexRayCallbacks
