#include "QzFrameworks/Statistics/StatisticsManager.h"

#include "QzUtils/Immortal.h"

namespace
{
/// Null until the first reset is put off. Never destroyed, so that a resetter can still leave it while the process
/// ends.
std::vector<VDelayedStatisticsResetter*>* sPendingResetters = nullptr;
} // namespace

VDelayedStatisticsResetter::~VDelayedStatisticsResetter()
{
    if (sPendingResetters)
        std::erase(*sPendingResetters, this);
}

void VDelayedStatisticsResetter::ResetAllStatisticsAfterCurrentEvent()
{
    if (!sPendingResetters)
        sPendingResetters = new std::vector<VDelayedStatisticsResetter*>;
    sPendingResetters->push_back(this);
}

void VDelayedStatisticsResetter::RunPendingResets()
{
    if (!sPendingResetters)
        return;
    while (!sPendingResetters->empty())
    {
        IResettableStatisticsManager& manager = sPendingResetters->back()->mManager;
        sPendingResetters->pop_back();
        manager.Reset(kAllStatistics);
    }
}

VGlOpPerformanceSettings& VGlOpPerformanceSettings::Instance()
{
    return Immortal<VGlOpPerformanceSettings>();
}
