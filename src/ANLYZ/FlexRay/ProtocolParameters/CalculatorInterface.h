#pragma once

#include "QzFrameworks/Hardware/FlexRayHardware.h"

class VFlexRayCalculatorInterface
{
public:
    /// Chooses the profile of defaults that `Init` fills in.
    enum TDMACalcMode : int32_t
    {
        kCalcModeStandard = 0,
        kCalcModeProfile1 = 1,
        kCalcModeProfile2 = 2,
        kCalcModeProfile3 = 3,
    };

    enum TDMASpecMode : int32_t
    {
        kSpecModeGeneral = 0,
        /// FlexRay Protocol Specification 2.1 Rev. A.
        kSpecMode21RevA = 1,
    };

    virtual void SetCheckForValidParametersDuringCalculation(bool check) = 0;
    virtual void SetCalcParametersAlthoughAlreadySet(bool recalculate) = 0;
    virtual void SetCalcProposalValues(bool propose) = 0;
    virtual void SetCalcMode(TDMACalcMode mode) = 0;
    virtual void SetSpecMode(TDMASpecMode mode) = 0;
    virtual TDMACalcMode GetCalcMode() const = 0;
    virtual TDMASpecMode GetSpecMode() const = 0;
    virtual FlexRayControllerType GetControllerType() const = 0;
    virtual void SetControllerType(FlexRayControllerType type) = 0;

    // Not virtual: the driver configuration has a hardware type of its own under the same names.
    void SetHwType(VNsFlexRay::VFrHwType type) { DoSetHwType(type); }
    VNsFlexRay::VFrHwType GetHwType() const { return DoGetHwType(); }

private:
    virtual void DoSetHwType(VNsFlexRay::VFrHwType type) = 0;
    virtual VNsFlexRay::VFrHwType DoGetHwType() const = 0;

public:
    virtual void SetUseDefaultSettings(bool use) = 0;
    virtual bool UseDefaultSettings() const = 0;
    /// Whether the controller runs in the asynchronous operation mode.
    virtual void SetOpModeFlag(bool flag) = 0;
    virtual bool GetOpModeFlag() const = 0;
    virtual void ClearParameter(bool set) = 0;
    virtual void Init(bool set, FlexRayControllerType controllerType, TDMACalcMode calcMode, TDMASpecMode specMode,
                      VNsFlexRay::VFrHwType hwType) = 0;
    virtual void Calc(bool set) = 0;

protected:
    ~VFlexRayCalculatorInterface() = default;
};

/// Holds the types and flags of a parameter set, and calculates nothing.
class VFlexRayProtocolParameterBase : public VFlexRayCalculatorInterface
{
public:
    void SetCheckForValidParametersDuringCalculation(bool) override {}
    void SetCalcParametersAlthoughAlreadySet(bool) override {}
    void SetCalcProposalValues(bool) override {}
    void SetCalcMode(TDMACalcMode) override {}
    void SetSpecMode(TDMASpecMode) override {}
    TDMACalcMode GetCalcMode() const override { return kCalcModeStandard; }
    TDMASpecMode GetSpecMode() const override { return kSpecMode21RevA; }
    FlexRayControllerType GetControllerType() const override { return mControllerType; }
    void SetControllerType(FlexRayControllerType type) override { mControllerType = type; }
    void SetUseDefaultSettings(bool use) override { mbUseDefaultSettings = use; }
    bool UseDefaultSettings() const override { return mbUseDefaultSettings; }
    void SetOpModeFlag(bool flag) override { mbOpModeFlag = flag; }
    bool GetOpModeFlag() const override { return mbOpModeFlag; }
    void ClearParameter(bool) override {}
    void Init(bool, FlexRayControllerType, TDMACalcMode, TDMASpecMode, VNsFlexRay::VFrHwType) override {}
    void Calc(bool) override {}

protected:
    ~VFlexRayProtocolParameterBase() = default;

private:
    void DoSetHwType(VNsFlexRay::VFrHwType type) override { mHwType = type; }
    VNsFlexRay::VFrHwType DoGetHwType() const override { return mHwType; }

    VNsFlexRay::VFrHwType mHwType = VNsFlexRay::kFlexRay_HW_Undefined;
    FlexRayControllerType mControllerType = kFrControllerUndefined;
    bool mbUseDefaultSettings = false;
    bool mbOpModeFlag = false;
};
