#pragma once

#include "ANLYZ/FlexRay/ProtocolParameters/ParamId.h"

class VFlexRayProtocolParameterSet;
class VProtocolParam;

double RoundHalfUp(double value);

/// One run of a calculation step. The formula reads its inputs through this object, and reading an input is what
/// makes the step depend on it: `Write` stores nothing when an input was absent, a divisor failed its guard or the
/// target has to be kept.
///
/// Doubles hold the integer sums and products of the formulas exactly, and `Write` cuts a result to the target's
/// type. `UInt` is for the places where 32-bit wrap-around shows before that cut.
class VCalcStep
{
public:
    struct TMode
    {
        /// Otherwise an absent input is used with whatever its slot holds.
        bool mbCheckInputs = false;
        /// Otherwise a target that is present is kept.
        bool mbOverwrite = false;
        /// Results go to the proposal slot, and the value set stays as it is.
        bool mbPropose = false;
    };

    VCalcStep(VFlexRayProtocolParameterSet& parameters, bool set, ParamId target, TMode mode);

    double operator[](ParamId input);
    uint32_t UInt(ParamId input);
    /// Depends on an input without reading it.
    void Needs(ParamId input);
    /// Reads a value without depending on its presence.
    double Unchecked(ParamId id) const;
    bool MayUse(ParamId id) const;

    // Divisors with their guards.
    double Positive(ParamId input);
    double NonZero(double divisor);

    // The factors by which the deviation of a clock can change a nominal duration.
    double Shortest();
    double Longest();
    /// The shortest that a tick can be, guarded as a divisor.
    double Shortest(ParamId tick);

    bool Write(double result);
    bool WriteIfDifferent(double result);
    bool HasWritten() const { return mbWritten; }

    // Limits of a result that has been written. One that the step may not use is passed over.
    VCalcStep& AtLeast(ParamId limit);
    VCalcStep& AtMost(ParamId limit);
    VCalcStep& AtLeast(double limit);

private:
    double Result() const;

    VFlexRayProtocolParameterSet& mParameters;
    VProtocolParam& mTarget;
    bool mbSet;
    TMode mMode;
    bool mbMayWrite;
    bool mbWritten = false;
};
