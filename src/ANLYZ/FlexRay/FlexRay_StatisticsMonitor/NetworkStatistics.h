#pragma once

#include "QzFrameworks/Statistics/StatisticValues.h"
#include "QzFrameworks/SystemVariables/SystemVariables.h"

#include <map>
#include <set>

class VGeneralEvent;

namespace NFLEXRAY::NStatisticsMonitor
{
using KviNet::FlexRayCallbacks::IFlexRayStatisticValues;
using KviNet::FlexRayCallbacks::VFlexRayFrameStatistics;
using KviNet::FlexRayCallbacks::VFlexRayNodeStatistics;
using SystemVariables::EventSink;

/// The node index of an event that is no frame.
inline constexpr int32_t kNoNode = -1;
/// The node index of a frame without a single known sender.
inline constexpr int32_t kUnknownNode = 0;

using TNodeIndexByName = std::map<std::string, uint32_t>;
using TKeysByNodeIndex = std::map<uint32_t, std::set<uint32_t>>;

/// Makes a value that is not negative the current one, and widens the extremes to it.
void TakeCurrent(IFlexRayStatisticValues& values, double current);

/// The base of the statistic values: one number of one channel side, with the share of each sending node below it.
class VFlexRayNetworkStatistics : public KviNet::FlexRayCallbacks::IFlexRayNetworkStatistic
{
public:
    VFlexRayNetworkStatistics(StatisticIndex index, KviNet::FlexRayCallbacks::SubRecordMode mode);

    void Reset() override;
    virtual std::unique_ptr<VFlexRayNodeStatistics> CreateNodeRecord() const;
    virtual std::unique_ptr<VFlexRayFrameStatistics> CreateFrameRecord(uint32_t triggeringKey) const;
    virtual void CreateSubRecords(size_t nodeCount, const TKeysByNodeIndex& keys);
    virtual void ClearSubRecords();
    virtual void ClearEntryList();
    virtual void WriteSystemVariables(const EventSink& sink);
    virtual void ResolveSystemVariables();
    virtual void Start();
    virtual void Stop();
    virtual void OnSecond(int64_t nowNS);
    virtual void Update(const VGeneralEvent& event, int32_t nodeIndex);
    virtual void Configure(uint16_t appChannel, const TNodeIndexByName& nodes, size_t nodeCount,
                           uint32_t statisticsNumber);
    /// Takes one sample; a negative one is ignored.
    virtual void SetValue(double sample);
    /// Turns the interval's count into events per second.
    virtual void UpdateRate(int64_t nowNS);
    virtual void ZeroCurrent();
    virtual void ZeroCurrentAndMinimum();
    virtual bool HasCurrentNodeRecord() const;

    /// Null when there is no such node.
    VFlexRayNodeStatistics* FindNodeRecord(int32_t nodeIndex) const
    {
        const auto position = static_cast<size_t>(nodeIndex);
        if (position >= mNodeRecords.size()) [[unlikely]]
            return nullptr;
        return mNodeRecords[position].get();
    }

protected:
    /// Makes a node the current one while an event is counted.
    class VCurrentNodeScope
    {
    public:
        VCurrentNodeScope(VFlexRayNetworkStatistics& value, int32_t nodeIndex) : mValue(value)
        {
            mValue.mCurrentNodeIndex = nodeIndex;
        }
        ~VCurrentNodeScope() { mValue.mCurrentNodeIndex = kNoNode; }
        VCurrentNodeScope(const VCurrentNodeScope&) = delete;
        VCurrentNodeScope& operator=(const VCurrentNodeScope&) = delete;

    private:
        VFlexRayNetworkStatistics& mValue;
    };

    SystemVariables::VariableId FindSystemVariable(StatisticKind kind) const;
    /// Null when the host has no such variable.
    SystemVariables::ISystemVariable* GetElement(SystemVariables::VariableId id) const;
    void WriteVariable(SystemVariables::VariableId id, const VVariant& value, const EventSink& sink) const;
    static VVariant ToDoubleVariant(double value);

    SystemVariables::VariableId mSystemVariableId = SystemVariables::kNoVariableId;
    SystemVariables::VSVClientHandle mClientHandle = 0;
    SystemVariables::ISystemVariableManager* mSystemVariableManager = SystemVariables::GetSystemVariableManager();
    int32_t mCurrentNodeIndex = kNoNode;
    uint16_t mAppChannel = 0;
    uint32_t mStatisticsNumber = 0xFFFFFFFF;
    bool mIsLongSysVar = false;
    bool mbRunning = false;
    int64_t mStartTimeNS = 0;
    int64_t mLastRateTimeNS = 0;
    /// Rates show the plain count of their interval.
    bool mbRawCountMode;
};

/// Null for an index that does not exist.
std::unique_ptr<VFlexRayNetworkStatistics> CreateStatisticValue(StatisticIndex index);
} // namespace NFLEXRAY::NStatisticsMonitor
