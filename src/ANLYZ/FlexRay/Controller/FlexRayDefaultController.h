/*
 * Stands in as a controller model whose register list stays empty, answering the base class's
 * queries with constants. Block reading, register checks and script import still run on it but
 * find no register to change.
 */
#pragma once

#include "ANLYZ/FlexRay/Controller/FlexRayController.h"

/// The Motorola-style controller. No supported interface has one, so the model holds no registers.
class VFlexRayDefaultController : public VFlexRayController
{
public:
    // This hardware type matches neither mapping in VFlexRayControllerGlobal, so transfers to and
    // from a parameter table do nothing.
    VFlexRayDefaultController() : VFlexRayController(VNsFlexRay::kFlexRay_HW_xModule_OBSOLETE) {}

    VxDrv_FlexRayControllerType GetContrVer() const override { return kDrvControllerVersion3; }
    void InitRegisters() override { ClearRegisters(); }
    void RefreshDefaults() override {}
    void SetControllerFlag(bool) override {}
    bool GetControllerFlag() const override { return false; }
    FlexRayControllerType GetControllerType() const override { return kFrControllerMotV8; }
    int32_t GetFifoSizeLimit() const override { return 1; }
    int32_t GetPayloadLengthLimit() const override { return 16; }
    std::string GetControllerTypeName() const override { return "MotV8"; }
    std::string ConvertConfNameToStringName(const std::string& name) const override { return name; }

private:
    // Both ends are included when ReadCHILines checks a script.
    uint32_t GetCHICheckValueMin() const override { return 0x8C00; }
    uint32_t GetCHICheckValueMax() const override { return 0x9000; }
};
