#pragma once

#include <cstdint>

class VFlexRayChipCfg;
class VFlexRayProtocolParameterSet;
struct mizuFlexRayConfiguration;

namespace VNsFlexRay
{
enum VFrHwType : int32_t;
}

/// The settings of a channel's current hardware type from which its key slots can be derived.
struct ControllerConfigRecord
{
    int32_t mOpMode = 0;
    bool mbColdstart = false;
    uint32_t mColdstartValue1 = 0;
    uint32_t mColdstartValue4 = 0;
    uint32_t mColdstartValue6 = 0;
};

/// The chip configurations of the configured FlexRay channels, by application channel.
class IFlexRayChipConfigContainer
{
public:
    virtual ~IFlexRayChipConfigContainer() = default;

    virtual uint16_t GetChipConfigCount() const = 0;
    /// Null for a channel without one.
    virtual VFlexRayChipCfg* GetChipConfig(uint16_t appChannel) = 0;
    /// Null for a channel without one.
    virtual VFlexRayProtocolParameterSet* GetProtocolParameterSet(uint16_t appChannel) = 0;
    /// Whether the channel runs on the database's values rather than the manual ones.
    virtual bool UseDbSettings(uint16_t appChannel) const = 0;
    /// -1 for a channel without a configuration.
    virtual VNsFlexRay::VFrHwType GetHwType(uint16_t appChannel) const = 0;
    /// -1 for a channel without a configuration.
    virtual int32_t GetStaticSlotCount(uint16_t appChannel) const = 0;
    virtual bool GetDispatchPDU(uint16_t appChannel) const = 0;
    /// Writes nothing for a channel without a configuration.
    virtual void GetScriptConfiguration(uint16_t appChannel, mizuFlexRayConfiguration& configuration) const = 0;
    /// Writes nothing for a channel without a configuration.
    virtual void GetControllerConfig(uint16_t appChannel, ControllerConfigRecord& record) const = 0;
    /// Completes the channel's configuration once a file and its databases have been read.
    virtual void ReinitializeChannel(uint16_t appChannel) = 0;
};
