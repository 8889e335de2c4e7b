/*
 * Queues resets and runs them once the current event is done. RunPendingResets tests the queue
 * inline and enters RunResets only when it holds something.
 */
#include "QzFrameworks/Statistics/StatisticsManager.h"

#include "QzUtils/Immortal.h"

std::vector<VDelayedStatisticsResetter*>* VDelayedStatisticsResetter::sPendingResetters = nullptr;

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

void VDelayedStatisticsResetter::RunResets()
{
    while (!sPendingResetters->empty())
    {
        // The entry leaves the queue before the reset runs, so the reset may queue again or
        // destroy the resetter.
        IResettableStatisticsManager& manager = sPendingResetters->back()->mManager;
        sPendingResetters->pop_back();
        manager.Reset(kAllStatistics);
    }
}

VGlOpPerformanceSettings& VGlOpPerformanceSettings::Instance()
{
    return Immortal<VGlOpPerformanceSettings>();
}
