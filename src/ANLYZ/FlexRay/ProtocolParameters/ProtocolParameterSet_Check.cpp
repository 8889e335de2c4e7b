/*
 * Decides whether a parameter value fits its range and records the result as a violation flag, a
 * text and report lines. CheckParameterRange drives this: it handles an unknown id, an earlier
 * violation and an absent value first, and only then has DescribeViolation compare the value,
 * where an empty text means that it passed. A violation stays until ClearConstraintViolations runs
 * for that value set, so a new round of checks has to start with that call. Lines go out through
 * the inherited Write, whose threshold decides what is seen.
 */
#include "ANLYZ/FlexRay/ProtocolParameters/ProtocolParameterSet.h"
#include "QzUtils/Format.h"
#include "QzUtils/Numbers.h"

#include <algorithm>

namespace
{
constexpr size_t kMaxReportLength = 511;

struct TOriginLine
{
    uint32_t mStatusBit;
    const char* mText;
};

// The order here is the order of the report lines. A status word with several of these bits gives
// several lines.
constexpr TOriginLine kOriginLines[] = {
    {ParamStatus::Default, "has initially been set to"},
    {ParamStatus::Given, "has been set to          "},
    {ParamStatus::Calculated, "has been calculated to   "},
    {ParamStatus::FromRegister, "has been read from CC register to"},
};

std::string Limited(const std::string& text)
{
    return text.substr(0, kMaxReportLength);
}

std::string ErrorText(const std::string& message)
{
    // An empty message stays empty, so that the line of a value that passed carries no prefix.
    return message.empty() ? message : "ERROR: " + message;
}

std::string BoundText(const VProtocolParam& param, double bound)
{
    return param.IsInteger() ? std::to_string(DoubleToInteger<int32_t>(bound)) : Sprintf("%.6f", bound);
}

/// Empty for a value that is in order.
std::string DescribeViolation(const VProtocolParam& param, ParamValueSlot slot)
{
    // A bool is judged by its raw number, and the range in its table entry is not consulted.
    if (param.IsBool())
        return param.GetULong(slot) > 1 ? param.mName + " must be 0 or 1" : "";

    const double value = param.GetDouble(slot);
    const std::string subject = param.mName + "[" + param.GetValueText(slot) + "]";
    std::string message;

    // Written so that a value which is not a number fails.
    const bool inRange = (!param.HasMin() || param.GetMin() <= value) && (!param.HasMax() || value <= param.GetMax());
    if (!inRange)
    {
        if (param.HasMin())
            message = BoundText(param, param.GetMin()) + " <= ";
        message += subject;
        if (param.HasMax())
            message += " <= " + BoundText(param, param.GetMax());
    }

    // The cap keeps the index inside mRangeValues. Without bounds the list starts at index 0:
    // allowed values 1 and 2 and a value of 3 give "name[3] must be 1 or 2".
    const uint32_t count = std::min(param.mRangeCount, VProtocolParam::kMaxRangeValues);
    for (uint32_t index = VFlexRayProtocolParameterSet::GetRangeKind(param); index < count; ++index)
    {
        const double allowed = param.mRangeValues[index];
        // The comparison is exact. One match is enough and discards the message built so far.
        if (value == allowed)
            return {};
        message += message.empty() ? subject + " must be " : " or ";
        message += BoundText(param, allowed);
    }
    return message;
}

std::string ReportedValue(const VProtocolParam& param, ParamValueSlot slot)
{
    return param.IsInteger() ? param.GetValueText(slot) : Sprintf("%.4f", param.GetDouble(slot));
}

std::string ReportLine(const VProtocolParam& param, const std::string& value, const std::string& error)
{
    if (param.IsBool())
        return Sprintf("%32s = %7s %s", param.mName, value, error);
    // fmt would count the width in UTF-8 characters, and the micro sign is none.
    std::string unit = param.mUnit;
    // Pads to five bytes and never cuts: "MT" gets three blanks, and a unit of seven bytes stays
    // whole.
    unit.resize(std::max<size_t>(unit.size(), 5), ' ');
    // Both formats put 14 characters between the equals sign and the unit, so the units line up.
    // With the four decimals of ReportedValue, the last digit of an integer also stands above the
    // digit before the decimal point.
    return Sprintf(param.IsInteger() ? "%32s = %7s      %s  %s" : "%32s =    %9s %s  %s", param.mName, value, unit,
                   error);
}
} // namespace

uint32_t VFlexRayProtocolParameterSet::GetRangeKind(const VProtocolParam& param)
{
    // Bounds take the first places in mRangeValues, so with both bounds the allowed values begin
    // at index 2, and with a maximum alone at index 1.
    if (!param.HasMax())
        return 0;
    return param.HasMin() ? 2 : 1;
}

void VFlexRayProtocolParameterSet::ClearConstraintViolations(bool set)
{
    for (VProtocolParam& param : mParameters)
    {
        // Only the violation flag is kept per value set. The proposal flag and the text are
        // shared, so clearing one set drops them for the other as well.
        param.mFlags &= ~(ParamFlags::Violated(set) | ParamFlags::ProposalValid);
        param.mViolationText.clear();
    }
}

bool VFlexRayProtocolParameterSet::IsConstraintViolated(bool set, ParamId id) const
{
    const VProtocolParam* param = FindParameter(id);
    return param && param->HasFlag(ParamFlags::Violated(set));
}

void VFlexRayProtocolParameterSet::SetConstraintViolation(bool set, ParamId id, const std::string& text, bool report)
{
    VProtocolParam* param = FindParameter(id);
    if (!param)
        return;
    // The text is stored in full and replaces an earlier one; only the report line is cut.
    param->mViolationText = text;
    param->mFlags |= ParamFlags::Violated(set);
    if (report)
        Write(kLevelError, Limited("ERROR: " + text));
}

bool VFlexRayProtocolParameterSet::CheckParameterRange(bool set, ParamId id, bool report, uint32_t reportMask)
{
    const VProtocolParam* param = FindParameter(id);
    if (!param)
        return true;
    // A violation that is already recorded keeps its text and is not reported a second time.
    if (IsConstraintViolated(set, id))
        return false;
    // An absent value still has a number in its slot, such as the default, so it must not reach
    // the range comparison.
    if (!param->IsPresent(set))
    {
        SetConstraintViolation(set, id, param->mName + " is not defined!", report);
        return false;
    }

    const std::string message = Limited(DescribeViolation(*param, SlotOf(set)));
    const bool passed = message.empty();
    // Reporting is off here because the value line below carries the error text; otherwise the
    // error would appear twice.
    if (!passed)
        SetConstraintViolation(set, id, message, false);

    if (report)
    {
        const std::string value = ReportedValue(*param, SlotOf(set));
        Write(passed ? kLevelValue : kLevelError, Limited(ReportLine(*param, value, ErrorText(message))));
        for (const TOriginLine& line : kOriginLines)
        {
            // The origin is written only if the value has the bit and the caller's mask asks for
            // it.
            if ((param->Status(set) & reportMask & line.mStatusBit) != 0)
                Write(kLevelOrigin, Limited(Sprintf("%32s %s %9s!", param->mName, line.mText, value)));
        }
    }
    return passed;
}
