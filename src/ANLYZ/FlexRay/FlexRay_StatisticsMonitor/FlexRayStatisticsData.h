#pragma once

#include "ANLYZ/FlexRay/FlexRay_StatisticsMonitor/NetworkStatistics.h"

#include <cmath>

namespace NFLEXRAY::NStatisticsMonitor
{
/// How much one event adds to a counting value.
enum class Counting
{
    kEvents,
    kUpdatedPdus,
};

/// Events per second.
class VFlexRayRateStatistics : public VFlexRayNetworkStatistics
{
public:
    VFlexRayRateStatistics(StatisticIndex index, Counting counting);

    void OnSecond(int64_t nowNS) override { UpdateRate(nowNS); }
    void Update(const VGeneralEvent& event, int32_t nodeIndex) override;

    /// `node` is one of this value's node records, or null.
    void Add(uint64_t count, VFlexRayNodeStatistics* node)
    {
        if (node)
            node->mIntervalCount += count;
        mIntervalCount += count;
    }
    /// For a record that is sure to be there; it need not be one of this value's.
    void Add(uint64_t count, VFlexRayNodeStatistics& node)
    {
        node.mIntervalCount += count;
        mIntervalCount += count;
    }

private:
    Counting mCounting;
};

/// A value that is 0, not absent, from the start of the measurement on.
class VFlexRayZeroBasedStatistics : public VFlexRayNetworkStatistics
{
public:
    using VFlexRayNetworkStatistics::VFlexRayNetworkStatistics;

    void Reset() override;
    void Start() override;
};

/// Events since the start.
class VFlexRayTotalStatistics : public VFlexRayZeroBasedStatistics
{
public:
    VFlexRayTotalStatistics(StatisticIndex index, Counting counting);

    void Update(const VGeneralEvent& event, int32_t nodeIndex) override;

    /// `node` is one of this value's node records, or null.
    void Add(uint64_t count, VFlexRayNodeStatistics* node)
    {
        if (node)
            AddTo(node->mCurrent, count);
        AddTo(mCurrent, count);
    }
    /// For a record that is sure to be there; it need not be one of this value's.
    void Add(uint64_t count, VFlexRayNodeStatistics& node)
    {
        AddTo(node.mCurrent, count);
        AddTo(mCurrent, count);
    }
    /// As Add, once the value is started: its own totals and those of its node records are numbers from then on.
    void AddToNumbers(uint64_t count, VFlexRayNodeStatistics& node)
    {
        node.mCurrent += static_cast<double>(count);
        mCurrent += static_cast<double>(count);
    }

private:
    static void AddTo(double& total, uint64_t count)
    {
        if (std::isnan(total)) [[unlikely]]
            total = static_cast<double>(count);
        else
            total += static_cast<double>(count);
    }

    Counting mCounting;
};

template <class TCounter, StatisticIndex index, Counting counting = Counting::kEvents>
class VFlexRayCounter final : public TCounter
{
public:
    VFlexRayCounter() : TCounter(index, counting) {}
};

template <StatisticIndex index, Counting counting = Counting::kEvents>
using VRate = VFlexRayCounter<VFlexRayRateStatistics, index, counting>;
template <StatisticIndex index, Counting counting = Counting::kEvents>
using VTotal = VFlexRayCounter<VFlexRayTotalStatistics, index, counting>;

using VFlexRayStatisticsFramesPerSecond = VRate<StatisticIndex::kFramesPerSecond>;
using VFlexRayStatisticsFramesTotalCount = VTotal<StatisticIndex::kFramesTotalCount>;
using VFlexRayStatisticsNullFramesPerSecond = VRate<StatisticIndex::kNullFramesPerSecond>;
using VFlexRayStatisticsNullFramesTotalCount = VTotal<StatisticIndex::kNullFramesTotalCount>;
using VFlexRayStatisticsFrameErrorsPerSecond = VRate<StatisticIndex::kFrameErrorsPerSecond>;
using VFlexRayStatisticsFrameErrorsTotalCount = VTotal<StatisticIndex::kFrameErrorsTotalCount>;
using VFlexRayStatisticsSyntaxErrorsPerSecond = VRate<StatisticIndex::kSyntaxErrorsPerSecond>;
using VFlexRayStatisticsSyntaxErrorsTotalCount = VTotal<StatisticIndex::kSyntaxErrorsTotalCount>;
using VFlexRayStatisticsContentErrorsPerSecond = VRate<StatisticIndex::kContentErrorsPerSecond>;
using VFlexRayStatisticsContentErrorsTotalCount = VTotal<StatisticIndex::kContentErrorsTotalCount>;
using VFlexRayStatisticsBoundaryViolationsPerSecond = VRate<StatisticIndex::kBoundaryViolationsPerSecond>;
using VFlexRayStatisticsBoundaryViolationsTotalCount = VTotal<StatisticIndex::kBoundaryViolationsTotalCount>;
using VFlexRayStatisticsPDUsPerSecond = VRate<StatisticIndex::kPDUsPerSecond, Counting::kUpdatedPdus>;
using VFlexRayStatisticsPDUsTotalCount = VTotal<StatisticIndex::kPDUsTotalCount, Counting::kUpdatedPdus>;

class VFlexRayStatisticsOffsetCorrection final : public VFlexRayZeroBasedStatistics
{
public:
    VFlexRayStatisticsOffsetCorrection();

    void Update(const VGeneralEvent& event, int32_t nodeIndex) override;
};

class VFlexRayStatisticsRateCorrection final : public VFlexRayZeroBasedStatistics
{
public:
    VFlexRayStatisticsRateCorrection();

    void Update(const VGeneralEvent& event, int32_t nodeIndex) override;
};

class VFlexRayStatisticsPocState final : public VFlexRayNetworkStatistics
{
public:
    VFlexRayStatisticsPocState();

    void Reset() override;
    void WriteSystemVariables(const EventSink& sink) override;
    void Start() override;
    void Update(const VGeneralEvent& event, int32_t nodeIndex) override;

private:
    static constexpr int32_t kUnknownState = -1;

    void SetPocState(int32_t state);

    int32_t mPocState = kUnknownState;
};
} // namespace NFLEXRAY::NStatisticsMonitor
