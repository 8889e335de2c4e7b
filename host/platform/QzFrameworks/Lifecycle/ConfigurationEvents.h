#pragma once

class IConfigurationEvents
{
public:
    virtual void OnConfigurationOpened(bool isNew) = 0;
    virtual void OnConfigurationClosed() = 0;

protected:
    ~IConfigurationEvents() = default;
};

void Register(IConfigurationEvents* observer);
void Unregister(IConfigurationEvents* observer);

void NotifyConfigurationOpened(bool isNew);
void NotifyConfigurationClosed();

/// An observer that is registered for as long as it lives and ignores what it does not override.
class VConfigurationEvents : public IConfigurationEvents
{
public:
    VConfigurationEvents() { Register(this); }
    VConfigurationEvents(const VConfigurationEvents&) : VConfigurationEvents() {}
    VConfigurationEvents& operator=(const VConfigurationEvents&) = default;
    virtual ~VConfigurationEvents() { Unregister(this); }

    void OnConfigurationOpened(bool) override {}
    void OnConfigurationClosed() override {}
};
