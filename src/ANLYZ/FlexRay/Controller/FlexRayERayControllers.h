#pragma once

#include "ANLYZ/FlexRay/Controller/FlexRayController.h"

/// What the two models of the E-Ray controller share: the register table and the rules for its names.
class VFlexRayERayController : public VFlexRayController
{
public:
    VxDrv_FlexRayControllerType GetContrVer() const override { return kDrvControllerVersion3; }
    void InitRegisters() final;
    void RefreshDefaults() override;
    void SetControllerFlag(bool flag) override { mbControllerFlag = flag; }
    bool GetControllerFlag() const override { return mbControllerFlag; }
    FlexRayControllerType GetControllerType() const override { return kFrControllerERay; }
    int32_t GetPayloadLengthLimit() const override { return 127; }
    std::string GetControllerTypeName() const override { return "ERAY11"; }
    std::string ConvertConfNameToStringName(const std::string& name) const override { return name; }
    std::string ConvertConfNameToRegName(const std::string& name) const override { return name; }
    std::string ConvertConfNameToHwDlgName(const std::string& name) const override;
    void SetByDBfileIgnoredRegistersToDefaults() override;
    void SetByCHIfileIgnoredRegistersToDefaults() override;

    /// Gives the registers that the database fills the defaults of a new model.
    virtual void ResetDbParam();

protected:
    explicit VFlexRayERayController(VNsFlexRay::VFrHwType hwType);

private:
    VChiReadClass ShouldRegisterBeIgnoredFromCHIRead(const std::string& name) const override;
    int32_t ShouldRegisterBeIgnoredFromCHIWrite(const std::string& name) const override;
    uint32_t GetCHICheckValueMin() const override { return 0x1001; }
    uint32_t GetCHICheckValueMax() const override { return 0x1010; }
    void WriteCHIHeader(norvex_streams::vbasic_ofstream& stream, const NPathUtils::VPath& fileName) const override;
    void WriteCHITrailer(norvex_streams::vbasic_ofstream& stream) const override;
    bool GetRegisterIgnoreAndDefaultValue(std::string& name, uint32_t& value) const override;
};

class VFlexRayFCBIPController : public VFlexRayERayController
{
public:
    VFlexRayFCBIPController() : VFlexRayERayController(VNsFlexRay::kFlexRay_HW_FlexCardBosch_OBSOLETE) {}

    int32_t GetFifoSizeLimit() const override { return 128; }
    void SetByCHIfileIgnoredRegistersToDefaults() override;

    virtual bool IsAvailable() const { return true; }
};

class VFlexRayQv5xController : public VFlexRayERayController
{
public:
    VFlexRayQv5xController() : VFlexRayERayController(VNsFlexRay::kFlexRay_HW_Qv) {}

    int32_t GetFifoSizeLimit() const override { return static_cast<int32_t>(0x8FFFFFFF); }
    bool DoFlexRayCCRegisterCheck(int32_t, bool&) override { return true; }
};
