#pragma once

#include "QzFrameworks/Lifecycle/ConfigurationEvents.h"

#include <cstdint>
#include <vector>

class VConfigFlexRayFrame;

/// Older configurations hold a frame-state condition as the bits of the channel's controller. They become frame-state
/// classes once the configuration is open, because only then is the hardware of each channel known.
class VFrameStateMapper final : public IConfigurationEvents
{
public:
    static VFrameStateMapper& Instance();

    /// A copy observes nothing.
    VFrameStateMapper(const VFrameStateMapper&) = default;
    VFrameStateMapper& operator=(const VFrameStateMapper&) = default;
    ~VFrameStateMapper();

    /// The frame must live until the configuration is announced as open.
    void Attach(VConfigFlexRayFrame* frame);
    /// The way back, for the older text records. All bits are set where there is no way.
    uint16_t GetHardwareFrameState(const VConfigFlexRayFrame* frame) const;

    void OnConfigurationOpened(bool isNew) override;
    void OnConfigurationClosed() override {}

private:
    VFrameStateMapper();
    static int32_t GetHardwareType(int32_t appChannel);
    static void PrintPersistencyNotification();

    std::vector<VConfigFlexRayFrame*> mFrames;
};
