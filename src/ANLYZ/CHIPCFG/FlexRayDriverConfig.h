#pragma once

#include "ANLYZ/FlexRay/TDMACalculator/FlexRayTDMACalculator.h"

class VFlexRayControllerSet;

constexpr bool IsValidHwType(int32_t type)
{
    return type >= 0 && type < VNsFlexRay::kHwTypeCount;
}

/// What the driver needs to know of a channel. It is at the same time the channel's table of protocol parameters.
class VFlexRayDriverConfig : public VFlexRayTDMACalculator
{
public:
    using VFrHwType = VNsFlexRay::VFrHwType;

    static constexpr int32_t kNoGatewayChannel = -1;

    VFlexRayDriverConfig();

    // These move one value set from and to the registers of a model. They always answer true.
    bool ReadFRParameterSetFromController(bool set, VFrHwType type, VFlexRayControllerSet& controllers);
    /// Starts from the defaults, so that nothing of the old values is left.
    bool ReadFRProtocolParamsFromController(bool set, VFlexRayControllerSet& controllers);
    bool WriteFRParameterSetToController(bool set, VFrHwType type, VFlexRayControllerSet& controllers) const;
    bool WriteFRTDMAParamsToControllerAndProtocolParams(bool set, VFlexRayControllerSet& controllers);

    /// The channel's interface. The parameter table has a hardware type of its own: see `GetProtocolController`.
    VFrHwType GetHwType() const { return mHwType; }
    void SetHwType(VFrHwType type);
    /// The type that the configuration file names, whether or not it is allowed here.
    VFrHwType GetPersistentHwType() const { return mPersistentHwType; }
    void SetPersistentHwType(VFrHwType type);

    /// The value set that the channel runs on.
    bool UseDbSettings() const { return mbUseDbSettings; }
    void SetUseDbSettings(bool use) { mbUseDbSettings = use; }

    // Only kFlexRay_HW_Qv has these three settings.
    int32_t GetGatewayChannel(VFrHwType type) const;
    void SetGatewayChannel(VFrHwType type, int32_t appChannel);
    int32_t GetBypassDyn(VFrHwType type) const;
    void SetBypassDyn(VFrHwType type, int32_t bypass);
    /// A `VNsFlexRay::VFrOpMode`.
    int32_t GetOpMode(VFrHwType type) const;
    void SetOpMode(VFrHwType type, int32_t mode);

    /// Clusters count from 0, application channels from 1.
    int32_t GetClusterNo() const { return mClusterNo; }
    void SetClusterNo(int32_t clusterNo) { mClusterNo = clusterNo; }
    uint16_t GetChannel() const { return static_cast<uint16_t>(static_cast<uint32_t>(mClusterNo) + 1); }

    uint32_t GetDrvFlags() const { return mDrvFlags; }
    void SetDrvFlags(uint32_t flags) { mDrvFlags = flags; }
    void SetDrvFlag(uint32_t mask) { mDrvFlags |= mask; }
    void ClearDrvFlag(uint32_t mask) { mDrvFlags &= ~mask; }
    bool HasDrvFlag(uint32_t mask) const { return (mDrvFlags & mask) != 0; }

    // In the value set that the channel runs on. Setting recalculates the parameters that depend on them.
    double GetBaudrate() const { return Get<ParamId::Baudrate>(mbUseDbSettings); }
    void SetBaudrate(double mbitPerSecond);
    PhysicalLayerType GetPhysicalLayer() const;
    void SetPhysicalLayer(PhysicalLayerType layer);

    VFlexRayTDMACalculator& GetProtocolController() { return *this; }
    const VFlexRayTDMACalculator& GetProtocolController() const { return *this; }

    /// Checks a user's register string on a temporary model. True means that something was wrong; only then do the
    /// two texts receive the corrected registers and the hints.
    bool DoFlexRayCCRegisterCheck(VFrHwType type, VFrHwType, int32_t checkArgument, int32_t operationMode,
                                  const std::string& userRegisters, bool& checkFlag, std::string& registerText,
                                  std::string& hintText, int32_t mode) const;

private:
    VFrHwType mHwType = VNsFlexRay::kFlexRay_HW_Undefined;
    VFrHwType mPersistentHwType = VNsFlexRay::kFlexRay_HW_Undefined;
    bool mbUseDbSettings = true;
    int32_t mGatewayChannel = kNoGatewayChannel;
    int32_t mBypassDyn = 1;
    int32_t mOpMode = VNsFlexRay::kFlexRay_OpMode_Normal;
    int32_t mClusterNo = 0;
    uint32_t mDrvFlags = 0;
};
