#pragma once

#include "ANLYZ/FlexRay/ProtocolParameters/ParamId.h"

/// What the writer and the reader of FPI files agree on.
namespace FpiFormat
{
/// The value of a parameter that is not defined.
inline constexpr int32_t kNotDefined = -1;

enum Command : int32_t
{
    kClear = 1,
    kSetControllerType = 2,
    kSetCalcMode = 3,
    kSetSpecMode = 4,
    kInit = 9,
    kCalc = 10,
    kIncludeUpTo399 = 111,
    kExcludeUpTo399 = 112,
    kIncludeUpTo599 = 113,
    kExcludeUpTo599 = 114,
};

// The files number the physical layers differently from the parameter.
inline constexpr int32_t kCodeRS485_0 = 0;
inline constexpr int32_t kCodeElectrical = 1;
inline constexpr int32_t kCodeRS485_1 = 3;

/// A fractional parameter whose integer statement is in a smaller unit.
struct TScaledParam
{
    ParamId mId;
    double mFactor;
    const char* mUnit;
};

inline constexpr TScaledParam kScaledParams[] = {
    {ParamId::Baudrate, 1e3, "kBit/s"},
    {ParamId::pdMicrotick, 1e6, "ps"},
    {ParamId::cClockDeviationMax, 1e6, "ppm"},
};

constexpr const TScaledParam* FindScaling(ParamId id)
{
    for (const TScaledParam& scaled : kScaledParams)
    {
        if (scaled.mId == id)
            return &scaled;
    }
    return nullptr;
}
} // namespace FpiFormat
