/*
 * Composes the header and the filled-in formula of a constraint message.
 */
#include "ANLYZ/FlexRay/TDMACalculator/FormulaText.h"

#include "ANLYZ/FlexRay/ProtocolParameters/ProtocolParameterSet.h"

std::string NFormulaText::Numbered(const std::string& label)
{
    return "Constraint " + label + " (FlexRay Spec. 2.1 Rev. A):\n   ";
}

std::string NFormulaText::WithValues(const VFlexRayProtocolParameterSet& parameters, bool set, std::string_view formula)
{
    std::string text(formula);
    for (const VProtocolParam& param : parameters.Parameters())
    {
        const std::string mark = '{' + param.mName + '}';
        // The search resumes where the replacement begins, which is at a name without its brace,
        // so the same mark is not found twice. Marks that match no parameter stay in the text.
        for (size_t place = text.find(mark); place != std::string::npos; place = text.find(mark, place))
            text.replace(place, mark.size(), param.mName + '[' + parameters.GetValueString(set, param.mId) + ']');
    }
    return text;
}
