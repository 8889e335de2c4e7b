#pragma once

#include "QzFrameworks/Modules/ChipConfigContainer.h"

#include <memory>
#include <vector>

/// Owns the chip configuration of every FlexRay channel. The module finds it through the control callbacks for as
/// long as it lives.
class VChipConfigContainer final : public IFlexRayChipConfigContainer
{
public:
    VChipConfigContainer();
    ~VChipConfigContainer() override;
    VChipConfigContainer(const VChipConfigContainer&) = delete;
    VChipConfigContainer& operator=(const VChipConfigContainer&) = delete;

    /// The channels that stay keep their configurations. Nobody is told.
    void Resize(uint16_t channelCount);
    /// Tells the module that a configuration has changed.
    void NotifyChange();

    uint16_t GetChipConfigCount() const override { return static_cast<uint16_t>(mConfigs.size()); }
    VFlexRayChipCfg* GetChipConfig(uint16_t appChannel) override { return Find(appChannel); }
    VFlexRayProtocolParameterSet* GetProtocolParameterSet(uint16_t appChannel) override;
    bool UseDbSettings(uint16_t appChannel) const override;
    VNsFlexRay::VFrHwType GetHwType(uint16_t appChannel) const override;
    int32_t GetStaticSlotCount(uint16_t appChannel) const override;
    bool GetDispatchPDU(uint16_t appChannel) const override;

private:
    VFlexRayChipCfg* Find(uint16_t appChannel) const;

    std::vector<std::unique_ptr<VFlexRayChipCfg>> mConfigs;
};
