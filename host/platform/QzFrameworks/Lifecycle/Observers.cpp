#include "QzFrameworks/Lifecycle/ConfigurationEvents.h"
#include "QzFrameworks/Lifecycle/GlobalOptionChanged.h"
#include "QzFrameworks/Lifecycle/MeasurementEvents.h"
#include "QzUtils/Immortal.h"
#include "QzUtils/ObserverList.h"

namespace
{
template <class Observer>
VObserverList<Observer>& Observers()
{
    return Immortal<VObserverList<Observer>>();
}

template <class Observer, class... Arguments>
void Notify(void (Observer::*notification)(Arguments...), Arguments... arguments)
{
    Observers<Observer>().ForEach([&](Observer& observer) { (observer.*notification)(arguments...); });
}
} // namespace

void Register(IConfigurationEvents* observer)
{
    Observers<IConfigurationEvents>().Add(observer);
}

void Unregister(IConfigurationEvents* observer)
{
    Observers<IConfigurationEvents>().Remove(observer);
}

void NotifyConfigurationOpened(bool isNew)
{
    Notify(&IConfigurationEvents::OnConfigurationOpened, isNew);
}

void NotifyConfigurationClosed()
{
    Notify(&IConfigurationEvents::OnConfigurationClosed);
}

void Register(IMeasurementEvents* observer)
{
    Observers<IMeasurementEvents>().Add(observer);
}

void Unregister(IMeasurementEvents* observer)
{
    Observers<IMeasurementEvents>().Remove(observer);
}

void NotifyMeasurementInit()
{
    Notify(&IMeasurementEvents::OnMeasurementInit);
}

void NotifyMeasurementDiscarded()
{
    Notify(&IMeasurementEvents::OnMeasurementDiscarded);
}

VGlobalOptionChanged::VGlobalOptionChanged()
{
    Observers<VGlobalOptionChanged>().Add(this);
}

VGlobalOptionChanged::~VGlobalOptionChanged()
{
    Observers<VGlobalOptionChanged>().Remove(this);
}

void NotifyGlobalOptionChanged()
{
    Notify(&VGlobalOptionChanged::OnGlobalOptionChanged);
}
