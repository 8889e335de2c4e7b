#pragma once

#include <string>
#include <string_view>

class VFlexRayProtocolParameterSet;

/// The pieces of the text that tells the user which constraint failed.
namespace NFormulaText
{
/// The header of a constraint that the FlexRay Protocol Specification does not have.
inline constexpr char kGeneral[] = "General FlexRay Constraint:\n   ";

/// The header of one that it has.
std::string Numbered(const std::string& label);

/// Replaces every "{name}" of a parameter by "name[value]".
std::string WithValues(const VFlexRayProtocolParameterSet& parameters, bool set, std::string_view formula);
} // namespace NFormulaText
