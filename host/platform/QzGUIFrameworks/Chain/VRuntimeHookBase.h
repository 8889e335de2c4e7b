#pragma once

#include <boost/shared_ptr.hpp>

class VFrEventBase;
class VGeneralEvent;

/// The managed owner of a hook, which follows the measurement phases. A phase may be reported more than once.
class IManagedHookWrapper
{
public:
    virtual ~IManagedHookWrapper() = default;

    virtual void InitMeasurement() = 0;
    virtual void StartMeasurement() = 0;
    virtual void StopMeasurement() = 0;
    virtual void EndMeasurement() = 0;
};

/// What an event sees of a hook: its NETControlAction calls the ProcessEvent of its own kind. True accepts the event.
class VRuntimeHookBase
{
public:
    /// The wrapper may be null.
    explicit VRuntimeHookBase(boost::shared_ptr<IManagedHookWrapper> wrapper);

    virtual bool ProcessEvent(VFrEventBase&) { return true; }
    virtual bool ProcessEvent(VGeneralEvent&) { return true; }
    virtual ~VRuntimeHookBase() = default;

protected:
    void CallInitMeasurement();
    void CallStartMeasurement();
    void CallStopMeasurement();
    void CallEndMeasurement();

private:
    boost::shared_ptr<IManagedHookWrapper> mWrapper;
};
