#pragma once

#include "QzUtils/Resources.h"

#include <cstdint>
#include <string>

/// What the three checks before a measurement have in common.
namespace CheckSupport
{
inline constexpr char kOptionSection[] = "FlexRay";

std::string Text(ResourceId id);
bool IsActive(uint16_t appChannel);
/// The channel's number and network name, behind a label.
std::string GetChannelLabel(uint16_t appChannel);

/// The names of the chosen parameters in name order, each on a line of its own.
template <class Parameters, class Predicate>
std::string ListParameterNames(const Parameters& parameters, Predicate isChosen)
{
    std::string names;
    for (uint32_t order = 1; order <= parameters.Parameters().size(); ++order)
        if (const auto* param = parameters.FindParameterByOrder(order); param && isChosen(*param))
            names += param->mName + '\n';
    return names;
}

/// The opening, the channel and the findings of a failed consistency check.
std::string DescribeFailure(ResourceId opening, uint16_t appChannel, const std::string& findings);
void ShowFailure(const std::string& description, ResourceId caption);
/// Asks whether to run on manual values filled from the database. The user may clear `warnAgain`.
bool OfferManualFibexValues(const std::string& description, const char* optionKey, bool& warnAgain);
bool IsAcceptance(int button);
} // namespace CheckSupport
