#pragma once

#include <cstdint>

// Configuration files and the driver depend on all of these numbers.

namespace VNsFlexRay
{

enum VFrHwType : int32_t
{
    kFlexRay_HW_Undefined = -1,
    kFlexRay_HW_xModule_OBSOLETE = 0,
    kFlexRay_HW_FlexCard_OBSOLETE = 1,
    kFlexRay_HW_Analyzer_OBSOLETE = 2,
    kFlexRay_HW_FlexCardCY_OBSOLETE = 3,
    kFlexRay_HW_FlexCardBosch_OBSOLETE = 4,
    kFlexRay_HW_Qv = 5,
};

inline constexpr int32_t kHwTypeCount = 6;

enum VFrOpMode : int32_t
{
    kFlexRay_OpMode_Undefined = -1,
    kFlexRay_OpMode_Normal = 0,
    kFlexRay_OpMode_Monitoring = 1,
    /// Listens without taking part in the cluster, so it needs no cluster parameters.
    kFlexRay_OpMode_Asynchronous = 2,
};

} // namespace VNsFlexRay

/// The kind of communication controller that a parameter set is meant for.
enum FlexRayControllerType : int32_t
{
    kFrControllerUndefined = -1,
    /// Motorola-style; its cycle-length registers hold the microticks of a cycle.
    kFrControllerMotAbsolute = 0,
    /// Motorola-style; its cycle-length registers hold the microticks less the macroticks of a cycle.
    kFrControllerMotRelative = 1,
    kFrControllerMotV8 = 2,
    kFrControllerMotAnalyzer = 3,
    /// The controller that runs on a 40 MHz oscillator.
    kFrController40MHz = 4,
    kFrControllerERay = 5,
};

/// The controller version, as the driver counts it.
enum VxDrv_FlexRayControllerType : int32_t
{
    kDrvControllerUnknown = 0,
    kDrvControllerVersion2 = 2,
    kDrvControllerVersion3 = 3,
};
