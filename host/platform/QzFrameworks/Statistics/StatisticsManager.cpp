#include "QzFrameworks/Statistics/StatisticsManager.h"

#include "QzUtils/Immortal.h"

namespace
{
std::vector<VDelayedStatisticsResetter*>& PendingResetters()
{
    return Immortal<std::vector<VDelayedStatisticsResetter*>>();
}
} // namespace

VDelayedStatisticsResetter::~VDelayedStatisticsResetter()
{
    std::erase(PendingResetters(), this);
}

void VDelayedStatisticsResetter::ResetAllStatisticsAfterCurrentEvent()
{
    PendingResetters().push_back(this);
}

void VDelayedStatisticsResetter::RunPendingResets()
{
    std::vector<VDelayedStatisticsResetter*>& pending = PendingResetters();
    while (!pending.empty())
    {
        IResettableStatisticsManager& manager = pending.back()->mManager;
        pending.pop_back();
        manager.Reset(kAllStatistics);
    }
}

VGlOpPerformanceSettings& VGlOpPerformanceSettings::Instance()
{
    return Immortal<VGlOpPerformanceSettings>();
}
