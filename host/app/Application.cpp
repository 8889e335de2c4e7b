/*
 * Starts the module on construction and takes the configuration down again on destruction, while
 * the members are still alive. PrepareMeasurement and FinishMeasurement form a pair around a
 * measurement: the second undoes what the checks of the first changed in the chip configurations.
 */
#include "app/Application.h"

#include "ANLYZ/FlexRay/FlexRayDll.h"
#include "QzFrameworks/BusSystem/BusSystemMgr.h"
#include "QzFrameworks/Lifecycle/ConfigurationEvents.h"
#include "QzFrameworks/Lifecycle/GlobalOptionChanged.h"
#include "QzFrameworks/Modules/ControlCallbacks.h"
#include "QzGUIFrameworks/Setup/MeasurementSetup.h"
#include "QzGUIFrameworks/Setup/SimulationSetup.h"
#include "app/Configuration/EventFilterBlock.h"

VApplication::VApplication()
{
    QzInitFlexRayCallbacks();
    QzInitFlexRayDll();
}

VApplication::~VApplication()
{
    mFilter.reset();
    gBoxManager.GetBoxArrayId(VBoxManager::kMeasurementSetupId).clear();
    SSGetConfiguration().Close();
    NotifyConfigurationClosed();
}

void VApplication::SetChannelCount(uint16_t count)
{
    // The order matters: the bus system gets the new count first, then the chip configurations are
    // resized, and only then are listeners told, so they find both up to date.
    VMBBusSystemMgr::Instance().SetConfiguredChannels(kFlexRayBusType, count);
    mChipConfigs.Resize(GetFlexRayChannelCount());
    NotifyGlobalOptionChanged();
    QzModules::GetControlCallbacks().GetFlexRayControl().NotifyChannelNumberChange();
    mChipConfigs.NotifyChange();
}

void VApplication::PrepareMeasurement()
{
    mChipConfigs.CheckBeforeMeasurement();
    // Drops the transmit buffers of an earlier measurement.
    mRealTimePart.mTransmitBuffers.reset();
}

void VApplication::FinishMeasurement()
{
    mChipConfigs.UndoAfterMeasurement();
}

void VApplication::SetFilter(std::unique_ptr<VEventFilterBlock> filter)
{
    mFilter = std::move(filter);
}
