#pragma once

class IMeasurementEvents
{
public:
    /// Before the nodes are initialised.
    virtual void OnMeasurementInit() = 0;
    /// The results of the last measurement are thrown away. This is not sent at the stop.
    virtual void OnMeasurementDiscarded() = 0;

protected:
    ~IMeasurementEvents() = default;
};

void Register(IMeasurementEvents* observer);
void Unregister(IMeasurementEvents* observer);

void NotifyMeasurementInit();
void NotifyMeasurementDiscarded();

/// An observer that is registered for as long as it lives and ignores what it does not override.
class VMeasurementEvents : public IMeasurementEvents
{
public:
    VMeasurementEvents() { Register(this); }
    VMeasurementEvents(const VMeasurementEvents&) = delete;
    VMeasurementEvents& operator=(const VMeasurementEvents&) = delete;
    virtual ~VMeasurementEvents() { Unregister(this); }

    void OnMeasurementInit() override {}
    void OnMeasurementDiscarded() override {}
};
