#pragma once

/// Hears of changes to the application's options, the channel counts among them, for as long as it lives.
class VGlobalOptionChanged
{
public:
    VGlobalOptionChanged();
    VGlobalOptionChanged(const VGlobalOptionChanged&) = delete;
    VGlobalOptionChanged& operator=(const VGlobalOptionChanged&) = delete;
    virtual ~VGlobalOptionChanged();

    virtual void OnGlobalOptionChanged() = 0;
};

void NotifyGlobalOptionChanged();
