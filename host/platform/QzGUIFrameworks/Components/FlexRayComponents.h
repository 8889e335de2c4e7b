#pragma once

#include <cstdint>

namespace KviNet
{
/// The bridge to the managed FlexRay components, which lie outside this host: as it stands it does nothing. Every
/// operation takes the handle of a VNETStandaloneComponent first.
class IFlexRayComponents
{
public:
    virtual ~IFlexRayComponents() = default;

    virtual void SetFramePanelActive(uint64_t, bool /*active*/) {}
    virtual void SetQvHardwareUsed(uint64_t, bool /*used*/) {}
    virtual void SetFCC2HardwareUsed(uint64_t, bool /*used*/) {}
    virtual void OnChipFlexRayCfgChanged(uint64_t) {}
    virtual void OnFlexRayChannelNumberChanged(uint64_t) {}
    virtual void SetPduPanelActive(uint64_t, bool /*active*/) {}
    virtual void ShowChannelTransmitBuffers(uint64_t, int /*appChannel*/) {}
    virtual void ShowNodeTransmitBuffers(uint64_t, int /*appChannel*/, const char* /*node*/, bool /*nodeState*/) {}
};

IFlexRayComponents& GetFlexRayComponents();
/// Null brings back the bridge that does nothing.
void SetFlexRayComponents(IFlexRayComponents* components);
} // namespace KviNet
