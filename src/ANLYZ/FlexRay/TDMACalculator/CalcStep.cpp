/*
 * Runs one formula under its guards. Reading an input or checking a divisor can withdraw the
 * permission to write, and nothing gives it back, so a formula may compute to its end with
 * unusable numbers and `Write` then drops the result. The limits that follow work on the value
 * that was stored.
 */
#include "ANLYZ/FlexRay/TDMACalculator/CalcStep.h"

#include "ANLYZ/FlexRay/ProtocolParameters/ProtocolParameterSet.h"

#include <cmath>

double RoundHalfUp(double value)
{
    // 2.5 gives 3 and -2.5 gives -2, where `std::round` would give -3.
    return value - std::floor(value) >= 0.5 ? std::ceil(value) : std::floor(value);
}

VCalcStep::VCalcStep(VFlexRayProtocolParameterSet& parameters, bool set, ParamId target, TMode mode)
    : mParameters(parameters), mTarget(parameters.Parameter(target)), mbSet(set), mMode(mode),
      mbMayWrite(mode.mbOverwrite || !mTarget.IsPresent(set))
{
}

double VCalcStep::operator[](ParamId input)
{
    Needs(input);
    return Unchecked(input);
}

uint32_t VCalcStep::UInt(ParamId input)
{
    Needs(input);
    return mParameters.Parameter(input).GetULong(SlotOf(mbSet));
}

void VCalcStep::Needs(ParamId input)
{
    mbMayWrite &= MayUse(input);
}

double VCalcStep::Unchecked(ParamId id) const
{
    return mParameters.GetValue(mbSet, id);
}

bool VCalcStep::MayUse(ParamId id) const
{
    return !mMode.mbCheckInputs || mParameters.IsPresent(mbSet, id);
}

double VCalcStep::Positive(ParamId input)
{
    const double value = (*this)[input];
    mbMayWrite &= value > 0;
    return value;
}

double VCalcStep::NonZero(double divisor)
{
    mbMayWrite &= divisor != 0;
    return divisor;
}

double VCalcStep::Shortest()
{
    return 1 - (*this)[ParamId::cClockDeviationMax];
}

double VCalcStep::Longest()
{
    return 1 + (*this)[ParamId::cClockDeviationMax];
}

double VCalcStep::Shortest(ParamId tick)
{
    return NonZero(Shortest()) * Positive(tick);
}

bool VCalcStep::Write(double result)
{
    if (!mbMayWrite)
        return false;
    if (mMode.mbPropose)
    {
        mTarget.SetDouble(ParamValueSlot::Proposal, result);
        mParameters.SetProposalValid(mTarget.mId);
    }
    else
    {
        mParameters.SetValue(mbSet, mTarget.mId, result, ParamStatus::Present | ParamStatus::Calculated);
    }
    mbWritten = true;
    return true;
}

bool VCalcStep::WriteIfDifferent(double result)
{
    // The comparison is with the value set even in proposal mode. An equal result counts as not
    // written, so limits called afterwards do nothing.
    return result != Unchecked(mTarget.mId) && Write(result);
}

VCalcStep& VCalcStep::AtLeast(ParamId limit)
{
    return MayUse(limit) ? AtLeast(Unchecked(limit)) : *this;
}

VCalcStep& VCalcStep::AtMost(ParamId limit)
{
    // A written 70 with a limit of 63 becomes 63. The second `Write` passes although the target is
    // present by now, because the permission was settled before the first one.
    if (mbWritten && MayUse(limit) && Result() > Unchecked(limit))
        Write(Unchecked(limit));
    return *this;
}

VCalcStep& VCalcStep::AtLeast(double limit)
{
    if (mbWritten && Result() < limit)
        Write(limit);
    return *this;
}

double VCalcStep::Result() const
{
    return mTarget.GetDouble(mMode.mbPropose ? ParamValueSlot::Proposal : SlotOf(mbSet));
}
