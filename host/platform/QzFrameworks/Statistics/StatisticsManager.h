#pragma once

#include "QzFrameworks/BusSystem/BusType.h"
#include "QzFrameworks/Statistics/StatisticValues.h"

#include <span>

// The statistics are numbered from 1: side A of each application channel, then its side B.
inline constexpr uint32_t kAllStatistics = 0;
inline constexpr uint32_t kMaxStatisticsNumber = 2 * kMaxFlexRayChannels;

constexpr uint32_t StatisticsNumberOfSideA(uint32_t appChannel)
{
    return 2 * appChannel - 1;
}

constexpr uint32_t StatisticsNumberOfSideB(uint32_t appChannel)
{
    return 2 * appChannel;
}

constexpr uint16_t AppChannelOfStatistics(uint32_t statisticsNumber)
{
    return static_cast<uint16_t>((statisticsNumber + 1) / 2);
}

class IResettableStatisticsManager
{
public:
    virtual void Reset(uint32_t statisticsNumber) = 0;

protected:
    ~IResettableStatisticsManager() = default;
};

namespace KviNet::FlexRayCallbacks
{
/// Each lookup gives null for a number without statistics.
class IFlexRayStatisticsManager : public IResettableStatisticsManager
{
public:
    virtual const std::vector<std::string>* GetNodeNames(uint16_t statisticsNumber) const = 0;
    virtual IFlexRayChannelStatistics* GetChannelStatistics(uint16_t statisticsNumber) const = 0;
    virtual std::span<IFlexRayChannelStatistics* const> GetChannelStatisticsArray() const = 0;

protected:
    ~IFlexRayStatisticsManager() = default;
};
} // namespace KviNet::FlexRayCallbacks

/// Puts a reset off until the event that is on its way has been dealt with.
class VDelayedStatisticsResetter
{
public:
    explicit VDelayedStatisticsResetter(IResettableStatisticsManager& manager) : mManager(manager) {}
    ~VDelayedStatisticsResetter();
    VDelayedStatisticsResetter(const VDelayedStatisticsResetter&) = delete;
    VDelayedStatisticsResetter& operator=(const VDelayedStatisticsResetter&) = delete;

    void ResetAllStatisticsAfterCurrentEvent();

    /// The application calls this after each event. Inline, as the test is all that nearly every event needs.
    static void RunPendingResets()
    {
        if (sPendingResetters && !sPendingResetters->empty()) [[unlikely]]
            RunResets();
    }

private:
    static void RunResets();

    /// Null until the first reset is put off. Never destroyed, so that a resetter can still leave it while the process
    /// ends.
    static std::vector<VDelayedStatisticsResetter*>* sPendingResetters;

    IResettableStatisticsManager& mManager;
};

class VGlOpPerformanceSettings
{
public:
    static VGlOpPerformanceSettings& Instance();

    /// 0 switches the bus statistics off.
    int32_t mStatisticsSwitch = 1;
};
