#pragma once

#include "QzFrameworks/Lifecycle/ConfigurationEvents.h"

#include <cstdint>

/// Older configurations could switch the Tx acknowledge off. It is now always on after loading one of them, and the
/// user is told so once the configuration is open.
class VFlexRayTxFlagConverter final : public IConfigurationEvents
{
public:
    static VFlexRayTxFlagConverter& Instance();

    /// A copy observes nothing.
    VFlexRayTxFlagConverter(const VFlexRayTxFlagConverter&) = default;
    VFlexRayTxFlagConverter& operator=(const VFlexRayTxFlagConverter&) = default;
    ~VFlexRayTxFlagConverter();

    /// Remembers the stored flag and returns the one to use.
    int32_t ConvertTxFlag(int32_t storedFlag);

    void OnConfigurationOpened(bool isNew) override;
    void OnConfigurationClosed() override { mStoredFlag = kOn; }

private:
    static constexpr int32_t kOn = 1;

    VFlexRayTxFlagConverter();
    static void PrintNotification();

    int32_t mStoredFlag = kOn;
};
